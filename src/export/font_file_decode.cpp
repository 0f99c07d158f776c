#include "export/font_file_decode.h"

#include "export/c_source_reader.h"
#include "export/char_selection.h"
#include "export/library_export.h"
#include "model/atomic_file.h"
#include "model/bdf_reader.h"
#include "model/vlw_reader.h"
#include "model/char_metrics.h"

#include <sstream>

namespace dw {

const std::vector<std::string>& DecodableFormats() {
    static const std::vector<std::string> formats = {"gfx", "u8g2", "lvgl", "bdf", "vlw"};
    return formats;
}

TCheckRules FileCheckRules(const std::string& format, const TDecodedFont& decoded) {
    TU8g2Mode mode = TU8g2Mode::Proportional;
    for (const auto& [key, value] : decoded.Facts)
        if (key == "build mode") mode = TU8g2Mode(std::stoi(value));
    const auto target = ParseLibraryTarget(format);
    return target ? LibraryCheckRules(*target, mode) : TCheckRules{};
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
        const TInkBox box = InkBox(ch);
        TDecodedGlyph g;
        g.Code = code;
        g.Advance = CharAdvance(font, ch);
        if (!box.Empty()) {
            g.Left = box.X0 - font.OriginColumn();
            g.Top = box.Y0 - B;
            g.W = box.W;
            g.H = box.H;
            for (int y = box.Y0; y < box.Y0 + box.H; ++y)
                for (int x = box.X0; x < box.X0 + box.W; ++x) g.Bits.push_back(ch.Lit(x, y));
        }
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
        font.Facts.push_back({"bpp", std::to_string(result.Font->Depth)});
        for (const std::string& w : result.Warnings) font.Facts.push_back({"note", w});
        return font;
    }
    if (format == "vlw") {
        std::istringstream in(bytes);
        const TFontFileResult result = ReadVlw(in, "the smooth font", {});
        TDecodedFont font = DecodedFromProject(*result.Font, "vlw");
        font.Facts.push_back({"bpp", "8"});
        for (const auto& [key, value] : result.Font->FileProperties) font.Facts.push_back({key, value});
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
