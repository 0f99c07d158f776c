#pragma once
// The in-memory font project: one TCharClass bitmap per code over a contiguous range.

#include "model/failure.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dw {

// 0x00BBGGRR. Black is a set (lit) pixel, white a clear one; anything else counts as set.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr int kMaxCode = 65535;
inline constexpr int kCodeSlots = 65536;

inline bool IsValidCode(long long code) { return code >= 0 && code <= kMaxCode; }

// The largest advance a character may carry: far past any cell a display font has, and small
// enough that a line of text summing advances stays well inside an int.
inline constexpr int kMaxAdvance = 65535;

// A picture handed to LoadFromBitmap: row-major colours, as image libraries hold them.
struct TBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;
    TColor At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

// Where DrawTo paints its squares; the list delegate implements it on a QPainter.
class TDotCanvas {
public:
    virtual ~TDotCanvas() = default;
    virtual void FillRect(int left, int top, int width, int height, TColor color) = 0;
};

// One byte per pixel, column-major (pixel (x, y) is entry y + x * Height()). A byte names the
// colour: 0 white, 1 black, 2..254 an entry of the character's small palette, 255 a value kept
// in an exception list; so a file's odd values survive at little cost while the usual two
// colours need no look-up, and a byte is non-zero exactly when its pixel is lit.
class TCharClass {
public:
    TCharClass() = default;
    // Every pixel lit (black), as the project's own editing commands expect of a new cell.
    TCharClass(int code, int width, int height);
    // Every pixel white: what a reader starts each glyph from before it places the ink.
    static TCharClass Blank(int code, int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Code() const { return FCode; }
    void SetCode(int code) { FCode = code; }

    // Keeps the first entries in storage order; new entries are black (set).
    void SetWidth(int value);
    void SetHeight(int value);

    TColor GetCellValue(int x, int y) const;
    void SetCellValue(int x, int y, TColor value);
    void Fill(TColor value);
    void LoadFromBitmap(const TBitmap* bitmap, bool resize);
    void DrawTo(TDotCanvas* canvas, int left, int top, int dotSize) const;

    bool Contains(int x, int y) const { return x >= 0 && x < FWidth && y >= 0 && y < FHeight; }

    // Bulk access for the readers, writers and exporters that walk every pixel.
    // Column x: Height() bytes, entry y non-zero exactly when pixel (x, y) is lit. x must be
    // inside the character.
    const std::uint8_t* InkColumn(int x) const { return FCells.data() + std::size_t(x) * std::size_t(FHeight); }
    bool Lit(int x, int y) const { return InkColumn(x)[y] != 0; }
    // Every value in storage order.
    std::vector<TColor> Values() const;
    TColor ValueAt(std::size_t index) const { return Decode(index, FCells[index]); }
    // Sets the values in storage order; count must be Width() x Height().
    void SetValues(const TColor* values, std::size_t count);
    // Sets entries first ... first + count - 1 in storage order, which must lie inside.
    void SetRange(std::size_t first, const TColor* values, std::size_t count);
    // The same for the two usual colours: entry first + i becomes black when lit[i] is 1,
    // white when it is 0.
    void SetUsualRange(std::size_t first, const std::uint8_t* lit, std::size_t count);
    void SetValues(const std::vector<TColor>& values) { SetValues(values.data(), values.size()); }
    // Keeps the width x height pixels from (left, top) on, which must lie inside the character.
    void Crop(int left, int top, int width, int height);
    // Black pixels become white and white ones black, and each grey its opposite (level L of a
    // grey font becomes max - L); other colours stay as they are.
    void SwapBlackAndWhite();
    // Whether both hold the same size and the same values.
    bool SamePixels(const TCharClass& other) const;

    // Pixels the pen moves after the glyph, measured from the font's origin column. Empty: the
    // font's default rule (CharAdvance in char_metrics.h), so projects made before it behave
    // as they did.
    std::optional<int> Advance() const { return FAdvance; }
    void SetAdvance(std::optional<int> value) { FAdvance = value; }
    // A code the font has no glyph for, which is not a blank glyph (a space is present and has
    // an advance). Its pixels stay blank, so the layouts that need every code write it blank;
    // the library formats leave it out. Resizing an absent character keeps it blank.
    bool Absent() const { return FAbsent; }
    void SetAbsent(bool value) {
        FAbsent = value;
        if (value) Fill(clWhite);
    }

private:
    static constexpr std::uint8_t kWhite = 0, kBlack = 1, kFirstPaletteCode = 2, kRareCode = 255;
    void Resize();
    TColor Decode(std::size_t index, std::uint8_t code) const;
    void Store(std::size_t index, TColor value);
    std::uint8_t PaletteCode(TColor value);

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint8_t> FCells;
    std::vector<TColor> FPalette;                           // colours of codes 2..254
    std::vector<std::pair<std::uint32_t, TColor>> FRare;    // code 255: by index, ascending
    int FCode = -1;
    std::optional<int> FAdvance;
    bool FAbsent = false;
};

// Product of two sizes without wrapping; negative sizes count as empty.
inline std::size_t CellCount(long long width, long long height) {
    return (width <= 0 || height <= 0) ? 0 : std::size_t(width) * std::size_t(height);
}

class TGLCDFont {
public:
    explicit TGLCDFont(std::string name = {});
    ~TGLCDFont();
    TGLCDFont(const TGLCDFont&) = delete;
    TGLCDFont& operator=(const TGLCDFont&) = delete;

    void ClearChars();
    // Null for an empty slot and for any code outside 0..65535.
    TCharClass* CharByCode(long long code) const;
    // The font owns the character from now on; a previous occupant is freed.
    void SetChar(int code, std::unique_ptr<TCharClass> ch);

    int CharCount() const { return RangeTo - RangeFrom + 1; }
    int FontWidth() const;
    int FontHeight() const;
    std::string SizeText() const;   // "8 x 8"
    std::string SizeSuffix() const; // "8x8"

    // Project file (project_file.cpp). SaveToFile answers nothing, or the failure ("Error
    // saving font" and what is wrong, or "Cannot write FILE: reason"); the old file stays as it
    // was. FileName becomes name only when the write succeeded.
    // LoadFromFile throws TFontLoadError (project_file.h).
    std::optional<TFailure> SaveToFile(const std::string& name);
    void LoadFromFile(const std::string& name);

    int CurrentCode = 0;
    int RangeFrom = 0;
    int RangeTo = 0;
    bool Proportional = false;
    std::string FontName;
    std::string FileName;
    std::uint8_t FontKind = 0; // 0 graphic LCD, 1 HD44780 custom characters
    // Row of the bottom pixels of capitals, 0-based from the top of the cell. Absent in fonts
    // made before it existed; BaselineRow() then assumes the last row (no descenders).
    std::optional<int> Baseline;
    int BaselineRow() const { return Baseline ? *Baseline : FontHeight() - 1; }
    // Cell column where the pen starts; a glyph's ink may lie left of it. Absent in fonts made
    // before it existed: column 0.
    std::optional<int> Origin;
    int OriginColumn() const { return Origin ? *Origin : 0; }
    // Bits per pixel: 1, 2, 4 or 8. A pixel's level is held in its colour (grey_levels.h).
    int Depth = 1;
    // Properties of the font file the font was imported from that a BDF writer can give back,
    // in the file's order, each name once: FOUNDRY, FAMILY_NAME, WEIGHT_NAME, SLANT,
    // SETWIDTH_NAME, ADD_STYLE_NAME, COPYRIGHT, NOTICE (strings, without their quotes) and
    // DEFAULT_CHAR (a Unicode code), FONT_ASCENT, FONT_DESCENT (whole numbers as decimal text).
    // Empty for a font made here or imported from a file without them.
    std::vector<std::pair<std::string, std::string>> FileProperties;

    void SetCurrentCode(int code) { CurrentCode = code; }
    void SetProportional(bool value) { Proportional = value; }

private:
    // One owning pointer per code, from calloc: fresh zeroed pages that are never written until a
    // code gets a character, so a small font costs a few pages, not the whole table.
    struct TFreeSlots {
        void operator()(TCharClass** slots) const noexcept;
    };
    std::unique_ptr<TCharClass*[], TFreeSlots> FChars;
};

} // namespace dw
