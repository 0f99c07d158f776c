#pragma once
// The rules of "New Font From Scratch" and "New HD44780 LCD Custom Characters Set", shared by
// the new-font dialog and dotwright-cli new.

#include "model/failure.h"
#include "model/font_model.h"

#include <memory>
#include <optional>
#include <string>

namespace dw {

struct TNewFontParams {
    std::string Name = "Untitled";
    int Width = 8;
    int Height = 8;
    int RangeFrom = 32;
    int RangeTo = 127;
    std::uint8_t FontKind = 0;
};

// The dialog's defaults for the HD44780 command: 5 x 8, codes 0..7, FontKind 1.
TNewFontParams HD44780FontParams();

// The most pixels a new font may hold over its whole range (1 GiB of colour values).
inline constexpr long long kMaxNewFontPixels = 1LL << 28;

// "The font would hold N pixels; at most M are allowed" when count characters of width x height
// pass kMaxNewFontPixels, nothing otherwise. Counted without overflow for any sizes and counts.
std::optional<TFailure> PixelBudgetRefusal(long long count, long long width, long long height);

// "You must give a NAME to the new font" for an empty name (checked before trimming); other
// problems (sizes below 1, codes outside 0..65535, more than kMaxNewFontPixels pixels) with a clear text.
std::optional<TFailure> ValidateNewFont(const TNewFontParams& params);

// Leading and trailing blanks removed, as the dialog stores the name.
std::string TrimBlanks(const std::string& s);

// A blank project: every code of the range holds a character of clear (white) pixels.
// From above To gives a project without characters.
std::unique_ptr<TGLCDFont> CreateBlankFont(const TNewFontParams& params);

} // namespace dw
