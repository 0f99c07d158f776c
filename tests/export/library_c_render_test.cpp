// Independent readers of the GFX, u8g2 and LVGL exports: small C programs written from the
// libraries' own definitions of their formats, compiled with gcc in strict C99 against stub
// headers written here, draw a text with the exported font; the picture must be the project's
// own characters, side by side.

#include "library_fonts.h"

#include "../cli/cli_runner.h"
#include "export/char_selection.h"
#include "export/library_export.h"
#include "model/char_metrics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace dwtest;
using dw::TLibraryTarget;

namespace {

// With -Werror a single warning in the exported text fails the compile, and -pedantic adds C99's
// minimum limits to what gcc warns about. That is why the test with a very long u8g2 string has to
// pass a flag of its own.
const char* const kCFlags = "-std=c99 -Wall -Wextra -pedantic -Werror";

// The library's structures (current gfxfont.h, 16-bit first/last).
const char* const kGfxStub = R"(#ifndef GFXFONT_STUB_H
#define GFXFONT_STUB_H
#include <stdint.h>
#define PROGMEM
typedef struct { uint16_t bitmapOffset; uint8_t width, height, xAdvance; int8_t xOffset, yOffset; } GFXglyph;
typedef struct { uint8_t *bitmap; GFXglyph *glyph; uint16_t first, last; uint8_t yAdvance; } GFXfont;
#endif
)";

// The major version sits behind #ifndef so that a -DLVGL_VERSION_MAJOR flag can replace the
// default 9 and select another branch of the exported file. LV_VERSION_CHECK(8, 0, 0), for
// instance, holds only with 8. The header has no include guard, so it may reach main.c just once.
// The two lv_font_ functions are only declared here; CompileAndDraw supplies their bodies.
const char* const kLvglStub = R"(#include <stdint.h>
#include <stdbool.h>
#include <stddef.h>
#ifndef LVGL_VERSION_MAJOR
#define LVGL_VERSION_MAJOR 9
#endif
#define LVGL_VERSION_MINOR 0
#define LV_VERSION_CHECK(x, y, z) (x == LVGL_VERSION_MAJOR && (y < 0 || y == LVGL_VERSION_MINOR))
#define LV_ATTRIBUTE_LARGE_CONST
enum { LV_FONT_SUBPX_NONE };
enum { LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL, LV_FONT_FMT_TXT_CMAP_SPARSE_FULL, LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
       LV_FONT_FMT_TXT_CMAP_SPARSE_TINY };
typedef struct { unsigned int bitmap_index : 20; unsigned int adv_w : 12; uint8_t box_w, box_h; int8_t ofs_x, ofs_y; } lv_font_fmt_txt_glyph_dsc_t;
typedef struct { uint32_t range_start; uint16_t range_length; uint16_t glyph_id_start; const uint16_t *unicode_list;
                 const void *glyph_id_ofs_list; uint16_t list_length; uint8_t type; } lv_font_fmt_txt_cmap_t;
typedef struct { uint32_t last_letter, last_glyph_id; } lv_font_fmt_txt_glyph_cache_t;
typedef struct { const uint8_t *glyph_bitmap; const lv_font_fmt_txt_glyph_dsc_t *glyph_dsc; const lv_font_fmt_txt_cmap_t *cmaps;
                 const void *kern_dsc; uint16_t kern_scale; uint16_t cmap_num; uint8_t bpp; uint8_t kern_classes; uint8_t bitmap_format;
                 lv_font_fmt_txt_glyph_cache_t *cache; } lv_font_fmt_txt_dsc_t;
struct lv_font;
typedef bool (*lv_get_dsc_t)(const struct lv_font *, void *, uint32_t, uint32_t);
typedef const void *(*lv_get_bitmap_t)(const struct lv_font *, uint32_t);
typedef struct lv_font { lv_get_dsc_t get_glyph_dsc; lv_get_bitmap_t get_glyph_bitmap; int32_t line_height, base_line;
                         uint8_t subpx; int8_t underline_position, underline_thickness; const void *dsc;
                         const struct lv_font *fallback; void *user_data; } lv_font_t;
bool lv_font_get_glyph_dsc_fmt_txt(const struct lv_font *, void *, uint32_t, uint32_t);
const void *lv_font_get_bitmap_fmt_txt(const struct lv_font *, uint32_t);
)";

// Each renderer gets the codes to draw on its command line and prints the canvas: H rows, '#'
// for lit, '.' for clear. The drawing rules are the libraries' own (drawChar, the u8g2 glyph decoder, LVGL's label drawing).
const char* const kCanvas = R"(
#include <stdio.h>
#include <stdlib.h>
#define CW 1000
static char canvas[ROWS][CW];
static int width;
static void set(int x, int y) { if (x >= 0 && x < CW && y >= 0 && y < ROWS) canvas[y][x] = 1; }
static void show(void) { int x, y; for (y = 0; y < ROWS; ++y) { for (x = 0; x < width; ++x) putchar(canvas[y][x] ? '#' : '.'); putchar('\n'); } }
)";

// Bits are read from the highest down and rows follow one another without padding; only a new
// glyph starts on a new byte. A 4 x 7 glyph takes 28 bits, so four bytes, and its second row
// begins in the middle of the first byte. The bit counter may wrap at 256, since only its lowest
// three bits are used. A code outside first..last is skipped without moving the pen, while a
// zero-size glyph draws nothing but still adds its xAdvance.
const char* const kGfxMain = R"(
int main(int argc, char **argv) {
  const GFXfont *f = &FONT; int i, pen = START;
  for (i = 1; i < argc; ++i) {
    unsigned c = (unsigned)atoi(argv[i]); const GFXglyph *g; const uint8_t *bm = f->bitmap; unsigned bo; uint8_t bits = 0, bit = 0; int xx, yy;
    if (c < f->first || c > f->last) continue;
    g = &f->glyph[c - f->first]; bo = g->bitmapOffset;
    if (g->width > 0 && g->height > 0)
      for (yy = 0; yy < g->height; ++yy) for (xx = 0; xx < g->width; ++xx) {
        if (!(bit++ & 7)) bits = bm[bo++];
        if (bits & 0x80) set(pen + g->xOffset + xx, BASELINE + g->yOffset + yy);
        bits <<= 1;
      }
    pen += g->xAdvance;
  }
  width = pen; show(); return 0;
}
)";

// Fields are read from the lowest bit up, and signed ones carry a bias of half their range: 14 in
// 5 bits is 14 - 16 = -2. Codes up to 255 are walked record by record, from a later start for 'A'
// and 'a'. Higher codes add up table offsets until an entry's last code reaches the wanted one, so
// the table must end in a large enough code. Each pair of runs, clear then lit, repeats while the
// next bit is 1, and runs cross row ends. Width 0 must skip the runs, as pos is divided by w.
const char* const kU8g2Main = R"(
static const uint8_t *p; static unsigned bitpos;
static unsigned get(unsigned n) { unsigned v = 0, i; for (i = 0; i < n; ++i) { if ((*p >> bitpos) & 1) v |= 1u << i; if (++bitpos == 8) { bitpos = 0; ++p; } } return v; }
static int sget(unsigned n) { return (int)get(n) - (1 << (n - 1)); }
static unsigned word(const uint8_t *q) { return (unsigned)q[0] << 8 | q[1]; }
static const uint8_t *lookup(const uint8_t *font, unsigned code) {
  const uint8_t *q = font + 23;
  if (code <= 255) {
    if (code >= 'a') q += word(font + 19); else if (code >= 'A') q += word(font + 17);
    for (;;) { if (q[1] == 0) return 0; if (q[0] == code) return q + 2; q += q[1]; }
  } else {
    const uint8_t *table; unsigned e;
    q += word(font + 21); table = q;
    do { q += word(table); e = word(table + 2); table += 4; } while (e < code);
    for (;;) { e = word(q); if (e == 0) return 0; if (e == code) return q + 3; q += q[2]; }
  }
}
int main(int argc, char **argv) {
  const uint8_t *font = FONT; int i, pen = START;
  for (i = 1; i < argc; ++i) {
    unsigned w, h, a, b, k, pos = 0; int x, y, dx, top;
    const uint8_t *g = lookup(font, (unsigned)atoi(argv[i]));
    if (!g) continue;
    p = g; bitpos = 0;
    w = get(font[4]); h = get(font[5]); x = sget(font[6]); y = sget(font[7]); dx = sget(font[8]);
    top = (BASELINE + 1) - (int)(h + y);
    if (w > 0) for (;;) {
      a = get(font[2]); b = get(font[3]);
      do { pos += a; for (k = 0; k < b; ++k, ++pos) set(pen + x + (int)(pos % w), top + (int)(pos / w)); } while (get(1));
      if (pos >= w * h) break;
    }
    pen += dx;
  }
  width = pen; show(); return 0;
}
)";

const char* const kLvglMain = R"(
int main(int argc, char **argv) {
  const lv_font_t *f = &FONT; const lv_font_fmt_txt_dsc_t *d = (const lv_font_fmt_txt_dsc_t *)f->dsc; int i, pen = START;
  for (i = 1; i < argc; ++i) {
    uint32_t c = (uint32_t)atoi(argv[i]), id = 0, rcp, k; const lv_font_fmt_txt_glyph_dsc_t *g; int xx, yy, top;
    for (k = 0; k < d->cmap_num && !id; ++k) {
      const lv_font_fmt_txt_cmap_t *m = &d->cmaps[k];
      rcp = c - m->range_start;
      if (c < m->range_start || rcp >= m->range_length) continue;
      if (m->type == LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY) id = m->glyph_id_start + rcp;
      else if (m->type == LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL) id = m->glyph_id_start + ((const uint8_t *)m->glyph_id_ofs_list)[rcp];
      else { uint32_t j; for (j = 0; j < m->list_length; ++j) if (m->unicode_list[j] == rcp) id = m->glyph_id_start + j; }
    }
    if (!id) continue;
    g = &d->glyph_dsc[id];
    top = (f->line_height - f->base_line) - g->box_h - g->ofs_y;
    for (yy = 0; yy < g->box_h; ++yy) for (xx = 0; xx < g->box_w; ++xx) {
      unsigned bitIndex = (unsigned)(yy * g->box_w + xx);
      if ((d->glyph_bitmap[g->bitmap_index + bitIndex / 8] >> (7 - bitIndex % 8)) & 1) set(pen + g->ofs_x + xx, top + yy);
    }
    pen += (g->adv_w + 8) >> 4;
  }
  width = pen; show(); return 0;
}
)";

// The stream is a temporary, so the file is flushed and closed when the statement ends, before gcc
// is started on it. Binary mode keeps the bytes exactly as exported.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The project's characters side by side, each advancing by the one rule all exports follow; the
// pen starts at the origin column, each cell lies that far left of its pen.
std::string ProjectPicture(const dw::TGLCDFont& font, const std::vector<int>& codes) {
    const int origin = font.OriginColumn();
    // The renderers start their pen at START, the same origin column, and print as many columns as
    // the pen has reached. The width must therefore begin with the origin too, or the two pictures
    // would differ in row length.
    int width = origin;
    for (int c : codes) width += dw::CharAdvance(font, *font.CharByCode(c));
    std::vector<std::string> rows(std::size_t(font.FontHeight()), std::string(std::size_t(width), '.'));
    int pen = origin;
    for (int c : codes) {
        const dw::TCharClass* ch = font.CharByCode(c);
        // A cell may be wider than its advance and then overlaps the next one, so lit pixels are
        // added and clear ones never erase. With origin 2 and a first advance of 3, the first cell
        // starts at column 0 and the second at column 3. Ink past the final pen position is
        // dropped, as the renderers' show() cuts it off there as well.
        for (int x = 0; x < ch->Width(); ++x)
            for (int y = 0; y < ch->Height(); ++y)
                if (ch->GetCellValue(x, y) != dw::clWhite && pen - origin + x < width)
                    rows[std::size_t(y)][std::size_t(pen - origin + x)] = '#';
        pen += dw::CharAdvance(font, *ch);
    }
    std::string out;
    for (const auto& r : rows) out += r + "\n";
    return out;
}

// Status is 0 when the export compiled and the program ran. It is -1 when gcc failed, and Out then
// holds gcc's messages instead of a picture. Tests must check Status before they compare Out.
struct TRender {
    int Status;
    std::string Out;
};

// Compiles the export with the renderer in a fresh folder and runs it on the codes.
TRender CompileAndDraw(const dw::TGLCDFont& font, TLibraryTarget target, const std::vector<int>& exported,
                       const std::vector<int>& drawn, const dw::TLibraryOptions& options, const std::string& extraFlags = {}) {
    TempDir t;
    // The font file is included into main.c rather than compiled on its own, so gcc gets one
    // source file and the renderer sees the font even if it is declared static.
    const std::string fontFile = t / (target == TLibraryTarget::Gfx ? "font.h" : "font.c");
    WriteText(fontFile, dw::ExportLibraryFont(font, target, exported, "testfont", options));
    // All stubs are written whatever the target is; only those that the sources include are read.
    // The guard in gfxfont.h matters, because main.c includes it directly and the export may reach
    // it again through Adafruit_GFX.h.
    WriteText(t / "gfxfont.h", kGfxStub);
    WriteText(t / "Adafruit_GFX.h", "#include \"gfxfont.h\"\n");
    WriteText(t / "lvgl.h", kLvglStub);
    // These values come from the project's font, so the canvas has the same rows, baseline and pen
    // start as ProjectPicture. They must stand before kCanvas, which sizes its array with ROWS.
    std::string main = "#define ROWS " + std::to_string(font.FontHeight()) + "\n#define BASELINE " +
                       std::to_string(font.BaselineRow()) + "\n#define START " + std::to_string(font.OriginColumn()) + "\n";
    if (target == TLibraryTarget::Gfx) main += "#include \"gfxfont.h\"\n#include \"font.h\"\n#define FONT testfont\n";
    // There is no stub header for u8g2, so the section macro is defined as empty here, ahead of
    // the include that uses it.
    if (target == TLibraryTarget::U8g2) main += "#include <stdint.h>\n#define U8G2_FONT_SECTION(name)\n#include \"font.c\"\n#define FONT testfont\n";
    // The renderer reads the tables itself and never calls these two functions, but a font that
    // stores their addresses needs them to link. The casts to void keep -Wextra from reporting
    // unused parameters, which -Werror would turn into a failure.
    if (target == TLibraryTarget::Lvgl) main += "#define LV_LVGL_H_INCLUDE_SIMPLE\n#include \"font.c\"\n#define FONT testfont\n"
                                                "bool lv_font_get_glyph_dsc_fmt_txt(const struct lv_font *a, void *b, uint32_t c, uint32_t d) { (void)a; (void)b; (void)c; (void)d; return false; }\n"
                                                "const void *lv_font_get_bitmap_fmt_txt(const struct lv_font *a, uint32_t b) { (void)a; (void)b; return NULL; }\n";
    main += kCanvas;
    main += target == TLibraryTarget::Gfx ? kGfxMain : target == TLibraryTarget::U8g2 ? kU8g2Main : kLvglMain;
    WriteText(t / "main.c", main);
    const std::string log = t / "log", exe = t / "draw";
    // The extra flags follow the common ones so that they can switch off a warning those enabled.
    // Both output streams go to the log, which becomes the failure text.
    std::string cmd = "gcc " + std::string(kCFlags) + " " + extraFlags + " -I" + ShellQuote(t.path.string()) + " -o " +
                      ShellQuote(exe) + " " + ShellQuote(t / "main.c") + " >" + ShellQuote(log) + " 2>&1";
    if (std::system(cmd.c_str()) != 0) return {-1, ReadAll(log)};
    std::string run = ShellQuote(exe);
    // Codes are passed in decimal because the renderers parse them with atoi.
    for (int c : drawn) run += " " + std::to_string(c);
    run += " >" + ShellQuote(t / "out");
    const int status = std::system(run.c_str());
    return {status, ReadAll(t / "out")};
}

// Returns code points, not bytes: "\xC3\x88" gives the single code 0xC8. The text must be valid
// UTF-8.
std::vector<int> Codes(const std::string& text) {
    std::vector<int> out;
    const auto decoded = dw::DecodeUtf8(text);
    for (long cp : *decoded) out.push_back(int(cp));
    return out;
}

} // namespace

// The proportional font and the same glyphs as a fixed font (every advance the cell width).
TEST(LibraryCRender, EachFormatDrawsTheProjectsPixels) {
    const std::vector<int> text = Codes("Ag j.Wz{~ 0");
    struct Case {
        const char* what;
        TLibraryTarget target;
        dw::TU8g2Mode mode;
        bool fixedOnly;
    };
    const Case cases[] = {
        {"gfx", TLibraryTarget::Gfx, dw::TU8g2Mode::Proportional, false},
        {"u8g2 mode 0", TLibraryTarget::U8g2, dw::TU8g2Mode::Proportional, false},
        {"u8g2 mode 1", TLibraryTarget::U8g2, dw::TU8g2Mode::CommonHeight, false},
        {"u8g2 mode 2", TLibraryTarget::U8g2, dw::TU8g2Mode::Monospace, true},
        {"lvgl", TLibraryTarget::Lvgl, dw::TU8g2Mode::Proportional, false},
    };
    for (bool proportional : {true, false}) {
        // The font is built anew for each pass, so a changed Proportional flag does not carry
        // over.
        const auto font = ProportionalFont();
        font->Proportional = proportional;
        const auto all = dw::RangeCodes(*font);
        for (const Case& c : cases) {
            // Mode 2 gives all glyphs one common advance, which can equal the project's picture
            // only when the project's own advances are all the same.
            if (c.fixedOnly && proportional) continue;
            SCOPED_TRACE(std::string(c.what) + (proportional ? " proportional" : " fixed"));
            dw::TLibraryOptions options;
            options.U8g2Mode = c.mode;
            const TRender r = CompileAndDraw(*font, c.target, all, text, options);
            ASSERT_EQ(r.Status, 0) << r.Out;
            EXPECT_EQ(r.Out, ProjectPicture(*font, text));
        }
    }
}

// Own advances, ink left of the pen and absent codes (drawn as nothing, as the libraries skip a
// code they lack; GFX's filler does not move the pen).
TEST(LibraryCRender, OriginAndOwnAdvances) {
    const auto font = MetricsFont();
    // The text opens with 'j', whose ink reaches left of the pen, so START has to leave room for
    // it. A hex escape takes in every hex digit that follows; the '.' and ':' after the escapes
    // end them, where a letter such as 'A' would become part of the code.
    const std::vector<int> drawn = Codes("jA gBj\xC3\x88.\xC4\x80:");
    // The renderers are still asked for U+00C8, which the font marks absent. Only the expected
    // picture leaves it out, so a format that drew it or moved the pen for it would fail.
    std::vector<int> present;
    for (int c : drawn)
        if (!font->CharByCode(c)->Absent()) present.push_back(c);
    dw::TLibraryOptions options;
    // Without this option the GFX export refuses codes above 255, and the font has U+0100 and up.
    options.Gfx.WideCodes = true;
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        SCOPED_TRACE(dw::LibraryTargetWord(t));
        const TRender r = CompileAndDraw(*font, t, dw::RangeCodes(*font), drawn, options);
        ASSERT_EQ(r.Status, 0) << r.Out;
        EXPECT_EQ(r.Out, ProjectPicture(*font, present));
    }
}

TEST(LibraryCRender, SparseSetsAboveCode255) {
    const auto wide = WideRangeFont();
    // Each drawn code must also be in SparseCodes(): a renderer skips a code the export lacks,
    // while ProjectPicture would still draw it. The order jumps back and forth across 255, so the
    // u8g2 reader uses both of its lookups in one text.
    const std::vector<int> drawn = {65, 0x100, 0x2FF, 103, 0x150, 32, 0x2A0};
    dw::TLibraryOptions options;
    options.Gfx.WideCodes = true;
    for (TLibraryTarget t : {TLibraryTarget::Gfx, TLibraryTarget::U8g2, TLibraryTarget::Lvgl}) {
        SCOPED_TRACE(dw::LibraryTargetWord(t));
        const TRender r = CompileAndDraw(*wide, t, SparseCodes(), drawn, options);
        ASSERT_EQ(r.Status, 0) << r.Out;
        EXPECT_EQ(r.Out, ProjectPicture(*wide, drawn));
    }
}

// u8g2 fonts with more than 101 glyphs above 255 are found through several lookup table entries.
TEST(LibraryCRender, U8g2LookupTableReachesEveryGlyph) {
    const auto wide = WideRangeFont();
    std::vector<int> codes;
    for (int c = 0x100; c <= 0x2FF; ++c) codes.push_back(c);
    // 0x164 is the 101st glyph and 0x165 the 102nd; 0x1CA and 0x22F lie 101 and 202 glyphs beyond
    // that. Together with the first and last codes, they test the lookup on both sides of the
    // first 101 glyphs and far into the table.
    const std::vector<int> drawn = {0x100, 0x164, 0x165, 0x166, 0x1CA, 0x22F, 0x2FE, 0x2FF};
    // Fonts this big pass C99's 4095-byte string minimum, as the library's own fonts do.
    const TRender r = CompileAndDraw(*wide, TLibraryTarget::U8g2, codes, drawn, {}, "-Wno-overlength-strings");
    ASSERT_EQ(r.Status, 0) << r.Out;
    EXPECT_EQ(r.Out, ProjectPicture(*wide, drawn));
}

// The LVGL file's version conditionals compile for LVGL 7, 8 and 9; u8g2 mode 2 and GFX with
// its include line compile as well (the include is given a stub Adafruit_GFX.h).
TEST(LibraryCRender, OutputsCompileUnderEveryVersionBranch) {
    const auto prop = ProportionalFont();
    const auto all = dw::RangeCodes(*prop);
    for (const char* version : {"7", "8", "9"}) {
        // Only the compile and run are checked here. The LVGL pictures are compared in the other
        // tests, under the stub's default version.
        const TRender r = CompileAndDraw(*prop, TLibraryTarget::Lvgl, all, {65}, {}, std::string("-DLVGL_VERSION_MAJOR=") + version);
        EXPECT_EQ(r.Status, 0) << "LVGL " << version << ": " << r.Out;
    }
    // The font is proportional, so its mode 2 picture cannot be compared with ProjectPicture; the
    // row width is checked further down instead.
    dw::TLibraryOptions mono;
    mono.U8g2Mode = dw::TU8g2Mode::Monospace;
    const TRender m = CompileAndDraw(*prop, TLibraryTarget::U8g2, all, {65, 'i'}, mono);
    ASSERT_EQ(m.Status, 0) << m.Out;
    dw::TLibraryOptions include;
    include.Gfx.IncludeHeader = true;
    const TRender g = CompileAndDraw(*prop, TLibraryTarget::Gfx, all, {65, 'g'}, include);
    ASSERT_EQ(g.Status, 0) << g.Out;
    EXPECT_EQ(g.Out, ProjectPicture(*prop, {65, 'g'}));
    // Monospace: both glyphs advance by the widest advance of the font.
    int widest = 0;
    // The maximum is taken over all exported characters, not just the two drawn, because the
    // common advance is set by the whole exported set.
    for (int c : all) widest = std::max(widest, dw::CharAdvance(*prop, *prop->CharByCode(c)));
    // The position of the first newline is the row width, that is START plus two advances. The
    // comparison relies on this font's origin column being 0.
    EXPECT_EQ(m.Out.find('\n'), std::size_t(2 * widest)) << m.Out;
}
