#pragma once
// The refusals every export shares, each a small check that throws std::runtime_error with the
// message the user sees: a range without characters, a name too long to be an identifier, a
// character whose size the export cannot read whole. The CLI and the dialogs reach them through
// the same builders, so both refuse alike.

#include "model/font_model.h"

#include <optional>
#include <string>

namespace dw {

// Names that become identifiers or labels are limited, so no name multiplies into an
// unbounded text (Proton repeats its label for every code).
inline constexpr std::size_t kMaxExportNameLength = 255;

// From above To: such a range holds no character, and the array it would declare is empty,
// which most of the target compilers reject. The message, or nothing for a good range.
std::optional<std::string> EmptyRangeError(long long from, long long to);
void CheckRangeHasCharacters(long long from, long long to); // throws EmptyRangeError's text

// A name longer than kMaxExportNameLength; `what` names the field ("font name").
std::optional<std::string> NameLengthError(const std::string& name, const char* what);
void CheckNameLength(const std::string& name, const char* what); // throws NameLengthError's text

// The part of a proposed name that comes from the font's name, cut so that with `others` more
// characters (a size, a prefix) the proposal still fits kMaxExportNameLength.
std::string CutForProposal(std::string base, std::size_t others);

// Which of the font's sizes a generator reads in every character: it iterates over the font's
// width (or height) instead of the character's own.
struct TSizeNeeds {
    bool FontWidth = false;
    bool FontHeight = false;
};

// Refuses a character that differs from the font's size in a dimension the generator reads at
// the font's size: narrower or lower would be read outside the character, wider or taller
// would lose pixels. The message names the code and both sizes.
void CheckCharSize(const TGLCDFont& font, const TCharClass& ch, long long code, TSizeNeeds needs);

} // namespace dw
