#include "export/c_source_reader.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace dw {

namespace {

struct TToken {
    enum class Kind { Name, Number, String, Punct, End } Type = Kind::End;
    std::string Text;
    long long Number = 0;
};

constexpr long long kHuge = 1LL << 48; // any number beyond every field these formats have

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsMacroName(const std::string& s) {
    for (char c : s)
        if (std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}

// The attributes font files put after a declarator without brackets.
bool IsAttributeWord(const std::string& s) {
    return s == "PROGMEM" || s == "U8X8_PROGMEM" || s.rfind("LV_ATTRIBUTE_", 0) == 0;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Tokens one at a time, so that the text is never held a second time as tokens (a token takes
// far more memory than the character it may be made of).
class TLexer {
public:
    explicit TLexer(std::string_view s) : S(s) {}

    // The next token; Kind::End at the end of the text.
    TToken Next() {
        while (P < S.size()) {
            const char c = S[P];
            if (c == '\n') { LineStart = true; ++P; continue; }
            if (std::isspace(static_cast<unsigned char>(c))) { ++P; continue; }
            if (c == '/' && Peek(1) == '/') { SkipLine(); continue; }
            if (c == '/' && Peek(1) == '*') {
                const std::size_t end = S.find("*/", P + 2);
                if (end == std::string_view::npos) throw TDecodeError("The C text ends inside a comment.");
                P = end + 2;
                continue;
            }
            if (c == '#' && LineStart) { SkipLine(); continue; }
            LineStart = false;
            if (IsNameStart(c)) {
                const std::size_t b = P;
                while (P < S.size() && IsNameChar(S[P])) ++P;
                return {TToken::Kind::Name, std::string(S.substr(b, P - b))};
            }
            if (std::isdigit(static_cast<unsigned char>(c))) return {TToken::Kind::Number, {}, ReadNumber()};
            if (c == '"') {
                ++P;
                std::string text;
                // A font's string can be most of the file: room for it at once, not by doubling.
                const std::size_t end = S.find_first_of("\"\n", P);
                text.reserve((end == std::string_view::npos ? S.size() : end) - P);
                while (true) {
                    if (P >= S.size() || S[P] == '\n') throw TDecodeError("The C text has a string that is not closed.");
                    if (S[P] == '"') { ++P; break; }
                    text += ReadChar();
                }
                return {TToken::Kind::String, std::move(text)};
            }
            if (c == '\'') {
                ++P;
                if (P >= S.size()) throw TDecodeError("The C text ends inside a character literal.");
                const char ch = ReadChar();
                if (P >= S.size() || S[P] != '\'') throw TDecodeError("The C text has a character literal that is not closed.");
                ++P;
                return {TToken::Kind::Number, {}, static_cast<unsigned char>(ch)};
            }
            ++P;
            return {TToken::Kind::Punct, std::string(1, c)};
        }
        return {};
    }

private:
    char Peek(std::size_t k) const { return P + k < S.size() ? S[P + k] : '\0'; }
    void SkipLine() {
        while (P < S.size() && S[P] != '\n') {
            if (S[P] == '\\' && Peek(1) == '\n') ++P;
            ++P;
        }
    }
    long long ReadNumber() {
        int base = 10;
        if (S[P] == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) { base = 16; P += 2; }
        else if (S[P] == '0') base = 8;
        long long v = 0;
        while (P < S.size() && DigitValue(S[P]) < base) {
            if (v < kHuge) v = v * base + DigitValue(S[P]);
            ++P;
        }
        while (P < S.size() && IsNameChar(S[P])) ++P; // suffixes; odd digits end in an error later
        return v;
    }
    // One character of a string or character literal, escapes resolved.
    char ReadChar() {
        char c = S[P++];
        if (c != '\\') return c;
        if (P >= S.size()) throw TDecodeError("The C text ends inside an escape sequence.");
        c = S[P++];
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'v': return '\v';
        case 'x': {
            int v = 0, n = 0;
            while (P < S.size() && DigitValue(S[P]) < 16) { v = (v * 16 + DigitValue(S[P++])) & 0xFFFF; ++n; }
            if (n == 0 || v > 255) throw TDecodeError("The C text has a bad \\x escape.");
            return char(v);
        }
        default:
            if (c >= '0' && c <= '7') {
                int v = c - '0';
                for (int k = 0; k < 2 && P < S.size() && S[P] >= '0' && S[P] <= '7'; ++k) v = v * 8 + (S[P++] - '0');
                if (v > 255) throw TDecodeError("The C text has an octal escape above 255.");
                return char(v);
            }
            return c; // \" \\ \' \?
        }
    }

    std::string_view S;
    std::size_t P = 0;
    bool LineStart = true;
};

// A place in the token stream: the tokens just ahead of it, read as they are looked at, and the
// one just passed. A copy is a place to come back to.
class TCursor {
public:
    explicit TCursor(std::string_view text) : FLexer(text), FBudget(kBudgetPerByte * text.size() + kBudgetBase) {}

    // Values other than packed numbers cost far more than their text: what they may take in
    // all, so that a flood of short names or braces cannot cost many times the file. Real font
    // files, whose tables of structs cost the most, stay well below it. Kept with the place in
    // the text, so that going back over a declaration that could not be read gives its cost back.
    void Spend(std::size_t bytes) {
        FSpent += bytes;
        if (FSpent > FBudget) throw TDecodeError("The C text holds more values than a font file has.");
    }

    const TToken& Peek(std::size_t k) {
        while (FHave <= k) FAhead[FHave++] = FLexer.Next();
        return FAhead[k];
    }
    bool Is(std::size_t k, const char* punct) {
        const TToken& t = Peek(k);
        return t.Type == TToken::Kind::Punct && t.Text == punct;
    }
    bool AtEnd() { return Peek(0).Type == TToken::Kind::End; }
    // The text of the next token, taken out of it rather than copied.
    std::string TakeText() {
        Peek(0);
        return std::move(FAhead[0].Text);
    }
    void Advance() {
        Peek(0);
        FPrevious = std::move(FAhead[0]);
        for (std::size_t k = 1; k < FHave; ++k) FAhead[k - 1] = std::move(FAhead[k]);
        --FHave;
    }
    const TToken& Previous() const { return FPrevious; }

private:
    TLexer FLexer;
    std::array<TToken, 4> FAhead; // the parser looks at most three tokens ahead
    std::size_t FHave = 0;
    TToken FPrevious;
    static constexpr std::size_t kBudgetPerByte = 8, kBudgetBase = 16u << 20;
    std::size_t FBudget = 0, FSpent = 0;
};

// Skips a bracketed group starting at the cursor, which then stands after its closing bracket.
void SkipGroup(TCursor& c, const char* open, const char* close) {
    int depth = 0;
    for (; !c.AtEnd(); c.Advance()) {
        if (c.Is(0, open)) ++depth;
        else if (c.Is(0, close) && --depth == 0) {
            c.Advance();
            return;
        }
    }
    throw TDecodeError("The C text has an unclosed bracket.");
}

TCValue Value(TCursor& c, int depth = 0) {
    if (depth > 32) throw TDecodeError("The C text nests its initializers too deeply.");
    if (c.AtEnd()) throw TDecodeError("The C text ends inside an initializer.");
    const TToken& t = c.Peek(0); // a string can be most of the file: looked at, not copied
    TCValue v;
    if (c.Is(0, "{")) {
        v.Type = TCValue::Kind::List;
        c.Advance();
        while (!c.Is(0, "}")) {
            if (c.Is(0, ".") && c.Peek(1).Type == TToken::Kind::Name && c.Is(2, "=")) {
                c.Spend(v.AddField(v.Count(), c.Peek(1).Text));
                c.Advance();
                c.Advance();
                c.Advance();
            }
            c.Spend(v.Append(Value(c, depth + 1)));
            if (c.Is(0, ",")) c.Advance();
            else if (!c.Is(0, "}")) throw TDecodeError("The C text has an initializer list that is not closed.");
        }
        c.Advance();
    } else if (c.Is(0, "(")) {
        SkipGroup(c, "(", ")"); // a cast: the value that follows counts
        v = Value(c, depth + 1);
    } else if (c.Is(0, "-") || c.Is(0, "+")) {
        const bool minus = c.Is(0, "-");
        c.Advance();
        v = Value(c, depth + 1);
        if (v.Type != TCValue::Kind::Number) throw TDecodeError("The C text has a sign before something not a number.");
        if (minus) v.Number = -v.Number;
    } else if (c.Is(0, "&")) {
        c.Advance();
        v = Value(c, depth + 1);
    } else if (t.Type == TToken::Kind::String) {
        v.Type = TCValue::Kind::String;
        for (; c.Peek(0).Type == TToken::Kind::String; c.Advance()) {
            if (v.EditText().empty()) v.EditText() = c.TakeText();
            else v.EditText() += c.Peek(0).Text;
        }
    } else if (t.Type == TToken::Kind::Number) {
        v.Number = t.Number;
        c.Advance();
    } else if (t.Type == TToken::Kind::Name) {
        v.Type = TCValue::Kind::Name;
        v.EditText() = t.Text;
        c.Advance();
    } else {
        throw TDecodeError("The C text has '" + t.Text + "' where a value should be.");
    }
    return v;
}

} // namespace

// Numbers in fixed chunks, so that a long list never stands twice in memory while it grows and a
// short one costs a few bytes.
template <class T>
struct TChunks {
    static constexpr std::size_t kChunk = 4096;
    std::vector<std::vector<T>> Parts;
    std::size_t Size = 0;

    void Push(long long v) {
        if (Parts.empty() || Parts.back().size() == kChunk) {
            Parts.emplace_back();
            if (Parts.size() > 1) Parts.back().reserve(kChunk);
        }
        Parts.back().push_back(T(v));
        ++Size;
    }
    long long At(std::size_t k) const { return Parts[k / kChunk][k % kChunk]; }
};

using TPacked = std::variant<TChunks<std::uint8_t>, TChunks<std::int16_t>, TChunks<std::int32_t>, TChunks<long long>>;

struct TCValue::TMore {
    std::string Text;
    // A list holds its numbers packed in the narrowest of 8 bits unsigned, 16, 32 and 64 bits
    // that holds them all, until a value of another kind or a designator comes: a bitmap of a
    // million numbers then costs less than its text does. Items holds the values of a list that
    // is not packed, and those of a packed one once they were asked for.
    bool Packed = true;
    std::unique_ptr<TPacked> Numbers;
    mutable std::vector<TCValue> Items;
    mutable bool Made = false;
    std::vector<std::pair<std::size_t, std::string>> Fields; // (item index, designator)

    std::size_t PackedCount() const {
        return Numbers ? std::visit([](const auto& d) { return d.Size; }, *Numbers) : 0;
    }
    long long PackedAt(std::size_t k) const {
        return std::visit([k](const auto& d) { return d.At(k); }, *Numbers);
    }
    template <std::size_t Tier>
    void Widen() {
        std::variant_alternative_t<Tier, TPacked> wider;
        std::visit([&](const auto& d) {
            for (std::size_t k = 0; k < d.Size; ++k) wider.Push(d.At(k));
        }, *Numbers);
        *Numbers = std::move(wider);
    }
    void Push(long long n) {
        if (!Numbers) Numbers = std::make_unique<TPacked>();
        const std::size_t tier = n >= 0 && n <= UINT8_MAX     ? 0
                                 : n >= INT16_MIN && n <= INT16_MAX ? 1
                                 : n >= INT32_MIN && n <= INT32_MAX ? 2
                                                                    : 3;
        if (tier > Numbers->index()) {
            if (tier == 1) Widen<1>();
            else if (tier == 2) Widen<2>();
            else Widen<3>();
        }
        std::visit([n](auto& d) { d.Push(n); }, *Numbers);
    }
    void MakeItems() const {
        Items.clear();
        Items.reserve(PackedCount());
        for (std::size_t k = 0; k < PackedCount(); ++k) {
            Items.emplace_back();
            Items.back().Number = PackedAt(k);
        }
        Made = true;
    }
    // About the heap this takes, packed numbers aside (16 bytes for each block's bookkeeping).
    std::size_t Footprint() const {
        std::size_t bytes = sizeof(TMore) + 16 + (Text.capacity() > 15 ? Text.capacity() + 16 : 0);
        if (Numbers)
            bytes += sizeof(TPacked) + 16 + std::visit([](const auto& d) {
                return d.Parts.capacity() * sizeof(d.Parts[0]) + 16 + (d.Parts.size() == 1 ? 16 : 0);
            }, *Numbers);
        return bytes;
    }
    // The bytes the values took (an estimate, with room for their vector to grow).
    std::size_t Unpack() {
        if (!Packed) return 0;
        if (!Made) MakeItems();
        Numbers.reset();
        Packed = false;
        return Items.size() * 2 * sizeof(TCValue);
    }
};

TCValue::TCValue() = default;
TCValue::~TCValue() = default;
TCValue::TCValue(TCValue&&) noexcept = default;
TCValue& TCValue::operator=(TCValue&&) noexcept = default;

TCValue::TMore& TCValue::More() {
    if (!FMore) FMore = std::make_unique<TMore>();
    return *FMore;
}

const std::string& TCValue::Text() const {
    static const std::string kNone;
    return FMore ? FMore->Text : kNone;
}

std::size_t TCValue::Count() const {
    if (!FMore) return 0;
    return FMore->Packed ? FMore->PackedCount() : FMore->Items.size();
}

std::optional<long long> TCValue::NumberAt(std::size_t k) const {
    if (k >= Count()) return std::nullopt;
    if (FMore->Packed) return FMore->PackedAt(k);
    const TCValue& v = FMore->Items[k];
    if (v.Type != Kind::Number) return std::nullopt;
    return v.Number;
}

const std::vector<TCValue>& TCValue::Items() const {
    static const std::vector<TCValue> kNone;
    if (!FMore) return kNone;
    if (FMore->Packed && !FMore->Made) FMore->MakeItems();
    return FMore->Items;
}

std::string& TCValue::EditText() { return More().Text; }

std::size_t TCValue::Append(TCValue item) {
    TMore& m = More();
    if (m.Packed && item.Type == Kind::Number) {
        if (m.Made) std::vector<TCValue>().swap(m.Items);
        m.Made = false;
        m.Push(item.Number);
        return 0;
    }
    std::size_t cost = m.Unpack() + 2 * sizeof(TCValue);
    if (item.FMore) cost += item.FMore->Footprint();
    m.Items.push_back(std::move(item));
    return cost;
}

std::size_t TCValue::AddField(std::size_t index, std::string name) {
    const std::size_t cost = More().Unpack() + 2 * sizeof(FMore->Fields[0]) + (name.capacity() > 15 ? name.capacity() : 0);
    FMore->Fields.push_back({index, std::move(name)}); // a designated item is looked up as a value
    return cost;
}

const TCValue* TCValue::Field(const std::string& name) const {
    if (!FMore) return nullptr;
    for (const auto& [index, field] : FMore->Fields)
        if (field == name && index < FMore->Items.size()) return &FMore->Items[index];
    return nullptr;
}

TCSource::TCSource(std::string_view text) {
    TCursor c(text);
    while (!c.AtEnd()) {
        if (c.Peek(0).Type != TToken::Kind::Name) {
            c.Advance();
            continue;
        }
        const std::string name = c.Peek(0).Text;
        const TToken before = c.Previous();
        c.Advance();
        const TCursor resume = c; // where to go on when this is no declaration we can read
        try {
            const bool array = c.Is(0, "[");
            if (array) SkipGroup(c, "[", "]");
            // Attributes between the declarator and '=': upper-case macros (PROGMEM, SECTION("...")).
            // After a plain name an upper-case word may as well be the declarator itself
            // ("GFXfont MYFONT PROGMEM"), so there only the known words and macros with arguments count.
            while (!c.AtEnd() && !c.Is(0, "=")) {
                const TToken& t = c.Peek(0);
                const bool word = t.Type == TToken::Kind::Name && IsMacroName(t.Text);
                if (word && (array || IsAttributeWord(t.Text) || c.Is(1, "("))) c.Advance();
                else if (c.Is(0, "(")) SkipGroup(c, "(", ")");
                else break;
            }
            const bool afterDot = before.Type == TToken::Kind::Punct && before.Text == ".";
            if (!c.Is(0, "=") || afterDot) {
                c = resume;
                continue;
            }
            c.Advance();
            TCValue v = Value(c);
            if (v.Type == TCValue::Kind::String) FStrings.push_back(name);
            if (before.Type == TToken::Kind::Name) FTyped.push_back({before.Text, name});
            FValues[name] = std::move(v);
        } catch (const TDecodeError&) {
            c = resume; // not a declaration we can read; look further
        }
    }
}

const TCValue* TCSource::Find(const std::string& name) const {
    auto it = FValues.find(name);
    return it == FValues.end() ? nullptr : &it->second;
}

std::vector<std::string> TCSource::NamesOfType(const std::string& type) const {
    std::vector<std::string> names;
    for (const auto& [t, n] : FTyped)
        if (t == type) names.push_back(n);
    return names;
}

std::vector<std::string> TCSource::StringNames() const { return FStrings; }

long long CheckedNumber(long long v, long long lo, long long hi, const std::string& what) {
    if (v < lo || v > hi)
        throw TDecodeError(what + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                           std::to_string(hi) + ".");
    return v;
}

long long NumberIn(const TCValue* v, long long lo, long long hi, const std::string& what) {
    if (!v || v->Type != TCValue::Kind::Number) throw TDecodeError(what + " is missing or not a number.");
    return CheckedNumber(v->Number, lo, hi, what);
}

long long NumberIn(const TCValue& list, std::size_t k, long long lo, long long hi, const std::string& what) {
    const std::optional<long long> n = list.NumberAt(k);
    if (!n) throw TDecodeError(what + " is missing or not a number.");
    return CheckedNumber(*n, lo, hi, what);
}

std::string NameOf(const TCValue* v) {
    if (!v || v->Type != TCValue::Kind::Name || v->Text() == "NULL") return {};
    return v->Text();
}

} // namespace dw
