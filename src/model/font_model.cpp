/*
 * Stores each character's pixels as one-byte colour codes, and a font as a table of owned
 * characters indexed by code. Single-pixel writes go through Store, which picks a code and keeps
 * the palette and the exception list in step; reads that need a colour go through Decode, which
 * relies on that agreement. The bulk operations write the code bytes directly, so each must itself
 * drop or rebuild the exceptions it overwrites. The font finds characters by code, frees them, and
 * takes its cell size from the first character of its range.
 */
#include "model/font_model.h"

#include "model/format.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace dw {

// While the height is still 0 the first setter only records the width; the second one allocates
// every cell, black because a new character is not absent.
TCharClass::TCharClass(int code, int width, int height) {
    SetWidth(width);
    SetHeight(height);
    FCode = code;
}

TCharClass TCharClass::Blank(int code, int width, int height) {
    TCharClass ch(code, width, height);
    ch.Fill(clWhite);
    return ch;
}

// Entries keep their index, not their position. A wider character keeps its columns in place, but
// a new height moves pixels: entry 8 is pixel (1, 0) at height 8 and (0, 8) at height 9.
void TCharClass::Resize() {
    const std::size_t n = CellCount(FWidth, FHeight);
    FCells.resize(n, FAbsent ? kWhite : kBlack);
    // Exceptions past the end would come back wrongly if the character grew again.
    while (!FRare.empty() && FRare.back().first >= n) FRare.pop_back();
}

void TCharClass::SetWidth(int value) {
    if (value == FWidth) return;
    FWidth = value;
    Resize();
}

void TCharClass::SetHeight(int value) {
    if (value == FHeight) return;
    FHeight = value;
    Resize();
}

// FPalette[0] belongs to code 2, so code 5 reads entry 3. For code 255 the search result is used
// unchecked: each cell holding 255 must have its entry in FRare, and FRare must stay sorted by
// index.
TColor TCharClass::Decode(std::size_t index, std::uint8_t code) const {
    if (code == kWhite) return clWhite;
    if (code == kBlack) return clBlack;
    if (code != kRareCode) return FPalette[code - kFirstPaletteCode];
    const auto it = std::lower_bound(FRare.begin(), FRare.end(), std::uint32_t(index),
                                     [](const auto& e, std::uint32_t i) { return e.first < i; });
    return it->second;
}

// Returns the code for a colour other than black and white, adding it to the palette on first use.
// Codes 2 to 254 give room for 253 colours; a further new colour gets 255, and the caller must
// then record its value in FRare.
std::uint8_t TCharClass::PaletteCode(TColor value) {
    const auto it = std::find(FPalette.begin(), FPalette.end(), value);
    if (it != FPalette.end()) return std::uint8_t(kFirstPaletteCode + (it - FPalette.begin()));
    if (FPalette.size() >= kRareCode - kFirstPaletteCode) return kRareCode;
    FPalette.push_back(value);
    return std::uint8_t(kFirstPaletteCode + FPalette.size() - 1);
}

void TCharClass::Store(std::size_t index, TColor value) {
    const std::uint8_t old = FCells[index];
    const std::uint8_t code = value == clWhite ? kWhite : value == clBlack ? kBlack : PaletteCode(value);
    auto it = FRare.end();
    // The search serves three cases: the entry to overwrite, the place to insert that keeps the
    // list ascending, or the entry to erase. Cells that neither had nor get code 255 skip it.
    if (old == kRareCode || code == kRareCode)
        it = std::lower_bound(FRare.begin(), FRare.end(), std::uint32_t(index),
                              [](const auto& e, std::uint32_t i) { return e.first < i; });
    if (code == kRareCode) {
        if (old == kRareCode) it->second = value;
        else FRare.insert(it, {std::uint32_t(index), value});
    } else if (old == kRareCode) {
        // A left-over entry would break the rule of one exception per cell with code 255, and a
        // later insert at this index would add a second one.
        FRare.erase(it);
    }
    FCells[index] = code;
}

TColor TCharClass::GetCellValue(int x, int y) const {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TCharClass.GetCellValue", x, y));
    const std::size_t i = std::size_t(y) + std::size_t(x) * std::size_t(FHeight);
    return Decode(i, FCells[i]);
}

void TCharClass::SetCellValue(int x, int y, TColor value) {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TCharClass.SetCellValue", x, y));
    Store(std::size_t(y) + std::size_t(x) * std::size_t(FHeight), value);
}

// Whitening the cells first matters: with FRare already empty, a remaining 255 in cell 0 would
// make Store look for an entry that is gone. With the palette empty too, the colour gets code 1 or
// 2, never 255, so cell 0's byte can be copied to all the others.
void TCharClass::Fill(TColor value) {
    FPalette.clear();
    FRare.clear();
    std::fill(FCells.begin(), FCells.end(), kWhite);
    if (value != clWhite && !FCells.empty()) {
        Store(0, value);
        std::fill(FCells.begin(), FCells.end(), FCells[0]);
    }
}

std::vector<TColor> TCharClass::Values() const {
    std::vector<TColor> out(FCells.size());
    for (std::size_t i = 0; i < FCells.size(); ++i) out[i] = Decode(i, FCells[i]);
    return out;
}

void TCharClass::SetValues(const TColor* values, std::size_t count) {
    if (count != FCells.size())
        throw std::invalid_argument(Format("%zu values given for a character of %d x %d", count, FWidth, FHeight));
    // Old 255 bytes remain in the cells for a moment without their exceptions. That is harmless
    // only because SetRange then covers every cell, and its path for an empty FRare overwrites the
    // bytes before it calls Store.
    FPalette.clear();
    FRare.clear();
    SetRange(0, values, count);
}

void TCharClass::SetRange(std::size_t first, const TColor* values, std::size_t count) {
    // Comparing count with the space left after first avoids a sum that could wrap around.
    if (first > FCells.size() || count > FCells.size() - first)
        throw std::invalid_argument(Format("Values %zu to %zu lie outside a character of %d x %d", first,
                                           first + count, FWidth, FHeight));
    std::uint8_t* cells = FCells.data() + first;
    if (FRare.empty()) {
        // The two usual colours without a branch; anything else one by one after.
        bool odd = false;
        for (std::size_t i = 0; i < count; ++i) {
            const TColor v = values[i];
            odd |= (v != clWhite) & (v != clBlack);
            // Other colours are written as 1 for now, so Store below finds an old code that needs
            // no exception removed.
            cells[i] = std::uint8_t(v != clWhite);
        }
        if (odd)
            for (std::size_t i = 0; i < count; ++i)
                if (values[i] != clWhite && values[i] != clBlack) Store(first + i, values[i]);
        return;
    }
    // Exceptions that are overwritten must go.
    for (std::size_t i = 0; i < count; ++i) Store(first + i, values[i]);
}

// The bytes of lit are stored as colour codes unchanged, so they must be 0 or 1; a 2 would be read
// as a palette entry.
void TCharClass::SetUsualRange(std::size_t first, const std::uint8_t* lit, std::size_t count) {
    if (first > FCells.size() || count > FCells.size() - first)
        throw std::invalid_argument(Format("Values %zu to %zu lie outside a character of %d x %d", first,
                                           first + count, FWidth, FHeight));
    if (!FRare.empty()) {
        const auto at = [this](std::size_t i) {
            return std::lower_bound(FRare.begin(), FRare.end(), std::uint32_t(i),
                                    [](const auto& e, std::uint32_t j) { return e.first < j; });
        };
        // Removes the exceptions with indexes from first up to, but not including, first + count,
        // because their cells are about to lose code 255.
        FRare.erase(at(first), at(first + count));
    }
    std::memcpy(FCells.data() + first, lit, count);
}

// Copies column by column into new storage. The palette stays as it is, so the copied codes keep
// their meaning, but exceptions are keyed by index and must be renumbered.
void TCharClass::Crop(int left, int top, int width, int height) {
    if (left < 0 || top < 0 || width < 0 || height < 0 || left + width > FWidth || top + height > FHeight)
        throw std::invalid_argument(Format("%d x %d at (%d, %d) lies outside a character of %d x %d", width,
                                           height, left, top, FWidth, FHeight));
    std::vector<std::uint8_t> cells(CellCount(width, height));
    std::vector<std::pair<std::uint32_t, TColor>> rare;
    for (int x = 0; x < width; ++x) {
        // Cropping height 8 to 4 rows from (2, 1), new column 1 is read from 3 * 8 + 1 = 25 and
        // written at 1 * 4 = 4.
        const std::size_t from = std::size_t(left + x) * std::size_t(FHeight) + std::size_t(top);
        const std::size_t to = std::size_t(x) * std::size_t(height);
        std::memcpy(cells.data() + to, FCells.data() + from, std::size_t(height));
        if (FRare.empty()) continue;
        for (int y = 0; y < height; ++y)
            if (cells[to + std::size_t(y)] == kRareCode)
                rare.push_back({std::uint32_t(to + std::size_t(y)), Decode(from + std::size_t(y), kRareCode)});
    }
    FCells.swap(cells);
    FRare.swap(rare);
    FWidth = width;
    FHeight = height;
}

void TCharClass::SwapBlackAndWhite() {
    // The comparison gives 1 for codes 0 and 1 and 0 for the rest, so only white and black swap;
    // palette and exception codes stay and their colours change below.
    for (std::uint8_t& c : FCells) c ^= std::uint8_t(c < kFirstPaletteCode);
    // A grey level L becomes max - L, which for the greys is the same flip of every bit. Each
    // grey has one partner, so the palette stays free of repeats.
    const auto flipGrey = [](TColor& c) {
        // A grey has three equal bytes, so its low byte times 0x010101 gives it back: 0x404040
        // passes and becomes 0xBFBFBF.
        if (c == (c & 0xFF) * 0x010101u) c ^= 0xFFFFFF;
    };
    for (TColor& c : FPalette) flipGrey(c);
    for (auto& e : FRare) flipGrey(e.second);
}

bool TCharClass::SamePixels(const TCharClass& other) const {
    if (FWidth != other.FWidth || FHeight != other.FHeight || FCells.size() != other.FCells.size()) return false;
    for (std::size_t i = 0; i < FCells.size(); ++i) {
        const std::uint8_t a = FCells[i], b = other.FCells[i];
        // Only codes 0 and 1 mean the same in both characters. Palette codes depend on the order
        // in which colours arrived, so equal codes may differ in colour and different codes may
        // agree; those are compared decoded.
        if (a == b && a < kFirstPaletteCode) continue;
        if (Decode(i, a) != other.Decode(i, b)) return false;
    }
    return true;
}

void TCharClass::LoadFromBitmap(const TBitmap* bitmap, bool resize) {
    if (!bitmap) return;
    // Without resize, the cells the bitmap does not reach stay white. With resize, the loop below
    // covers the whole cell, including the black entries that growing adds.
    Fill(clWhite);
    if (resize) {
        SetWidth(bitmap->Width);
        SetHeight(bitmap->Height);
    }
    const int w = std::min(FWidth, bitmap->Width);
    const int h = std::min(FHeight, bitmap->Height);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) SetCellValue(x, y, bitmap->At(x, y));
}

// Squares stand dotSize + 1 apart, which leaves a one-pixel gap that is not painted: with dotSize
// 4, column 3 starts at left + 15.
void TCharClass::DrawTo(TDotCanvas* canvas, int left, int top, int dotSize) const {
    if (!canvas) return;
    for (int x = 0; x < FWidth; ++x)
        for (int y = 0; y < FHeight; ++y)
            canvas->FillRect(left + x * (dotSize + 1), top + y * (dotSize + 1), dotSize, dotSize,
                             GetCellValue(x, y));
}

// Frees only the table, with free because it came from calloc. The characters must be deleted
// before, which the destructor does through ClearChars.
void TGLCDFont::TFreeSlots::operator()(TCharClass** slots) const noexcept { std::free(slots); }

TGLCDFont::TGLCDFont(std::string name)
    : FontName(std::move(name)), FChars(static_cast<TCharClass**>(std::calloc(kCodeSlots, sizeof(TCharClass*)))) {
    if (!FChars) throw std::bad_alloc();
}

TGLCDFont::~TGLCDFont() { ClearChars(); }

void TGLCDFont::ClearChars() {
    // Only slots in use are written, so the table's untouched pages stay untouched.
    for (std::size_t code = 0; code < std::size_t(kCodeSlots); ++code)
        if (TCharClass* ch = FChars[code]) {
            delete ch;
            FChars[code] = nullptr;
        }
}

TCharClass* TGLCDFont::CharByCode(long long code) const {
    return IsValidCode(code) ? FChars[std::size_t(code)] : nullptr;
}

// Pointers obtained earlier from CharByCode for this code are invalid afterwards. A null ch
// empties the slot; a bad code throws before the old character is touched.
void TGLCDFont::SetChar(int code, std::unique_ptr<TCharClass> ch) {
    if (!IsValidCode(code)) throw std::out_of_range(Format("Character code %d out of range", code));
    delete FChars[std::size_t(code)];
    FChars[std::size_t(code)] = ch.release();
}

// The character at RangeFrom stands for the whole font. When that slot is empty the answer is -1,
// which SizeText and SizeSuffix print as it is.
int TGLCDFont::FontWidth() const {
    const TCharClass* c = CharByCode(RangeFrom);
    return c ? c->Width() : -1;
}

int TGLCDFont::FontHeight() const {
    const TCharClass* c = CharByCode(RangeFrom);
    return c ? c->Height() : -1;
}

std::string TGLCDFont::SizeText() const {
    return std::to_string(FontWidth()) + " x " + std::to_string(FontHeight());
}

std::string TGLCDFont::SizeSuffix() const {
    return std::to_string(FontWidth()) + "x" + std::to_string(FontHeight());
}

} // namespace dw
