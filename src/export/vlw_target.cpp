// The smooth font of TFT_eSPI and its kin (.vlw): a big-endian header of six 32-bit numbers
// (glyph count, version 11, size, 0, ascent, descent), one record of seven per glyph in code
// order (code, height, width, advance, rows from the baseline up to the box's top, columns from
// the pen to its left edge, 0), each glyph's box as bytes of 8-bit alpha, then the font name and
// the PostScript name as Java writeUTF strings and a smooth flag. Levels of any depth are scaled
// to 0..255 exactly. What an imported .vlw declared beyond the glyphs (its size, ascent,
// descent, names and flag) comes back from the font's file properties.

#include "export/bdf_naming.h"
#include "export/export_target.h"
#include "export/font_file_decode.h"
#include "model/char_metrics.h"
#include "model/format.h"
#include "model/grey_levels.h"
#include "model/vlw_reader.h"

#include <charconv>
#include <sstream>

namespace dw {

namespace {

void PutU32(std::string& out, std::int64_t value) {
    const auto v = std::uint32_t(value);
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void PutUtf(std::string& out, const std::string& text) {
    out += char((text.size() >> 8) & 0xFF);
    out += char(text.size() & 0xFF);
    out += text;
}

struct TVlwGlyph {
    int Code;
    const TCharClass* Char;
    TInkBox Box;
    int Advance, Dx, Dy;
};

std::vector<TVlwGlyph> VlwGlyphs(const TGLCDFont& font, int from, int to) {
    std::vector<TVlwGlyph> glyphs;
    const int origin = font.OriginColumn(), above = font.BaselineRow() + 1;
    for (int code = from; code <= to; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch || ch->Absent()) continue;
        const TInkBox box = InkBox(*ch);
        const bool blank = box.Empty();
        glyphs.push_back({code, ch, box, CharAdvance(font, *ch), blank ? 0 : box.X0 - origin, blank ? 0 : above - box.Y0});
    }
    return glyphs;
}

std::string Property(const TGLCDFont& font, const char* name, const std::string& otherwise) {
    return KeptProperty(font, name).value_or(otherwise);
}

// What the library cannot draw: it keeps codes, sizes and advances in bytes and offsets in
// signed bytes.
std::vector<std::string> VlwRefusals(const TGLCDFont& font, int from, int to) {
    std::vector<std::string> problems;
    const std::vector<TVlwGlyph> glyphs = VlwGlyphs(font, from, to);
    if (glyphs.empty()) problems.push_back("The range holds no character to export");
    for (const TVlwGlyph& g : glyphs) {
        const auto refuse = [&](const char* what, int value, const char* limit) {
            if (problems.size() < 20)
                problems.push_back(Format("Code %d: its %s %d is beyond what a smooth font can draw (%s)", g.Code, what,
                                          value, limit));
        };
        if (g.Box.W > 255) refuse("width", g.Box.W, "at most 255");
        if (g.Box.H > 255) refuse("height", g.Box.H, "at most 255");
        if (g.Advance > 255) refuse("advance", g.Advance, "at most 255");
        if (g.Dx < -128 || g.Dx > 127) refuse("left offset", g.Dx, "-128 to 127");
        if (g.Dy < -128 || g.Dy > 127) refuse("top offset", g.Dy, "-128 to 127");
    }
    for (const char* name : {"VLW_NAME", "VLW_PS_NAME"})
        if (Property(font, name, font.FontName).size() > 0xFFFF) problems.push_back("The font's name is longer than 65535 bytes");
    return problems;
}

// A number the import kept; a property that is no number (a hand-edited project) counts as absent.
std::int64_t NumberProperty(const TGLCDFont& font, const char* name, std::int64_t otherwise) {
    const auto kept = KeptProperty(font, name);
    if (!kept) return otherwise;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(kept->data(), kept->data() + kept->size(), v);
    return ec == std::errc() && end == kept->data() + kept->size() ? v : otherwise;
}

std::string VlwBytes(const TGLCDFont& font, int from, int to) {
    const std::vector<TVlwGlyph> glyphs = VlwGlyphs(font, from, to);
    const int ascent = font.BaselineRow() + 1, descent = font.FontHeight() - ascent;
    std::string out;
    PutU32(out, std::int64_t(glyphs.size()));
    PutU32(out, 11);
    PutU32(out, NumberProperty(font, "VLW_SIZE", font.FontHeight()));
    PutU32(out, 0);
    PutU32(out, NumberProperty(font, "VLW_ASCENT", ascent));
    PutU32(out, NumberProperty(font, "VLW_DESCENT", descent));
    for (const TVlwGlyph& g : glyphs)
        for (const int v : {g.Code, g.Box.H, g.Box.W, g.Advance, g.Dy, g.Dx, 0}) PutU32(out, v);
    const int depth = font.Depth, max = MaxLevel(depth);
    for (const TVlwGlyph& g : glyphs)
        for (int y = g.Box.Y0; y < g.Box.Y0 + g.Box.H; ++y)
            for (int x = g.Box.X0; x < g.Box.X0 + g.Box.W; ++x) out += char(LevelAt(*g.Char, x, y, depth) * 255 / max);
    PutUtf(out, Property(font, "VLW_NAME", font.FontName));
    PutUtf(out, Property(font, "VLW_PS_NAME", font.FontName));
    out += Property(font, "VLW_SMOOTH", "1") == "0" ? '\0' : '\1';
    return out;
}

class TVlwTarget : public TExportTarget {
public:
    std::string Id() const override { return "vlw"; }
    std::string Caption() const override { return "TFT_eSPI smooth font"; }
    unsigned Kinds() const override { return pkGraphic; }
    bool IsBinary() const override { return true; }
    bool WritesGrey(const TExportRequest&) const override { return true; }
    TFileType FileType(TExportLanguage) const override { return {"Smooth fonts (*.vlw)", ".vlw"}; }
    // Every glyph's box and advance, only the codes it has, placed from the baseline.
    TFormatKeeps Keeps() const override { return kKeepsAll; }
    std::optional<TFailure> Validate(const TGLCDFont& font, const TExportRequest&, int from, int to) const override {
        return Refusals(VlwRefusals(font, from, to));
    }
    // Through the smooth-font reader, at its depth of 8, with what the header declares.
    TDecoding Decoding() const override { return TDecoding::FontFile; }
    TDecodedFont Decode(const std::string& bytes, const std::string&) const override {
        std::istringstream in(bytes);
        const TFontFileResult result = ReadVlw(in, "the smooth font", {});
        TDecodedFont font = DecodedFromProject(*result.Font, "vlw");
        font.Facts.push_back({"bpp", "8"});
        for (const auto& [key, value] : result.Font->FileProperties) font.Facts.push_back({key, value});
        return font;
    }
    std::vector<std::string> Write(const TGLCDFont& font, const TExportRequest&, int from, int to,
                                   TTextSink& sink) const override {
        sink.Write(VlwBytes(font, from, to));
        return {};
    }
};

} // namespace

const TExportTarget& VlwTarget() {
    static const TVlwTarget t;
    return t;
}

} // namespace dw
