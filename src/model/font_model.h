#pragma once
// The in-memory font project: one TCharClass bitmap per code over a contiguous range.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dw {

// 0x00BBGGRR. Black is a set (lit) pixel, white a clear one; anything else counts as set.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr int kMaxCode = 65535;
inline constexpr int kCodeSlots = 65536;

inline bool IsValidCode(long long code) { return code >= 0 && code <= kMaxCode; }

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

class TCharClass {
public:
    TCharClass() = default;
    TCharClass(int code, int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Code() const { return FCode; }
    void SetCode(int code) { FCode = code; }

    // Keeps the first entries in storage order; new entries are 0 (set).
    void SetWidth(int value);
    void SetHeight(int value);

    // Column-major: pixel (x, y) is Pixels()[y + x * Height()].
    const std::vector<TColor>& Pixels() const { return FPixels; }
    std::vector<TColor>& Pixels() { return FPixels; }

    TColor GetCellValue(int x, int y) const;
    void SetCellValue(int x, int y, TColor value);
    void Fill(TColor value);
    void LoadFromBitmap(const TBitmap* bitmap, bool resize);
    void DrawTo(TDotCanvas* canvas, int left, int top, int dotSize) const;

    bool Contains(int x, int y) const { return x >= 0 && x < FWidth && y >= 0 && y < FHeight; }

private:
    void Resize();

    int FWidth = 0;
    int FHeight = 0;
    std::vector<TColor> FPixels;
    int FCode = -1;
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

    // Project file (project_file.cpp). SaveToFile answers false and puts the reason in error
    // ("Error saving font: ..." or "Cannot write FILE: reason"); the old file stays as it was.
    // FileName becomes name only when the write succeeded.
    // LoadFromFile throws TFontLoadError (project_file.h).
    bool SaveToFile(const std::string& name, std::string* error = nullptr);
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

    void SetCurrentCode(int code) { CurrentCode = code; }
    void SetProportional(bool value) { Proportional = value; }

private:
    std::unique_ptr<std::array<std::unique_ptr<TCharClass>, kCodeSlots>> FChars;
};

} // namespace dw
