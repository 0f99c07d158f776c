#pragma once
// The PIXELS text of a project file's CHAR element: values split at commas and blanks.

#include "model/font_model.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

struct TPixelTextError {
    long long Index = 0; // of the item that failed, from 0
    bool Missing = false; // the text holds only Index items; else the item is not an integer
    std::string Item;     // the start of the item that is not an integer
};

// Stores the first count values of text at out. Items are separated by a comma or by blanks
// (blanks around a comma belong to it); "1,,2" holds an empty item, a trailing comma one more;
// items past count are ignored. On failure the values before the failing item are stored.
std::optional<TPixelTextError> ReadPixelText(std::string_view text, TColor* out, long long count);

// The same, handing the values on in blocks: sink(first, values, n) receives values first ...
// first + n - 1, in order; on failure the values before the failing item have been handed on.
using TPixelSink = std::function<void(long long first, const TColor* values, std::size_t n)>;
std::optional<TPixelTextError> ReadPixelText(std::string_view text, long long count, const TPixelSink& sink);

} // namespace dw
