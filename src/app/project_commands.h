#pragma once
// New Font From Scratch, New HD44780 LCD Custom Characters Set, Open Font and Save Font.

class TfrmMain;

// Each returns whether it went through; a cancel or a failure answers false.
bool NewFontProject(TfrmMain& frm, bool hd44780);
bool OpenFontProject(TfrmMain& frm);
// Asks for a file name and writes the project; false when cancelled or when the write failed.
bool SaveFontProject(TfrmMain& frm);
