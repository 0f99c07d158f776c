#include "model/font_model.h"

#include "model/format.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

TCharClass::TCharClass(int code, int width, int height) {
    SetWidth(width);
    SetHeight(height);
    FCode = code;
}

void TCharClass::Resize() { FPixels.resize(CellCount(FWidth, FHeight), clBlack); }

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

TColor TCharClass::GetCellValue(int x, int y) const {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TCharClass.GetCellValue", x, y));
    return FPixels[std::size_t(y) + std::size_t(x) * std::size_t(FHeight)];
}

void TCharClass::SetCellValue(int x, int y, TColor value) {
    if (!Contains(x, y))
        throw std::runtime_error(
            Format("Index (Row:%d,Col:%d) out of bounds in call to TCharClass.SetCellValue", x, y));
    FPixels[std::size_t(y) + std::size_t(x) * std::size_t(FHeight)] = value;
}

void TCharClass::Fill(TColor value) { std::fill(FPixels.begin(), FPixels.end(), value); }

void TCharClass::LoadFromBitmap(const TBitmap* bitmap, bool resize) {
    if (!bitmap) return;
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

void TCharClass::DrawTo(TDotCanvas* canvas, int left, int top, int dotSize) const {
    if (!canvas) return;
    for (int x = 0; x < FWidth; ++x)
        for (int y = 0; y < FHeight; ++y)
            canvas->FillRect(left + x * (dotSize + 1), top + y * (dotSize + 1), dotSize, dotSize,
                             GetCellValue(x, y));
}

TGLCDFont::TGLCDFont(std::string name)
    : FontName(std::move(name)),
      FChars(std::make_unique<std::array<std::unique_ptr<TCharClass>, kCodeSlots>>()) {}

TGLCDFont::~TGLCDFont() = default;

void TGLCDFont::ClearChars() {
    for (auto& slot : *FChars) slot.reset();
}

TCharClass* TGLCDFont::CharByCode(long long code) const {
    return IsValidCode(code) ? (*FChars)[std::size_t(code)].get() : nullptr;
}

void TGLCDFont::SetChar(int code, std::unique_ptr<TCharClass> ch) {
    if (!IsValidCode(code)) throw std::out_of_range(Format("Character code %d out of range", code));
    (*FChars)[std::size_t(code)] = std::move(ch);
}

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
