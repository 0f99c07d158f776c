#include "export/font_file_decode.h"

#include "export/c_source_reader.h"
#include "export/char_selection.h"
#include "export/library_export.h"
#include "model/atomic_file.h"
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

namespace {

std::optional<TDecodedFont> Decode(const std::string& format, const std::string& bytes, const std::string& name) {
    if (const auto target = ParseLibraryTarget(format)) return DecodeLibraryFont(*target, bytes);
    if (format == "bdf") {
        std::istringstream in(bytes);
        const TFontFileResult result = ReadBdf(in, name, {});
        TDecodedFont font = DecodedFromProject(*result.Font, "bdf");
        for (const std::string& w : result.Warnings) font.Facts.push_back({"note", w});
        return font;
    }
    return std::nullopt;
}

} // namespace

std::optional<TDecodedFont> DecodeFontFile(const std::string& format, const std::string& bytes) {
    return Decode(format, bytes, "the BDF file");
}

TDecodedFont ReadFontFile(const std::string& format, const std::string& path) {
    std::string bytes;
    if (auto reason = ReadFileBytes(path, bytes, 64LL << 20)) throw TDecodeError("Cannot read " + path + ": " + *reason);
    std::optional<TDecodedFont> font;
    try {
        font = Decode(format, bytes, path);
    } catch (const TFontFileError&) {
        throw; // the BDF reader's message names the file and the line
    } catch (const std::exception& e) {
        throw TDecodeError(path + ": " + e.what());
    }
    if (!font) throw TDecodeError(path + ": no decoder reads " + format + " files");
    return std::move(*font);
}

} // namespace dw
