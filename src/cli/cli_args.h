#pragma once
// The command line of one subcommand: options (--word, --word=VALUE, --word VALUE; one letter as
// -o VALUE, -oVALUE or -o=VALUE; letters of switches may share one dash), positional arguments in
// any order among them, and "--", after which every word is positional. Values are the bytes the
// system passed, so that a file name that is not UTF-8 reaches the file system unchanged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dwcli {

// A subcommand's arguments, its own name first.
using TArgs = std::vector<std::string>;

struct TCliOption {
    std::string Word;      // --word
    std::string Help;      // one line
    std::string ValueName = {}; // empty for a switch
    char Letter = 0;       // -L as well, when not 0
};

class TArgParser {
public:
    void AddOption(const TCliOption& option);
    void AddOptions(const std::vector<TCliOption>& options);
    // Reads args after the first; false on bad usage, with ErrorText() saying why ("Unknown
    // option 'bogus'.", "Missing value after '--name'.").
    bool Parse(const TArgs& args);
    const std::string& ErrorText() const { return FError; }
    // Whether the option was given, by its word or its letter.
    bool IsSet(std::string_view name) const;
    // The last value given for the option (a later one wins), empty when it was not given.
    std::string Value(std::string_view name) const;
    const TArgs& Positionals() const { return FPositionals; }

private:
    const TCliOption* Find(std::string_view name) const;
    // Takes the option's value from its own word (after '=' or the letter) or the next one.
    bool Take(const TCliOption& option, const std::string& shown, std::optional<std::string> attached,
              const TArgs& args, std::size_t& i);

    std::vector<TCliOption> FOptions;
    std::vector<std::pair<std::string, std::string>> FGiven; // word, value
    TArgs FPositionals;
    std::vector<std::string> FUnknown;
    std::string FError;
};

// A whole number as the options take one: blanks around it, an optional sign, decimal digits.
std::optional<long long> ParseWholeNumber(std::string_view text);
// text without the blanks (spaces, tabs, line breaks) at its ends.
std::string Trimmed(std::string_view text);

} // namespace dwcli
