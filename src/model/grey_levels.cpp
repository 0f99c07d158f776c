/*
 * Converts between the neutral grey colours held in pixels and ink levels, and moves whole fonts
 * from one depth to another. ColorLevel is the strict test: LevelAt and MapGreys turn its refusal
 * into full ink, while FirstNonLevel reports where it happens. ChangeDepth rewrites a font in
 * place; FontAtDepth and OneBitView run it on a copy, so their source keeps its levels.
 */
#include "model/grey_levels.h"

#include "model/format.h"

namespace dw {

std::optional<int> ColorLevel(TColor color, int depth) {
    const TColor grey = color & 0xFF;
    // The product repeats the low byte in all three channels, so a tinted colour or one with
    // higher bits set differs from it.
    if (color != grey * 0x010101u) return std::nullopt;
    const int step = 255 / MaxLevel(depth);
    const int ink = 255 - int(grey);
    // At depth 4 a step is 255 / 15 = 17: grey 0xEE has ink 17 and is level 1, while 0xF0 has ink
    // 15 and is refused.
    if (ink % step != 0) return std::nullopt;
    return ink / step;
}

int LevelAt(const TCharClass& ch, int x, int y, int depth) {
    const std::uint8_t code = ch.InkColumn(x)[y];
    if (code < 2) return code ? MaxLevel(depth) : 0;
    return ColorLevel(ch.GetCellValue(x, y), depth).value_or(MaxLevel(depth));
}

void SetLevel(TCharClass& ch, int x, int y, int level, int depth) { ch.SetCellValue(x, y, LevelColor(level, depth)); }

std::optional<std::size_t> FirstNonLevel(const TCharClass& ch, int depth) {
    const std::size_t n = CellCount(ch.Width(), ch.Height());
    if (n == 0) return std::nullopt;
    const std::uint8_t* codes = ch.InkColumn(0);
    for (std::size_t i = 0; i < n; ++i)
        if (codes[i] > 1 && !ColorLevel(ch.ValueAt(i), depth)) return i;
    return std::nullopt;
}

namespace {

// Rewrites every pixel of ch that is neither white nor black through level -> f(level).
template <typename F>
void MapGreys(TCharClass& ch, int depth, F f) {
    const std::size_t n = CellCount(ch.Width(), ch.Height());
    if (n == 0) return;
    std::vector<TColor> values;
    bool any = false;
    const std::uint8_t* codes = ch.InkColumn(0);
    for (std::size_t i = 0; i < n && !any; ++i) any = codes[i] > 1;
    if (!any) return;
    values = ch.Values();
    for (TColor& v : values) {
        if (v == clWhite || v == clBlack) continue;
        v = f(ColorLevel(v, depth).value_or(MaxLevel(depth)));
    }
    ch.SetValues(values);
}

void ForEachChar(const TGLCDFont& font, const auto& f) {
    for (int code = font.RangeFrom; code <= font.RangeTo; ++code)
        if (TCharClass* ch = font.CharByCode(code)) f(code, *ch);
}

} // namespace

void ChangeDepth(TGLCDFont& font, int depth) {
    const int from = font.Depth;
    ForEachChar(font, [&](int, TCharClass& ch) {
        // Going up, converting back at the old depth changes only colours that are no level. Going
        // down from 4 bits to 2, level 9 becomes 9 >> 2 = 2, which is grey 85.
        if (depth >= from) MapGreys(ch, from, [&](int level) { return LevelColor(level, from); });
        else MapGreys(ch, from, [&](int level) { return LevelColor(level >> (from - depth), depth); });
    });
    font.Depth = depth;
}

std::unique_ptr<TGLCDFont> FontAtDepth(const TGLCDFont& font, int depth) {
    auto copy = std::make_unique<TGLCDFont>(font.FontName);
    copy->CurrentCode = font.CurrentCode;
    copy->RangeFrom = font.RangeFrom;
    copy->RangeTo = font.RangeTo;
    copy->Proportional = font.Proportional;
    copy->FileName = font.FileName;
    copy->FontKind = font.FontKind;
    copy->Baseline = font.Baseline;
    copy->Origin = font.Origin;
    copy->FileProperties = font.FileProperties;
    // ChangeDepth reads its starting depth from the copy and walks the copy's range, so both must
    // be set before it runs.
    copy->Depth = font.Depth;
    ForEachChar(font, [&](int code, TCharClass& ch) { copy->SetChar(code, std::make_unique<TCharClass>(ch)); });
    ChangeDepth(*copy, depth);
    return copy;
}

std::unique_ptr<TGLCDFont> OneBitView(const TGLCDFont& font) {
    return font.Depth == 1 ? nullptr : FontAtDepth(font, 1);
}

std::string OneBitNote(int depth) {
    return Format("%d-bpp font written as 1 bit: levels %d..%d lit", depth, LitThreshold(depth), MaxLevel(depth));
}

} // namespace dw
