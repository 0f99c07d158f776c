// The character list: filling it from the project, choosing a character, and the question
// that protects unsaved edits.

#include "app/main_window.h"

#include "app/project_commands.h"
#include "dialogs/file_system_names.h"
#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/single_char_viewer.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QTimer>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>

namespace {
const QString kCharChanged = QStringLiteral("Current Char has been changed. Save?");
const QString kProjectChanged =
    QStringLiteral("Current font project has been modified.\r\nDo you want to save changes?");
} // namespace

void TfrmMain::ReplaceProject(std::unique_ptr<dw::TGLCDFont> font, const QString& fileName,
                              std::optional<dw::TFileStamp> stamp) {
    // The list lets go of the old project before it is freed, and no pending edit or undo state
    // of it may reach the new one (a Yes to the character question would write it there).
    FFontViewer->SetFont(nullptr);
    FDocument.ReplaceFont(std::move(font), FileSystemName(fileName), stamp);
    RefreshCharList();
    // A new project starts in its list, so the arrow keys and typing walk its characters.
    FocusAfterBusy(FFontViewer);
}

void TfrmMain::RefreshCharList() {
    dw::TGLCDFont* font = FDocument.Font();
    FFontViewer->SetFont(nullptr);
    if (!font) {
        UpdateStatusBar();
        return;
    }
    const bool hasChars = font->CharCount() > 0 && font->FontWidth() > 0 && font->FontHeight() > 0;
    // A project without characters leaves the editor out: there is nothing to load or save.
    if (hasChars) CharEditor().SetGridSize(font->FontWidth(), font->FontHeight());
    FCharEditorView->setVisible(hasChars);
    // The preview mirrors the editor, which still holds the previous project's character.
    FLiveGLCSViewer->setVisible(hasChars);

    FProgressStatus->setRange(0, 1);
    FProgressStatus->setValue(0);
    FProgressStatus->show();
    // The list computes its rows on demand, so even 65536 codes are listed at once.
    FFontViewer->SetFont(font);
    FitFontCharsPanel();
    FProgressStatus->setValue(1);
    FProgressStatus->hide();

    font->SetCurrentCode(font->RangeFrom);
    if (hasChars) FFontViewer->SelectCode(font->RangeFrom);
    UpdateStatusBar();
    UpdateActions();
    emit projectReplaced();
}

void TfrmMain::CodeSelected(int code) {
    if (!FDocument.Font() || FIgnoreSelection) return;
    if (!SettlePendingEdit()) {
        // Cancelled: the edit stays, and so does the row it belongs to. The view may still be
        // finishing the click that moved it, so the row is put back once more afterwards.
        auto back = [this] {
            if (!FDocument.Font()) return;
            const bool was = FIgnoreSelection;
            FIgnoreSelection = true;
            FFontViewer->SelectCode(FDocument.CurrentCode());
            FIgnoreSelection = was;
        };
        back();
        QTimer::singleShot(0, this, back);
        return;
    }
    CharEditor().Modified = false;
    FUndoMgr.Clear();
    FDocument.SetCurrentCode(code);
    RunCommand([&] { EditChar(FDocument.Font()->CharByCode(code)); });
}

void TfrmMain::EditChar(dw::TCharClass* ch) {
    if (!ch) return;
    CharEditor().LoadFromChar(*ch);
    CenterPreview();
}

void TfrmMain::RemeasureCharList() {
    if (!FDocument.Font()) return;
    const bool was = FIgnoreSelection;
    FIgnoreSelection = true;
    FFontViewer->SetFont(FDocument.Font());
    FFontViewer->SelectCode(FDocument.CurrentCode());
    FIgnoreSelection = was;
    FitFontCharsPanel();
    UpdateStatusBar();
}

void TfrmMain::FitFontCharsPanel() {
    // A very wide font's thumbnails would take the editor's room; past a third of the window the
    // list scrolls sideways instead (the user can still widen the panel).
    const int cap = std::max(width() / 3, kMinListPanelWidth);
    resizeDocks({FFontChars}, {std::min(FFontViewer->PreferredPanelWidth(), cap)}, Qt::Horizontal);
}

void TfrmMain::RepaintCharList() {
    FFontViewer->Model().CharsChanged();
    FFontViewer->viewport()->update();
}

namespace {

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
    return [&prompter](const dw::TSizeMismatch& m) { return prompter.Ask(FitQuestion(m), TButtons::OkCancel) == mrOk; };
}

} // namespace

bool TfrmMain::StoreEditedChar() {
    const bool stored = FDocument.StoreEditedChar(FitAsker(FPrompter));
    if (stored) ProcessEvents();
    return stored;
}

bool TfrmMain::SettlePendingEdit() {
    dw::TEditQuestions ask;
    ask.SaveEdit = [this] {
        switch (FPrompter.Ask(kCharChanged, TButtons::YesNoCancel)) {
        case mrYes: return dw::TEditAnswer::Save;
        case mrNo: return dw::TEditAnswer::Discard;
        default: return dw::TEditAnswer::Cancel;
        }
    };
    ask.FitToFont = FitAsker(FPrompter);
    const dw::TCommitOutcome outcome = FDocument.CommitPendingEdit(ask);
    if (outcome == dw::TCommitOutcome::Saved) ProcessEvents();
    return outcome != dw::TCommitOutcome::Cancelled;
}

TModalResult TfrmMain::AskSaveChanges() {
    const bool hadEdit = FDocument.HasPendingEdit();
    if (!SettlePendingEdit()) return mrCancel;
    if (hadEdit && !FDocument.HasPendingEdit()) FUndoMgr.Clear(); // saved
    if (!FontModified) return mrYes;
    const TModalResult answer = FPrompter.Ask(kProjectChanged, TButtons::YesNoCancel);
    if (answer != mrYes) return answer;
    // Yes means "keep my work": only a save that really happened lets the caller go on.
    return SaveFontProject(*this) ? mrYes : mrCancel;
}
