#pragma once
// The project as a whole: New Font From Scratch, New HD44780 LCD Custom Characters Set, Open
// Font, the recent files, files dropped onto the window, Save Font, Save, Save Font As and Quit.

#include "app/command.h"

#include <QStringList>

void NewFontProject(TCommandContext& c);
void NewHd44780Project(TCommandContext& c);
void OpenFontProject(TCommandContext& c);
// Open Font without the questions: reads the named file (a project the desktop hands over).
// False when nothing or only a part was read.
bool OpenFontProjectFile(TCommandContext& c, const QString& name);
// A recent file chosen in the menu: opens it after the unsaved-work question.
void OpenRecentFile(TCommandContext& c, const QString& name);
// Files dropped onto the window: the first project or font file among them opens (after the
// unsaved-work question); anything else is refused with its reason.
void OpenDroppedFiles(TCommandContext& c, const QStringList& files);
// The one rule for which files the window takes when they are dropped onto it: empty when name
// can be opened or imported, else the reason why not.
QString WhyCannotOpen(const QString& name);
// Asks for a file name and writes the project; false when cancelled or when the write failed.
bool SaveFontProject(TCommandContext& c);
// Writes the project to name without a chooser, after asking when name is the project's file
// and another program changed it since it was read or written. False when not written.
bool SaveFontProjectTo(TCommandContext& c, const QString& name);
// The project's own file when it has one (read whole, or written), else Save Font's chooser.
bool QuickSaveFontProject(TCommandContext& c);
void ForgetMissingRecentFiles(TCommandContext& c);
void ClearRecentFiles(TCommandContext& c);
