#pragma once
// A Prompter for tests: answers come from queues filled by the test, and everything shown is
// recorded. An unscripted question answers Cancel (the safe answer) and is recorded as such.

#include "app/prompter.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString Kind; // "ask", "error", "warning", "information", "text"
        QString Text;
        QString Action = {}; // the prompter's Action when it was shown
    };

    std::deque<TModalResult> Answers;
    std::deque<QString> FileNames;      // for OpenFileName and SaveFileName; "" is a cancel
    std::deque<int> FilterChoices;      // filters chosen in SaveFileNameFiltered; none keeps the preselected
    std::vector<int> PreselectedFilters;
    std::deque<std::optional<QFont>> Fonts;
    std::deque<std::optional<QString>> TextAnswers; // for AskText; none or nullopt is a cancel
    QStringList StartFolders;                       // StartFolder at every file chooser
    QStringList SuggestedNames;                     // the names the save choosers proposed
    // Each fills in and closes one dialog (accept()/reject()); without one, the dialog is rejected.
    std::deque<std::function<void(QDialog&)>> Dialogs;

    std::vector<Shown> Log;
    // Called with every box as it is shown, for tests that look at the window at that moment.
    std::function<void(const Shown&)> OnShown;
    QStringList Filters;

    TModalResult Ask(const QString& text, TButtons buttons) override;
    void Error(const QString& text) override { Record({"error", text}); }
    void Warning(const QString& text) override { Record({"warning", text}); }
    void Information(const QString& text) override { Record({"information", text}); }
    QString OpenFileName(const QString& filter) override;
    QString SaveFileName(const QString& filter, const QString& suggestedName) override;
    QString SaveFileNameFiltered(const QString& filter, const QString& suggestedName, int& filterIndex) override;
    std::optional<QString> AskText(const QString& label, const QString& initial) override;
    bool ChooseFont(QFont& font) override;
    int RunDialog(QDialog& dialog) override;

    // Texts shown of one kind, in order; Take... also forgets them.
    QStringList Texts(const QString& kind = QString()) const;
    QStringList TakeTexts(const QString& kind = QString());

private:
    void Record(Shown shown) {
        shown.Action = Action;
        Log.push_back(shown);
        if (OnShown) OnShown(shown);
    }
};
