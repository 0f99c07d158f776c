/*
 * Answers every prompt from queues without showing anything. Each call first notes what it was
 * given, then takes the front entry of its queue; an empty queue counts as a cancel. The order in
 * which a test fills a queue must therefore be the order in which the code under test asks.
 */
#include "app/scripted_prompter.h"

TModalResult ScriptedPrompter::Ask(const QString& text, TButtons) {
    // Recording comes before the queue is looked at, so an OnShown handler can still supply the
    // answer to this very question.
    Record({"ask", text});
    if (Answers.empty()) return mrCancel;
    const TModalResult a = Answers.front();
    Answers.pop_front();
    return a;
}

QString ScriptedPrompter::OpenFileName(const QString& filter) {
    Filters << filter;
    StartFolders << StartFolder;
    if (FileNames.empty()) return {};
    const QString name = FileNames.front();
    FileNames.pop_front();
    return name;
}

QString ScriptedPrompter::SaveFileName(const QString& filter, const QString& suggestedName) {
    SuggestedNames << suggestedName;
    // Save choosers share the name queue and the filter and folder records with open choosers, so
    // entries of both kinds interleave in call order.
    return OpenFileName(filter);
}

QString ScriptedPrompter::SaveFileNameFiltered(const QString& filter, const QString& suggestedName,
                                               int& filterIndex) {
    // Noted before a scripted choice overwrites it.
    PreselectedFilters.push_back(filterIndex);
    if (!FilterChoices.empty()) {
        filterIndex = FilterChoices.front();
        FilterChoices.pop_front();
    }
    return SaveFileName(filter, suggestedName);
}

std::optional<QString> ScriptedPrompter::AskText(const QString& label, const QString&) {
    Record({"text", label});
    if (TextAnswers.empty()) return std::nullopt;
    const auto a = TextAnswers.front();
    TextAnswers.pop_front();
    return a;
}

bool ScriptedPrompter::ChooseFont(QFont& font) {
    if (Fonts.empty()) return false;
    const auto f = Fonts.front();
    Fonts.pop_front();
    // A queued nullopt plays a cancelled chooser and leaves the caller's font alone.
    if (f) font = *f;
    return f.has_value();
}

int ScriptedPrompter::RunDialog(QDialog& dialog) {
    // A script that neither accepts nor rejects the dialog thus ends as Rejected.
    dialog.setResult(QDialog::Rejected);
    if (Dialogs.empty()) return QDialog::Rejected;
    const auto fill = Dialogs.front();
    // Taken off before it runs, so a dialog opened from within fill gets the next entry.
    Dialogs.pop_front();
    fill(dialog);
    return dialog.result();
}

QStringList ScriptedPrompter::Texts(const QString& kind) const {
    QStringList out;
    for (const Shown& s : Log)
        if (kind.isEmpty() || s.Kind == kind) out << s.Text;
    return out;
}

QStringList ScriptedPrompter::TakeTexts(const QString& kind) {
    const QStringList out = Texts(kind);
    std::vector<Shown> rest;
    // An empty kind matches everything, so then nothing is kept.
    for (const Shown& s : Log)
        if (!kind.isEmpty() && s.Kind != kind) rest.push_back(s);
    Log = rest;
    return out;
}
