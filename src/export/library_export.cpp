/*
 * Encodes a font for GFX, u8g2 or LVGL and gives out the text only after a decoder has read the
 * encoded data back and the result has matched the project. ExportLibraryFont runs that sequence,
 * with the strictness of the comparison set by LibraryCheckRules for the target and build mode.
 * The preview goes through the same export and draws its sample with the decoded font, so it shows
 * what the data holds, not what the project holds. Names and target words are worked out here too,
 * without any shared state.
 */
#include "export/library_export.h"

#include "export/c_source_reader.h"
#include "export/char_selection.h"
#include "export/decode_check.h"
#include "export/export_filters.h"
#include "export/export_stop.h"
#include "export/gfx_decode.h"
#include "export/lvgl_decode.h"
#include "export/lvgl_export.h"
#include "export/u8g2_decode.h"

#include <algorithm>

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



std::string ProposedLibraryName(const TGLCDFont& font, TLibraryTarget target, const TLibraryOptions& options) {
    const std::string h = std::to_string(font.FontHeight());
    // Room for the longest of the additions below.
    const std::size_t others = std::max(h.size() + 4, std::max(std::string("u8g2_font__tf").size(), 9 + h.size()));
    // For height 13 the additions need max(6, 13, 11) = 13 characters, u8g2's prefix and suffix
    // being the longest. The same room is kept for all targets, so the base is cut alike for each.
    const std::string base = font.FontName.empty() ? "font" : CutForProposal(MakeIdentifier(font.FontName), others);
    switch (target) {
    case TLibraryTarget::Gfx: {
        // fontconvert's 8 for a font whose last glyph lies above 127; absent codes hold none.
        int last = font.RangeTo;
        while (last > font.RangeFrom && (!font.CharByCode(last) || font.CharByCode(last)->Absent())) --last;
        // A base of Clock at height 13 gives Clock13pt7b when the last present code is 126, and
        // Clock13pt8b when it is 200.
        const std::string name = base + h + "pt" + (last > 127 ? "8" : "7") + "b";
        // An identifier may not start with a digit, so 7seg13pt7b would become font7seg13pt7b. The
        // other two formats begin with a fixed prefix and need no such step.
        return (name[0] >= '0' && name[0] <= '9') ? "font" + name : name;
    }
    case TLibraryTarget::U8g2: {
        static const char letters[] = {'t', 'h', 'm'};
        std::string lower;
        for (char c : base) lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        // Modes 0, 1 and 2 give t, h and m; the remainder keeps the index inside the three
        // letters.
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
    // GFX and LVGL are held to the default rules, and the mode is ignored for them.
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
                              const std::string& name, const TLibraryOptions& options, TDecodedFont* decodedOut) {
    std::string text;
    const TCheckRules rules = LibraryCheckRules(target, options.U8g2Mode);
    // The check decodes what the writer put into its arrays: the same bytes the text spells,
    // without reading the text again.
    std::optional<TDecodedFont> decoded;
    std::optional<std::string> difference;
    try {
        switch (target) {
        case TLibraryTarget::Gfx: {
            TGfxFontData data;
            text = BuildGfxText(font, codes, name, options.Gfx, &data);
            StopPoint();
            decoded = DecodeGfxData(data);
            break;
        }
        case TLibraryTarget::U8g2: {
            std::vector<std::uint8_t> bytes;
            text = BuildU8g2Text(font, codes, name, options.U8g2Mode, &bytes);
            StopPoint();
            decoded = DecodeU8g2Bytes(bytes);
            // The decoder was given only the glyph bytes, so the name has to be filled in here.
            decoded->Name = name;
            break;
        }
        case TLibraryTarget::Lvgl: {
            TLvglFontData data;
            text = BuildLvglText(font, codes, name, options.LvglCompress, &data);
            StopPoint();
            decoded = DecodeLvglData(data);
            break;
        }
        }
    } catch (const TDecodeError& e) {
        // Only a decoding error becomes a difference; a refusal thrown by a builder passes through
        // to the caller. The optional stays empty after such an error, so the comparison below is
        // skipped and this message survives.
        difference = std::string("the file does not decode: ") + e.what();
    }
    StopPoint();
    if (decoded) difference = FirstDifference(font, codes, *decoded, rules);
    if (difference)
        throw TExportCheckError("The " + std::string(LibraryTargetWord(target)) +
                                " export was checked by decoding it and differs from the project (" + *difference +
                                "). Nothing was written; please report this as a bug in Dotwright.");
    // For the three targets decoded holds a value here, since a failed decode has left a
    // difference and thrown above. The move comes after the comparison, which still needed the
    // font.
    if (decodedOut) *decodedOut = std::move(*decoded);
    return text;
}

TDecodedPicture PreviewLibraryExport(const TGLCDFont& font, TLibraryTarget target, const std::vector<int>& codes,
                                     const std::string& name, const TLibraryOptions& options,
                                     const std::string& sample, std::vector<int>* missing) {
    TDecodedFont decoded;
    // The returned text is dropped, as only the decoded font is drawn. Because the export runs
    // first, its errors are reported before a sample that is not UTF-8.
    ExportLibraryFont(font, target, codes, name, options, &decoded);
    const auto text = DecodeUtf8(sample);
    if (!text) throw TExportRefused(text.Failure().Line());
    return DrawDecoded(decoded, *text, missing);
}

} // namespace dw
