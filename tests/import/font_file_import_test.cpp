// Font files through the import registry as users have them: gzipped as Debian ships them, a
// gzip bomb, a damaged archive, a pipe, and a size asked for that is not the file's.
#include "../cli/cli_runner.h"
#include "../export/test_fonts.h"
#include "export/export_registry.h"
#include "platform/font_file_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace dw;
using dwtest::TempDir;

namespace {

// Packs the bytes at the highest compression level. A fatal assertion in here ends this helper
// alone; the calling test runs on with a missing or unfinished archive.
void WriteGzip(const std::string& path, const std::string& bytes) {
    gzFile f = gzopen(path.c_str(), "wb9");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) {
        ASSERT_EQ(gzwrite(f, bytes.data(), unsigned(bytes.size())), int(bytes.size()));
    }
    // The last buffered data and the gzip trailer are written by the close, so the archive is
    // complete from here on.
    gzclose(f);
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

dwplatform::TFontFileRequest Request(const std::string& path) {
    dwplatform::TFontFileRequest r;
    r.Path = path;
    return r;
}

// Turns an import into text a test can compare: the message of a TFontFileError, or the word
// accepted. Other exception types pass through and fail the test.
std::string Refusal(const dwplatform::TFontFileRequest& r) {
    try {
        dwplatform::ImportFontFile(r);
    } catch (const TFontFileError& e) {
        return e.what();
    }
    return "accepted";
}

// Two glyphs of 3 x 3 pixels at codes 65 and 67, so that code 66 is a gap in the range. Each row
// is one hex byte read from its high bit: E0 lights all three columns, A0 the outer two and 80 the
// left one.
std::string SmallBdf() {
    return "STARTFONT 2.1\nFONTBOUNDINGBOX 3 3 0 0\nSTARTPROPERTIES 2\nFONT_ASCENT 3\nFONT_DESCENT 0\nENDPROPERTIES\n"
           "STARTCHAR A\nENCODING 65\nDWIDTH 4 0\nBBX 3 3 0 0\nBITMAP\nE0\nA0\nE0\nENDCHAR\n"
           "STARTCHAR C\nENCODING 67\nDWIDTH 4 0\nBBX 3 3 0 0\nBITMAP\nE0\n80\nE0\nENDCHAR\nENDFONT\n";
}

bool SamePixels(const TGLCDFont& a, const TGLCDFont& b) {
    // Equal ranges come first because the loop looks up each code in both fonts and dereferences
    // what it gets. The absent flag is compared besides the pixels, as a missing glyph and a blank
    // one can look the same.
    if (a.RangeFrom != b.RangeFrom || a.RangeTo != b.RangeTo) return false;
    for (int code = a.RangeFrom; code <= a.RangeTo; ++code)
        if (!a.CharByCode(code)->SamePixels(*b.CharByCode(code)) || a.CharByCode(code)->Absent() != b.CharByCode(code)->Absent())
            return false;
    return true;
}

} // namespace

TEST(FontFileImport, GzippedBdfAndPsfReadAsTheirPlainFiles) {
    TempDir t;
    auto font = dwtest::BlankFont("Console", 8, 4, 0x20, 0x7E);
    dwtest::Draw(*font, 0x41, {".##.....", "#..#....", "####....", "#..#...#"});
    const std::string psf = ExportFont(*font, *FindExportTarget("psf"), {})->Text;
    for (const auto& [name, bytes] : std::map<std::string, std::string>{{"f.bdf", SmallBdf()}, {"f.psf", psf}}) {
        WriteFile(t / name, bytes);
        WriteGzip(t / (name + ".gz"), bytes);
        const auto plain = dwplatform::ImportFontFile(Request(t / name));
        const auto packed = dwplatform::ImportFontFile(Request(t / (name + ".gz")));
        EXPECT_TRUE(SamePixels(*plain.Font, *packed.Font)) << name;
        EXPECT_EQ(plain.Warnings, packed.Warnings) << name;
        EXPECT_EQ(dwplatform::ProbeFontFile(t / (name + ".gz")).LastCode, plain.Font->RangeTo) << name;
    }
}

TEST(FontFileImport, RefusesBombsDamageAndPipesByName) {
    TempDir t;
    // 48 MB of comment lines pack into about 50 KB: far more than a font of that size holds.
    WriteGzip(t / "bomb.bdf.gz", SmallBdf().substr(0, 14) + std::string(48 << 20, '\n'));
    // Searching backwards from position 0 tests for a prefix, so the text after these words is
    // left open.
    EXPECT_EQ(Refusal(Request(t / "bomb.bdf.gz")).rfind(t / "bomb.bdf.gz" + ": the compressed file expands past", 0), 0u)
        << Refusal(Request(t / "bomb.bdf.gz"));
    WriteGzip(t / "cut.psf.gz", std::string(4000, 'x'));
    {
        std::string bytes = dwtest::ReadAll(t / "cut.psf.gz");
        bytes[bytes.size() / 2] ^= 0x55;
        WriteFile(t / "damaged.bdf.gz", bytes);
        WriteGzip(t / "whole.bdf.gz", SmallBdf());
        const std::string whole = dwtest::ReadAll(t / "whole.bdf.gz");
        // A gzip file ends in 8 bytes of checksum and length; taking off 12 also removes the last
        // 4 bytes of the compressed data.
        WriteFile(t / "cut.bdf.gz", whole.substr(0, whole.size() - 12));
    }
    for (const std::string name : {"damaged.bdf.gz", "cut.bdf.gz"})
        EXPECT_NE(Refusal(Request(t / name)).find(t / name + ": a compressed file that is damaged or cut off"), std::string::npos)
            << Refusal(Request(t / name));
    // A plain open for reading waits for a writer, so an importer that opened the pipe that way
    // would hang here.
    ASSERT_EQ(::mkfifo((t / "pipe.bdf").c_str(), 0600), 0);
    EXPECT_EQ(Refusal(Request(t / "pipe.bdf")), "Cannot open " + (t / "pipe.bdf") + ": it is a named pipe, not a file");
}

TEST(FontFileImport, ASizeAskedForMustBeTheBitmapFontsOwn) {
    TempDir t;
    auto font = dwtest::BlankFont("Console", 8, 4, 0x20, 0x7E);
    WriteFile(t / "f.psf", ExportFont(*font, *FindExportTarget("psf"), {})->Text);
    WriteFile(t / "f.bdf", SmallBdf());
    ASSERT_EQ(font->SaveToFile(t / "f.lcd"), std::nullopt);
    for (const auto& [name, height] : std::map<std::string, int>{{"f.psf", 4}, {"f.bdf", 3}, {"f.lcd", 4}}) {
        dwplatform::TFontFileRequest r = Request(t / name);
        r.Pixels = 99;
        EXPECT_EQ(Refusal(r), t / name + ": no bitmap strike of 99 pixels (the font has " + std::to_string(height) + ")");
        // The same request with the font's own height goes through, which shows that the size
        // alone caused the refusal.
        r.Pixels = height;
        EXPECT_EQ(Refusal(r), "accepted") << name;
    }
}

// Every console font Debian ships, gzipped as it is installed: each code psfgettable lists
// holds its glyph's pixels (unpacked here by zcat, not by the reader's zlib).
TEST(FontFileImport, EveryInstalledConsoleFontImportsPixelExact) {
    const std::filesystem::path dir = "/usr/share/consolefonts";
    std::vector<std::filesystem::path> fonts;
    // With an error code the iterator of a missing directory is simply at its end instead of
    // throwing, so the list stays empty and the test is skipped.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().string().ends_with(".psf.gz") || e.path().string().ends_with(".psfu.gz")) fonts.push_back(e.path());
    if (fonts.empty()) GTEST_SKIP() << "console-setup-linux is not installed";
    TempDir t;
    int checked = 0;
    for (const auto& path : fonts) {
        SCOPED_TRACE(path.string());
        const std::string raw = t / "raw.psf", table = t / "table.txt";
        ASSERT_EQ(std::system(("zcat " + dwtest::ShellQuote(path) + " > " + raw).c_str()), 0);
        const std::string b = dwtest::ReadAll(raw);
        // Reads four bytes with the lowest first. The cast to uint8_t comes before widening, as a
        // signed char above 0x7F would otherwise fill the upper bits with ones.
        auto u32 = [&](std::size_t at) {
            return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
                   std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
        };
        const bool psf2 = b.rfind("\x72\xB5\x4A\x86", 0) == 0;
        // A PSF2 header stores its own size at offset 8, the bytes per glyph at 20, the height at
        // 24 and the width at 28. A PSF1 header has 4 bytes and a fixed width of 8, so its last
        // byte is both the height and the bytes per glyph.
        const std::size_t header = psf2 ? u32(8) : 4;
        const int width = psf2 ? int(u32(28)) : 8, height = psf2 ? int(u32(24)) : std::uint8_t(b[3]);
        const std::size_t charSize = psf2 ? u32(20) : std::size_t(height);
        // psfgettable: "0x041\tU+0041 U+0391" per glyph; sequences joined by commas are no code.
        ASSERT_EQ(std::system(("psfgettable " + raw + " > " + table).c_str()), 0);
        // Sorted by code, so the first and last entries give the range expected below. emplace
        // keeps the first glyph when several list one code.
        std::map<int, std::size_t> glyphOf;
        std::istringstream lines(dwtest::ReadAll(table));
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("0x", 0) != 0) continue;
            const std::size_t glyph = std::stoul(line.substr(0, line.find('\t')), nullptr, 16);
            std::istringstream codes(line.substr(line.find('\t') + 1));
            for (std::string c; codes >> c;)
                if (c.rfind("U+", 0) == 0 && c.find_first_of(",;") == std::string::npos) glyphOf.emplace(std::stoi(c.substr(2), nullptr, 16), glyph);
        }
        ASSERT_FALSE(glyphOf.empty());
        const auto r = dwplatform::ImportFontFile(Request(path.string()));
        const TGLCDFont& f = *r.Font;
        ASSERT_EQ(f.FontHeight(), height);
        ASSERT_EQ(f.FontWidth(), width);
        EXPECT_EQ(f.RangeFrom, glyphOf.begin()->first);
        EXPECT_EQ(f.RangeTo, glyphOf.rbegin()->first);
        for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
            const TCharClass& ch = *f.CharByCode(code);
            const auto it = glyphOf.find(code);
            ASSERT_EQ(ch.Absent(), it == glyphOf.end()) << code;
            if (it == glyphOf.end()) continue;
            ASSERT_EQ(ch.Advance(), width) << code;
            // Rows are padded to whole bytes: a width of 9 takes 2. The leftmost pixel is the high
            // bit, so column 10 is bit 5 of the row's second byte.
            const std::size_t base = header + it->second * charSize, rowBytes = std::size_t(width + 7) / 8;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(ch.Lit(x, y), ((std::uint8_t(b[base + std::size_t(y) * rowBytes + std::size_t(x / 8)]) >> (7 - x % 8)) & 1) != 0)
                        << code << " " << x << "," << y;
        }
        ++checked;
    }
    EXPECT_EQ(checked, int(fonts.size()));
}
