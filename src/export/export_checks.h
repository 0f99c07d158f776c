#pragma once
// The refusals every export shares: a range without characters, a name too long to be an
// identifier, a character whose size the export cannot read whole. Each check answers a failure;
// the builders, which find them while the text is being made, throw them as TExportRefused. The
// CLI and the dialogs reach them through the same builders, so both refuse alike.

#include "model/failure.h"
#include "model/font_model.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace dw {

// A refusal found while a builder writes the text: what() is the user's message. It goes no
// further than ExportFont and the dialogs' builders, which drop the part already written.
class TExportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names that become identifiers or labels are limited, so no name multiplies into an
// unbounded text (Proton repeats its label for every code).
inline constexpr std::size_t kMaxExportNameLength = 255;

// From above To: such a range holds no character, and the array it would declare is empty,
// which most of the target compilers reject. The refusal, or nothing for a good range.
std::optional<TFailure> EmptyRangeError(long long from, long long to);
void CheckRangeHasCharacters(long long from, long long to); // throws EmptyRangeError's as TExportRefused

// A name longer than kMaxExportNameLength; `what` names the field ("font name").
std::optional<TFailure> NameLengthError(const std::string& name, const char* what);
void CheckNameLength(const std::string& name, const char* what); // throws NameLengthError's as TExportRefused

// Throws a failure's Line() as TExportRefused.
void ThrowRefusal(const std::optional<TFailure>& refusal);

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
// would lose pixels. The message names the code and both sizes (TExportRefused).
void CheckCharSize(const TGLCDFont& font, const TCharClass& ch, long long code, TSizeNeeds needs);

} // namespace dw
