/*
 * Holds the words and phrases that differ between the three source languages, and decides whether
 * an identifier clashes with a keyword. LanguageStrings and LanguageByCliWord both reach the
 * string table by language number minus one, so the table order and the enum values have to agree.
 * The keyword side runs from CheckNotReserved through ReservedWordError and IsReservedWord down to
 * a linear search of one word table per language. CheckNotReserved throws, while ReservedWordError
 * hands the message back as a value.
 */
#include "export/export_language.h"

#include "export/export_checks.h"

#include <stdexcept>

namespace dw {

namespace {

// Rows stand in the order of the enum values, because language 1 is read from index 0 and language
// 3 from index 2. A new row needs the next enum value and a wider range in LanguageStrings and
// LanguageByCliWord. The C row has a null DeclTail, not an empty one, so it must be tested before
// it is used as a string.
const TLanguageStrings kLanguages[] = {
    {"'", "$", "const ", " as byte[", "] = (", ")", "module ", "", "implements ", "Add MODULE declaration (+Impl. section)", "Module Name", "KelvoraBasic ", "basic",
     "KelvoraBasic font files (*.kbas)", ".kbas", lngBasic},
    {"//", "$", "const ", " : array[", "] of byte = (", ");", "Unit ", ";", "implementation ", "Add UNIT declaration (+Impl. section)", "Unit Name", "KelvoraPascal ", "pascal",
     "KelvoraPascal font files (*.kpas)", ".kpas", lngPascal},
    {"//", "0x", "const unsigned short ", "[] = {", nullptr, "};", "", "", "", "", "", "KelvoraC ", "c",
     "KelvoraC font files (*.c)", ".c", lngC},
};

// C99 and later C, and C++: the C targets' files are included from C++ sketches as well.
constexpr std::string_view kCWords[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum", "extern",
    "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return", "short", "signed",
    "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile", "while", "_Bool",
    "_Complex", "_Imaginary", "_Alignas", "_Alignof", "_Atomic", "_Generic", "_Noreturn", "_Static_assert",
    "_Thread_local", "bool", "true", "false", "alignas", "alignof", "static_assert", "thread_local", "nullptr",
    "constexpr", "typeof", "typeof_unqual", "NULL",
    "and", "and_eq", "asm", "bitand", "bitor", "catch", "char8_t", "char16_t", "char32_t", "class", "compl",
    "concept", "consteval", "constinit", "const_cast", "co_await", "co_return", "co_yield", "decltype", "delete",
    "dynamic_cast", "explicit", "export", "friend", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "operator", "or", "or_eq", "private", "protected", "public", "reinterpret_cast", "requires", "static_cast",
    "template", "this", "throw", "try", "typeid", "typename", "using", "virtual", "wchar_t", "xor", "xor_eq"};

// Pascal's reserved words, with those the Object Pascal compilers add.
constexpr std::string_view kPascalWords[] = {
    "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor", "destructor", "dispinterface",
    "div", "do", "downto", "else", "end", "except", "exports", "file", "finalization", "finally", "for",
    "function", "goto", "if", "implementation", "in", "inherited", "initialization", "inline", "interface", "is",
    "label", "library", "mod", "nil", "not", "object", "of", "operator", "or", "out", "packed", "procedure",
    "program", "property", "raise", "record", "repeat", "resourcestring", "set", "shl", "shr", "string", "then",
    "threadvar", "to", "try", "type", "unit", "until", "uses", "var", "while", "with", "xor"};

// The reserved words the Basic dialects of the targets share or add (statements, operators,
// declarations and the type names they reserve), in lower case.
constexpr std::string_view kBasicWords[] = {
    "and", "as", "asm", "boolean", "byref", "byte", "byval", "call", "case", "cdata", "char", "clock", "const",
    "data", "declare", "device", "dim", "do", "double", "dword", "each", "else", "elseif", "end", "endasm",
    "endif", "exit", "false", "float", "for", "function", "gosub", "goto", "high", "if", "implements", "include",
    "inline", "input", "integer", "interrupt", "let", "longint", "longword", "long", "loop", "low", "mod",
    "module", "next", "not", "or", "output", "print", "private", "program", "public", "rem", "return", "sbyte",
    "select", "shl", "short", "shortint", "shr", "single", "step", "string", "structure", "sub", "symbol",
    "then", "to", "true", "typedef", "until", "wend", "while", "with", "word", "xor"};

// Folds A to Z in a only; b is compared as it stands, so it must already be in lower case. "Begin"
// matches "begin", but a table entry written "Begin" would never match anything.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// N is deduced from the array, so words can be added to a table without a count to update. The
// flag anyCase picks the comparison: for C "Int" is not found, for Pascal "BEGIN" is.
template <std::size_t N>
bool InTable(const std::string_view (&table)[N], std::string_view word, bool anyCase) {
    for (const std::string_view k : table)
        if (anyCase ? EqualsIgnoringCase(word, k) : word == k) return true;
    return false;
}

} // namespace

bool IsReservedWord(std::uint8_t language, std::string_view identifier) {
    switch (language) {
    case lngC: return InTable(kCWords, identifier, false);
    case lngPascal: return InTable(kPascalWords, identifier, true);
    case lngBasic: return InTable(kBasicWords, identifier, true);
    // An unset or unknown language reserves nothing, so the check lets every name through instead
    // of failing.
    default: return false;
    }
}

std::optional<TFailure> ReservedWordError(std::uint8_t language, const std::string& identifier) {
    if (!IsReservedWord(language, identifier)) return std::nullopt;
    // Only the three known languages get past the line above, so the last branch can mean nothing
    // but Basic.
    const char* name = language == lngC ? "C" : language == lngPascal ? "Pascal" : "Basic";
    return TFailure{{}, "The name '" + identifier + "' is a " + name + " keyword; choose another."};
}

void CheckNotReserved(std::uint8_t language, const std::string& identifier) {
    ThrowRefusal(ReservedWordError(language, identifier));
}

std::string LanguageNotSetMessage() { return "Language Not Set before call to TKelvoraFilter.Execute()"; }

const TLanguageStrings& LanguageStrings(std::uint8_t language) {
    // The check comes before the subtraction: 0 would index -1 and 4 would index one past the last
    // row.
    if (language < lngBasic || language > lngC) throw std::runtime_error(LanguageNotSetMessage());
    return kLanguages[language - 1];
}

// Language 0 gets the C mark, as the dialogs ask for it before a language is chosen.
std::string CommentMark(std::uint8_t language) { return language == lngBasic ? "'" : "//"; }

std::optional<TExportLanguage> LanguageByCliWord(std::string_view word) {
    // Walks the enum values from 1 to 3, which must stay contiguous. The comparison is by content
    // and exact case, so "c" gives lngC and "C" gives nothing.
    for (std::uint8_t l = lngBasic; l <= lngC; ++l)
        if (word == kLanguages[l - 1].CliWord) return TExportLanguage(l);
    return std::nullopt;
}

} // namespace dw
