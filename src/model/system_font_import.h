#pragma once
// Turning an installed font into a project: every code of a range drawn into one common cell,
// bi-level or in the back end's grey levels. The drawing itself comes from a FontRasterizer, which the platform layer implements.

#include "model/font_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dw {

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // The face's own name of its style as a font chooser lists it ("ExtraLight", "Condensed
    // Bold"), which picks that face of the family; empty: the face is picked by Bold and Italic.
    std::string StyleName = {};
};

// Advance width and line height of one UTF-16 code unit, in pixels.
struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

// One drawing surface, row by row; a nonzero byte is ink, its value the level at the back end's
// depth (1 at one bit per pixel).
class TInkCell {
public:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int width, int height);
    void Clear();
    bool At(int x, int y) const { return FInk[Index(x, y)] != 0; }
    // Ink outside the cell is cut off, as a bitmap's edges cut off a drawing, and counted, so
    // the import can name the glyphs the cell cuts.
    void Set(int x, int y, std::uint8_t level = 1) {
        if (x >= 0 && x < FWidth && y >= 0 && y < FHeight) FInk[Index(x, y)] = level;
        else ++FCut;
    }
    // For back ends that copy the inside themselves: ink pixels they left out.
    void AddCut(long long pixels) { FCut += pixels; }
    long long Cut() const { return FCut; }
    std::uint8_t* Row(int y) { return FInk.data() + std::size_t(y) * std::size_t(FWidth); }
    const std::uint8_t* Row(int y) const { return FInk.data() + std::size_t(y) * std::size_t(FWidth); }

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(FWidth) + std::size_t(x); }
    int FWidth = 0;
    int FHeight = 0;
    long long FCut = 0;
    std::vector<std::uint8_t> FInk;
};

// The installed-font back end.
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Chooses face, size in points and style for the calls that follow. Throws std::runtime_error
    // when the face cannot be used (e.g. it is not installed).
    virtual void SelectFont(const std::string& fontName, int size, const TFontStyles& style) = 0;
    // Measures the single code unit as the back end's text measuring does.
    virtual TTextExtent TextExtent(char16_t codeUnit) = 0;
    // Whether the selected face itself has a glyph for the code unit (no other face's).
    virtual bool HasGlyph(char16_t) { return true; }
    // Draws the single code unit in ink onto a cleared cell, its top-left text origin at (0, 0),
    // with the face's own glyph (its default glyph for a code it lacks, never another face's);
    // never expands tabs or line breaks. Ink beyond the cell is counted in the cell's Cut().
    virtual void Draw(char16_t codeUnit, TInkCell& cell) = 0;
    // Rows from the top of a drawing down to the baseline (the face's ascender), when known.
    virtual std::optional<int> Ascent() const { return std::nullopt; }
    // Bits per pixel of what Draw puts into a cell: 1, or 2, 4 or 8 for a back end drawing levels.
    virtual int Depth() const { return 1; }
};

// "65, 66, 67, 68, 69 and 12 more": the first few codes of a list, for the warnings that name
// the characters they concern.
std::string FirstCodes(const std::vector<int>& codes);

// Stage text ("Calc Optimal Width", "Building Chars") and progress value.
using TImportProgressEvent = std::function<void(const std::string& stage, int progress)>;
// Lets pending window events run between two codes; the CLI passes none.
using TImportYield = std::function<void()>;

inline constexpr const char* kStageMeasure = "Calc Optimal Width";
inline constexpr const char* kStageBuild = "Building Chars";

// What an import tells the user beside the project: codes the face lacks, glyphs the cell cut.
struct TSystemFontImport {
    int Absent = 0;
    std::vector<std::string> Warnings;
};

// Replaces the font's range and characters by the rasterized codes RangeFrom..RangeTo, all of the
// largest advance width and line height found over the codes the face has. Each drawn character
// keeps its advance and the origin is column 0, so text is spaced as the face spaces it; codes the
// face lacks are absent (blank, no advance), and the warnings count them and name the glyphs
// whose ink the cell cuts. Progress before each code C of
// each pass is C * 100 / CharCount. The new characters are built aside and put into the font only
// when every code has been drawn, so a failure leaves the font as it was. A range whose end is
// below its start gives a font without characters and reports no progress; a range whose glyphs
// have no advance or no height, or of which the face has no code, is refused, as no character can
// be 0 pixels wide or high.
// The baseline becomes the row above the rasterizer's ascent, when it tells one; the font takes
// the rasterizer's depth and each drawn pixel its level.
// FontName, FontKind and Proportional stay as they were.
TSystemFontImport ImportSystemFont(TGLCDFont& font, FontRasterizer& rasterizer, const std::string& fontName,
                      int size, const TFontStyles& style, int rangeFrom, int rangeTo,
                      const TImportProgressEvent& progress = {}, const TImportYield& yield = {});

} // namespace dw
