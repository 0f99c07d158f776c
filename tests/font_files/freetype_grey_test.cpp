// An outline face imported at 2, 4 and 8 bits per pixel, from its file or installed: every
// glyph's levels are FreeType's anti-aliased coverage shifted down to the depth, placed by the
// glyph's own offsets from the project's origin and baseline, judged by rendering the face again here.
#include "model/grey_levels.h"
#include "platform/font_file_import.h"
#include "platform/freetype_font_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

TEST(FreeTypeGrey, LevelsAreTheFacesCoverageShiftedToTheDepth) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    ASSERT_EQ(FT_New_Face(lib, kSans.c_str(), 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 16), 0);
    for (const int bpp : {2, 4, 8}) {
        dwplatform::TFontFileRequest r;
        r.Path = kSans;
        r.Pixels = 16;
        r.Range = {32, 255};
        r.Bpp = bpp;
        const dwplatform::TFontFileImport imported = dwplatform::ImportFontFile(r);
        const dw::TGLCDFont& font = *imported.Font;
        ASSERT_EQ(font.Depth, bpp);
        const int X = font.OriginColumn(), B = font.BaselineRow();
        int compared = 0, grey = 0;
        for (int code = 32; code <= 255; ++code) {
            const dw::TCharClass& ch = *font.CharByCode(code);
            const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
            if (index == 0) {
                EXPECT_TRUE(ch.Absent()) << code;
                continue;
            }
            ASSERT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL), 0);
            const FT_Bitmap& bm = face->glyph->bitmap;
            // Every pixel of the cell: inside the glyph's bitmap its shifted coverage, else 0.
            std::vector<int> want(std::size_t(ch.Width()) * std::size_t(ch.Height()), 0);
            for (unsigned y = 0; y < bm.rows; ++y)
                for (unsigned x = 0; x < bm.width; ++x) {
                    const int cx = X + face->glyph->bitmap_left + int(x);
                    const int cy = B - (face->glyph->bitmap_top - 1 - int(y));
                    ASSERT_TRUE(ch.Contains(cx, cy)) << code;
                    want[std::size_t(cy) * std::size_t(ch.Width()) + std::size_t(cx)] = bm.buffer[long(y) * bm.pitch + x] >> (8 - bpp);
                }
            for (int y = 0; y < ch.Height(); ++y)
                for (int x = 0; x < ch.Width(); ++x) {
                    const int level = dw::LevelAt(ch, x, y, bpp);
                    EXPECT_EQ(level, want[std::size_t(y) * std::size_t(ch.Width()) + std::size_t(x)])
                        << "code " << code << " at " << x << "," << y << ", " << bpp << " bpp";
                    grey += level > 0 && level < dw::MaxLevel(bpp);
                }
            EXPECT_EQ(ch.Advance(), (face->glyph->advance.x + 32) >> 6) << code;
            ++compared;
        }
        EXPECT_GT(compared, 150);
        EXPECT_GT(grey, 1000); // anti-aliased indeed
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

// An installed face at 4 bits per pixel: the same coverage reduction as a file's import, in the
// installed import's own cell (origin column 0, the baseline the row above the ascent) with the
// advances and cell the bi-level import gives.
TEST(FreeTypeGrey, InstalledFaceLevelsAreItsCoverageShiftedInTheBiLevelCell) {
    constexpr int kFrom = 64, kTo = 106; // capitals, lower case with descenders, and '@'
    dwplatform::FreeTypeFontRasterizer greyBackEnd(72.0, 4), biLevelBackEnd(72.0);
    dw::TGLCDFont grey("g"), biLevel("b");
    dw::ImportSystemFont(grey, greyBackEnd, "DejaVu Sans", 16, {}, kFrom, kTo);
    dw::ImportSystemFont(biLevel, biLevelBackEnd, "DejaVu Sans", 16, {}, kFrom, kTo);
    ASSERT_EQ(grey.Depth, 4);
    EXPECT_EQ(biLevel.Depth, 1);
    EXPECT_EQ(grey.Baseline, biLevel.Baseline);
    EXPECT_EQ(grey.Origin, 0);
    const int ascent = *greyBackEnd.Ascent();

    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    ASSERT_EQ(FT_New_Face(lib, greyBackEnd.FontFile().c_str(), 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 16), 0);
    int greyPixels = 0;
    for (int code = kFrom; code <= kTo; ++code) {
        const dw::TCharClass& ch = *grey.CharByCode(code);
        const dw::TCharClass& bi = *biLevel.CharByCode(code);
        ASSERT_EQ(ch.Width(), bi.Width());
        ASSERT_EQ(ch.Height(), bi.Height());
        EXPECT_EQ(ch.Advance(), bi.Advance()) << code;
        ASSERT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(code)), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL), 0);
        const FT_Bitmap& bm = face->glyph->bitmap;
        std::vector<int> want(std::size_t(ch.Width()) * std::size_t(ch.Height()), 0);
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) {
                const int cx = face->glyph->bitmap_left + int(x), cy = ascent - face->glyph->bitmap_top + int(y);
                if (!ch.Contains(cx, cy)) continue; // the common cell cuts it, as at one bit ('J')
                want[std::size_t(cy) * std::size_t(ch.Width()) + std::size_t(cx)] = bm.buffer[long(y) * bm.pitch + x] >> 4;
            }
        for (int y = 0; y < ch.Height(); ++y)
            for (int x = 0; x < ch.Width(); ++x) {
                const int level = dw::LevelAt(ch, x, y, 4);
                EXPECT_EQ(level, want[std::size_t(y) * std::size_t(ch.Width()) + std::size_t(x)])
                    << "code " << code << " at " << x << "," << y;
                greyPixels += level > 0 && level < 15;
            }
    }
    EXPECT_GT(greyPixels, 200); // anti-aliased indeed
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}
