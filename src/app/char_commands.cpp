/*
 * Carries out the commands on the character in the editor, and the jump to another one. The
 * handlers keep no state: they check that there is a character, then pass the document a function
 * on the pixel grid, which it applies to the character or to the selected cells. Questions, errors
 * and status notes go through the prompter and the window of the context.
 */
#include "app/char_commands.h"

#include "app/edit_questions.h"
#include "editor/code_text.h"

void SaveChar(TCommandContext& c) { StoreEditedChar(c); }

void UndoEdit(TCommandContext& c) { c.Doc.Undo(); }

void RedoEdit(TCommandContext& c) { c.Doc.Redo(); }

void CopyChar(TCommandContext& c) {
    if (c.HasCurrentChar()) c.Doc.CopyChar();
}

void PasteChar(TCommandContext& c) {
    if (!c.HasCurrentChar()) return;
    bool cut = false;
    c.Doc.PasteChar(&cut);
    if (cut) {
        const dw::TPixelGrid& g = c.Doc.Editor();
        c.Window.ShowStatusMessage(QStringLiteral("The pasted pixels were cut to the character's %1 x %2")
                                       .arg(g.HorizCellCount())
                                       .arg(g.VertCellCount()));
    }
}

void CutSelection(TCommandContext& c) {
    if (c.HasCurrentChar()) c.Doc.CutSelection();
}

void DeleteSelection(TCommandContext& c) {
    if (c.HasCurrentChar()) c.Doc.DeleteSelection();
}

void ClearAllPixels(TCommandContext& c) {
    if (!c.HasCurrentChar()) return;
    if (c.Prompt.Ask("Clear all char's pixels?", TButtons::OkCancel) != mrOk) return;
    TBusyScope busy(c);
    c.Doc.Edit([](dw::TPixelGrid& grid) { grid.Clear(); });
}

void SetGlyphAbsent(TCommandContext& c, bool absent) {
    // A glyph already in the wanted state is left alone, so no change without effect reaches the
    // undo history.
    if (!c.HasCurrentChar() || c.Doc.Editor().Absent() == absent) return;
    c.Doc.Edit([absent](dw::TPixelGrid& grid) { grid.SetAbsent(absent); });
}

void TransformChar(TCommandContext& c, void (dw::TPixelGrid::*transform)()) {
    if (!c.HasCurrentChar()) return;
    c.Doc.EditSelectionOrChar([transform](dw::TPixelGrid& grid) { (grid.*transform)(); });
}

void ShiftChar(TCommandContext& c, bool horizontal, int delta) {
    if (!c.HasCurrentChar()) return;
    const bool roll = c.Window.RollOver();
    c.Doc.EditSelectionOrChar([=](dw::TPixelGrid& grid) {
        if (horizontal)
            grid.ShiftHorizontally(delta, roll);
        else
            grid.ShiftVertically(delta, roll);
    });
}

void GoToCode(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font) return;
    const auto text =
        c.Prompt.AskText(QStringLiteral("Code (65, $41, 0x41) or character (A):"), QString::number(font->CurrentCode));
    if (!text) return;
    const dw::TResult<long long> code = dw::ParseCodeText(text->toStdString());
    if (!code) {
        c.Prompt.Error(QString::fromStdString(code.Failure().Reason));
        return;
    }
    // The range is tested on the long long, before the cast. Cast first, 4294967361 would become
    // 65 in a 32-bit int and open the wrong character. A code inside the range that the window
    // cannot show gets the same message.
    if (*code < font->RangeFrom || *code > font->RangeTo || !c.Window.GoToCode(int(*code)))
        c.Prompt.Error(QString::fromStdString(dw::CodeOutsideRange(*code, font->RangeFrom, font->RangeTo)));
}
