// BDF at 2, 4 and 8 bits per pixel: a grey project written as BDF is read by FreeType's BDF
// driver (as FT_PIXEL_MODE_GRAY2, GRAY4 and GRAY) with the project's levels in place, and by our
// reader into the same project; rows too short for the depth and depths BDF cannot have are
// refused, naming the file and glyph.
#include "export/export_registry.h"
#include "model/bdf_reader.h"
#include "model/grey_levels.h"
#include "platform/font_file_import.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// The font must be installed at this path.
const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Imports the codes 32 to 126 at 14 pixels with the given depth. The font is moved out of the
// temporary result, so the caller owns it.
std::unique_ptr<dw::TGLCDFont> GreySans(int bpp) {
    dwplatform::TFontFileRequest r;
    r.Path = kSans;
    r.Pixels = 14;
    r.Range = {32, 126};
    r.Bpp = bpp;
    return std::move(dwplatform::ImportFontFile(r).Font);
}

} // namespace

TEST(BdfGrey, FreeTypeReadsTheLevelsWeWrite) {
    // The process id keeps test programs that run at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("dw_bdf_grey_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    for (const auto& [bpp, mode] : {std::pair{2, FT_PIXEL_MODE_GRAY2}, {4, FT_PIXEL_MODE_GRAY4}, {8, FT_PIXEL_MODE_GRAY}}) {
        const auto font = GreySans(bpp);
        const dw::TExportResult out = *dw::ExportFont(*font, *dw::FindExportTarget("bdf"), {});
        // front() is evaluated only when the expectation fails, and then the list is not empty.
        EXPECT_TRUE(out.Warnings.empty()) << out.Warnings.front();
        // The depth is the fourth number of the SIZE line, after the height and the two
        // resolutions.
        EXPECT_NE(out.Text.find("\nSIZE " + std::to_string(font->FontHeight()) + " 72 72 " + std::to_string(bpp) + "\n"),
                  std::string::npos);
        const std::string path = (dir / ("grey" + std::to_string(bpp) + ".bdf")).string();
        std::ofstream(path, std::ios::binary) << out.Text;

        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0) << path;
        const int X = font->OriginColumn(), B = font->BaselineRow();
        int grey = 0;
        for (int code = 33; code <= 126; ++code) {
            const dw::TCharClass& ch = *font->CharByCode(code);
            ASSERT_EQ(FT_Load_Char(face, FT_ULong(code), FT_LOAD_DEFAULT), 0) << code;
            const FT_Bitmap& bm = face->glyph->bitmap;
            ASSERT_EQ(bm.pixel_mode, mode) << code;
            // FreeType's bitmap may cover only part of the cell. Cells it does not reach stay 0,
            // so the comparison below also demands that the project is blank there.
            std::vector<int> want(std::size_t(ch.Width()) * std::size_t(ch.Height()), 0);
            for (unsigned y = 0; y < bm.rows; ++y)
                for (unsigned x = 0; x < bm.width; ++x) {
                    const unsigned bit = x * unsigned(bpp);
                    // Pixels are packed from the high bits down. At 4 bits, x = 3 starts at bit
                    // 12: byte 1, shifted by 8 - 4 - 4 = 0, which is the low half of that byte.
                    const int level = (bm.buffer[long(y) * bm.pitch + bit / 8] >> (8 - bpp - bit % 8)) & dw::MaxLevel(bpp);
                    // bitmap_top counts rows upwards from the baseline while cy counts downwards.
                    // With bitmap_top = 1 the first bitmap row lands on B itself; with 10 it lands
                    // on B - 9.
                    const int cx = X + face->glyph->bitmap_left + int(x), cy = B - (face->glyph->bitmap_top - 1 - int(y));
                    // Guards the write below: a pixel outside the cell would index past the row or
                    // the vector.
                    ASSERT_TRUE(ch.Contains(cx, cy)) << code;
                    want[std::size_t(cy) * std::size_t(ch.Width()) + std::size_t(cx)] = level;
                }
            for (int y = 0; y < ch.Height(); ++y)
                for (int x = 0; x < ch.Width(); ++x) {
                    const int level = dw::LevelAt(ch, x, y, bpp);
                    EXPECT_EQ(want[std::size_t(y) * std::size_t(ch.Width()) + std::size_t(x)], level)
                        << "code " << code << " at " << x << "," << y << ", " << bpp << " bpp";
                    // Counts the levels strictly between blank and full. The check after the loop
                    // needs more than 200, so a font that came out in plain black and white cannot
                    // pass.
                    grey += level > 0 && level < dw::MaxLevel(bpp);
                }
        }
        EXPECT_GT(grey, 200);
        FT_Done_Face(face);

        // Our reader gives the project back, and writing that again gives the same file.
        std::istringstream in(out.Text);
        const dw::TFontFileResult back = dw::ReadBdf(in, path, {});
        ASSERT_EQ(back.Font->Depth, bpp);
        for (int code = 33; code <= 126; ++code) {
            const dw::TCharClass& a = *font->CharByCode(code);
            const dw::TCharClass& b = *back.Font->CharByCode(code);
            ASSERT_EQ(a.Width(), b.Width()) << code;
            for (int y = 0; y < a.Height(); ++y)
                for (int x = 0; x < a.Width(); ++x)
                    ASSERT_EQ(dw::LevelAt(a, x, y, bpp), dw::LevelAt(b, x, y, bpp)) << code << " at " << x << "," << y;
        }
        // The whole file must match, so header lines and metrics have to survive the round trip as
        // well as the levels.
        EXPECT_EQ(dw::ExportFont(*back.Font, *dw::FindExportTarget("bdf"), {})->Text, out.Text);
    }
    FT_Done_FreeType(lib);
    std::filesystem::remove_all(dir);
}

TEST(BdfGrey, RowsShortForTheDepthAndOtherDepthsAreRefused) {
    // Builds a font of one glyph, 3 x 1 pixels at code 65, in which the SIZE line and the bitmap
    // row vary. STARTCHAR is the sixth line, and the messages expected below quote that number, so
    // a header line added here changes them.
    const auto bdf = [](const std::string& size, const std::string& row) {
        return "STARTFONT 2.1\nFONT x\n" + size + "\nFONTBOUNDINGBOX 3 1 0 0\nCHARS 1\nSTARTCHAR A\nENCODING 65\n"
               "DWIDTH 3 0\nBBX 3 1 0 0\nBITMAP\n" + row + "\nENDCHAR\nENDFONT\n";
    };
    struct Case {
        std::string Size, Row, Message; // Message: empty where the file reads
    };
    // A row is padded to whole bytes. Three pixels of 4 bits are 12 bits, so 2 bytes or 4 digits;
    // of 2 bits, 6 bits and 2 digits; of 8 bits, 24 bits and 6 digits.
    for (const Case& c : {Case{"SIZE 8 72 72 4", "F800", ""}, Case{"SIZE 8 72 72 2", "E4", ""},
                          Case{"SIZE 8 72 72 4", "F80", "glyph 'A' (line 6) has a row of 3 digits; 3 pixels of 4 bits need 4"},
                          Case{"SIZE 8 72 72 8", "FF80", "glyph 'A' (line 6) has a row of 4 digits; 3 pixels of 8 bits need 6"},
                          Case{"SIZE 8 72 72 3", "FF", "the font has 3 bits a pixel; fonts of 1, 2, 4 or 8 bits a pixel"},
                          Case{"SIZE 8 72 72 1", "E0", ""}}) {
        std::istringstream in(bdf(c.Size, c.Row));
        if (c.Message.empty()) {
            EXPECT_NO_THROW(dw::ReadBdf(in, "f.bdf", {})) << c.Size << " " << c.Row;
            continue;
        }
        try {
            dw::ReadBdf(in, "f.bdf", {});
            // Reached when nothing was thrown, so a file that should be refused but is read counts
            // as a failure.
            ADD_FAILURE() << c.Row << " was read";
        } catch (const std::exception& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("f.bdf"), std::string::npos) << m;
            EXPECT_NE(m.find(c.Message), std::string::npos) << m;
        }
    }
    // Levels read as written: "F800" at 4 bpp is 15, 8 and 0.
    std::istringstream in(bdf("SIZE 8 72 72 4", "F800"));
    const dw::TFontFileResult r = dw::ReadBdf(in, "f.bdf", {});
    const dw::TCharClass& a = *r.Font->CharByCode(65);
    // The glyph has no offset and is one row high, so its pixels lie on the baseline row, starting
    // at the origin column.
    const int X = r.Font->OriginColumn(), B = r.Font->BaselineRow();
    EXPECT_EQ(dw::LevelAt(a, X, B, 4), 15);
    EXPECT_EQ(dw::LevelAt(a, X + 1, B, 4), 8);
    // The third digit of "F800" is this pixel; the fourth is padding.
    EXPECT_EQ(dw::LevelAt(a, X + 2, B, 4), 0);
}
