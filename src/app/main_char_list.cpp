// The character list: filling it from the project and choosing a character.

#include "app/main_window.h"

#include "app/edit_questions.h"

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

void TfrmMain::RefreshCharList() {
    dw::TGLCDFont* font = FDocument.Font();
    FFontViewer->SetFont(nullptr);
    if (!font) {
        UpdateStatusBar();
        return;
    }
    const bool hasChars = font->CharCount() > 0 && font->FontWidth() > 0 && font->FontHeight() > 0;
    // A project without characters leaves the editor out: there is nothing to load or save.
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

    FDocument.SetCurrentCode(font->RangeFrom);
    if (hasChars) FFontViewer->SelectCode(font->RangeFrom);
    UpdateStatusBar();
    UpdateActions();
    emit projectReplaced();
}

void TfrmMain::CodeSelected(int code) {
    if (!FDocument.Font() || FIgnoreSelection) return;
    if (!SettlePendingEdit(FContext)) {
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
    RunCommand([&] { FDocument.EditCode(code); });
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

bool TfrmMain::GoToCode(int code) {
    if (!FDocument.Font() || !FFontViewer->SelectCode(code)) return false;
    FFontViewer->setFocus();
    return true;
}
