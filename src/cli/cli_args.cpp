#include "cli/cli_args.h"

#include <limits>

namespace dwcli {

void TArgParser::AddOption(const TCliOption& option) { FOptions.push_back(option); }

void TArgParser::AddOptions(const std::vector<TCliOption>& options) {
    for (const TCliOption& o : options) AddOption(o);
}

const TCliOption* TArgParser::Find(std::string_view name) const {
    for (const TCliOption& o : FOptions)
        if (o.Word == name || (o.Letter != 0 && name.size() == 1 && name[0] == o.Letter)) return &o;
    return nullptr;
}

bool TArgParser::Take(const TCliOption& option, const std::string& shown, std::optional<std::string> attached,
                      const TArgs& args, std::size_t& i) {
    if (option.ValueName.empty()) {
        if (attached) {
            FError = "Unexpected value after '" + shown + "'.";
            return false;
        }
        FGiven.emplace_back(option.Word, std::string());
        return true;
    }
    if (!attached) {
        if (i + 1 >= args.size()) {
            FError = "Missing value after '" + args[i] + "'.";
            return false;
        }
        attached = args[++i];
    }
    FGiven.emplace_back(option.Word, *attached);
    return true;
}

bool TArgParser::Parse(const TArgs& args) {
    bool ok = true;
    bool positionalOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (positionalOnly || a.size() < 2 || a[0] != '-') {
            FPositionals.push_back(a); // "-" alone is standard input or output
        } else if (a == "--") {
            positionalOnly = true;
        } else if (a[1] == '-') {
            const std::size_t equals = a.find('=');
            const std::string word = a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const TCliOption* option = Find(word);
            if (!option) {
                FUnknown.push_back(word);
                ok = false;
            } else if (!Take(*option, a.substr(0, equals), equals == std::string::npos
                                                                 ? std::nullopt
                                                                 : std::optional(a.substr(equals + 1)),
                             args, i)) {
                ok = false;
            }
        } else {
            // Letters of one dash: each a switch, until one that takes the rest (or the next word).
            for (std::size_t k = 1; k < a.size(); ++k) {
                const TCliOption* option = Find(a.substr(k, 1));
                if (!option) {
                    FUnknown.push_back(a.substr(k, 1));
                    ok = false;
                    continue;
                }
                if (option->ValueName.empty()) {
                    FGiven.emplace_back(option->Word, std::string());
                    continue;
                }
                std::optional<std::string> rest;
                if (k + 1 < a.size()) rest = a.substr(a[k + 1] == '=' ? k + 2 : k + 1);
                if (!Take(*option, a, rest, args, i)) ok = false;
                break;
            }
        }
    }
    if (FError.empty() && FUnknown.size() == 1) FError = "Unknown option '" + FUnknown.front() + "'.";
    if (FError.empty() && FUnknown.size() > 1) {
        FError = "Unknown options: ";
        for (std::size_t k = 0; k < FUnknown.size(); ++k) FError += (k == 0 ? "" : ", ") + FUnknown[k];
        FError += ".";
    }
    return ok;
}

bool TArgParser::IsSet(std::string_view name) const {
    const TCliOption* option = Find(name);
    if (!option) return false;
    for (const auto& given : FGiven)
        if (given.first == option->Word) return true;
    return false;
}

std::string TArgParser::Value(std::string_view name) const {
    const TCliOption* option = Find(name);
    std::string value;
    if (option)
        for (const auto& given : FGiven)
            if (given.first == option->Word) value = given.second;
    return value;
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

std::string Trimmed(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
    const std::string t = Trimmed(text);
    std::size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
    if (i == t.size()) return std::nullopt;
    // Gathered as a negative number, which reaches one further than a positive one.
    long long value = 0;
    constexpr long long kLowest = std::numeric_limits<long long>::min();
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        const int digit = t[i] - '0';
        if (value < (kLowest + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == kLowest) return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace dwcli
