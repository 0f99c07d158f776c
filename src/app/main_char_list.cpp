// The character list: filling it from the project, choosing a character, and the question
// that protects unsaved edits.

#include "app/main_window.h"

#include "app/project_commands.h"

#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/single_char_viewer.h"

#include <QAction>
#include <QDockWidget>
#include <QProgressBar>
#include <QScrollArea>

namespace {
const QString kCharChanged = QStringLiteral("Current Char has been changed. Save?");
const QString kProjectChanged =
    QStringLiteral("Current font project has been modified.\r\nDo you want to save changes?");
} // namespace

void TfrmMain::ReplaceProject(std::unique_ptr<dw::TGLCDFont> font) {
    // The list lets go of the old project before it is freed, and no pending edit or undo state
    // of it may reach the new one (a Yes to the character question would write it there).
    FFontViewer->SetFont(nullptr);
    CharEditor().Modified = false;
    FUndoMgr.Clear();
    FCurrentFont = std::move(font);
    RefreshCharList();
}

void TfrmMain::RefreshCharList() {
    dw::TGLCDFont* font = FCurrentFont.get();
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
    if (!FCurrentFont || FIgnoreSelection) return;
    dw::TPixelGrid& editor = CharEditor();
    if (editor.Modified && FPrompter.Ask(kCharChanged, TButtons::YesNo) == mrYes) {
        if (dw::TCharClass* previous = FCurrentFont->CharByCode(FCurrentFont->CurrentCode)) {
            editor.SaveToChar(previous);
            FontModified = true;
            RepaintCharList();
            ProcessEvents();
        }
    }
    editor.Modified = false;
    FUndoMgr.Clear();
    FCurrentFont->SetCurrentCode(code);
    RunCommand([&] { EditChar(FCurrentFont->CharByCode(code)); });
}

void TfrmMain::EditChar(dw::TCharClass* ch) {
    if (!ch) return;
    CharEditor().LoadFromChar(*ch);
    CenterPreview();
}

void TfrmMain::RemeasureCharList() {
    if (!FCurrentFont) return;
    const bool was = FIgnoreSelection;
    FIgnoreSelection = true;
    FFontViewer->SetFont(FCurrentFont.get());
    FFontViewer->SelectCode(FCurrentFont->CurrentCode);
    FIgnoreSelection = was;
    FitFontCharsPanel();
    UpdateStatusBar();
}

void TfrmMain::FitFontCharsPanel() {
    resizeDocks({FFontChars}, {FFontViewer->PreferredPanelWidth()}, Qt::Horizontal);
}

void TfrmMain::RepaintCharList() {
    FFontViewer->Model().CharsChanged();
    FFontViewer->viewport()->update();
}

TModalResult TfrmMain::AskSaveChanges() {
    dw::TPixelGrid& editor = CharEditor();
    if (editor.Modified && FPrompter.Ask(kCharChanged, TButtons::YesNo) == mrYes) {
        if (FCurrentFont)
            if (dw::TCharClass* ch = FCurrentFont->CharByCode(FCurrentFont->CurrentCode)) {
                editor.SaveToChar(ch);
                FontModified = true;
                RepaintCharList();
            }
        FUndoMgr.Clear();
        ProcessEvents();
        editor.Modified = false;
    }
    if (!FontModified) return mrYes;
    const TModalResult answer = FPrompter.Ask(kProjectChanged, TButtons::YesNoCancel);
    if (answer != mrYes) return answer;
    // Yes means "keep my work": only a save that really happened lets the caller go on.
    return SaveFontProject(*this) ? mrYes : mrCancel;
}
