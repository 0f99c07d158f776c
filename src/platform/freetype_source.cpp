// Every other font file through FreeType: TTF, OTF, PCF (also compressed), OTB, Windows FON.
// Scalable faces are drawn as the system font import draws; bitmap faces give their strike.

#include "platform/import_source.h"

#include "model/format.h"
#include "model/new_font.h"
#include "platform/font_backend.h"
#include "platform/freetype_font_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <map>

namespace dwplatform {

namespace {


using dw::TFontFileError;

// ImportSystemFont's back end on one file: the "size" it passes is already in pixels.
class TFileRasterizer : public dw::FontRasterizer {
public:
    explicit TFileRasterizer(std::string path) : FPath(std::move(path)) {}
    void SelectFont(const std::string&, int pixels, const dw::TFontStyles& style) override {
        FRaster.SelectFile(FPath, pixels, style);
    }
    dw::TTextExtent TextExtent(char16_t c) override { return FRaster.TextExtent(c); }
    void Draw(char16_t c, dw::TInkCell& cell) override { FRaster.Draw(c, cell); }
    std::optional<int> Ascent() const override { return FRaster.Ascent(); }

private:
    std::string FPath;
    FreeTypeFontRasterizer FRaster{72.0};
};

struct TFace {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    ~TFace() {
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }
};

std::string Strikes(FT_Face face) {
    std::string s;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        s += (i ? ", " : "") + std::to_string(face->available_sizes[i].height);
    return s;
}

struct TStrikeGlyph {
    int Left = 0, Top = 0, W = 0, H = 0, Advance = 0;
    std::vector<std::uint8_t> Ink;
};

TFontFileImport ImportBitmapFace(const TFontFileRequest& r, FT_Face face, const dw::TImportProgressEvent& progress,
                                 const dw::TImportYield& yield) {
    const std::optional<int> wanted = r.Pixels ? r.Pixels : r.Points ? std::optional(PointsToPixels(*r.Points, r.Dpi)) : std::nullopt;
    int strike = 0;
    if (wanted) {
        strike = -1;
        for (int i = 0; i < face->num_fixed_sizes && strike < 0; ++i) {
            const FT_Bitmap_Size& b = face->available_sizes[i];
            if (b.height == *wanted || int((b.y_ppem + 32) >> 6) == *wanted) strike = i;
        }
        if (strike < 0)
            throw TFontFileError(r.Path + ": no bitmap strike of " + std::to_string(*wanted) +
                                 " pixels (the font has " + Strikes(face) + ")");
    }
    if (FT_Select_Size(face, strike)) throw TFontFileError(r.Path + ": its bitmap strike cannot be read");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    const int ascent = int(face->size->metrics.ascender >> 6), descent = int(-face->size->metrics.descender >> 6);
    const long long height = (long long)ascent + descent;
    if (height < 1) throw TFontFileError(r.Path + ": the font has no height");

    int aboveMax = 0;
    int lo = INT_MAX, hi = INT_MIN;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0; c = FT_Get_Next_Char(face, c, &index)) {
        if (c > FT_ULong(dw::kMaxCode)) {
            ++aboveMax;
            continue;
        }
        lo = std::min(lo, int(c));
        hi = std::max(hi, int(c));
    }
    if (lo > hi && (!r.Range.From || !r.Range.To)) throw TFontFileError(r.Path + ": the font holds no glyph to import");
    const int from = r.Range.From.value_or(lo), to = r.Range.To.value_or(hi);
    if (from > to) throw TFontFileError(dw::Format("%s: the range %d - %d holds no code", r.Path.c_str(), from, to));

    std::map<int, TStrikeGlyph> glyphs;
    long long width = 1;
    bool differ = false;
    std::optional<int> firstAdvance;
    const long long count = (long long)to - from + 1;
    for (int code = from; code <= to; ++code) {
        if (progress) progress(dw::kStageMeasure, int((long long)code * 100 / count));
        if (yield) yield();
        if (FT_Get_Char_Index(face, FT_ULong(code)) == 0) continue;
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO))
            throw TFontFileError(dw::Format("%s: the glyph of code %d cannot be read (is the file cut off?)",
                                            r.Path.c_str(), code));
        const FT_GlyphSlot s = face->glyph;
        TStrikeGlyph g;
        g.Left = s->bitmap_left;
        g.Top = ascent - s->bitmap_top;
        g.W = int(s->bitmap.width);
        g.H = int(s->bitmap.rows);
        g.Advance = int(s->advance.x >> 6);
        if (auto refusal = dw::PixelBudgetRefusal(1, g.W, g.H)) throw TFontFileError(r.Path + ": " + *refusal);
        g.Ink.resize(std::size_t(g.W) * std::size_t(g.H));
        for (int y = 0; y < g.H; ++y) {
            const unsigned char* row = s->bitmap.buffer + long(y) * s->bitmap.pitch;
            for (int x = 0; x < g.W; ++x) g.Ink[std::size_t(y) * std::size_t(g.W) + std::size_t(x)] = (row[x >> 3] >> (7 - (x & 7))) & 1;
        }
        width = std::max<long long>({width, g.Advance, (long long)g.Left + g.W});
        if (firstAdvance && *firstAdvance != g.Advance) differ = true;
        firstAdvance = g.Advance;
        glyphs.emplace(code, std::move(g));
    }
    if (auto refusal = dw::PixelBudgetRefusal(count, width, height)) throw TFontFileError(r.Path + ": " + *refusal);

    TFontFileImport result;
    const int W = int(width), H = int(height);
    auto font = std::make_unique<dw::TGLCDFont>(face->family_name ? face->family_name : "");
    font->RangeFrom = from;
    font->RangeTo = to;
    font->Baseline = std::clamp(ascent - 1, 0, H - 1);
    font->Proportional = differ;
    long long clipped = 0;
    for (int code = from; code <= to; ++code) {
        if (progress) progress(dw::kStageBuild, int((long long)code * 100 / count));
        auto ch = std::make_unique<dw::TCharClass>(code, W, H);
        ch->Fill(dw::clWhite);
        if (auto it = glyphs.find(code); it != glyphs.end()) {
            const TStrikeGlyph& g = it->second;
            for (int y = 0; y < g.H; ++y)
                for (int x = 0; x < g.W; ++x) {
                    if (!g.Ink[std::size_t(y) * std::size_t(g.W) + std::size_t(x)]) continue;
                    const int col = g.Left + x, row = g.Top + y;
                    if (col < 0 || col >= W || row < 0 || row >= H) ++clipped;
                    else ch->SetCellValue(col, row, dw::clBlack);
                }
        }
        font->SetChar(code, std::move(ch));
    }
    if (aboveMax > 0) result.Warnings.push_back(dw::Format("%d glyphs with codes above 65535 were left out", aboveMax));
    const long long missing = count - (long long)glyphs.size();
    if (missing > 0)
        result.Warnings.push_back(dw::Format("%lld codes of the range %d - %d have no glyph in the file; they are blank",
                                             missing, from, to));
    if (clipped > 0)
        result.Warnings.push_back(dw::Format("%lld pixels lie outside the %d x %d cell and were cut off", clipped, W, H));
    result.Font = std::move(font);
    return result;
}


void OpenFace(TFace& f, const std::string& path, const std::string& head) {
    if (FT_Init_FreeType(&f.Library)) throw TFontFileError("Cannot start the font engine");
    const FT_Error error = FT_New_Face(f.Library, path.c_str(), 0, &f.Face);
    if (error && head.rfind("\x01" "fcp", 0) == 0) throw TFontFileError(path + ": a PCF font that is damaged or cut off");
    if (error && head.rfind("\x1f\x8b", 0) == 0)
        throw TFontFileError(path + ": a compressed file that is damaged or cut off, or holds no font");
    if (error == FT_Err_Unknown_File_Format) throw TFontFileError(path + ": not a font file (no known font format)");
    if (error) throw TFontFileError(dw::Format("%s: the font cannot be read (damaged or cut off; FreeType error 0x%02X)",
                                               path.c_str(), unsigned(error)));
    if (!FT_IS_SCALABLE(f.Face) && f.Face->num_fixed_sizes < 1)
        throw TFontFileError(path + ": the font has neither outlines nor bitmaps");
}


class TFreeTypeSource : public TImportSource {
public:
    std::string Id() const override { return "freetype"; }
    std::string Caption() const override { return "PCF, OpenType and TrueType fonts"; }
    std::string Patterns() const override { return "*.pcf *.pcf.gz *.otb *.ttf *.otf *.ttc *.fon"; }
    bool Recognizes(const std::string&) const override { return true; }

    TFontFileFacts Probe(const std::string& path, const std::string& head) const override {
        TFace f;
        OpenFace(f, path, head);
        TFontFileFacts facts;
        facts.Family = f.Face->family_name ? f.Face->family_name : "";
        facts.Scalable = FT_IS_SCALABLE(f.Face);
        for (int i = 0; i < f.Face->num_fixed_sizes; ++i) facts.Strikes.push_back(f.Face->available_sizes[i].height);
        if (facts.Scalable) return facts;
        FT_Select_Charmap(f.Face, FT_ENCODING_UNICODE);
        int lo = INT_MAX, hi = INT_MIN;
        FT_UInt index = 0;
        for (FT_ULong c = FT_Get_First_Char(f.Face, &index); index != 0; c = FT_Get_Next_Char(f.Face, c, &index))
            if (c <= FT_ULong(dw::kMaxCode)) lo = std::min(lo, int(c)), hi = std::max(hi, int(c));
        if (lo <= hi) facts.FirstCode = lo, facts.LastCode = hi;
        return facts;
    }

    TFontFileImport Import(const TFontFileRequest& r, const std::string& head, const dw::TImportProgressEvent& progress,
                           const dw::TImportYield& yield) const override {
        TFace f;
        OpenFace(f, r.Path, head);
        if (!FT_IS_SCALABLE(f.Face)) return ImportBitmapFace(r, f.Face, progress, yield);

    if (!r.Pixels && !r.Points) throw TFontFileError(r.Path + " is a scalable font: give its size in points or pixels");
    const int pixels = r.Pixels ? *r.Pixels : PointsToPixels(*r.Points, r.Dpi);
    const std::string family = f.Face->family_name ? f.Face->family_name : "";
    TFileRasterizer raster(r.Path);
    TFontFileImport result;
    result.Scalable = true;
    result.Font = std::make_unique<dw::TGLCDFont>(family);
    try {
        dw::ImportSystemFont(*result.Font, raster, family, pixels, {}, r.Range.From.value_or(32), r.Range.To.value_or(127),
                             progress, yield);
    } catch (const TFontFileError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw TFontFileError(r.Path + ": " + e.what());
    }
        return result;
    }
};

} // namespace

const TImportSource& FreeTypeSource() {
    static const TFreeTypeSource s;
    return s;
}

} // namespace dwplatform
