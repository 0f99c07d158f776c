#pragma once
// New Font From Scratch, New HD44780 LCD Custom Characters Set, Open Font and Save Font.

class QString;
class TfrmMain;

// Each returns whether it went through; a cancel or a failure answers false.
bool NewFontProject(TfrmMain& frm, bool hd44780);
bool OpenFontProject(TfrmMain& frm);
// Open Font without the questions: reads the named file (a project the desktop hands over).
bool OpenFontProjectFile(TfrmMain& frm, const QString& name);
// Asks for a file name and writes the project; false when cancelled or when the write failed.
bool SaveFontProject(TfrmMain& frm);
