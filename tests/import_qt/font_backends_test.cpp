// Both installed-font back ends on DejaVu Sans: the same contract, and the same pixels.
#include "model/char_metrics.h"
#include "platform/freetype_font_rasterizer.h"
#include "platform/qt_font_rasterizer.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <stdexcept>

using namespace dw;
using dwplatform::FreeTypeFontRasterizer;
using dwplatform::QtFontRasterizer;

namespace {

const char* const kFace = "DejaVu Sans";

struct Ink {
    int count = 0, top = -1, bottom = -1, left = -1, right = -1;
    long long cut = 0;
};

Ink Drawn(FontRasterizer& r, char16_t code, int w, int h) {
    TInkCell cell;
    cell.SetSize(w, h);
    r.Draw(code, cell);
    Ink ink;
    ink.cut = cell.Cut();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cell.At(x, y)) {
                if (ink.count++ == 0) ink.top = y, ink.left = x, ink.right = x;
                ink.bottom = y;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

std::vector<bool> Picture(FontRasterizer& r, char16_t code, int w, int h) {
    TInkCell cell;
    cell.SetSize(w, h);
    r.Draw(code, cell);
    std::vector<bool> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(cell.At(x, y));
    return out;
}

// Qt's metrics for the font both back ends draw at 12 points and 96 DPI.
QFontMetrics QtMetrics(const TFontStyles& style = {}) {
    QtFontRasterizer r(96.0);
    r.SelectFont(kFace, 12, style);
    return QFontMetrics(r.Font());
}

} // namespace

template <typename T>
class FontBackend : public ::testing::Test {
protected:
    T& Select(const TFontStyles& style = {}) {
        FBackends.push_back(std::make_unique<T>(96.0));
        FBackends.back()->SelectFont(kFace, 12, style);
        return *FBackends.back();
    }
    std::vector<std::unique_ptr<T>> FBackends;
};

using Backends = ::testing::Types<QtFontRasterizer, FreeTypeFontRasterizer>;
TYPED_TEST_SUITE(FontBackend, Backends);

TYPED_TEST(FontBackend, ExtentIsAdvanceAndLineHeightOfOneCodeUnit) {
    auto& r = this->Select();
    const QFontMetrics fm = QtMetrics();
    for (char16_t c : {u'A', u'i', u'W', u' ', u'@'}) {
        const TTextExtent e = r.TextExtent(c);
        EXPECT_EQ(e.Width, fm.horizontalAdvance(QChar(c))) << char(c);
        EXPECT_EQ(e.Height, fm.height());
    }
    EXPECT_EQ(fm.height(), 19);
}

TYPED_TEST(FontBackend, DrawsBiLevelFromTheTopLeftOrigin) {
    auto& r = this->Select();
    const QFontMetrics fm = QtMetrics();
    const Ink bar = Drawn(r, u'I', 16, fm.height());
    ASSERT_GT(bar.count, 0);
    EXPECT_EQ(bar.bottom, fm.ascent() - 1); // sits on the baseline
    EXPECT_GT(bar.top, 0);
    EXPECT_LT(bar.right, fm.horizontalAdvance('I'));
    EXPECT_GE(Drawn(r, u'g', 16, fm.height()).bottom, fm.ascent()); // the descender hangs below
    EXPECT_EQ(Drawn(r, u' ', 16, fm.height()).count, 0);
    // A cell smaller than the glyph cuts it off instead of failing, and counts what it cut.
    const Ink whole = Drawn(r, u'W', 32, fm.height()), part = Drawn(r, u'W', 3, 4);
    EXPECT_EQ(whole.cut, 0);
    EXPECT_LE(part.count, 12);
    EXPECT_EQ(part.count + part.cut, whole.count);
    EXPECT_EQ(Drawn(r, u'W', 0, 0).count, 0);
}

TYPED_TEST(FontBackend, TabAndLineBreaksAreSingleGlyphs) {
    auto& r = this->Select();
    const int h = QtMetrics().height();
    for (char16_t c : {u'\t', u'\n', u'\r'}) {
        const TTextExtent e = r.TextExtent(c);
        EXPECT_LE(e.Width, 16) << int(c); // no tab stop
        // Ink stays on the first line and within the glyph's own advance.
        const Ink ink = Drawn(r, c, 64, h);
        if (ink.count) {
            EXPECT_LT(ink.right, std::max(e.Width, 1)) << int(c);
        }
    }
    // DejaVu has no glyph for a line feed: the face's default glyph is drawn where the code is,
    // and the import leaves the code absent.
    EXPECT_GT(Drawn(r, u'\n', 64, h).count, 0);
    EXPECT_FALSE(r.HasGlyph(u'\n'));
    EXPECT_FALSE(r.HasGlyph(u'\t'));
    EXPECT_TRUE(r.HasGlyph(u'A'));
    EXPECT_FALSE(r.HasGlyph(char16_t(0xD800)));
}

TYPED_TEST(FontBackend, StylesChangeTheGlyphs) {
    const QFontMetrics fm = QtMetrics();
    auto& plain = this->Select();
    auto& bold = this->Select({true, false, false, false});
    EXPECT_GT(Drawn(bold, u'H', 20, fm.height()).count, Drawn(plain, u'H', 20, fm.height()).count);
    auto& italic = this->Select({false, true, false, false});
    EXPECT_NE(Picture(italic, u'I', 20, fm.height()), Picture(plain, u'I', 20, fm.height()));
    auto& underline = this->Select({false, false, true, false});
    const Ink line = Drawn(underline, u' ', 20, fm.height());
    EXPECT_EQ(line.count, fm.horizontalAdvance(' ')); // one row across the space
    EXPECT_GE(line.top, fm.ascent());
    auto& strike = this->Select({false, false, false, true});
    const Ink struck = Drawn(strike, u' ', 20, fm.height());
    EXPECT_GT(struck.count, 0);
    EXPECT_LT(struck.bottom, fm.ascent());
}

TYPED_TEST(FontBackend, AFaceThatIsNotInstalledIsRefusedNamingTheSubstitute) {
    TypeParam r(96.0);
    try {
        r.SelectFont("No Such Face Anywhere", 12, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("\"No Such Face Anywhere\" is not installed"), std::string::npos) << m;
        EXPECT_NE(m.find("(the system would use \""), std::string::npos) << m;
    }
    EXPECT_NO_THROW(r.SelectFont("dejavu sans", 12, {})); // case does not matter
    EXPECT_THROW(r.SelectFont(kFace, 0, {}), std::runtime_error);
}

TYPED_TEST(FontBackend, ImportsAsciiIntoOneCell) {
    auto& r = this->Select();
    const QFontMetrics fm = QtMetrics();
    int widest = 0;
    for (int c = 32; c <= 126; ++c) widest = std::max(widest, fm.horizontalAdvance(QChar(c)));
    TGLCDFont font("DejaVu");
    ImportSystemFont(font, r, kFace, 12, {}, 32, 126);
    EXPECT_EQ(font.CharCount(), 95);
    EXPECT_EQ(font.FontWidth(), widest);
    EXPECT_EQ(font.FontHeight(), 19);
    int inked = 0;
    for (int c = 32; c <= 126; ++c) {
        const TCharClass* ch = font.CharByCode(c);
        ASSERT_NE(ch, nullptr);
        inked += InkBox(*ch).W > 0;
    }
    EXPECT_EQ(inked, 94); // all but the space
}

// Text from an imported face is spaced as FreeType spaces the face, whichever back end drew it;
// codes the face lacks (the C1 controls of DejaVu Sans) are absent even where other installed
// faces have them, and the glyphs the cell cuts are named.
TYPED_TEST(FontBackend, ImportKeepsTheFaceAdvancesAndItsOwnCodesOnly) {
    TypeParam r(72.0); // sizes in points are pixels
    TGLCDFont font;
    const TSystemFontImport result = ImportSystemFont(font, r, kFace, 12, {}, 32, 255);
    EXPECT_EQ(font.Origin, 0);
    EXPECT_EQ(font.CharByCode(' ')->Advance(), 4);
    EXPECT_EQ(font.CharByCode('i')->Advance(), 3);
    EXPECT_EQ(font.CharByCode('W')->Advance(), 12);
    for (int c = 127; c <= 159; ++c) EXPECT_TRUE(font.CharByCode(c)->Absent()) << c;
    EXPECT_FALSE(font.CharByCode(160)->Absent());
    EXPECT_EQ(result.Absent, 33);
    ASSERT_FALSE(result.Warnings.empty());
    EXPECT_EQ(result.Warnings[0], "\"DejaVu Sans\" has no glyph for 33 of the codes 32 - 255; they are absent");
}

TEST(FontBackends, PointsBecomePixelsAtTheLogicalDpi) {
    struct Case { int points; double dpi; int pixels; };
    for (const Case c : {Case{12, 96, 16}, Case{8, 96, 11}, Case{9, 96, 12}, Case{10, 120, 17},
                         Case{1, 96, 1}, Case{72, 72, 72}})
        EXPECT_EQ(dwplatform::PointsToPixels(c.points, c.dpi), c.pixels) << c.points << "pt " << c.dpi;
    QtFontRasterizer r(96.0);
    r.SelectFont(kFace, 12, {});
    EXPECT_EQ(r.Font().pixelSize(), 16);
    EXPECT_EQ(dwplatform::ScreenLogicalDpi(), 96.0); // the offscreen screen
}

// The chooser's style name picks that face of the family, also one that bold and italic cannot
// name; without one the face follows bold and italic.
TEST(FontBackends, StyleNamePicksTheFace) {
    struct Case { TFontStyles style; const char* file; };
    for (const Case& c : {Case{{false, false, false, false, "ExtraLight"}, "DejaVuSans-ExtraLight.ttf"},
                          Case{{true, false, false, false, "Condensed Bold"}, "DejaVuSansCondensed-Bold.ttf"},
                          Case{{true, false, false, false}, "DejaVuSans-Bold.ttf"},
                          Case{{}, "DejaVuSans.ttf"}}) {
        FreeTypeFontRasterizer ft(96.0);
        ft.SelectFont("DejaVu Sans", 12, c.style);
        const std::string& file = ft.FontFile();
        EXPECT_EQ(file.substr(file.rfind('/') + 1), c.file) << c.style.StyleName;
    }
}

// The window draws through Qt, the command line through FreeType: for text they must agree.
TEST(FontBackends, QtAndFreeTypeGiveTheSamePixels) {
    struct Case { const char* face; int points; TFontStyles style; int last = 255; int first = 32; };
    const Case cases[] = {{"DejaVu Sans", 12, {}},
                          {"DejaVu Sans", 10, {}, 0x17F, 0}, // control codes and Latin Extended-A
                          {"DejaVu Sans", 8, {true, true, true, true}},
                          {"DejaVu Serif", 9, {false, false, true, false}},
                          {"DejaVu Sans Mono", 20, {true, false, false, true}},
                          {"DejaVu Sans", 30, {false, true, true, false}},
                          {"DejaVu Sans", 12, {false, false, false, false, "ExtraLight"}},
                          {"DejaVu Sans", 14, {true, false, false, false, "Condensed Bold"}},
                          // A face without bold or italic of its own: both are made up. It lacks
                          // some Latin-1 signs, which are absent, not taken from another face.
                          {"DejaVu Math TeX Gyre", 12, {true, true, false, false}},
                          {"DejaVu Sans Mono", 11, {false, true, false, false}}};
    for (const Case& c : cases) {
        QtFontRasterizer qt(96.0);
        FreeTypeFontRasterizer ft(96.0);
        TGLCDFont a, b;
        const TSystemFontImport byQt = ImportSystemFont(a, qt, c.face, c.points, c.style, c.first, c.last);
        const TSystemFontImport byFt = ImportSystemFont(b, ft, c.face, c.points, c.style, c.first, c.last);
        ASSERT_EQ(a.FontWidth(), b.FontWidth()) << c.face << " " << c.points;
        ASSERT_EQ(a.FontHeight(), b.FontHeight()) << c.face << " " << c.points;
        EXPECT_EQ(byQt.Absent, byFt.Absent) << c.face;
        EXPECT_EQ(byQt.Warnings, byFt.Warnings) << c.face << " " << c.points; // the same glyphs cut
        for (int code = c.first; code <= c.last; ++code) {
            const TCharClass &x = *a.CharByCode(code), &y = *b.CharByCode(code);
            EXPECT_EQ(x.Absent(), y.Absent()) << c.face << " code " << code;
            EXPECT_EQ(x.Advance(), y.Advance()) << c.face << " code " << code;
            if (code == 0xAD) continue; // Qt's text layout hides the soft hyphen; FreeType draws it
            EXPECT_EQ(x.Values(), y.Values()) << c.face << " " << c.points << " code " << code;
        }
    }
}
