#include "export/library_export.h"

#include "export/char_selection.h"
#include "export/decode_check.h"
#include "export/export_filters.h"
#include "export/gfx_decode.h"
#include "export/lvgl_decode.h"
#include "export/lvgl_export.h"
#include "export/u8g2_decode.h"

namespace dw {

std::optional<TLibraryTarget> ParseLibraryTarget(const std::string& word) {
    if (word == "gfx") return TLibraryTarget::Gfx;
    if (word == "u8g2") return TLibraryTarget::U8g2;
    if (word == "lvgl") return TLibraryTarget::Lvgl;
    return std::nullopt;
}

const char* LibraryTargetWord(TLibraryTarget target) {
    switch (target) {
    case TLibraryTarget::Gfx: return "gfx";
    case TLibraryTarget::U8g2: return "u8g2";
    case TLibraryTarget::Lvgl: return "lvgl";
    }
    return "";
}

const char* LibraryTargetExtension(TLibraryTarget target) { return target == TLibraryTarget::Gfx ? ".h" : ".c"; }


std::string ProposedLibraryName(const TGLCDFont& font, TLibraryTarget target, const TLibraryOptions& options) {
    const std::string base = font.FontName.empty() ? "font" : MakeIdentifier(font.FontName);
    const std::string h = std::to_string(font.FontHeight());
    switch (target) {
    case TLibraryTarget::Gfx: {
        // fontconvert's 8 for a font whose last glyph lies above 127; absent codes hold none.
        int last = font.RangeTo;
        while (last > font.RangeFrom && (!font.CharByCode(last) || font.CharByCode(last)->Absent())) --last;
        const std::string name = base + h + "pt" + (last > 127 ? "8" : "7") + "b";
        return (name[0] >= '0' && name[0] <= '9') ? "font" + name : name;
    }
    case TLibraryTarget::U8g2: {
        static const char letters[] = {'t', 'h', 'm'};
        std::string lower;
        for (char c : base) lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return "u8g2_font_" + lower + "_" + letters[int(options.U8g2Mode) % 3] + "f";
    }
    case TLibraryTarget::Lvgl: {
        std::string lower;
        for (char c : base) lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        return "lv_font_" + lower + "_" + h;
    }
    }
    return base;
}

TCheckRules LibraryCheckRules(TLibraryTarget target, TU8g2Mode mode) {
    TCheckRules rules;
    if (target != TLibraryTarget::U8g2) return rules;
    rules.SameLineHeight = false; // the header holds the glyphs' union box, not the cell
    // bdfconv's common boxes start at the pen: ink left of it moves right, and a common-height
    // glyph advances past its box.
    rules.InkFromPen = mode != TU8g2Mode::Proportional;
    rules.AdvanceCoversBox = mode == TU8g2Mode::CommonHeight;
    rules.CommonAdvance = mode == TU8g2Mode::Monospace;
    return rules;
}

TDecodedFont DecodeLibraryFont(TLibraryTarget target, const std::string& text) {
    switch (target) {
    case TLibraryTarget::Gfx: return DecodeGfx(text);
    case TLibraryTarget::U8g2: return DecodeU8g2(text);
    case TLibraryTarget::Lvgl: return DecodeLvgl(text);
    }
    return {};
}

std::string ExportLibraryFont(const TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                              const std::string& name, const TLibraryOptions& options) {
    std::string text;
    switch (target) {
    case TLibraryTarget::Gfx: text = BuildGfxText(font, codes, name, options.Gfx); break;
    case TLibraryTarget::U8g2: text = BuildU8g2Text(font, codes, name, options.U8g2Mode); break;
    case TLibraryTarget::Lvgl: text = BuildLvglText(font, codes, name, options.LvglCompress); break;
    }
    const TCheckRules rules = LibraryCheckRules(target, options.U8g2Mode);
    std::optional<std::string> difference;
    try {
        difference = FirstDifference(font, codes, DecodeLibraryFont(target, text), rules);
    } catch (const std::runtime_error& e) {
        difference = std::string("the file does not decode: ") + e.what();
    }
    if (difference)
        throw TExportCheckError("The " + std::string(LibraryTargetWord(target)) +
                                " export was checked by decoding it and differs from the project (" + *difference +
                                "). Nothing was written; please report this as a bug in Dotwright.");
    return text;
}

TDecodedPicture PreviewLibraryExport(const TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                                     const std::string& name, const TLibraryOptions& options,
                                     const std::string& sample, std::vector<int>* missing) {
    const std::string text = ExportLibraryFont(font, target, codes, name, options);
    return DrawDecoded(DecodeLibraryFont(target, text), DecodeUtf8(sample), missing);
}

} // namespace dw
