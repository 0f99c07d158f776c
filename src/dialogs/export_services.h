#pragma once
// What the export dialogs ask of the window that opens them: the UI font, error boxes, a yes/no
// question and the save-file chooser. The commands wire these to the window's prompter, tests to
// scripted answers.

#include <QString>

#include <functional>
#include <optional>
#include <string>

struct TExportDialogServices {
    QString UiFontName;
    std::function<void(const QString&)> ShowError;
    // True for Yes.
    std::function<bool(const QString&)> AskYesNo;
    // filter in Qt's form ("A (*.a);;B (*.b)"); suggestedName is the file name proposed (the
    // array's); filterIndex comes in as the entry to preselect and goes out as the one chosen.
    // Empty when cancelled.
    std::function<QString(const QString& filter, const QString& suggestedName, int& filterIndex)> ChooseSaveFile;
    // The file to read for an option that names one (filter in Qt's form); empty when cancelled.
    // Unset, the desktop's own open-file chooser asks.
    std::function<QString(const QString& filter)> ChooseOpenFile;
};

class QWidget;

// The dialogs take the program's UI font family when one is given.
void ApplyUiFont(QWidget* dialog, const QString& family);

// name with ext appended when it has no extension of its own (what follows its last dot,
// trimmed of blanks, is empty; a bare trailing dot counts as an extension).
QString WithDefaultExtension(const QString& name, const QString& ext);

// The file to write for the chosen name: ext appended by the rule above. When the rule changed
// the name and a file of the new name exists, asks before replacing it (the chooser asked about
// the other name); empty when the answer is No.
QString ExportTargetName(const TExportDialogServices& services, const QString& chosen, const QString& ext);

// Writes text (Latin-1 bytes, CR LF) to name atomically, so a failed write leaves an existing file
// as it was. On failure returns "Error Saving file NAME." + CR LF + the reason, for the caller to
// show once it has left any busy state.
std::optional<QString> WriteExportFile(const QString& name, const std::string& text);

// ExportTargetName, then WriteExportFile, showing a failure. True when written.
bool SaveExportText(const TExportDialogServices& services, const QString& chosen, const QString& ext,
                    const std::string& text);
