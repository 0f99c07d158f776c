/*
 * Checks the parameters of a new font and builds the blank font from them. ValidateNewFont reports
 * the first problem it meets and leaves the pixel budget for last, when sizes and codes are known
 * to be in range. CreateBlankFont repeats none of these checks, so its caller must validate first.
 */
#include "model/new_font.h"

#include <climits>

namespace dw {

TNewFontParams HD44780FontParams() {
    TNewFontParams p;
    p.Width = 5;
    p.Height = 8;
    p.RangeFrom = 0;
    p.RangeTo = 7;
    p.FontKind = 1;
    return p;
}

std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // A character other than a blank exists here, so both searches succeed: "  ab " gives first 2,
    // last 3 and length 2.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::optional<TFailure> ValidateNewFont(const TNewFontParams& p) {
    if (p.Name.empty()) return TFailure{{}, "You must give a NAME to the new font"};
    if (p.Width < 1 || p.Height < 1) return TFailure{{}, "Width and height must be at least 1"};
    if (!IsValidCode(p.RangeFrom) || !IsValidCode(p.RangeTo)) return TFailure{{}, "Codes must lie between 0 and 65535"};
    // A font that could never be held in memory is refused instead of being allocated.
    const long long count = p.RangeTo >= p.RangeFrom ? (long long)p.RangeTo - p.RangeFrom + 1 : 0;
    return PixelBudgetRefusal(count, p.Width, p.Height);
}

std::optional<TFailure> PixelBudgetRefusal(long long count, long long width, long long height) {
    // A reversed range arrives as count 0 and passes here, which also keeps zero out of the
    // divisions below.
    if (count <= 0 || width <= 0 || height <= 0) return std::nullopt;
    // 65536 characters of two sizes near 2^31 pass 64 bits, so the budget is divided rather
    // than the pixels multiplied; one character's pixels (below 2^62) always fit.
    const long long perChar = width * height;
    // Rounding down loses nothing with whole numbers: 65536 characters leave 4096 pixels each, so
    // 64 x 64 passes and 64 x 65 is refused.
    if (perChar <= kMaxNewFontPixels / count) return std::nullopt;
    // Only the message needs the product, so it is formed only when it fits.
    const std::string total = perChar <= LLONG_MAX / count ? std::to_string(count * perChar)
                                                           : "more than " + std::to_string(LLONG_MAX);
    return TFailure{{}, "The font would hold " + total + " pixels; at most " + std::to_string(kMaxNewFontPixels) +
                            " are allowed"};
}

std::unique_ptr<TGLCDFont> CreateBlankFont(const TNewFontParams& p) {
    auto font = std::make_unique<TGLCDFont>(TrimBlanks(p.Name));
    font->RangeFrom = p.RangeFrom;
    font->RangeTo = p.RangeTo;
    font->SetProportional(false);
    font->ClearChars();
    for (int code = p.RangeFrom; code <= p.RangeTo; ++code) {
        auto ch = std::make_unique<TCharClass>(TCharClass::Blank(code, p.Width, p.Height));
        font->SetChar(code, std::move(ch));
    }
    font->FontKind = p.FontKind;
    return font;
}

} // namespace dw
