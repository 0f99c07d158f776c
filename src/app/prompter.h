#pragma once
// Every question, message box, file chooser and modal dialog of the window goes through this
// interface, so that tests can script the answers and read back what the user would have seen.

#include <QFont>
#include <QString>

#include <optional>

class QDialog;

// The answers keep the numbers the message boxes return: Ok 1, Cancel 2, Yes 6, No 7.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class TButtons { Ok, OkCancel, YesNo, YesNoCancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    // The folder the next file chooser opens in, when the name it proposes has none.
    QString StartFolder;
    // The command being run ("Go to Code"), which the boxes' titles name before the program's
    // title; empty outside a command.
    QString Action;
    // A confirmation box; texts may hold "\r\n" line breaks.
    virtual TModalResult Ask(const QString& text, TButtons buttons) = 0;
    virtual void Error(const QString& text) = 0;
    virtual void Warning(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    // Empty when cancelled. filter is in Qt's form: "GLCD Font files (*.lcd)".
    virtual QString OpenFileName(const QString& filter) = 0;
    // The chooser asks before overwriting an existing file; empty when cancelled.
    virtual QString SaveFileName(const QString& filter, const QString& suggestedName) = 0;
    // The same over several filters: filterIndex (from 0) comes in as the entry to preselect and
    // goes out as the one chosen, for commands whose extension follows the chosen filter.
    virtual QString SaveFileNameFiltered(const QString& filter, const QString& suggestedName, int& filterIndex) {
        (void)filterIndex;
        return SaveFileName(filter, suggestedName);
    }
    // One line of text; nothing when cancelled.
    virtual std::optional<QString> AskText(const QString& label, const QString& initial) = 0;
    // font holds the proposal and receives the choice; false when cancelled.
    virtual bool ChooseFont(QFont& font) = 0;
    // Runs a modal dialog and returns its QDialog result (Accepted or Rejected).
    virtual int RunDialog(QDialog& dialog) = 0;
};

inline const QString kProjectFilter = QStringLiteral("GLCD Font files (*.lcd)");
