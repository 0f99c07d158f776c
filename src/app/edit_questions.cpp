/*
 * Runs the questions about unsaved work in a fixed order: the pending character edit is settled
 * first, and only then is the project asked about. The document gets the questions as callbacks
 * and hands back an outcome, which is turned here into go on or stop.
 */
#include "app/edit_questions.h"

#include "app/project_commands.h"

namespace {

const QString kCharChanged = QStringLiteral("Current Char has been changed. Save?");
const QString kProjectChanged =
    QStringLiteral("Current font project has been modified.\r\nDo you want to save changes?");

QString FitQuestion(const dw::TSizeMismatch& m) {
    return QString("The edited character is %1 x %2, but the font's characters are %3 x %4.\r\n"
                   "Fit the picture to %3 x %4 (cropped, or padded with blank columns at the right "
                   "and blank rows at the bottom)?")
        .arg(m.EditorWidth)
        .arg(m.EditorHeight)
        .arg(m.FontWidth)
        .arg(m.FontHeight);
}

// OK fits the picture, Cancel keeps it unsaved.
std::function<bool(const dw::TSizeMismatch&)> FitAsker(Prompter& prompter) {
    // The prompter is captured by reference, so the returned function must not outlive it.
    return [&prompter](const dw::TSizeMismatch& m) { return prompter.Ask(FitQuestion(m), TButtons::OkCancel) == mrOk; };
}

} // namespace

bool StoreEditedChar(TCommandContext& c) {
    const bool stored = c.Doc.StoreEditedChar(FitAsker(c.Prompt));
    if (stored) c.Window.ProcessEvents();
    return stored;
}

bool SettlePendingEdit(TCommandContext& c) {
    dw::TEditQuestions ask;
    ask.SaveEdit = [&c] {
        switch (c.Prompt.Ask(kCharChanged, TButtons::YesNoCancel)) {
        case mrYes: return dw::TEditAnswer::Save;
        case mrNo: return dw::TEditAnswer::Discard;
        // Anything but Yes or No counts as Cancel, so an unexpected result cannot discard the
        // edit.
        default: return dw::TEditAnswer::Cancel;
        }
    };
    ask.FitToFont = FitAsker(c.Prompt);
    const dw::TCommitOutcome outcome = c.Doc.CommitPendingEdit(ask);
    if (outcome == dw::TCommitOutcome::Saved) c.Window.ProcessEvents();
    // Only Cancelled stops the caller; a discarded edit counts as settled just as a saved one
    // does.
    return outcome != dw::TCommitOutcome::Cancelled;
}

TModalResult AskSaveChanges(TCommandContext& c) {
    if (!SettlePendingEdit(c)) return mrCancel;
    if (!c.Doc.Modified()) return mrYes;
    const TModalResult answer = c.Prompt.Ask(kProjectChanged, TButtons::YesNoCancel);
    // No goes back as it is with the changes unsaved, so a caller that stops only on mrCancel goes
    // on.
    if (answer != mrYes) return answer;
    // Yes means "keep my work": only a save that really happened lets the caller go on. The
    // project's own file takes it when it has one, as Save does.
    return QuickSaveFontProject(c) ? mrYes : mrCancel;
}
