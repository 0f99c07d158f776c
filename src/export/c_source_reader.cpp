#include "export/c_source_reader.h"

#include <cctype>

namespace dw {

namespace {

struct TToken {
    enum class Kind { Name, Number, String, Punct } Type;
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

class TLexer {
public:
    explicit TLexer(std::string_view s) : S(s) {}

    std::vector<TToken> Run() {
        std::vector<TToken> out;
        bool lineStart = true;
        while (P < S.size()) {
            const char c = S[P];
            if (c == '\n') { lineStart = true; ++P; continue; }
            if (std::isspace(static_cast<unsigned char>(c))) { ++P; continue; }
            if (c == '/' && Peek(1) == '/') { SkipLine(); continue; }
            if (c == '/' && Peek(1) == '*') {
                const std::size_t end = S.find("*/", P + 2);
                if (end == std::string_view::npos) throw TDecodeError("The C text ends inside a comment.");
                P = end + 2;
                continue;
            }
            if (c == '#' && lineStart) { SkipLine(); continue; }
            lineStart = false;
            if (IsNameStart(c)) {
                const std::size_t b = P;
                while (P < S.size() && IsNameChar(S[P])) ++P;
                out.push_back({TToken::Kind::Name, std::string(S.substr(b, P - b))});
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                out.push_back({TToken::Kind::Number, {}, ReadNumber()});
            } else if (c == '"') {
                ++P;
                std::string text;
                while (true) {
                    if (P >= S.size() || S[P] == '\n') throw TDecodeError("The C text has a string that is not closed.");
                    if (S[P] == '"') { ++P; break; }
                    text += ReadChar();
                }
                out.push_back({TToken::Kind::String, text});
            } else if (c == '\'') {
                ++P;
                if (P >= S.size()) throw TDecodeError("The C text ends inside a character literal.");
                const char ch = ReadChar();
                if (P >= S.size() || S[P] != '\'') throw TDecodeError("The C text has a character literal that is not closed.");
                ++P;
                out.push_back({TToken::Kind::Number, {}, static_cast<unsigned char>(ch)});
            } else {
                out.push_back({TToken::Kind::Punct, std::string(1, c)});
                ++P;
            }
        }
        return out;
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
};

class TParser {
public:
    explicit TParser(const std::vector<TToken>& t) : T(t) {}

    bool Is(std::size_t i, const char* punct) const {
        return i < T.size() && T[i].Type == TToken::Kind::Punct && T[i].Text == punct;
    }

    // Skips a bracketed group starting at i; answers the index after its closing bracket.
    std::size_t SkipGroup(std::size_t i, const char* open, const char* close) const {
        int depth = 0;
        for (; i < T.size(); ++i) {
            if (Is(i, open)) ++depth;
            else if (Is(i, close) && --depth == 0) return i + 1;
        }
        throw TDecodeError("The C text has an unclosed bracket.");
    }

    TCValue Value(std::size_t& i, int depth = 0) {
        if (depth > 32) throw TDecodeError("The C text nests its initializers too deeply.");
        if (i >= T.size()) throw TDecodeError("The C text ends inside an initializer.");
        const TToken& t = T[i];
        TCValue v;
        if (Is(i, "{")) {
            v.Type = TCValue::Kind::List;
            ++i;
            while (!Is(i, "}")) {
                std::string field;
                if (Is(i, ".") && i + 2 < T.size() && T[i + 1].Type == TToken::Kind::Name && Is(i + 2, "=")) {
                    field = T[i + 1].Text;
                    i += 3;
                }
                v.Items.push_back(Value(i, depth + 1));
                v.Fields.push_back(field);
                if (Is(i, ",")) ++i;
                else if (!Is(i, "}")) throw TDecodeError("The C text has an initializer list that is not closed.");
            }
            ++i;
        } else if (Is(i, "(")) {
            i = SkipGroup(i, "(", ")"); // a cast: the value that follows counts
            v = Value(i, depth + 1);
        } else if (Is(i, "-") || Is(i, "+")) {
            const bool minus = Is(i, "-");
            ++i;
            v = Value(i, depth + 1);
            if (v.Type != TCValue::Kind::Number) throw TDecodeError("The C text has a sign before something not a number.");
            if (minus) v.Number = -v.Number;
        } else if (Is(i, "&")) {
            ++i;
            v = Value(i, depth + 1);
        } else if (t.Type == TToken::Kind::String) {
            v.Type = TCValue::Kind::String;
            while (i < T.size() && T[i].Type == TToken::Kind::String) v.Text += T[i++].Text;
        } else if (t.Type == TToken::Kind::Number) {
            v.Number = t.Number;
            ++i;
        } else if (t.Type == TToken::Kind::Name) {
            v.Type = TCValue::Kind::Name;
            v.Text = t.Text;
            ++i;
        } else {
            throw TDecodeError("The C text has '" + t.Text + "' where a value should be.");
        }
        return v;
    }

    const std::vector<TToken>& T;
};

} // namespace

const TCValue* TCValue::Field(const std::string& name) const {
    for (std::size_t i = 0; i < Items.size() && i < Fields.size(); ++i)
        if (Fields[i] == name) return &Items[i];
    return nullptr;
}

TCSource::TCSource(std::string_view text) {
    const std::vector<TToken> tokens = TLexer(text).Run();
    TParser p(tokens);
    std::size_t i = 0;
    while (i < tokens.size()) {
        if (tokens[i].Type != TToken::Kind::Name) { ++i; continue; }
        const std::string& name = tokens[i].Text;
        std::size_t j = i + 1;
        try {
            const bool array = p.Is(j, "[");
            if (array) j = p.SkipGroup(j, "[", "]");
            // Attributes between the declarator and '=': upper-case macros (PROGMEM, SECTION("...")).
            // After a plain name an upper-case word may as well be the declarator itself
            // ("GFXfont MYFONT PROGMEM"), so there only the known words and macros with arguments count.
            while (j < tokens.size() && !p.Is(j, "=")) {
                const bool word = tokens[j].Type == TToken::Kind::Name && IsMacroName(tokens[j].Text);
                if (word && (array || IsAttributeWord(tokens[j].Text) || p.Is(j + 1, "("))) ++j;
                else if (p.Is(j, "(")) j = p.SkipGroup(j, "(", ")");
                else break;
            }
            if (!p.Is(j, "=") || (i > 0 && p.Is(i - 1, "."))) { ++i; continue; }
            ++j;
            TCValue v = p.Value(j);
            if (v.Type == TCValue::Kind::String) FStrings.push_back(name);
            if (i > 0 && tokens[i - 1].Type == TToken::Kind::Name) FTyped.push_back({tokens[i - 1].Text, name});
            FValues[name] = std::move(v);
            i = j;
        } catch (const TDecodeError&) {
            ++i; // not a declaration we can read; look further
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

std::string NameOf(const TCValue* v) {
    if (!v || v->Type != TCValue::Kind::Name || v->Text == "NULL") return {};
    return v->Text;
}

} // namespace dw
