/*
 * Turns a typed number into a new bit depth for the font, turning away bad input and asking before
 * levels merge. The document is changed only in the last step, so each earlier return leaves the
 * font's depth alone.
 */
#include "app/depth_commands.h"

#include "app/prompter.h"
#include "editor/font_document.h"
#include "model/grey_levels.h"

void ChangeFontDepth(TCommandContext& c) {
    const dw::TGLCDFont* font = c.Doc.Font();
    if (!font || !c.Idle()) return;
    const std::optional<QString> text = c.Prompt.AskText("Bits per pixel (1, 2, 4 or 8):", QString::number(font->Depth));
    if (!text) return;
    bool number = false;
    const int depth = text->trimmed().toInt(&number);
    if (!number || !dw::IsValidDepth(depth)) {
        c.Prompt.Error("The depth must be 1, 2, 4 or 8 bits per pixel");
        return;
    }
    if (depth == font->Depth) return;
    // From 4 to 2 bits the shift is 4 - 2 = 2: levels 12 to 15 all become 3. Raising the depth
    // goes ahead unasked.
    if (depth < font->Depth) {
        const QString question =
            QString("Going from %1 to %2 bits per pixel keeps %3 of the %4 levels: level L becomes L >> %5, and the "
                    "history of the character is lost.\r\nChange the depth?")
                .arg(font->Depth)
                .arg(depth)
                .arg(dw::MaxLevel(depth) + 1)
                .arg(dw::MaxLevel(font->Depth) + 1)
                .arg(font->Depth - depth);
        if (c.Prompt.Ask(question, TButtons::YesNo) != mrYes) return;
    }
    c.Doc.SetDepth(depth);
}
