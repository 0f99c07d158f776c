// Real fonts from Debian's X11 packages (PCF made BDF by pcf2bdf) through the BDF reader and
// back through the BDF writer: per glyph the same codes, the same DWIDTH and the same pixels
// relative to the pen origin as the original, judged by a small independent parse of the BDF
// text. Skipped where the packages are not installed.
#include "../cli/cli_runner.h"
#include "export/export_registry.h"
#include "platform/font_file_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

using namespace dw;

namespace {

struct TGlyphInk {
    int Advance = 0;
    std::set<std::pair<long, long>> Ink; // (x right of the pen, y above the baseline)
    bool operator==(const TGlyphInk&) const = default;
};

// Each encoded glyph of a BDF text by its code (the first of a code wins, as readers take it).
std::map<int, TGlyphInk> GlyphsOf(const std::string& bdf) {
    std::map<int, TGlyphInk> glyphs;
    std::istringstream in(bdf);
    std::string line;
    long code = -1, w = 0, h = 0, xoff = 0, yoff = 0;
    int advance = 0, fontAdvance = 0;
    while (std::getline(in, line)) {
        std::istringstream t(line);
        std::string k;
        t >> k;
        if (k == "STARTCHAR") code = -1, advance = fontAdvance;
        else if (k == "ENCODING") t >> code;
        else if (k == "DWIDTH") t >> (code == -1 && glyphs.empty() ? fontAdvance : advance);
        else if (k == "BBX") t >> w >> h >> xoff >> yoff;
        else if (k == "BITMAP") {
            TGlyphInk g;
            g.Advance = advance;
            for (long row = 0; row < h && std::getline(in, line); ++row)
                for (long x = 0; x < w && std::size_t(x / 4) < line.size(); ++x)
                    if ((std::stoi(line.substr(std::size_t(x / 4), 1), nullptr, 16) >> (3 - x % 4)) & 1)
                        g.Ink.insert({xoff + x, yoff + (h - 1 - row)});
            if (code >= 0 && code <= 0xFFFF) glyphs.emplace(int(code), std::move(g));
        }
    }
    return glyphs;
}

std::map<int, TGlyphInk> GlyphsOf(const TGLCDFont& f) {
    std::map<int, TGlyphInk> glyphs;
    for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
        const TCharClass& ch = *f.CharByCode(code);
        if (ch.Absent()) continue;
        TGlyphInk g;
        g.Advance = ch.Advance().value_or(-1);
        for (int y = 0; y < ch.Height(); ++y)
            for (int x = 0; x < ch.Width(); ++x)
                if (ch.Lit(x, y)) g.Ink.insert({x - f.OriginColumn(), f.BaselineRow() - y});
        glyphs.emplace(code, std::move(g));
    }
    return glyphs;
}

// The first code where the two differ, for the message.
std::string FirstDifference(const std::map<int, TGlyphInk>& a, const std::map<int, TGlyphInk>& b) {
    for (const auto& [code, g] : a) {
        const auto it = b.find(code);
        if (it == b.end()) return "code " + std::to_string(code) + " is missing";
        if (it->second.Advance != g.Advance)
            return "code " + std::to_string(code) + " advances by " + std::to_string(it->second.Advance) + ", not " + std::to_string(g.Advance);
        if (it->second.Ink != g.Ink) return "code " + std::to_string(code) + " has other pixels";
    }
    for (const auto& [code, g] : b)
        if (!a.count(code)) return "code " + std::to_string(code) + " was added";
    return {};
}

std::string PcfToBdf(const std::string& pcf, const dwtest::TempDir& t) {
    const std::string bdf = t / (std::filesystem::path(pcf).stem().string() + ".bdf");
    if (std::system(("pcf2bdf -o " + dwtest::ShellQuote(bdf) + " " + dwtest::ShellQuote(pcf)).c_str()) != 0) return {};
    return bdf;
}

// The properties a BDF writer can give back, as the text has them (strings without quotes).
std::vector<std::pair<std::string, std::string>> KeptPropertiesOf(const std::string& bdf) {
    static const std::set<std::string> kKept = {"FOUNDRY", "FAMILY_NAME", "WEIGHT_NAME", "SLANT", "SETWIDTH_NAME", "ADD_STYLE_NAME",
                                                "COPYRIGHT", "NOTICE", "DEFAULT_CHAR", "FONT_ASCENT", "FONT_DESCENT"};
    std::vector<std::pair<std::string, std::string>> kept;
    std::istringstream in(bdf);
    for (std::string line; std::getline(in, line) && line != "ENDPROPERTIES";) {
        const std::string name = line.substr(0, line.find(' '));
        if (!kKept.count(name)) continue;
        std::string value = line.substr(name.size() + 1);
        if (value.size() >= 2 && value.front() == '"') {
            value = value.substr(1, value.size() - 2);
            for (std::size_t i = value.find("\"\""); i != std::string::npos; i = value.find("\"\"", i + 1)) value.erase(i, 1);
        }
        kept.emplace_back(name, value);
    }
    return kept;
}

dwplatform::TFontFileRequest Request(const std::string& path) {
    dwplatform::TFontFileRequest r;
    r.Path = path;
    return r;
}

} // namespace

TEST(RealFontRoundTrip, BdfThroughTheProjectKeepsEveryGlyph) {
    const char* const kFonts[] = {
        "/usr/share/fonts/X11/75dpi/helvR12-ISO8859-1.pcf.gz", "/usr/share/fonts/X11/75dpi/courB12-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/75dpi/timR12-ISO8859-1.pcf.gz",  "/usr/share/fonts/X11/100dpi/timI14-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/6x13.pcf.gz",               "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz",
        "/usr/share/fonts/X11/misc/unifont.pcf.gz",
    };
    dwtest::TempDir t;
    int tried = 0;
    for (const char* pcf : kFonts) {
        if (!std::filesystem::exists(pcf)) continue;
        SCOPED_TRACE(pcf);
        const std::string bdf = PcfToBdf(pcf, t);
        ASSERT_FALSE(bdf.empty());
        const std::map<int, TGlyphInk> original = GlyphsOf(dwtest::ReadAll(bdf));
        const auto imported = dwplatform::ImportFontFile(Request(bdf));
        const std::map<int, TGlyphInk> read = GlyphsOf(*imported.Font);
        EXPECT_EQ(FirstDifference(original, read), "");
        EXPECT_EQ(imported.Font->FileProperties, KeptPropertiesOf(dwtest::ReadAll(bdf)));
        EXPECT_EQ(imported.Font->RangeFrom, original.begin()->first);
        EXPECT_EQ(imported.Font->RangeTo, original.rbegin()->first);
        const std::string written = ExportFont(*imported.Font, *FindExportTarget("bdf"), {})->Text;
        EXPECT_EQ(FirstDifference(original, GlyphsOf(written)), "");
        ++tried;
    }
    if (tried == 0) GTEST_SKIP() << "xfonts-75dpi, xfonts-100dpi, xfonts-base, xfonts-terminus or xfonts-unifont is not installed";
}

// Terminus ships the same glyphs in KOI8-R and in Unicode: read through iconv's KOI8-R table,
// the first gives the second's glyphs at the Unicode codes.
TEST(RealFontRoundTrip, Koi8BdfMapsToTheUnicodeFontsCodes) {
    const std::string koi = "/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz", uni = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
    if (!std::filesystem::exists(koi) || !std::filesystem::exists(uni)) GTEST_SKIP() << "xfonts-terminus is not installed";
    dwtest::TempDir t;
    const auto fromKoi = dwplatform::ImportFontFile(Request(PcfToBdf(koi, t)));
    const std::map<int, TGlyphInk> unicode = GlyphsOf(dwtest::ReadAll(PcfToBdf(uni, t)));
    const std::map<int, TGlyphInk> mapped = GlyphsOf(*fromKoi.Font);
    EXPECT_GE(mapped.size(), 250u);
    for (const auto& [code, g] : mapped) {
        ASSERT_TRUE(unicode.count(code)) << code;
        EXPECT_EQ(unicode.at(code), g) << code;
    }
    EXPECT_TRUE(mapped.count(0x430)); // KOI8-R 0xC1, Cyrillic a
    EXPECT_TRUE(fromKoi.Font->CharByCode(0xC1) == nullptr || fromKoi.Font->CharByCode(0xC1)->Absent());
}
