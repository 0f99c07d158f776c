#pragma once
// New projects made from fonts: "Import An Existing System Font" (an installed font, drawn)
// and "Import a Font File..." (any kind of file the import registry reads).

#include "app/command.h"

class QObject;

void ImportSystemFont(TCommandContext& c);
void ImportFontFile(TCommandContext& c);
// Import a Font File on a file already chosen (dropped onto the window): the unsaved-work
// question, then the import dialog.
void ImportFontFileNamed(TCommandContext& c, const QString& path);
// A font file the import registry reads, judged by its name as the file chooser does; a project
// file (.lcd) is opened instead and answers false.
bool IsImportableFontFile(const QString& path);
// "New font project from a BDF, PSF ... file": the kinds the import registry reads.
std::string ImportFontFileHint();
// The system font chooser of the window (object name "dlgFont"), made once so that it proposes
// the last choice next time.
void MakeFontChooser(QObject* window);
