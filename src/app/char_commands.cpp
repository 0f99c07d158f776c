// The commands on the one character in the editor: Save Char, Undo, Copy, Paste, Clear All
// Pixels, the effects, shifts and snaps, Roll Over.

#include "app/main_window.h"

#include "widgets/pixel_grid_view.h"

#include <QAction>

namespace {

// Records one undo state, then runs the transformation on the editor.
void Edit(TfrmMain& frm, const char* action, void (dw::TPixelGrid::*transform)()) {
    frm.OnTriggered(action, [&frm, transform] {
        if (!frm.HasCurrentChar()) return;
        frm.UndoMgr().PushState(&frm.CharEditor());
        (frm.CharEditor().*transform)();
    });
}

void Shift(TfrmMain& frm, const char* action, bool horizontal, int delta) {
    frm.OnTriggered(action, [&frm, horizontal, delta] {
        if (!frm.HasCurrentChar()) return;
        frm.UndoMgr().PushState(&frm.CharEditor());
        if (horizontal)
            frm.CharEditor().ShiftHorizontally(delta, frm.RollOver);
        else
            frm.CharEditor().ShiftVertically(delta, frm.RollOver);
    });
}

void PasteChar(TfrmMain& frm) {
    if (!frm.HasCurrentChar() || frm.CharClipboardEmpty) return;
    frm.UndoMgr().PushState(&frm.CharEditor());
    frm.CharEditor().LoadFromChar(frm.CharClipboard);
    frm.CharEditor().Modified = true;
}

void ClearAllPixels(TfrmMain& frm) {
    if (!frm.HasCurrentChar()) return;
    if (frm.Prompt().Ask("Clear all char's pixels?", TButtons::OkCancel) != mrOk) return;
    TBusyScope busy(frm);
    frm.UndoMgr().PushState(&frm.CharEditor());
    frm.CharEditor().Clear();
}

} // namespace

void InstallCharCommands(TfrmMain& frm) {
    frm.OnTriggered("actSaveModifiedChar", [&frm] { frm.StoreEditedChar(); });
    frm.OnTriggered("actUndo", [&frm] {
        frm.UndoMgr().Undo(&frm.CharEditor());
    });
    frm.OnTriggered("actCopyCharToClip", [&frm] {
        if (!frm.HasCurrentChar()) return;
        frm.CharEditor().SaveToChar(&frm.CharClipboard);
        frm.CharClipboardEmpty = false;
    });
    frm.OnTriggered("actPasteCharFromClip", [&frm] { PasteChar(frm); });
    frm.OnTriggered("actClearAllPixels", [&frm] { ClearAllPixels(frm); });
    Edit(frm, "actInvertGrid", &dw::TPixelGrid::Invert);
    Edit(frm, "actHorizMirror", &dw::TPixelGrid::MirrorHorizontally);
    Edit(frm, "actVertMirror", &dw::TPixelGrid::MirrorVertically);
    Edit(frm, "actOutlineChar", &dw::TPixelGrid::Outline);
    Edit(frm, "actSnapLeft", &dw::TPixelGrid::SnapLeft);
    Edit(frm, "actSnapRight", &dw::TPixelGrid::SnapRight);
    Edit(frm, "actSnapTop", &dw::TPixelGrid::SnapTop);
    Edit(frm, "actSnapBottom", &dw::TPixelGrid::SnapBottom);
    Shift(frm, "actScrollLeft", true, -1);
    Shift(frm, "actScrollRight", true, 1);
    Shift(frm, "actScrollUp", false, -1);
    Shift(frm, "actScrollDown", false, 1);
    QAction* rollOver = frm.Action("actRollOver");
    QObject::connect(rollOver, &QAction::toggled, &frm, [&frm](bool on) { frm.RollOver = on; });
}
