/*
 * Decodes an LVGL font from C source, or from the tables a writer has just filled, into the common
 * decoded form. For source text, ReadLvglData follows the names from the last lv_font_t through
 * its descriptor to the arrays and fills a TLvglFontData; DecodeLvglData then does the rest for
 * both inputs. It first turns the cmaps into a table from code to glyph id and then reads the
 * glyphs in ascending code order. Since writer's tables skip the reader, the ranges are checked in
 * the second step, and whatever does not fit ends in a TDecodeError.
 */
#include "export/lvgl_decode.h"

#include "export/c_source_reader.h"
#include "export/lvgl_grey.h"

#include <climits>

namespace dw {

namespace {

// Marked as not returning, so callers may use a value right after the test that rejects it, as
// ListNamed does with its pointer.
[[noreturn]] void Bad(const std::string& what) { throw TDecodeError("LVGL: " + what); }

// An empty name, as from a field that names nothing, is refused like an unknown one. The reference
// points into src, which has to outlive it.
const TCValue& ListNamed(const TCSource& src, const std::string& name, const std::string& what) {
    const TCValue* v = name.empty() ? nullptr : src.Find(name);
    if (!v || v->Type != TCValue::Kind::List) Bad("the " + what + " array is missing.");
    return *v;
}

template <class T = long long>
std::vector<T> Numbers(const TCValue& list, long long hi, const std::string& what) {
    std::vector<T> out;
    out.reserve(list.Count());
    // The range is checked before the cast, so hi must fit T: 255 for the bitmap's bytes. A larger
    // limit would let values be cut silently.
    for (std::size_t k = 0; k < list.Count(); ++k) out.push_back(T(NumberIn(list, k, 0, hi, "LVGL: a value of " + what)));
    return out;
}

// A number a value holds, unchecked: the decoder checks the ranges of the text's and the writer's
// tables alike. Missing or not a number is refused here.
long long Number(const TCValue* v, const std::string& what) { return NumberIn(v, LLONG_MIN, LLONG_MAX, what); }

// Types are compared as the names written in the source, so these strings must match LVGL's
// spelling exactly.
constexpr const char* kFormat0Full = "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL";
constexpr const char* kFormat0Tiny = "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY";
constexpr const char* kSparseFull = "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL";
constexpr const char* kSparseTiny = "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY";

// The lists a subtable of this type reads, and the largest value each may hold.
long long OfsListLimit(const std::string& type) { return type == kFormat0Full ? 255 : type == kSparseFull ? 65535 : -1; }
// Both sparse types list their codes, but only the full one also has a glyph offset list; the tiny
// one numbers its glyphs by position.
bool ReadsUnicodeList(const std::string& type) { return type == kSparseFull || type == kSparseTiny; }

TLvglFontData ReadLvglData(std::string_view text) {
    const TCSource src(text);
    const std::vector<std::string> fonts = src.NamesOfType("lv_font_t");
    if (fonts.empty()) Bad("the file declares no lv_font_t.");
    // When a file declares several fonts, the last one is decoded.
    const TCValue& font = ListNamed(src, fonts.back(), "lv_font_t");
    const TCValue& dsc = ListNamed(src, NameOf(font.Field("dsc")), "font descriptor (.dsc)");
    TLvglFontData d;
    d.Name = fonts.back();
    d.Bpp = NumberIn(dsc.Field("bpp"), 1, 8, "LVGL: bpp");
    // Optional in the source: without the field, the default of TLvglFontData stays.
    if (const TCValue* f = dsc.Field("bitmap_format")) d.BitmapFormat = NumberIn(f, 0, 255, "LVGL: bitmap_format");
    d.Bitmap = Numbers<std::uint8_t>(ListNamed(src, NameOf(dsc.Field("glyph_bitmap")), "glyph bitmap"), 255, "the glyph bitmap");
    const TCValue& glyphDsc = ListNamed(src, NameOf(dsc.Field("glyph_dsc")), "glyph descriptor");
    const TCValue& cmaps = ListNamed(src, NameOf(dsc.Field("cmaps")), "cmaps");
    // Kept as the file states it, apart from the number of cmaps actually read, so that
    // DecodeLvglData can compare the two.
    d.CmapNum = NumberIn(dsc.Field("cmap_num"), 0, 65535, "LVGL: cmap_num");
    d.LineHeight = Number(font.Field("line_height"), "LVGL: line_height");
    d.BaseLine = Number(font.Field("base_line"), "LVGL: base_line");

    for (std::size_t k = 0; k < cmaps.Items().size(); ++k) {
        const TCValue& c = cmaps.Items()[k];
        const std::string what = "LVGL: cmap " + std::to_string(k);
        TLvglFontData::TCmap m;
        m.RangeStart = Number(c.Field("range_start"), what + " range_start");
        m.RangeLength = Number(c.Field("range_length"), what + " range_length");
        m.GlyphIdStart = Number(c.Field("glyph_id_start"), what + " glyph_id_start");
        m.ListLength = Number(c.Field("list_length"), what + " list_length");
        m.Type = NameOf(c.Field("type"));
        // A limit of -1 means that the type has no such list. The member then stays unset, and the
        // decoder complains only if a type needs it.
        if (const long long hi = OfsListLimit(m.Type); hi >= 0)
            m.GlyphIdOfsList = Numbers(ListNamed(src, NameOf(c.Field("glyph_id_ofs_list")), "glyph_id_ofs_list"), hi,
                                       "glyph_id_ofs_list");
        if (ReadsUnicodeList(m.Type))
            m.UnicodeList = Numbers(ListNamed(src, NameOf(c.Field("unicode_list")), "unicode_list"), 65535, "unicode_list");
        d.Cmaps.push_back(std::move(m));
    }
    // A descriptor only counts when a code maps to it; one the file does not fill in is refused then.
    constexpr long long kUnread = LLONG_MIN;
    for (const TCValue& e : glyphDsc.Items()) {
        const auto field = [&](const char* name) {
            const TCValue* v = e.Field(name);
            // A missing field is marked instead of refused, because a descriptor that no code
            // uses, such as entry 0, may be incomplete. The mark is tested once a code maps to the
            // entry.
            return v && v->Type == TCValue::Kind::Number ? v->Number : kUnread;
        };
        // The order follows TGlyphDsc's members; swapping two would mix up the values without any
        // compile error.
        d.GlyphDsc.push_back({field("bitmap_index"), field("adv_w"), field("box_w"), field("box_h"), field("ofs_x"),
                              field("ofs_y")});
    }
    return d;
}

} // namespace

TDecodedFont DecodeLvgl(std::string_view text) { return DecodeLvglData(ReadLvglData(text)); }

TDecodedFont DecodeLvglData(const TLvglFontData& d) {
    const int bpp = int(CheckedNumber(d.Bpp, 1, 8, "LVGL: bpp"));
    // The range check above lets 3, 5, 6 and 7 through, so they are turned away here.
    if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8) Bad("bpp " + std::to_string(bpp) + " is not decoded here (1, 2, 4 or 8 are).");
    const long long format = CheckedNumber(d.BitmapFormat, 0, 255, "LVGL: bitmap_format");
    if (format > 1) Bad("bitmap_format " + std::to_string(format) + " is not decoded here (0 plain, 1 compressed are).");
    if (std::size_t(CheckedNumber(d.CmapNum, 0, 65535, "LVGL: cmap_num")) != d.Cmaps.size())
        Bad("cmap_num is " + std::to_string(d.CmapNum) + " but cmaps holds " + std::to_string(d.Cmaps.size()) + ".");

    TDecodedFont out;
    out.Format = "lvgl";
    out.Name = d.Name;
    out.LineHeight = int(CheckedNumber(d.LineHeight, 0, 32767, "LVGL: line_height"));
    const int baseLine = int(CheckedNumber(d.BaseLine, -32768, 32767, "LVGL: base_line"));
    // A line height of 16 with a base line of 3 gives an ascent of 13 and a descent of 3.
    out.Ascent = out.LineHeight - baseLine;
    out.Descent = baseLine;

    // Codes to glyph ids, subtable by subtable.
    constexpr int kCodes = 0x10000;
    // One slot per code up to 0xFFFF, with -1 for unmapped. Indexing by code reveals a code mapped
    // twice and yields sorted glyphs even if the cmaps are not in order.
    std::vector<long long> ids(kCodes, -1);
    std::size_t mapped = 0;
    for (std::size_t k = 0; k < d.Cmaps.size(); ++k) {
        const TLvglFontData::TCmap& c = d.Cmaps[k];
        const std::string what = "LVGL: cmap " + std::to_string(k);
        // May lie above 0xFFFF here; add then refuses the first code that is actually mapped
        // there.
        const long long start = CheckedNumber(c.RangeStart, 0, 0x10FFFF, what + " range_start");
        const long long length = CheckedNumber(c.RangeLength, 0, 65535, what + " range_length");
        const long long idStart = CheckedNumber(c.GlyphIdStart, 0, 65535, what + " glyph_id_start");
        const long long listLength = CheckedNumber(c.ListLength, 0, 65535, what + " list_length");
        // Fetches a list the type cannot do without and checks its values, which matters for the
        // writer's tables. The pointer refers into d and is not a copy.
        const auto list = [&](const std::optional<std::vector<long long>>& l, const char* name, long long hi) {
            if (!l) Bad(std::string("the ") + name + " array is missing.");
            for (long long v : *l) CheckedNumber(v, 0, hi, std::string("LVGL: a value of ") + name);
            return &*l;
        };
        // The upper limit has to be tested before the code is used as an index.
        const auto add = [&](long long code, long long id) {
            if (code > 0xFFFF) Bad("character " + std::to_string(code) + " lies beyond the codes Dotwright holds.");
            if (ids[std::size_t(code)] >= 0) Bad("character " + std::to_string(code) + " is in two cmaps.");
            ids[std::size_t(code)] = id;
            ++mapped;
        };
        if (c.Type == kFormat0Tiny) {
            // Start 32, length 95 and first id 1 map codes 32 to 126 to ids 1 to 95.
            for (long long i = 0; i < length; ++i) add(start + i, idStart + i);
        } else if (c.Type == kFormat0Full) {
            const auto& ofs = *list(c.GlyphIdOfsList, "glyph_id_ofs_list", 255);
            if (std::size_t(length) > ofs.size()) Bad("cmap " + std::to_string(k) + " has fewer offsets than its range.");
            // An offset of 0 marks a code without a glyph, except in first place, where it means
            // the first glyph. With start 48, first id 5 and offsets 0, 0, 1, code 48 gets id 5,
            // 49 is left out and 50 gets id 6.
            for (long long i = 0; i < length; ++i)
                if (i == 0 || ofs[std::size_t(i)] != 0) add(start + i, idStart + ofs[std::size_t(i)]);
        } else if (c.Type == kSparseTiny || c.Type == kSparseFull) {
            const auto& deltas = *list(c.UnicodeList, "unicode_list", 65535);
            const std::vector<long long>* ofs = c.Type == kSparseFull ? list(c.GlyphIdOfsList, "glyph_id_ofs_list", 65535) : nullptr;
            if (std::size_t(listLength) > deltas.size() || (ofs && std::size_t(listLength) > ofs->size()))
                Bad("cmap " + std::to_string(k) + " lists fewer codes than its list_length.");
            for (long long i = 0; i < listLength; ++i) {
                const long long delta = deltas[std::size_t(i)];
                // LVGL finds codes by binary search and refuses those past range_length.
                if (i > 0 && delta <= deltas[std::size_t(i - 1)]) Bad("cmap " + std::to_string(k) + "'s codes are not ascending.");
                if (delta >= length) Bad("cmap " + std::to_string(k) + " lists a code past its range.");
                // With start 160, first id 96 and a delta of 12 in position 3, code 172 gets id 99
                // in the tiny form; in the full form an offset of 7 makes it 103.
                add(start + delta, idStart + (ofs ? (*ofs)[std::size_t(i)] : i));
            }
        } else {
            Bad("cmap " + std::to_string(k) + " has the unknown type '" + c.Type + "'.");
        }
    }

    int fractional = 0;
    out.Glyphs.reserve(mapped);
    for (int code = 0; code < kCodes; ++code) {
        const long long id = ids[std::size_t(code)];
        if (id < 0) continue;
        // Id 0 is LVGL's mark for no glyph, so a code mapped to it is an error like an id past the
        // table.
        if (id == 0 || std::size_t(id) >= d.GlyphDsc.size())
            Bad("character " + std::to_string(code) + " maps to glyph id " + std::to_string(id) + ", which does not exist.");
        const TLvglFontData::TGlyphDsc& e = d.GlyphDsc[std::size_t(id)];
        const auto what = [code] { return "LVGL: glyph of character " + std::to_string(code); };
        // The message is made only for a value out of range (or one the text does not give).
        const auto in = [&](long long v, long long lo, long long hi, const char* field) {
            // Tested before the range, since the mark for an unread field would otherwise be
            // reported as a strange number.
            if (v == LLONG_MIN) throw TDecodeError(what() + field + " is missing or not a number.");
            return (v < lo || v > hi) ? CheckedNumber(v, lo, hi, what() + field) : v;
        };
        TDecodedGlyph g;
        g.Code = code;
        const long long index = in(e.BitmapIndex, 0, (1 << 20) - 1, " bitmap_index");
        const long long adv = in(e.AdvW, 0, 4095, " adv_w");
        g.W = int(in(e.BoxW, 0, 255, " box_w"));
        g.H = int(in(e.BoxH, 0, 255, " box_h"));
        g.Left = int(in(e.OfsX, -128, 127, " ofs_x"));
        const int ofsY = int(in(e.OfsY, -128, 127, " ofs_y"));
        // Widths are in sixteenths of a pixel and rounded to the nearest, halves upward: 136 is
        // 8.5 pixels and gives 144 / 16 = 9, while 135 gives 8.
        g.Advance = int((adv + 8) / 16);
        fractional += adv % 16 != 0;
        // Counts rows from the baseline row as 0. A box 9 high with ofs_y 0 has its top at -8 and
        // its last row at 0; with ofs_y -2 it covers rows -6 to 2.
        g.Top = 1 - g.H - ofsY; // box top = line top + (line_height - base_line) - box_h - ofs_y
        const long long pixels = (long long)g.W * g.H;
        // Levels, not bits: a pixel is lit when its level is not 0.
        try {
            // A box without pixels never touches the bitmap, so its index need not point at data.
            if (pixels > 0) g.Bits = LvglGlyphLevels(d.Bitmap, std::size_t(index), g.W, g.H, bpp, format == 1);
        } catch (const std::runtime_error&) {
            // The reader's error does not know the character, so it is replaced by one that names
            // the code.
            Bad("the bitmap of character " + std::to_string(code) + " runs past the array.");
        }
        // A box with only one side of 0 is blank too, and is brought to the single form of all
        // zeros. The commas keep every assignment under the if; the advance stays, as a space
        // still moves the pen.
        if (g.W == 0 || g.H == 0) g.W = g.H = g.Left = g.Top = 0, g.Bits.clear();
        out.Glyphs.push_back(std::move(g));
    }
    if (fractional)
        out.Facts.push_back({"note", std::to_string(fractional) + " characters advance by a fraction of a pixel (rounded here)"});
    // Inserted at the front, so the font's own figures come before the rounding note if there is
    // one.
    out.Facts.insert(out.Facts.begin(), {{"line_height", std::to_string(out.LineHeight)},
                                         {"base_line", std::to_string(baseLine)},
                                         {"cmaps", std::to_string(d.Cmaps.size())},
                                         {"bpp", std::to_string(bpp)},
                                         {"bitmap_format", std::to_string(format)},
                                         {"bitmap bytes", std::to_string(d.Bitmap.size())}});
    return out;
}

} // namespace dw
