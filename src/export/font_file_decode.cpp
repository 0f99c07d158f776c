#include "export/font_file_decode.h"

#include "export/char_selection.h"
#include "export/library_export.h"
#include "model/bdf_reader.h"
#include "model/char_metrics.h"

#include <sstream>

namespace dw {

const std::vector<std::string>& DecodableFormats() {
    static const std::vector<std::string> formats = {"gfx", "u8g2", "lvgl", "bdf"};
    return formats;
}

TDecodedFont DecodedFromProject(const TGLCDFont& font, const std::string& format) {
    TDecodedFont out;
    out.Format = format;
    out.Name = font.FontName;
    const int B = font.BaselineRow();
    out.LineHeight = font.FontHeight();
    out.Ascent = B + 1;
    out.Descent = font.FontHeight() - 1 - B;
    for (int code : RangeCodes(font)) {
        const TCharClass& ch = *font.CharByCode(code);
        TDecodedGlyph g;
        g.Code = code;
        g.Advance = CharAdvance(font, ch);
        g.Top = -B;
        g.W = ch.Width();
        g.H = ch.Height();
        for (int y = 0; y < g.H; ++y)
            for (int x = 0; x < g.W; ++x) g.Bits.push_back(ch.GetCellValue(x, y) != clWhite);
        out.Glyphs.push_back(std::move(g));
    }
    return out;
}

std::optional<TDecodedFont> DecodeFontFile(const std::string& format, const std::string& bytes) {
    if (const auto target = ParseLibraryTarget(format)) return DecodeLibraryFont(*target, bytes);
    if (format == "bdf") {
        std::istringstream in(bytes);
        const TFontFileResult result = ReadBdf(in, "the BDF file", {});
        TDecodedFont font = DecodedFromProject(*result.Font, "bdf");
        for (const std::string& w : result.Warnings) font.Facts.push_back({"note", w});
        return font;
    }
    return std::nullopt;
}

} // namespace dw
