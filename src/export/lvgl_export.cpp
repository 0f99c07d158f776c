/*
 * Turns the chosen characters of a pixel font into the C source of an LVGL font. A planner first
 * splits the sorted codes into character map subtables by their cost in bytes; the text builder
 * then writes bitmaps, glyph descriptors and subtables into one string. Both rest on one
 * numbering: the code at index i belongs to glyph id i + 1, so the codes must be strictly
 * ascending and the glyphs must stand in the same order. When the caller passes tables to fill,
 * they are set beside the text, and a change to one must be made to the other.
 */
#include "export/lvgl_export.h"

#include "export/library_glyphs.h"
#include "export/lvgl_grey.h"
#include "model/grey_levels.h"
#include "export/utf8_text.h"

#include <cstdio>
#include <limits>

namespace dw {

// Works from left to right: best[i] is the cheapest cover of codes 0 to i, found as the best cover
// of the codes before some start j plus one subtable over j to i. For 65, 66, 67, 200 one sparse
// subtable costs 16 + 2 * 4 = 24 and beats a tiny run of three plus a lone 200, at 16 + 16 = 32.
// An empty list gives an empty plan.
std::vector<TLvglCmapPart> PlanLvglCmaps(const std::vector<int>& c) {
    const std::size_t n = c.size();
    // Cost counts the whole cover up to this code, while Start and Type describe only its last
    // subtable; the earlier ones are found through the entry at Start - 1.
    struct TBest {
        long Cost;
        std::size_t Start;
        TLvglCmapType Type;
    };
    std::vector<TBest> best(n);
    auto before = [&](std::size_t j) { return j == 0 ? 0L : best[j - 1].Cost; };
    // Sparse tiny costs before(j) + 16 + 2 * (i - j + 1): the j with the least before(j) - 2j
    // wins, the earliest on a tie; kept as a running minimum instead of trying every j again.
    long sparseKey = std::numeric_limits<long>::max();
    std::size_t sparseStart = 0;
    // The width comes from format 0 full, whose offsets are written as uint8_t: a span of 256
    // codes keeps the greatest offset at 255. Tiny runs obey it too, so 300 consecutive codes
    // become two subtables. As the codes ascend, the window never has to move back.
    std::size_t window = 0; // first j with c[i] - c[j] < 256
    for (std::size_t i = 0; i < n; ++i) {
        const long key = before(i) - 2 * long(i);
        if (key < sparseKey) {
            sparseKey = key;
            sparseStart = i;
        }
        while (c[i] - c[window] >= 256) ++window;
        // The key left out what depends on i alone; adding it here gives before(j) + 16 + 2 * (i -
        // j + 1) again.
        TBest pick{sparseKey + 16 + 2 * (long(i) + 1), sparseStart, TLvglCmapType::SparseTiny};
        // The window's candidates in lv_font_conv's order; a tie keeps the earlier start, and at
        // the same start format 0 before tiny before sparse.
        auto consider = [&](long cost, std::size_t j, TLvglCmapType type) {
            // For codes 10 and 13 the sparse form costs 16 + 2 * 2 and format 0 full costs 16 + 4,
            // both 20 from start 0, so the last condition replaces the sparse pick by format 0
            // full.
            if (cost < pick.Cost || (cost == pick.Cost && j < pick.Start) ||
                (cost == pick.Cost && j == pick.Start && pick.Type == TLvglCmapType::SparseTiny))
                pick = {cost, j, type};
        };
        for (std::size_t j = window; j <= i; ++j) {
            consider(before(j) + 16 + (c[i] - c[j] + 1), j, TLvglCmapType::Format0Full);
            // In strictly ascending codes, code minus index stays equal only while no code is
            // skipped, so comparing the two ends proves the whole run consecutive. Such a run
            // needs no list and costs just the 16 bytes of its subtable.
            if (c[i] - long(i) == c[j] - long(j)) consider(before(j) + 16, j, TLvglCmapType::Format0Tiny);
        }
        best[i] = pick;
    }
    std::vector<TLvglCmapPart> parts;
    // Walks back from the last code, each step jumping to the start of the subtable that ends
    // there. Inserting at the front restores ascending order, which the glyph ids rely on.
    for (std::size_t end = n; end > 0;) {
        const TBest& b = best[end - 1];
        parts.insert(parts.begin(), {b.Type, b.Start, end - b.Start});
        end = b.Start;
    }
    return parts;
}

namespace {

std::string Hex(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", v);
    return buf;
}

// lv_font_conv's long_dump: 8 values a line, 4 blanks in, lines joined by ",\n".
template <typename Format>
std::string LongDump(const std::vector<unsigned>& values, Format format) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % 8 == 0) out += i ? ",\n    " : "    ";
        else out += ", ";
        out += format(values[i]);
    }
    return out;
}
// No values give an empty string, so a glyph without ink adds no text here and the caller must
// leave out its comma.
std::string HexDump(const std::vector<unsigned>& v) { return LongDump(v, Hex); }
std::string DecDump(const std::vector<unsigned>& v) {
    return LongDump(v, [](unsigned x) { return std::to_string(x); });
}

// The character as JSON.stringify writes it (lone surrogates as \udxxx).
std::string JsonChar(unsigned cp) {
    switch (cp) {
    case '"': return "\"\\\"\"";
    case '\\': return "\"\\\\\"";
    case '\b': return "\"\\b\"";
    case '\f': return "\"\\f\"";
    case '\n': return "\"\\n\"";
    case '\r': return "\"\\r\"";
    case '\t': return "\"\\t\"";
    default: break;
    }
    char buf[16];
    if (cp < 0x20 || (cp >= 0xD800 && cp <= 0xDFFF)) {
        std::snprintf(buf, sizeof buf, "\"\\u%04x\"", cp);
        return buf;
    }
    std::string s = "\"";
    AppendUtf8(s, cp);
    return s + "\"";
}

// The first value that does not fit ends the whole export, so no glyph is dropped or cut short
// silently.
void Limit(bool ok, int code, const std::string& what) {
    if (!ok) throw TLibraryExportError("LVGL cannot hold character " + std::to_string(code) + ": " + what + ".");
}

// The glyph's ink box as levels, row by row.
std::vector<std::uint8_t> BoxLevels(const TGLCDFont& font, const TLibGlyph& g) {
    // Rows follow each other without padding, because LvglGlyphBytes finds the pixel above at the
    // index minus the box width. An empty box gives no levels.
    std::vector<std::uint8_t> levels;
    levels.reserve(std::size_t(g.Box.W) * std::size_t(g.Box.H));
    for (int y = 0; y < g.Box.H; ++y)
        for (int x = 0; x < g.Box.W; ++x)
            levels.push_back(std::uint8_t(LevelAt(*g.Char, g.Box.X0 + x, g.Box.Y0 + y, font.Depth)));
    return levels;
}

// The string goes both into the C text and into the Type of the filled tables, so both carry the
// same spelling.
const char* TypeName(TLvglCmapType t) {
    switch (t) {
    case TLvglCmapType::Format0Full: return "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL";
    case TLvglCmapType::SparseFull: return "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL";
    case TLvglCmapType::Format0Tiny: return "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY";
    case TLvglCmapType::SparseTiny: return "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY";
    }
    return "";
}

} // namespace

std::string BuildLvglText(const TGLCDFont& font, const std::vector<int>& codes, const std::string& name, bool compress,
                          TLvglFontData* data) {
    const std::string bpp = std::to_string(font.Depth);
    // At 1 bit per pixel the format stays 0 even if compression is asked for, matching
    // LvglGlyphBytes, which then writes plain bits. The two conditions must change together, or
    // the font would announce a form its bytes do not have.
    const std::string bitmapFormat = compress && font.Depth > 1 ? "1" : "0";
    RequireIdentifier(name);
    const std::vector<TLibGlyph> glyphs = CollectGlyphs(font, codes);
    const int baseline = font.BaselineRow();
    const int height = font.FontHeight();
    // Counts the rows below the baseline row: height 16 with the baseline in row 12 leaves 3. It
    // becomes base_line and also places the underline.
    const int descent = height - 1 - baseline;
    std::string guard;
    for (char ch : name) guard += (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
    // The file defines NAME_UPPER as 1; a name that is its own upper case would become "1".
    if (guard == name)
        throw TLibraryExportError("The LVGL font name '" + name + "' must hold a lower-case letter: the file's guard macro is "
                                  "the name in upper case and would replace it.");

    // Cleared only after the name and the glyphs have been accepted, so a failure up to here
    // leaves the caller's tables as they were. A limit exceeded in the loop below leaves them
    // partly filled.
    if (data) {
        *data = {};
        data->Name = name;
        data->LineHeight = height;
        data->BaseLine = descent;
        data->Bpp = font.Depth;
        data->BitmapFormat = bitmapFormat == "1";
        data->GlyphDsc.reserve(glyphs.size() + 1);
        data->GlyphDsc.push_back({});
    }
    // Bitmaps and descriptors, in glyph id order (ascending codes).
    std::string bitmaps, dsc = "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */";
    long offset = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const TLibGlyph& g = glyphs[i];
        const std::vector<unsigned> bytes = LvglGlyphBytes(BoxLevels(font, g), g.Box.W, font.Depth, compress);
        // Measures from the baseline up to the lowest ink row, while rows count downwards. With
        // the baseline in row 12, ink ending in row 12 gives 0 and ink ending in row 15 gives -3.
        const int ofsY = g.Box.Empty() ? 0 : baseline - (g.Box.Y0 + g.Box.H - 1);
        Limit(g.Box.W <= 255 && g.Box.H <= 255, g.Code, "its ink is wider or higher than 255 pixels");
        Limit(g.Left >= -128 && g.Left <= 127 && ofsY >= -128 && ofsY <= 127, g.Code, "its offsets lie outside -128..127");
        // The descriptor holds the advance in sixteenths of a pixel in 12 bits: 255 * 16 = 4080
        // still fits, 256 * 16 = 4096 would not.
        Limit(g.Advance <= 255, g.Code, "its advance is over 255 pixels");
        // Tests where this glyph starts, since bitmap_index has 20 bits; its own bytes may still
        // reach past that mark.
        Limit(offset < (1L << 20), g.Code, "the bitmaps before it pass 1 MiB");

        char head[64];
        std::snprintf(head, sizeof head, "    /* U+%04X ", unsigned(g.Code));
        bitmaps += head + JsonChar(unsigned(g.Code)) + " */\n" + HexDump(bytes);
        // A glyph without bytes leaves only its comment, and a comma after it would stand without
        // a value. A comma left before a last empty glyph does no harm, as C allows one at the end
        // of an initializer.
        if (i + 1 < glyphs.size()) bitmaps += bytes.empty() ? "\n" : ",\n\n";

        dsc += ",\n    {.bitmap_index = " + std::to_string(offset) + ", .adv_w = " + std::to_string(g.Advance * 16) +
               ", .box_w = " + std::to_string(g.Box.W) + ", .box_h = " + std::to_string(g.Box.H) +
               ", .ofs_x = " + std::to_string(g.Left) + ", .ofs_y = " + std::to_string(ofsY) + "}";
        if (data) {
            data->Bitmap.insert(data->Bitmap.end(), bytes.begin(), bytes.end());
            data->GlyphDsc.push_back({offset, g.Advance * 16, g.Box.W, g.Box.H, g.Left, ofsY});
        }
        // Advances by whole bytes, since each glyph is packed by a writer of its own and starts on
        // a byte boundary.
        offset += long(bytes.size());
    }
    // An array without one value is no valid C; nothing points into it, so one zero serves.
    if (offset == 0) bitmaps += "\n    0x0";
    if (offset == 0 && data) data->Bitmap.push_back(0);

    // The character map.
    std::string defs, heads;
    const std::vector<TLvglCmapPart> parts = PlanLvglCmaps(codes);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const TLvglCmapPart& p = parts[k];
        const int first = codes[p.First], last = codes[p.First + p.Count - 1];
        // Id 0 is the reserved descriptor, so the code at index 0 has id 1. This holds only while
        // glyphs and codes match one to one.
        const std::size_t startId = p.First + 1;
        std::string unicodeList = "NULL", idList = "NULL", def;
        std::vector<long long> ofsValues; // the subtable's list, for data
        std::size_t entries = 0;
        const std::string K = std::to_string(k);
        if (p.Type == TLvglCmapType::Format0Full) {
            // Codes missing from the range keep 0, which is also the offset of the first code;
            // past the first position a 0 therefore means no glyph. Codes 65, 67, 68 give 0, 0, 1,
            // 2.
            std::vector<unsigned> ofs(std::size_t(last - first + 1), 0);
            for (std::size_t i = 0; i < p.Count; ++i) ofs[std::size_t(codes[p.First + i] - first)] = unsigned(i);
            entries = ofs.size();
            idList = "glyph_id_ofs_list_" + K;
            def = "static const uint8_t " + idList + "[] = {\n" + DecDump(ofs) + "\n};";
            if (data) ofsValues.assign(ofs.begin(), ofs.end());
        } else if (p.Type == TLvglCmapType::SparseTiny) {
            // Holds distances from the first code, in ascending order as LVGL's binary search
            // needs. The position in the list is also the offset of the glyph id, so no second
            // list is written.
            std::vector<unsigned> deltas;
            for (std::size_t i = 0; i < p.Count; ++i) deltas.push_back(unsigned(codes[p.First + i] - first));
            entries = deltas.size();
            unicodeList = "unicode_list_" + K;
            def = "static const uint16_t " + unicodeList + "[] = {\n" + HexDump(deltas) + "\n};";
            if (data) ofsValues.assign(deltas.begin(), deltas.end());
        }
        // Still empty for a tiny format 0 subtable: it keeps both lists NULL and a length of 0,
        // because the glyph id is startId plus the code minus first.
        if (!def.empty()) defs += (defs.empty() ? "" : "\n\n") + def;
        if (data) {
            TLvglFontData::TCmap m{first, last - first + 1, long(startId), long(entries), TypeName(p.Type), {}, {}};
            if (p.Type == TLvglCmapType::Format0Full) m.GlyphIdOfsList = ofsValues;
            if (p.Type == TLvglCmapType::SparseTiny) m.UnicodeList = ofsValues;
            data->Cmaps.push_back(std::move(m));
        }
        heads += std::string(k ? ",\n" : "") + "    {\n        .range_start = " + std::to_string(first) +
                 ", .range_length = " + std::to_string(last - first + 1) + ", .glyph_id_start = " +
                 std::to_string(startId) + ",\n        .unicode_list = " + unicodeList +
                 ", .glyph_id_ofs_list = " + idList + ", .list_length = " + std::to_string(entries) +
                 ", .type = " + TypeName(p.Type) + "\n    }";
    }

    if (data) data->CmapNum = long(parts.size());
    std::string t = "/*******************************************************************************\n";
    t += " * Size: " + std::to_string(height) + " px\n * Bpp: " + bpp + "\n * Opts: exported by Dotwright from " +
         CommentSafe(font.FontName) + "\n";
    if (const std::string note = BaselineNote(font); !note.empty()) t += " * " + note + "\n";
    // The guard is set to 1 only if the build has not defined it, so defining it as 0 leaves the
    // font out.
    t += " ******************************************************************************/\n\n"
         "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n#endif\n\n"
         "#ifndef " + guard + "\n#define " + guard + " 1\n#endif\n\n#if " + guard + "\n\n";
    t += "/*-----------------\n *    BITMAPS\n *----------------*/\n\n/*Store the image of the glyphs*/\n"
         "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n" + bitmaps + "\n};\n\n\n"
         "/*---------------------\n *  GLYPH DESCRIPTION\n *--------------------*/\n\n"
         "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n" + dsc + "\n};\n\n";
    // The lists have to come before cmaps, whose initializers name them, just as bitmaps,
    // descriptors and cmaps precede font_dsc.
    t += "/*---------------------\n *  CHARACTER MAPPING\n *--------------------*/\n\n" + defs +
         "\n\n/*Collect the unicode lists and glyph_id offsets*/\n"
         "static const lv_font_fmt_txt_cmap_t cmaps[] =\n{\n" + heads + "\n};\n\n\n\n";
    // The version tests are left to the C compiler, so one text serves several LVGL versions whose
    // structures differ in fields such as cache and fallback. With no rows below the baseline, the
    // underline gets position 0 and thickness 0.
    t += "/*--------------------\n *  ALL CUSTOM DATA\n *--------------------*/\n\n"
         "#if LVGL_VERSION_MAJOR == 8\n/*Store all the custom data of the font*/\n"
         "static  lv_font_fmt_txt_glyph_cache_t cache;\n#endif\n\n"
         "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
         "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n"
         "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n"
         "    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = " + std::to_string(parts.size()) + ",\n"
         "    .bpp = " + bpp + ",\n    .kern_classes = 0,\n    .bitmap_format = " + bitmapFormat + ",\n"
         "#if LVGL_VERSION_MAJOR == 8\n    .cache = &cache\n#endif\n};\n\n\n\n"
         "/*-----------------\n *  PUBLIC FONT\n *----------------*/\n\n"
         "/*Initialize a public general font descriptor*/\n"
         "#if LVGL_VERSION_MAJOR >= 8\nconst lv_font_t " + name + " = {\n#else\nlv_font_t " + name + " = {\n#endif\n"
         "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,    /*Function pointer to get glyph's data*/\n"
         "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,    /*Function pointer to get glyph's bitmap*/\n"
         "    .line_height = " + std::to_string(height) + ",          /*The maximum line height required by the font*/\n"
         "    .base_line = " + std::to_string(descent) + ",             /*Baseline measured from the bottom of the line*/\n"
         "#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)\n    .subpx = LV_FONT_SUBPX_NONE,\n#endif\n"
         "#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8\n"
         "    .underline_position = " + std::to_string(descent > 0 ? -descent : 0) + ",\n"
         "    .underline_thickness = " + std::to_string(descent > 0 ? 1 : 0) + ",\n#endif\n"
         "    .dsc = &font_dsc,          /*The custom font data. Will be accessed by `get_glyph_bitmap/dsc` */\n"
         "#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9\n    .fallback = NULL,\n#endif\n"
         "    .user_data = NULL,\n};\n\n\n\n";
    t += "#endif /*#if " + guard + "*/\n\n";
    return t;
}

} // namespace dw
