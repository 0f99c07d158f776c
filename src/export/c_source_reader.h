#pragma once
// Reads the data a C source file declares: the initializers of named arrays and structs (numbers,
// strings, identifiers, nested and designated lists), as the decoders of the display-library
// formats need them. Comments and preprocessor lines are skipped; where a declaration stands
// twice (once per #if branch), the last one counts.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dw {

// A file these decoders cannot read: its message names the format and what is wrong.
class TDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCValue {
    enum class Kind : std::uint8_t { Number, String, Name, List } Type = Kind::Number;
    long long Number = 0;

    TCValue();
    ~TCValue();
    TCValue(TCValue&&) noexcept;
    TCValue& operator=(TCValue&&) noexcept;

    // A string's bytes, or a name; empty for a number and a list.
    const std::string& Text() const;
    // How many values a list holds; 0 for anything else.
    std::size_t Count() const;
    // Value k of a list when it is a number (k < Count()), else nothing.
    std::optional<long long> NumberAt(std::size_t k) const;
    // A list's values in order; empty for anything else. A list of numbers is kept packed and
    // made into values only here: readers of long lists go through Count() and NumberAt().
    const std::vector<TCValue>& Items() const;
    // A designated item of a list (".x = "), or nullptr.
    const TCValue* Field(const std::string& name) const;

    // For the reader that builds the value.
    std::string& EditText();
    // Both answer about the bytes they took beyond packed numbers.
    std::size_t Append(TCValue item);
    std::size_t AddField(std::size_t index, std::string name);

private:
    // Numbers, most of what a font file holds, carry nothing more; the rest is kept apart so
    // that a number in a list costs little more than the number.
    struct TMore;
    std::unique_ptr<TMore> FMore;
    TMore& More();
};

class TCSource {
public:
    // Throws TDecodeError for text that does not split into C tokens (an open comment or string).
    explicit TCSource(std::string_view text);

    // The initializer of the last declaration of name ("name[...] ... = value"), or nothing.
    const TCValue* Find(const std::string& name) const;
    // The names declared right after the word type ("type NAME ... = "), in order.
    std::vector<std::string> NamesOfType(const std::string& type) const;
    // Names declared with a string initializer, in order.
    std::vector<std::string> StringNames() const;

private:
    std::map<std::string, TCValue> FValues;
    std::vector<std::pair<std::string, std::string>> FTyped; // (type word, name)
    std::vector<std::string> FStrings;
};

// A number checked against a range (also one an encoder put into its arrays); what names it in
// the message.
long long CheckedNumber(long long v, long long lo, long long hi, const std::string& what);
// A number from a value, checked against a range; what names it in the message.
long long NumberIn(const TCValue* v, long long lo, long long hi, const std::string& what);
// Value k of a list as a number, checked the same way.
long long NumberIn(const TCValue& list, std::size_t k, long long lo, long long hi, const std::string& what);
// A name (an identifier, the target of &, or of a cast) from a value; "" for NULL or a number.
std::string NameOf(const TCValue* v);

} // namespace dw
