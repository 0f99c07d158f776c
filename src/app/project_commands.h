#pragma once
// New Font From Scratch, New HD44780 LCD Custom Characters Set, Open Font and Save Font.

#include <QString>

class TfrmMain;

// The one rule for which files the window can open when they are dropped onto it: empty when
// name can be opened, else the reason why not (a folder, no such file, not a font project).
QString WhyCannotOpen(const QString& name);

// Each returns whether it went through; a cancel or a failure answers false.
bool NewFontProject(TfrmMain& frm, bool hd44780);
bool OpenFontProject(TfrmMain& frm);
// Open Font without the questions: reads the named file (a project the desktop hands over).
bool OpenFontProjectFile(TfrmMain& frm, const QString& name);
// Asks for a file name and writes the project; false when cancelled or when the write failed.
bool SaveFontProject(TfrmMain& frm);
// Writes the project to name without a chooser, after asking when name is the project's file
// and another program changed it since it was read or written. False when not written.
bool SaveFontProjectTo(TfrmMain& frm, const QString& name);
// The project's own file when it has one (read whole, or written), else Save Font's chooser.
bool QuickSaveFontProject(TfrmMain& frm);
