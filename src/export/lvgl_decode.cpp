#include "export/lvgl_decode.h"

#include "export/c_source_reader.h"
#include "export/lvgl_grey.h"

#include <map>

namespace dw {

namespace {

[[noreturn]] void Bad(const std::string& what) { throw TDecodeError("LVGL: " + what); }

const TCValue& ListNamed(const TCSource& src, const std::string& name, const std::string& what) {
    const TCValue* v = name.empty() ? nullptr : src.Find(name);
    if (!v || v->Type != TCValue::Kind::List) Bad("the " + what + " array is missing.");
    return *v;
}

std::vector<long long> Numbers(const TCValue& list, long long hi, const std::string& what) {
    std::vector<long long> out;
    for (const TCValue& v : list.Items) out.push_back(NumberIn(&v, 0, hi, "LVGL: a value of " + what));
    return out;
}

} // namespace

TDecodedFont DecodeLvgl(std::string_view text) {
    const TCSource src(text);
    const std::vector<std::string> fonts = src.NamesOfType("lv_font_t");
    if (fonts.empty()) Bad("the file declares no lv_font_t.");
    const TCValue& font = ListNamed(src, fonts.back(), "lv_font_t");
    const TCValue& dsc = ListNamed(src, NameOf(font.Field("dsc")), "font descriptor (.dsc)");
    const int bpp = int(NumberIn(dsc.Field("bpp"), 1, 8, "LVGL: bpp"));
    if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8) Bad("bpp " + std::to_string(bpp) + " is not decoded here (1, 2, 4 or 8 are).");
    long long format = 0;
    if (const TCValue* f = dsc.Field("bitmap_format")) format = NumberIn(f, 0, 255, "LVGL: bitmap_format");
    if (format > 1) Bad("bitmap_format " + std::to_string(format) + " is not decoded here (0 plain, 1 compressed are).");
    const std::vector<long long> bitmap =
        Numbers(ListNamed(src, NameOf(dsc.Field("glyph_bitmap")), "glyph bitmap"), 255, "the glyph bitmap");
    const TCValue& glyphDsc = ListNamed(src, NameOf(dsc.Field("glyph_dsc")), "glyph descriptor");
    const TCValue& cmaps = ListNamed(src, NameOf(dsc.Field("cmaps")), "cmaps");
    const long long cmapNum = NumberIn(dsc.Field("cmap_num"), 0, 65535, "LVGL: cmap_num");
    if (std::size_t(cmapNum) != cmaps.Items.size())
        Bad("cmap_num is " + std::to_string(cmapNum) + " but cmaps holds " + std::to_string(cmaps.Items.size()) + ".");

    TDecodedFont out;
    out.Format = "lvgl";
    out.Name = fonts.back();
    out.LineHeight = int(NumberIn(font.Field("line_height"), 0, 32767, "LVGL: line_height"));
    const int baseLine = int(NumberIn(font.Field("base_line"), -32768, 32767, "LVGL: base_line"));
    out.Ascent = out.LineHeight - baseLine;
    out.Descent = baseLine;

    // Codes to glyph ids, subtable by subtable.
    std::map<int, long long> ids;
    for (std::size_t k = 0; k < cmaps.Items.size(); ++k) {
        const TCValue& c = cmaps.Items[k];
        const std::string what = "LVGL: cmap " + std::to_string(k);
        const long long start = NumberIn(c.Field("range_start"), 0, 0x10FFFF, what + " range_start");
        const long long length = NumberIn(c.Field("range_length"), 0, 65535, what + " range_length");
        const long long idStart = NumberIn(c.Field("glyph_id_start"), 0, 65535, what + " glyph_id_start");
        const long long listLength = NumberIn(c.Field("list_length"), 0, 65535, what + " list_length");
        const std::string type = NameOf(c.Field("type"));
        std::vector<std::pair<long long, long long>> pairs; // code, id
        if (type == "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY") {
            for (long long i = 0; i < length; ++i) pairs.push_back({start + i, idStart + i});
        } else if (type == "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL") {
            const auto ofs = Numbers(ListNamed(src, NameOf(c.Field("glyph_id_ofs_list")), "glyph_id_ofs_list"), 255,
                                     "glyph_id_ofs_list");
            if (std::size_t(length) > ofs.size()) Bad("cmap " + std::to_string(k) + " has fewer offsets than its range.");
            for (long long i = 0; i < length; ++i)
                if (i == 0 || ofs[std::size_t(i)] != 0) pairs.push_back({start + i, idStart + ofs[std::size_t(i)]});
        } else if (type == "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY" || type == "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL") {
            const auto deltas = Numbers(ListNamed(src, NameOf(c.Field("unicode_list")), "unicode_list"), 65535, "unicode_list");
            std::vector<long long> ofs;
            if (type == "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL")
                ofs = Numbers(ListNamed(src, NameOf(c.Field("glyph_id_ofs_list")), "glyph_id_ofs_list"), 65535,
                              "glyph_id_ofs_list");
            if (std::size_t(listLength) > deltas.size() || (!ofs.empty() && std::size_t(listLength) > ofs.size()) ||
                (type == "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL" && ofs.size() < std::size_t(listLength)))
                Bad("cmap " + std::to_string(k) + " lists fewer codes than its list_length.");
            for (long long i = 0; i < listLength; ++i) {
                const long long d = deltas[std::size_t(i)];
                // LVGL finds codes by binary search and refuses those past range_length.
                if (i > 0 && d <= deltas[std::size_t(i - 1)]) Bad("cmap " + std::to_string(k) + "'s codes are not ascending.");
                if (d >= length) Bad("cmap " + std::to_string(k) + " lists a code past its range.");
                pairs.push_back({start + d, idStart + (ofs.empty() ? i : ofs[std::size_t(i)])});
            }
        } else {
            Bad("cmap " + std::to_string(k) + " has the unknown type '" + type + "'.");
        }
        for (const auto& [code, id] : pairs) {
            if (code > 0xFFFF) Bad("character " + std::to_string(code) + " lies beyond the codes Dotwright holds.");
            if (!ids.emplace(int(code), id).second) Bad("character " + std::to_string(code) + " is in two cmaps.");
        }
    }

    int fractional = 0;
    for (const auto& [code, id] : ids) {
        const std::string what = "LVGL: glyph of character " + std::to_string(code);
        if (id <= 0 || std::size_t(id) >= glyphDsc.Items.size())
            Bad("character " + std::to_string(code) + " maps to glyph id " + std::to_string(id) + ", which does not exist.");
        const TCValue& e = glyphDsc.Items[std::size_t(id)];
        TDecodedGlyph g;
        g.Code = code;
        const long long index = NumberIn(e.Field("bitmap_index"), 0, (1 << 20) - 1, what + " bitmap_index");
        const long long adv = NumberIn(e.Field("adv_w"), 0, 4095, what + " adv_w");
        g.W = int(NumberIn(e.Field("box_w"), 0, 255, what + " box_w"));
        g.H = int(NumberIn(e.Field("box_h"), 0, 255, what + " box_h"));
        g.Left = int(NumberIn(e.Field("ofs_x"), -128, 127, what + " ofs_x"));
        const int ofsY = int(NumberIn(e.Field("ofs_y"), -128, 127, what + " ofs_y"));
        g.Advance = int((adv + 8) / 16);
        fractional += adv % 16 != 0;
        g.Top = 1 - g.H - ofsY; // box top = line top + (line_height - base_line) - box_h - ofs_y
        const long long pixels = (long long)g.W * g.H;
        // Levels, not bits: a pixel is lit when its level is not 0.
        try {
            if (pixels > 0) g.Bits = LvglGlyphLevels(bitmap, std::size_t(index), g.W, g.H, bpp, format == 1);
        } catch (const std::runtime_error&) {
            Bad("the bitmap of character " + std::to_string(code) + " runs past the array.");
        }
        if (g.W == 0 || g.H == 0) g.W = g.H = g.Left = g.Top = 0, g.Bits.clear();
        out.Glyphs.push_back(std::move(g));
    }
    SortGlyphs(out);
    if (fractional)
        out.Facts.push_back({"note", std::to_string(fractional) + " characters advance by a fraction of a pixel (rounded here)"});
    out.Facts.insert(out.Facts.begin(), {{"line_height", std::to_string(out.LineHeight)},
                                         {"base_line", std::to_string(baseLine)},
                                         {"cmaps", std::to_string(cmaps.Items.size())},
                                         {"bpp", std::to_string(bpp)},
                                         {"bitmap_format", std::to_string(format)},
                                         {"bitmap bytes", std::to_string(bitmap.size())}});
    return out;
}

} // namespace dw
