#include "platform/freetype_font_rasterizer.h"

#include "platform/font_backend.h"
#include "platform/freetype_coverage.h"

#include "model/grey_levels.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <strings.h>
#include <unordered_map>
#include <vector>

namespace dwplatform {

namespace {

struct FcPatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternFree>;

// A horizontal band of rows [top, top + thickness) across the advance, as the text engines
// draw underline and strike-out.
struct Line {
    int Top = 0;
    int Thickness = 0;
};

Line Band(double centre, double thickness) {
    const double half = std::max(1.0, thickness) / 2.0;
    const int top = int(std::ceil(centre - half - 0.5));
    return {top, std::max(1, int(std::ceil(centre + half - 0.5)) - top)};
}

} // namespace

struct FreeTypeFontRasterizer::Impl {
    double Dpi = 96.0;
    int Depth = 1;
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    std::string File;
    int Ascent = 0;
    int Height = 0;
    bool Embolden = false;
    bool Oblique = false;
    bool Underline = false;
    bool StrikeOut = false;
    Line UnderlineLine, StrikeLine;

    // Most codes of a large range share a few glyphs (all those the face lacks draw its default
    // glyph), so each glyph is loaded and rendered once per selected font.
    struct Glyph {
        bool Loaded = false;
        int Advance = 0;
        int LineLength = 0;
        bool Rendered = false;
        int Left = 0, Top = 0, Width = 0, Rows = 0;
        std::vector<std::uint8_t> Ink; // row by row, one byte a pixel: its level at Depth
        long long Inked = 0;           // inked pixels of Ink
    };
    std::unordered_map<FT_UInt, Glyph> Glyphs;

    Glyph& Measured(char16_t code) {
        Glyph& g = Glyphs[FT_Get_Char_Index(Face, code)];
        if (!g.Loaded && Load(code)) {
            g.Loaded = true;
            g.Advance = Advance();
            // The lines run over the unrounded advance, as Qt draws them.
            g.LineLength = int(Face->glyph->linearHoriAdvance >> 16);
        }
        return g;
    }

    Glyph& Rendered(char16_t code) {
        Glyph& g = Measured(code);
        if (!g.Loaded || g.Rendered) return g;
        g.Rendered = true;
        const bool grey = Depth > 1;
        if (!Load(code) || FT_Render_Glyph(Face->glyph, grey ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO)) return g;
        const FT_Bitmap& bm = Face->glyph->bitmap;
        g.Left = Face->glyph->bitmap_left;
        g.Top = Ascent - Face->glyph->bitmap_top;
        g.Width = int(bm.width);
        g.Rows = int(bm.rows);
        if (grey) {
            g.Ink = CoverageLevels(bm, Depth);
            g.Ink.resize(std::size_t(g.Width) * std::size_t(g.Rows));
        } else {
            g.Ink.resize(std::size_t(g.Width) * std::size_t(g.Rows));
            for (int y = 0; y < g.Rows; ++y) {
                const unsigned char* src = bm.buffer + long(y) * bm.pitch;
                for (int x = 0; x < g.Width; ++x)
                    g.Ink[std::size_t(y) * std::size_t(g.Width) + std::size_t(x)] = (src[x >> 3] >> (7 - (x & 7))) & 1;
            }
        }
        g.Inked = g.Ink.size() - std::size_t(std::count(g.Ink.begin(), g.Ink.end(), std::uint8_t(0)));
        return g;
    }

    ~Impl() {
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }

    // Loads the glyph hinted for its target (one bit, or grey as a font file's import draws it),
    // with the synthetic styles applied.
    bool Load(char16_t code) {
        const FT_UInt index = FT_Get_Char_Index(Face, code);
        if (FT_Load_Glyph(Face, index, Depth > 1 ? kGreyLoadTarget : FT_LOAD_TARGET_MONO)) return false;
        if (Embolden && Face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&Face->glyph->outline, FT_MulFix(Face->units_per_EM, Face->size->metrics.y_scale) / 24);
        // FreeType's own slant, on the hinted outline: the shear Qt applies, so both agree.
        if (Oblique) FT_GlyphSlot_Oblique(Face->glyph);
        return true;
    }

    // The design advance, also for a made-up bold: Qt's text keeps it as it is.
    int Advance() const { return int((Face->glyph->linearHoriAdvance + 0x8000) >> 16); }
};

FreeTypeFontRasterizer::FreeTypeFontRasterizer(double dpi, int bpp) : d(std::make_unique<Impl>()) {
    if (!dw::IsValidDepth(bpp)) throw std::logic_error("Bits per pixel must be 1, 2, 4 or 8");
    d->Dpi = dpi;
    d->Depth = bpp;
    if (FT_Init_FreeType(&d->Library)) throw std::runtime_error("Cannot start the font engine");
}

FreeTypeFontRasterizer::~FreeTypeFontRasterizer() = default;

const std::string& FreeTypeFontRasterizer::FontFile() const { return d->File; }

int FreeTypeFontRasterizer::Depth() const { return d->Depth; }

void FreeTypeFontRasterizer::SelectFont(const std::string& fontName, int size, const dw::TFontStyles& style) {
    const int pixels = PointsToPixels(size, d->Dpi);
    if (pixels < 1) throw std::runtime_error("Font size must be at least 1 pixel");

    FcPatternPtr want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(fontName.c_str()));
    FcPatternAddInteger(want.get(), FC_WEIGHT, style.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want.get(), FC_SLANT, style.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (!style.StyleName.empty())
        FcPatternAddString(want.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.StyleName.c_str()));
    FcPatternAddBool(want.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    FcPatternPtr got(FcFontMatch(nullptr, want.get(), &result));
    if (!got) throw std::runtime_error("Font \"" + fontName + "\" is not installed");

    // Any of the face's family names (they may be localised) counts as the one asked for.
    FcChar8* family = nullptr;
    std::string first;
    bool installed = false;
    for (int i = 0; FcPatternGetString(got.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        const char* f = reinterpret_cast<const char*>(family);
        if (i == 0) first = f;
        if (strcasecmp(f, fontName.c_str()) == 0) installed = true;
    }
    if (!installed)
        throw std::runtime_error("Font \"" + fontName + "\" is not installed (the system would use \"" +
                                 first + "\" instead)");

    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(got.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw std::runtime_error("Font \"" + fontName + "\" has no file");
    FcPatternGetInteger(got.get(), FC_INDEX, 0, &index);
    FcPatternGetInteger(got.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(got.get(), FC_SLANT, 0, &slant);
    // fontconfig's own rules mark a match whose style is to be made up (embolden, a shear
    // matrix) and then report the weight and slant asked for: the face itself is light or upright.
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(got.get(), FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden)
        weight = FC_WEIGHT_REGULAR;
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(got.get(), FC_MATRIX, 0, &matrix) == FcResultMatch && matrix->xy != 0)
        slant = FC_SLANT_ROMAN;

    Open(reinterpret_cast<const char*>(file), index, pixels, style, weight, slant, "Font \"" + fontName + "\"");
}

void FreeTypeFontRasterizer::Open(const std::string& file, int index, int pixels, const dw::TFontStyles& style,
                                  int weight, int slant, const std::string& label) {
    FT_Face face = nullptr;
    if (FT_New_Face(d->Library, file.c_str(), index, &face)) throw std::runtime_error("Cannot open the font file " + file);
    if (d->Face) FT_Done_Face(d->Face);
    d->Face = face;
    d->Glyphs.clear();
    d->File = file;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)))
        throw std::runtime_error(label + " cannot be drawn at that size");

    // Styles the file lacks are made up, as the text engines do.
    const bool upright = !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    d->Oblique = style.Italic && upright && slant == FC_SLANT_ROMAN;
    // Qt makes up no bold for monospaced faces, faces of weight 700 and more, or sizes of 64
    // pixels and more; the window draws through Qt, so the same rule holds here.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const bool light = !(face->style_flags & FT_STYLE_FLAG_BOLD) && os2 && os2->usWeightClass < 700;
    d->Embolden = style.Bold && light && !FT_IS_FIXED_WIDTH(face) && pixels < 64 && weight < FC_WEIGHT_DEMIBOLD;
    d->Underline = style.Underline;
    d->StrikeOut = style.StrikeOut;

    const FT_Size_Metrics& m = face->size->metrics;
    // Unhinted design metrics, each rounded, as Qt's font metrics give them.
    d->Ascent = int((FT_MulFix(face->ascender, m.y_scale) + 32) >> 6);
    d->Height = d->Ascent + int((FT_MulFix(-face->descender, m.y_scale) + 32) >> 6);
    // Underline and strike-out where Qt's painter puts them: the underline's offset below the
    // baseline rounded up to a pixel centre (kept inside the descent), the strike-out a third of
    // the unrounded ascent above it; each covers the rows whose centres its real thickness reaches.
    const double scale = double(m.y_ppem) / std::max<int>(face->units_per_EM, 1);
    const double thickness = face->underline_thickness * scale;
    const double ascentReal = FT_MulFix(face->ascender, m.y_scale) / 64.0;
    const double descentReal = FT_MulFix(-face->descender, m.y_scale) / 64.0;
    const double offset = -face->underline_position * scale - thickness / 2.0;
    double underline = std::ceil(offset) + 0.5;
    if (offset <= descentReal) underline = std::min(underline, descentReal - 0.5);
    d->UnderlineLine = Band(d->Ascent + underline, thickness);
    d->StrikeLine = Band(d->Ascent - ascentReal / 3.0, thickness);
}

std::optional<int> FreeTypeFontRasterizer::Ascent() const {
    if (!d->Face) return std::nullopt;
    return d->Ascent;
}

dw::TTextExtent FreeTypeFontRasterizer::TextExtent(char16_t codeUnit) {
    if (!d->Face) throw std::logic_error("No font selected");
    return {d->Measured(codeUnit).Advance, d->Height};
}

bool FreeTypeFontRasterizer::HasGlyph(char16_t codeUnit) {
    if (!d->Face) throw std::logic_error("No font selected");
    const FT_UInt index = FT_Get_Char_Index(d->Face, codeUnit);
    // A tab mapped to the space's glyph is no glyph of its own (Qt's text draws every tab so).
    return index != 0 && !(codeUnit == u'\t' && index == FT_Get_Char_Index(d->Face, u' '));
}

void FreeTypeFontRasterizer::Draw(char16_t codeUnit, dw::TInkCell& cell) {
    if (!d->Face) throw std::logic_error("No font selected");
    const Impl::Glyph& g = d->Rendered(codeUnit);
    if (!g.Loaded) return;
    // Only the part of the glyph inside the cell is copied; the rest is counted as cut.
    const int x0 = std::max(0, -g.Left), x1 = std::max(x0, std::min(g.Width, cell.Width() - g.Left));
    long long copied = 0;
    for (int by = std::max(0, -g.Top); by < g.Rows && g.Top + by < cell.Height(); ++by) {
        const std::uint8_t* src = g.Ink.data() + std::size_t(by) * std::size_t(g.Width);
        std::uint8_t* dst = cell.Row(g.Top + by);
        for (int bx = x0; bx < x1; ++bx) {
            dst[g.Left + bx] = std::max(dst[g.Left + bx], src[bx]);
            copied += src[bx] != 0;
        }
    }
    cell.AddCut(g.Inked - copied);
    auto band = [&](const Line& l) {
        for (int y = l.Top; y < l.Top + l.Thickness; ++y)
            for (int x = 0; x < g.LineLength; ++x) cell.Set(x, y, std::uint8_t(dw::MaxLevel(d->Depth)));
    };
    if (d->Underline) band(d->UnderlineLine);
    if (d->StrikeOut) band(d->StrikeLine);
}

} // namespace dwplatform
