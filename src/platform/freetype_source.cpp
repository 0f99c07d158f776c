// Every other font file through FreeType: TTF, OTF, PCF (also compressed), OTB, Windows FON.
// Each glyph comes with FreeType's advance and bitmap offsets (hinted, for outlines) and goes
// into the cell with PlaceGlyphs, so no pixel is cut and text keeps the face's spacing.

#include "platform/import_source.h"

#include "model/charset_map.h"
#include "model/font_file_types.h"
#include "model/format.h"
#include "model/grey_levels.h"
#include "model/new_font.h"
#include "platform/font_backend.h"
#include "platform/font_file_stream.h"
#include "platform/freetype_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace dwplatform {

namespace {

using dw::TFontFileError;

// Owns the FreeType handles of one opened font, so a throw anywhere after OpenFace still releases
// them. The face goes before its library, and both go in the destructor's body, while Bytes is
// still alive for a face that reads from memory.
struct TFace {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    std::string Bytes;    // a compressed file's uncompressed bytes, which the face reads from
    long long FileBytes = 0; // what the file holds, uncompressed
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

// "3 glyphs have" or "1 glyph has", and "codes 1, 2, 3" or "code 1", for the warnings.
std::string GlyphsHave(std::size_t n) { return std::to_string(n) + (n == 1 ? " glyph has" : " glyphs have"); }
// Takes its list by value, so the sort leaves the caller's order alone.
std::string Codes(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return (codes.size() == 1 ? "code " : "codes ") + dw::FirstCodes(codes);
}

// The face's glyphs under Unicode codes: through its Unicode charmap, or through the charmap it
// has and the charset's table, or under its own codes when no table knows the charset.
struct TFaceCodes {
    // The map's order matters: callers take begin and rbegin as the first and last code, and
    // ImportFace starts at lower_bound.
    std::map<int, FT_UInt> Glyphs; // code -> glyph index; the first of a code wins
    std::vector<std::string> Warnings;
};

// Settles first how codes are to be translated, then walks the charmap once. After the first part
// a set map means a real table to apply, and a non-empty ownCharset means codes are kept as they
// are, with a warning. The call leaves the chosen charmap selected on the face.
TFaceCodes FaceCodes(FT_Face face) {
    TFaceCodes result;
    std::optional<dw::TCharsetToUnicode> map;
    std::string ownCharset; // set when the codes stay the font's own
    // Zero means the Unicode charmap is now selected; map and ownCharset then stay empty and the
    // codes are taken as they come.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        // With no charmap there is nothing to walk. The empty result makes ImportFace refuse the
        // font unless the request gives both ends of the range.
        if (face->num_charmaps < 1) return result;
        FT_Set_Charmap(face, face->charmaps[0]);
        const char *encoding = nullptr, *registry = nullptr;
        // BDF and PCF fonts name their charset in two parts, such as ISO8859 and 1; for other
        // formats the call fails and the charmap's encoding tag decides below.
        if (FT_Get_BDF_Charset_ID(face, &encoding, &registry) == 0 && registry) {
            map.emplace(registry, encoding ? encoding : "");
        } else {
            // A null Iconv means no table is tried: map stays empty, and Label is what the warning
            // shows.
            struct Known { FT_Encoding Encoding; const char* Iconv; const char* Label; };
            static const Known kKnown[] = {
                {FT_ENCODING_APPLE_ROMAN, "MACINTOSH", "Apple Roman"}, {FT_ENCODING_SJIS, "SHIFT_JIS", "Shift JIS"},
                {FT_ENCODING_PRC, "EUC-CN", "GB 2312"},                {FT_ENCODING_BIG5, "BIG5", "Big5"},
                {FT_ENCODING_WANSUNG, "EUC-KR", "Wansung"},             {FT_ENCODING_JOHAB, "JOHAB", "Johab"},
                {FT_ENCODING_ADOBE_LATIN_1, "", "Adobe Latin 1"},       {FT_ENCODING_ADOBE_STANDARD, nullptr, "Adobe standard"},
                {FT_ENCODING_ADOBE_EXPERT, nullptr, "Adobe expert"},    {FT_ENCODING_ADOBE_CUSTOM, nullptr, "Adobe custom"},
                {FT_ENCODING_MS_SYMBOL, nullptr, "Microsoft symbol"}};
            // Stays so when the charmap's encoding is not in the table, so that the warning still
            // has something to show.
            ownCharset = "unnamed";
            for (const Known& k : kKnown) {
                if (k.Encoding != face->charmap->encoding) continue;
                ownCharset = k.Label;
                if (k.Iconv) map.emplace(k.Iconv, ""); // Latin 1 codes are Unicode codes already
            }
        }
        // A known charset needs no warning, and an unknown one gives its name to it. This has to
        // come before the reset below, which drops the map the name is read from.
        if (map && map->Known()) ownCharset.clear();
        else if (map) ownCharset = map->Name();
        // Dropped when its codes are Unicode already or when it could translate nothing; the loop
        // then needs to test only whether map is set.
        if (map && (map->IsUnicode() || !map->Known())) map.reset();
    }

    std::vector<int> above, unmapped;
    FT_UInt index = 0;
    // FreeType reports the end of the charmap, or an empty one, with glyph index 0, so the loop
    // also copes with a charmap that holds nothing.
    for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0; c = FT_Get_Next_Char(face, c, &index)) {
        std::optional<long long> code = (long long)c;
        // The assignment inside the condition replaces the raw code with its Unicode code; an
        // empty answer sends the raw code to unmapped. That list can fill only while map is set,
        // which is why the warning below may use map->Name(). The clamp keeps a code wider than
        // int from wrapping round.
        if (map && !(code = map->Map((long long)c))) {
            unmapped.push_back(int(std::min<FT_ULong>(c, INT_MAX)));
            continue;
        }
        // Tested after the translation, so the limit holds for the Unicode code: U+1F600, which is
        // 128512, ends up in above.
        if (*code > dw::kMaxCode) {
            above.push_back(int(std::min<long long>(*code, INT_MAX)));
            continue;
        }
        // emplace leaves an existing entry alone, so when two codes of the charset lead to one
        // Unicode code, the one walked first keeps it.
        result.Glyphs.emplace(int(*code), index);
    }
    if (!ownCharset.empty())
        result.Warnings.push_back("the font's charset (" + ownCharset +
                                  ") has no table to Unicode: its glyphs keep the font's own codes");
    if (!unmapped.empty())
        result.Warnings.push_back(dw::Format("%s codes the charset %s has no Unicode character for; "
                                             "left out: %s",
                                             GlyphsHave(unmapped.size()).c_str(), map->Name().c_str(),
                                             Codes(unmapped).c_str()));
    if (!above.empty())
        result.Warnings.push_back(dw::Format("%s codes above 65535; left out: %s", GlyphsHave(above.size()).c_str(),
                                             Codes(above).c_str()));
    return result;
}

// Three lists in step: index i is the same glyph in each, so ImportFace adds to all of them for
// every glyph it reads, even one that could not be loaded.
struct TRead {
    std::vector<dw::TFileGlyph> Glyphs;
    std::vector<std::vector<std::uint8_t>> Bits; // each glyph's rows; outlive Glyphs' spans
    // An entry stays empty for one-bit imports, bitmap strikes and glyphs that failed to load.
    std::vector<std::vector<std::uint8_t>> Levels; // grey imports: each glyph's levels, row by row
};

// Paints each placed glyph's levels over the one-bit picture PlaceGlyphs drew, by the same rule
// that placed it; the font takes the depth.
void PaintLevels(dw::TGLCDFont& font, const TRead& read, int bpp) {
    font.Depth = bpp;
    const long long X = font.OriginColumn(), B = font.BaselineRow();
    for (std::size_t i = 0; i < read.Glyphs.size(); ++i) {
        const dw::TFileGlyph& g = read.Glyphs[i];
        dw::TCharClass* ch = font.CharByCode(g.Code);
        const std::vector<std::uint8_t>& levels = read.Levels[i];
        // Glyphs without a cell in the font are passed over, as are levels that do not match the
        // glyph's box, which would be read out of bounds.
        if (!ch || ch->Absent() || levels.size() != std::size_t(g.Width * g.Height)) continue;
        // Row 0 is the bitmap's top, while YOffset counts upwards from the baseline to its bottom.
        // With B = 12, YOffset = -3 and Height = 10, row 0 lands on 12 - 6 = 6 and row 9 on 12 + 3
        // = 15, so three rows lie below the baseline row.
        for (long long y = 0; y < g.Height; ++y)
            for (long long x = 0; x < g.Width; ++x)
                dw::SetLevel(*ch, int(X + g.XOffset + x), int(B - (g.YOffset + g.Height - 1 - y)),
                             levels[std::size_t(y * g.Width + x)], bpp);
    }
}

// The loaded glyph's bitmap as rows of bits, most significant bit first.
std::vector<std::uint8_t> BitmapRows(const FT_Bitmap& bm, long long& stride) {
    const int w = int(bm.width), h = int(bm.rows);
    // Whole bytes for each row: 10 pixels take 2.
    stride = (w + 7) / 8;
    std::vector<std::uint8_t> rows(std::size_t(stride) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        // FreeType's pitch may include padding and so differ from stride; each row is therefore
        // found and copied by itself.
        const unsigned char* src = bm.buffer + long(y) * bm.pitch;
        std::uint8_t* dst = rows.data() + std::size_t(y) * std::size_t(stride);
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) std::copy(src, src + stride, dst);
        else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
            for (int x = 0; x < w; ++x)
                if (src[x] >= 128) dst[x >> 3] |= std::uint8_t(0x80 >> (x & 7));
    }
    // Bits past the width are no pixels.
    if (w % 8)
        for (int y = 0; y < h; ++y) rows[std::size_t(y) * std::size_t(stride) + std::size_t(stride - 1)] &= std::uint8_t(0xFF00 >> (w % 8));
    return rows;
}

// Works in a fixed order: select the size, collect the codes, settle the range, gather the
// metrics, load each glyph under the pixel budget, then let PlaceGlyphs build the font. The size
// must come first, as both the metrics and the glyphs depend on it. Every refusal is thrown as an
// error, and the caller's TFace cleans up.
TFontFileImport ImportFace(const TFontFileRequest& r, const TFace& f, const dw::TImportProgressEvent& progress,
                           const dw::TImportYield& yield) {
    const FT_Face face = f.Face;
    const bool scalable = FT_IS_SCALABLE(face);
    // Pixels win over points when both are given; with neither, an outline font is refused and a
    // bitmap font uses its first strike.
    const std::optional<int> wanted = r.Pixels ? r.Pixels : r.Points ? std::optional(PointsToPixels(*r.Points, r.Dpi)) : std::nullopt;
    int strike = -1;
    if (scalable) {
        if (!wanted) throw TFontFileError(r.Path + " is a scalable font: give its size in points or pixels");
        // A width of 0 tells FreeType to use the height for both directions.
        if (*wanted < 1 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(*wanted)))
            throw TFontFileError(dw::Format("%s cannot be drawn at %d pixels", r.Path.c_str(), *wanted));
    } else {
        strike = 0;
        if (wanted) {
            strike = -1;
            for (int i = 0; i < face->num_fixed_sizes && strike < 0; ++i) {
                const FT_Bitmap_Size& b = face->available_sizes[i];
                // A strike matches by its height or by its size per em, which FreeType gives in
                // 64ths of a pixel: 1000 becomes (1000 + 32) >> 6 = 16. The first match wins.
                if (b.height == *wanted || int((b.y_ppem + 32) >> 6) == *wanted) strike = i;
            }
            if (strike < 0)
                throw TFontFileError(r.Path + ": no bitmap strike of " + std::to_string(*wanted) +
                                     " pixels (the font has " + Strikes(face) + ")");
        }
        if (FT_Select_Size(face, strike)) throw TFontFileError(r.Path + ": its bitmap strike cannot be read");
    }

    TFaceCodes codes = FaceCodes(face);
    // A face without glyphs passes only if the request fixes both ends, since there are no codes
    // to take a missing end from.
    if (codes.Glyphs.empty() && (!r.Range.From || !r.Range.To))
        throw TFontFileError(r.Path + ": the font holds no glyph to import");
    // The argument of value_or is evaluated even when From is given, so the test for an empty map
    // is needed to keep begin() from being dereferenced there. The same holds for rbegin() below.
    const int from = r.Range.From.value_or(scalable ? 32 : codes.Glyphs.empty() ? 0 : codes.Glyphs.begin()->first);
    const int to = r.Range.To.value_or(scalable ? 127 : codes.Glyphs.empty() ? 0 : codes.Glyphs.rbegin()->first);
    if (from > to) throw TFontFileError(dw::Format("%s: the range %d - %d holds no code", r.Path.c_str(), from, to));
    // Widened before the subtraction so that extreme ends cannot overflow int; at least 1 after
    // the check above, so the divisions by count are sound.
    const long long count = (long long)to - from + 1;

    dw::TFileFontFacts facts;
    facts.FileName = r.Path;
    facts.FontName = face->family_name ? face->family_name : "";
    // FreeType's scaled metrics are in 64ths of a pixel, and the descender is negative below the
    // baseline: -256 gives a Descent of 4.
    const FT_Size_Metrics& m = face->size->metrics;
    facts.Ascent = (long long)(m.ascender >> 6);
    facts.Descent = (long long)(-m.descender >> 6);
    // Where the font carries these BDF properties as integers, they replace the values from the
    // metrics. The type is checked first because the value sits in a union.
    BDF_PropertyRec property;
    if (FT_Get_BDF_Property(face, "FONT_ASCENT", &property) == 0 && property.type == BDF_PROPERTY_TYPE_INTEGER)
        facts.Ascent = property.u.integer;
    if (FT_Get_BDF_Property(face, "FONT_DESCENT", &property) == 0 && property.type == BDF_PROPERTY_TYPE_INTEGER)
        facts.Descent = property.u.integer;
    if (scalable) {
        // Outlines make any number of pixels from a small file: the bound is the one every new
        // project has, checked on the face's box before a glyph is drawn.
        const long long width = std::max<long long>(FT_MulFix(face->max_advance_width, m.x_scale),
                                                    FT_MulFix(face->bbox.xMax - std::min<FT_Pos>(0, face->bbox.xMin), m.x_scale)) >> 6;
        // The face's box is in font units; the scale turns it into 64ths of a pixel and the shift
        // into pixels. At 2048 units per em and 16 pixels, 2048 units give 1024, then 16. The
        // shift drops a fraction, which the extra column and row in the check below make up for.
        const long long height = std::max<long long>(FT_MulFix(face->bbox.yMax - face->bbox.yMin, m.y_scale) >> 6,
                                                     *facts.Ascent + *facts.Descent);
        if (auto refusal = dw::PixelBudgetRefusal(count, width + 1, height + 1)) throw TFontFileError(r.Path + ": " + refusal->Reason);
        facts.FileBytes = LLONG_MAX; // so the file's budget is the project's
    } else {
        facts.FileBytes = f.FileBytes;
    }

    TRead read;
    // Filled in ascending order by the glyph loop, which the binary searches further down rely on.
    std::vector<int> noBitmap;
    // Only outlines are rendered with coverage; a bitmap strike is read as one bit and has its
    // depth changed at the end.
    const bool grey = scalable && r.Bpp > 1;
    // Turns FreeType's offset to the top row into one to the bottom: a top of 10 with 13 rows
    // gives -3. The advance is rounded from 64ths, so 500 becomes 532 >> 6 = 8.
    auto Take = [](const FT_GlyphSlot s, dw::TFileGlyph& g) {
        g.Width = s->bitmap.width;
        g.Height = s->bitmap.rows;
        g.XOffset = s->bitmap_left;
        g.YOffset = (long long)s->bitmap_top - s->bitmap.rows;
        g.Advance = (s->advance.x + 32) >> 6;
    };
    // Whether the cell so far grown by the glyph stays within the budget (keep: it grows); else
    // refuses, naming the glyphs that lie farthest out.
    long long minLeft = 0, maxRight = 1, maxTop = 1, minBottom = 0;
    // Blank glyphs count by their advance alone. With a cell from 0 to 8, a glyph at XOffset -2,
    // 12 wide and with advance 9, gives left -2, right 10 and W = 12. The result is true or a
    // throw, never false.
    auto Within = [&](const dw::TFileGlyph& g, bool keep) {
        const bool inked = g.Width > 0 && g.Height > 0;
        const long long left = inked ? std::min(minLeft, g.XOffset) : minLeft;
        const long long right = std::max({maxRight, inked ? g.XOffset + g.Width : 0, g.Advance});
        const long long top = inked ? std::max(maxTop, g.YOffset + g.Height) : maxTop;
        const long long bottom = inked ? std::min(minBottom, g.YOffset) : minBottom;
        const long long W = right - left, H = std::max(top, *facts.Ascent) + std::max(-bottom, *facts.Descent);
        if (auto refusal = dw::FilePixelBudgetRefusal(r.Path, facts.FileBytes, count, W, H)) {
            // PlaceGlyphs is run here for the error it may throw itself, and its result is
            // dropped; if it returns, the budget's own message is thrown.
            read.Glyphs.push_back(g);
            dw::PlaceGlyphs(facts, read.Glyphs, from, to);
            throw TFontFileError(refusal->Line());
        }
        if (keep) minLeft = left, maxRight = right, maxTop = top, minBottom = bottom;
        return true;
    };
    // Visits only codes the face has, in ascending order; gaps in the range add no entry to read.
    for (auto it = codes.Glyphs.lower_bound(from); it != codes.Glyphs.end() && it->first <= to; ++it) {
        const int code = it->first;
        if (progress) progress(dw::kStageMeasure, int((long long)code * 100 / count));
        if (yield) yield();
        dw::TFileGlyph g;
        g.Code = code;
        g.Name = "code " + std::to_string(code);
        // A bitmap face tells a glyph's box before its pixels are read: one that claims a box far
        // out is refused before the memory is taken.
        const bool fits = scalable || (FT_Load_Glyph(face, it->second, FT_LOAD_BITMAP_METRICS_ONLY) == 0 &&
                                       (Take(face->glyph, g), Within(g, false)));
        std::vector<std::uint8_t> bits, levels;
        // fits is false only if a bitmap face's metrics could not be loaded. That first check did
        // not let the cell grow, so a glyph whose pixels then fail to load leaves no trace in it.
        if (fits && FT_Load_Glyph(face, it->second, grey ? FT_LOAD_RENDER | kGreyLoadTarget
                                                         : FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) == 0) {
            // Measured again from the loaded bitmap, and only now allowed to grow the cell.
            Take(face->glyph, g);
            Within(g, true);
            // Sets g.Stride as well. For grey imports these are the coverage cut at half, the
            // one-bit picture that PaintLevels later paints over.
            if (g.Width > 0 && g.Height > 0) bits = BitmapRows(face->glyph->bitmap, g.Stride);
            if (grey) levels = CoverageLevels(face->glyph->bitmap, r.Bpp);
        } else {
            // The metrics check may have filled g already, so its box is cleared to match the
            // missing bits.
            g.Width = g.Height = g.XOffset = g.YOffset = g.Advance = 0;
            noBitmap.push_back(code); // its advance follows below
        }
        read.Bits.push_back(std::move(bits));
        read.Levels.push_back(std::move(levels));
        read.Glyphs.push_back(std::move(g));
    }
    // A blank glyph of a fixed-width strike may have no bitmap at all (fonttosfnt leaves it out):
    // it moves the pen as every other glyph of the face does.
    std::optional<long long> fixedAdvance;
    // The first glyph that did load supplies the advance; if none did, the blanks keep 0.
    if (FT_IS_FIXED_WIDTH(face))
        for (std::size_t i = 0; i < read.Glyphs.size() && !fixedAdvance; ++i)
            if (!std::binary_search(noBitmap.begin(), noBitmap.end(), read.Glyphs[i].Code)) fixedAdvance = read.Glyphs[i].Advance;
    for (std::size_t i = 0; i < read.Glyphs.size(); ++i) {
        // Set only now that read.Bits has stopped growing; read must live until PlaceGlyphs and
        // PaintLevels are done.
        read.Glyphs[i].Bits = read.Bits[i];
        if (fixedAdvance && std::binary_search(noBitmap.begin(), noBitmap.end(), read.Glyphs[i].Code))
            read.Glyphs[i].Advance = *fixedAdvance;
    }
    if (progress) progress(dw::kStageBuild, int((long long)to * 100 / count));

    dw::TFontFileResult placed = dw::PlaceGlyphs(facts, read.Glyphs, from, to);
    // Grey outlines get their real levels; a bitmap strike wanted at a greater depth is converted
    // from its one-bit picture; at one bit the font stays as placed.
    if (grey) PaintLevels(*placed.Font, read, r.Bpp);
    else if (r.Bpp > 1) dw::ChangeDepth(*placed.Font, r.Bpp);
    TFontFileImport result;
    result.Font = std::move(placed.Font);
    result.Scalable = scalable;
    result.Warnings = std::move(codes.Warnings);
    if (!noBitmap.empty())
        result.Warnings.push_back(dw::Format("%s no bitmap in the file; made blank: %s",
                                             GlyphsHave(noBitmap.size()).c_str(), Codes(noBitmap).c_str()));
    result.Warnings.insert(result.Warnings.end(), placed.Warnings.begin(), placed.Warnings.end());
    return result;
}

// Looks at the file itself because head is already uncompressed and cannot tell. A file shorter
// than two bytes fails the read and counts as not compressed.
bool Gzipped(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic(2, '\0');
    in.read(magic.data(), 2);
    return in && LooksLikeGzip(magic);
}

// head: the file's first bytes, uncompressed.
void OpenFace(TFace& f, const std::string& path, const std::string& head) {
    // Both handles are stored in f as soon as they exist, so the throws below leak nothing.
    if (FT_Init_FreeType(&f.Library)) throw TFontFileError("Cannot start the font engine");
    FT_Error error = 0;
    if (Gzipped(path)) {
        // Uncompressed here, within the bound every font file has, rather than by FreeType.
        f.Bytes = ReadFontFileBytes(path);
        f.FileBytes = (long long)f.Bytes.size();
        // FreeType does not copy the buffer: f.Bytes must stay unchanged and in place as long as
        // the face is open.
        error = FT_New_Memory_Face(f.Library, reinterpret_cast<const FT_Byte*>(f.Bytes.data()), FT_Long(f.Bytes.size()), 0,
                                   &f.Face);
    } else {
        struct stat st {};
        f.FileBytes = ::stat(path.c_str(), &st) == 0 ? (long long)st.st_size : 0;
        // Index 0 opens the first face, so a collection gives only that one.
        error = FT_New_Face(f.Library, path.c_str(), 0, &f.Face);
    }
    // The tests run from the most telling message to the most general, so their order matters. The
    // signature is written as two literals because the f would otherwise be read as part of the
    // hex escape.
    if (error && head.rfind("\x01" "fcp", 0) == 0) throw TFontFileError(path + ": a PCF font that is damaged or cut off");
    if (error && !f.Bytes.empty()) throw TFontFileError(path + ": a compressed file that holds no font FreeType reads");
    if (error == FT_Err_Unknown_File_Format) throw TFontFileError(path + ": not a font file (no known font format)");
    if (error) throw TFontFileError(dw::Format("%s: the font cannot be read (damaged or cut off; FreeType error 0x%02X)",
                                               path.c_str(), unsigned(error)));
    // Ensures that a face that is not scalable has at least one strike, which ImportFace counts on
    // when it selects strike 0 by default.
    if (!FT_IS_SCALABLE(f.Face) && f.Face->num_fixed_sizes < 1)
        throw TFontFileError(path + ": the font has neither outlines nor bitmaps");
}


// Keeps no state: Probe and Import each open the file anew and close it on return or throw.
class TFreeTypeSource : public TImportSource {
public:
    std::string Id() const override { return "freetype"; }
    std::string Caption() const override { return "PCF, OpenType and TrueType fonts"; }
    std::string Patterns() const override { return "*.pcf *.pcf.gz *.otb *.ttf *.otf *.ttc *.fon"; }
    TPixelsRule PixelsRule() const override { return TPixelsRule::SourceChooses; }
    // Turns nothing away; whether the file is a font at all comes out in OpenFace, as an error.
    bool Recognizes(const std::string&) const override { return true; }

    TFontFileFacts Probe(const std::string& path, const std::string& head) const override {
        TFace f;
        OpenFace(f, path, head);
        TFontFileFacts facts;
        facts.Family = f.Face->family_name ? f.Face->family_name : "";
        facts.Scalable = FT_IS_SCALABLE(f.Face);
        for (int i = 0; i < f.Face->num_fixed_sizes; ++i) facts.Strikes.push_back(f.Face->available_sizes[i].height);
        // Outline fonts return without a first and last code, which spares a walk through the
        // whole charmap; ImportFace falls back to 32 to 127 for them.
        if (facts.Scalable) return facts;
        const TFaceCodes codes = FaceCodes(f.Face);
        // The codes are those after translation to Unicode, the same that ImportFace takes as its
        // default range; a face without glyphs leaves both unset.
        if (!codes.Glyphs.empty()) facts.FirstCode = codes.Glyphs.begin()->first, facts.LastCode = codes.Glyphs.rbegin()->first;
        return facts;
    }

    TFontFileImport Import(const TFontFileRequest& r, const std::string& head, const dw::TImportProgressEvent& progress,
                           const dw::TImportYield& yield) const override {
        TFace f;
        OpenFace(f, r.Path, head);
        // f outlives the call, as the glyph slots and metrics read there belong to its face.
        return ImportFace(r, f, progress, yield);
    }
};

} // namespace

// The one instance is built on the first call and lasts to the end of the program, so the
// reference may be kept.
const TImportSource& FreeTypeSource() {
    static const TFreeTypeSource s;
    return s;
}

} // namespace dwplatform
