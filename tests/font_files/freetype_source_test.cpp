// PCF, OTB and TTF files through FreeType: every glyph keeps its advance and its pixels relative
// to the pen and the baseline, judged by pcf2bdf's reading of the same file; codes the face
// lacks are absent; charsets become Unicode; what cannot be held is refused by name.
#include "cli/cli_runner.h"
#include "model/char_metrics.h"
#include "platform/font_file_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace dwtest;

namespace {

const std::string kMisc = "/usr/share/fonts/X11/misc/";
const std::string k75 = "/usr/share/fonts/X11/75dpi/";
const std::string k100 = "/usr/share/fonts/X11/100dpi/";

using TInk = std::set<std::pair<int, int>>; // (x right of the pen, y above the baseline)

struct TBdfGlyph {
    int Advance = 0;
    TInk Ink;
};

// pcf2bdf's text of a file, read just far enough to judge: DWIDTH, BBX and the bitmap rows.
std::map<int, TBdfGlyph> Pcf2Bdf(const std::string& file) {
    TempDir t;
    EXPECT_EQ(std::system(("pcf2bdf -o " + ShellQuote(t / "f.bdf") + " " + ShellQuote(file)).c_str()), 0) << file;
    std::istringstream in(ReadAll(t / "f.bdf"));
    std::map<int, TBdfGlyph> glyphs;
    std::string line;
    int code = -1, w = 0, h = 0, xoff = 0, yoff = 0;
    TBdfGlyph g;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string key;
        l >> key;
        if (key == "ENCODING") l >> code;
        else if (key == "DWIDTH") l >> g.Advance;
        else if (key == "BBX") l >> w >> h >> xoff >> yoff;
        else if (key == "BITMAP") {
            for (int row = 0; row < h && std::getline(in, line); ++row)
                for (int x = 0; x < w; ++x)
                    if ((std::stoul(line.substr(std::size_t(x / 8) * 2, 2), nullptr, 16) >> (7 - x % 8)) & 1)
                        g.Ink.insert({xoff + x, yoff + h - 1 - row});
        } else if (key == "ENDCHAR") {
            if (code >= 0 && code <= 65535) glyphs.emplace(code, g);
            g = {};
        }
    }
    return glyphs;
}

TInk InkOf(const dw::TGLCDFont& font, const dw::TCharClass& ch) {
    TInk ink;
    for (int x = 0; x < ch.Width(); ++x)
        for (int y = 0; y < ch.Height(); ++y)
            if (ch.Lit(x, y)) ink.insert({x - font.OriginColumn(), font.BaselineRow() - y});
    return ink;
}

dwplatform::TFontFileImport Import(const std::string& path, std::optional<int> pixels = {},
                                   dw::TFontFileRange range = {}) {
    dwplatform::TFontFileRequest r;
    r.Path = path;
    r.Pixels = pixels;
    r.Range = range;
    return dwplatform::ImportFontFile(r);
}

bool Mentions(const std::vector<std::string>& warnings, const std::string& text) {
    for (const auto& w : warnings)
        if (w.find(text) != std::string::npos) return true;
    return false;
}

// Every code of the project against the judge's glyphs: present ones alike, the rest absent.
void ExpectSameGlyphs(const dw::TGLCDFont& font, const std::map<int, TBdfGlyph>& judge, const std::string& what) {
    int differ = 0;
    for (int code = font.RangeFrom; code <= font.RangeTo && differ < 5; ++code) {
        const dw::TCharClass* ch = font.CharByCode(code);
        ASSERT_NE(ch, nullptr) << what << " code " << code;
        const auto it = judge.find(code);
        if (it == judge.end()) {
            differ += !ch->Absent();
            EXPECT_TRUE(ch->Absent()) << what << " code " << code;
            continue;
        }
        differ += ch->Absent() || ch->Advance() != it->second.Advance || InkOf(font, *ch) != it->second.Ink;
        EXPECT_FALSE(ch->Absent()) << what << " code " << code;
        EXPECT_EQ(ch->Advance(), it->second.Advance) << what << " code " << code;
        EXPECT_EQ(InkOf(font, *ch), it->second.Ink) << what << " code " << code;
    }
}

} // namespace

// Proportional X11 fonts with ink left of the pen ('j' of Times) and above the ascent (accented
// capitals of Helvetica), fixed ones whose glyphs overhang (Courier bold), a large sparse one.
TEST(FreeTypeSource, PcfGlyphsKeepTheirAdvanceAndPixelsAsPcf2bdfReadsThem) {
    for (const std::string& file : {k75 + "helvR12-ISO8859-1.pcf.gz", k75 + "timB12-ISO8859-1.pcf.gz",
                                    k75 + "courB12-ISO8859-1.pcf.gz", k100 + "timR12-ISO8859-1.pcf.gz", kMisc + "6x13.pcf.gz",
                                    kMisc + "ter-u12n_unicode.pcf.gz", kMisc + "unifont.pcf.gz"}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file << ": tools/install-deps.sh installs it";
        const auto judge = Pcf2Bdf(file);
        const auto imported = Import(file);
        EXPECT_EQ(imported.Font->RangeFrom, judge.begin()->first) << file;
        EXPECT_EQ(imported.Font->RangeTo, judge.rbegin()->first) << file;
        ExpectSameGlyphs(*imported.Font, judge, file);
    }
    // Times has ink left of the pen: the origin column holds it.
    EXPECT_GT(Import(k75 + "timB12-ISO8859-1.pcf.gz").Font->OriginColumn(), 0);
}

// Terminus as OpenType bitmaps and as PCF is one design: the same glyphs either way.
TEST(FreeTypeSource, OtbGlyphsMatchThePcfOfTheSameFont) {
    const auto judge = Pcf2Bdf(kMisc + "ter-u12n_unicode.pcf.gz");
    const auto imported = Import("/usr/share/fonts/opentype/terminus/terminus-normal.otb", 12);
    ExpectSameGlyphs(*imported.Font, judge, "terminus-normal.otb");
}

// Fonts without a Unicode charmap: KOI8-R, CP1251, ISO 8859-5 and the rest give the glyphs of
// the Unicode font of the same design under the same codes.
TEST(FreeTypeSource, CharsetsBecomeUnicode) {
    const auto judge = Pcf2Bdf(kMisc + "ter-u12n_unicode.pcf.gz");
    for (const char* charset : {"koi8-r", "koi8-u", "cp1251", "iso-8859-5", "iso-8859-7", "iso-8859-2", "pt154"}) {
        const std::string file = kMisc + "ter-u12n_" + charset + ".pcf.gz";
        const auto imported = Import(file);
        const dw::TGLCDFont& font = *imported.Font;
        int present = 0;
        for (int code = font.RangeFrom; code <= font.RangeTo; ++code) {
            const dw::TCharClass& ch = *font.CharByCode(code);
            if (ch.Absent()) continue;
            ++present;
            const auto it = judge.find(code);
            ASSERT_NE(it, judge.end()) << charset << " code " << code;
            EXPECT_EQ(ch.Advance(), it->second.Advance) << charset << " code " << code;
            EXPECT_EQ(InkOf(font, ch), it->second.Ink) << charset << " code " << code;
        }
        EXPECT_GT(present, 200) << charset;
        EXPECT_FALSE(Mentions(imported.Warnings, "own codes")) << charset;
    }
    // KOI8 0xC1 is the Cyrillic small a.
    const auto koi8 = Import(kMisc + "10x20-KOI8-R.pcf.gz");
    ASSERT_NE(koi8.Font->CharByCode(0x430), nullptr);
    EXPECT_FALSE(koi8.Font->CharByCode(0x430)->Absent());
    EXPECT_EQ(koi8.Font->RangeTo, 0x25A0); // the block of the last table entry
    // The 94 x 94 table of JIS X 0208: row 4, column 2 is the hiragana a.
    const auto jis = Import(kMisc + "12x13ja.pcf.gz");
    ASSERT_NE(jis.Font->CharByCode(0x3042), nullptr);
    EXPECT_FALSE(jis.Font->CharByCode(0x3042)->Absent());
    EXPECT_TRUE(jis.Font->CharByCode(0x2422)->Absent());
}

// A charset no table knows keeps the font's own codes and says so; a blank glyph FreeType has no
// bitmap for is blank with its advance.
TEST(FreeTypeSource, UnknownCharsetsKeepTheirCodesAndBlankGlyphsTheirAdvance) {
    TempDir t;
    auto font = [&](const std::string& name, const std::string& registry, const std::string& encoding) {
        const std::string bdf = t / (name + ".bdf");
        std::ofstream(bdf) << "STARTFONT 2.1\nFONT -x-sym-medium-r-normal--8-80-75-75-c-60-" + registry + "-" + encoding +
                                  "\nSIZE 8 75 75\nFONTBOUNDINGBOX 6 8 0 -2\nSTARTPROPERTIES 4\nFONT_ASCENT 6\n"
                                  "FONT_DESCENT 2\nCHARSET_REGISTRY \"" + registry + "\"\nCHARSET_ENCODING \"" +
                                  encoding + "\"\nENDPROPERTIES\nCHARS 3\n"
                                  "STARTCHAR a\nENCODING 65\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 5 2 0 0\nBITMAP\nF8\n88\nENDCHAR\n"
                                  "STARTCHAR sp\nENCODING 66\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n"
                                  "STARTCHAR b\nENCODING 67\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 5 2 0 -2\nBITMAP\n88\nF8\nENDCHAR\n"
                                  "ENDFONT\n";
        return bdf;
    };
    const std::string sym = font("sym", "adobe", "fontspecific");
    ASSERT_EQ(std::system(("bdftopcf -o " + ShellQuote(t / "s.pcf") + " " + ShellQuote(sym)).c_str()), 0);
    const auto pcf = Import(t / "s.pcf");
    EXPECT_TRUE(Mentions(pcf.Warnings, "the font's charset (ADOBE-FONTSPECIFIC) has no table to Unicode"));
    EXPECT_EQ(pcf.Font->RangeFrom, 65);
    EXPECT_EQ(pcf.Font->RangeTo, 67);

    // fonttosfnt leaves the blank glyphs of 6x13 (U+2000 and on) without a bitmap: they are blank
    // glyphs with their advance, and the rest of the font is as the PCF holds it.
    const std::string pcf13 = kMisc + "6x13.pcf.gz";
    ASSERT_EQ(std::system(("pcf2bdf -o " + ShellQuote(t / "6x13.bdf") + " " + pcf13 + " && fonttosfnt -o " +
                           ShellQuote(t / "6x13.otb") + " " + ShellQuote(t / "6x13.bdf")).c_str()), 0);
    const auto otb = Import(t / "6x13.otb");
    ExpectSameGlyphs(*otb.Font, Pcf2Bdf(pcf13), "6x13.otb");
    EXPECT_TRUE(Mentions(otb.Warnings, "glyphs have no bitmap in the file; made blank: codes 8192, 8193"));
}

// Outlines: FreeType's hinted advance and bitmap offsets, the overhang kept whole.
TEST(FreeTypeSource, OutlinesKeepHintedAdvancesAndOverhang) {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const auto mono = Import(dejavu + "DejaVuSansMono.ttf", 12);
    EXPECT_TRUE(mono.Scalable);
    EXPECT_EQ(dw::InkBox(*mono.Font->CharByCode('R')).W, 7);
    EXPECT_EQ(mono.Font->CharByCode('R')->Advance(), 7);
    EXPECT_EQ(mono.Font->RangeFrom, 32);
    EXPECT_EQ(mono.Font->RangeTo, 127);
    EXPECT_TRUE(mono.Font->CharByCode(127)->Absent());
    const auto sans = Import(dejavu + "DejaVuSans.ttf", 12);
    EXPECT_EQ(sans.Font->CharByCode(' ')->Advance(), 4);
    EXPECT_TRUE(sans.Font->Proportional);
    // 'j' reaches left of the pen: the origin moves right instead of the ink being cut.
    EXPECT_GT(sans.Font->OriginColumn(), 0);
    int leftmost = 1 << 20;
    for (int c = 33; c <= 126; ++c) {
        const dw::TCharClass& ch = *sans.Font->CharByCode(c);
        if (!ch.Absent() && !dw::InkBox(ch).Empty()) leftmost = std::min(leftmost, dw::InkBox(ch).X0);
    }
    EXPECT_EQ(leftmost, 0);
}

TEST(FreeTypeSource, WhatCannotBeHeldIsRefusedByName) {
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    try {
        Import(ttf, 1000, {0, 65535});
        FAIL();
    } catch (const dw::TFontFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(ttf + ": The font would hold", 0), 0u) << e.what();
    }
    // A bitmap glyph far out of a sparse table: the cell of every code would pass the budget.
    TempDir t;
    std::string far = "STARTFONT 2.1\nFONT -x-far-medium-r-normal--8-80-75-75-c-60-iso10646-1\nSIZE 8 75 75\n"
                      "FONTBOUNDINGBOX 6 8 0 -2\nSTARTPROPERTIES 2\nFONT_ASCENT 6\nFONT_DESCENT 2\nENDPROPERTIES\nCHARS 2\n"
                      "STARTCHAR a\nENCODING 0\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n"
                      "STARTCHAR b\nENCODING 65535\nSWIDTH 750 0\nDWIDTH 6 0\nBBX 8 1 4000 3000\nBITMAP\nFF\nENDCHAR\nENDFONT\n";
    std::ofstream(t / "far.bdf") << far;
    ASSERT_EQ(std::system(("bdftopcf -o " + ShellQuote(t / "far.pcf") + " " + ShellQuote(t / "far.bdf")).c_str()), 0);
    try {
        Import(t / "far.pcf");
        FAIL();
    } catch (const dw::TFontFileError& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind(t / "far.pcf" + ": a cell of", 0), 0u) << m;
        EXPECT_NE(m.find("code 65535"), std::string::npos) << m;
    }
    // A small compressed PCF that expands far past what a font of its size holds.
    const std::string bomb = t / "bomb.pcf.gz";
    ASSERT_EQ(std::system(("(gunzip -c " + kMisc + "6x13.pcf.gz; head -c 30000000 /dev/zero) | gzip > " +
                           ShellQuote(bomb)).c_str()), 0);
    try {
        Import(bomb);
        FAIL();
    } catch (const dw::TFontFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(bomb + ": the compressed file expands past", 0), 0u) << e.what();
    }
}
