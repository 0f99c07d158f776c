#pragma once
// The PIXELS text of a project file's CHAR element: values split at commas and blanks.

#include "model/font_model.h"

#include <cstdint>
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

// The values every file is made of, "0" (black) and "16777215" (white), each followed by a
// comma, from text[at] on: stores lit[k] = 1 for black, 0 for white, for at most count of them,
// and answers how many, with at moved past them. lit must have room for min(count, size + 1)
// entries (a text of n bytes holds at most n + 1 items). It stops at the first item that is
// anything else (or is not followed by a comma), which the general reading then takes; a last
// wanted value that ends the text is taken too.
long long ReadUsualCells(std::string_view text, std::size_t& at, std::uint8_t* lit, long long count);

// The same as ReadPixelText, handing the values on in blocks: sink(first, values, n) receives
// values first ... first + n - 1, in order; on failure the values before the failing item have been handed on.
using TPixelSink = std::function<void(long long first, const TColor* values, std::size_t n)>;
std::optional<TPixelTextError> ReadPixelText(std::string_view text, long long count, const TPixelSink& sink);

// The values after the first `done` that ReadUsualCells read, from the rest of the text after
// them (as the document layer hands it over), handed to sink by their index in the whole text;
// errors count from the start of the whole text too.
std::optional<TPixelTextError> ReadPixelTextAfter(long long done, std::string_view rest, long long count,
                                                  const TPixelSink& sink);

} // namespace dw
