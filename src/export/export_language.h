#pragma once
// The source languages of the exports, with everything that depends on the language in one table:
// what the generators write (comment mark, hex prefix, declaration and closing, module and unit
// words), what the
// dialogs show (tab caption, module box caption) and what the command line and the save chooser
// use (CLI word, file filter, extension).

#include "model/failure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

// KelvoraBasic = 1, KelvoraPascal = 2, KelvoraC = 3; 0 means not set.
enum TExportLanguage : std::uint8_t { lngNone = 0, lngBasic = 1, lngPascal = 2, lngC = 3 };

struct TLanguageStrings {
    const char* Comment;
    const char* HexPrefix;
    // The declaration is DeclHead + identifier + DeclMid [+ count + DeclTail]; C has no count.
    const char* DeclHead;
    const char* DeclMid;
    const char* DeclTail;
    const char* Closing;
    // The module (Basic) or unit (Pascal) frame: ModuleWord + name + ModuleNameEnd on the first
    // line, ImplementationWord before the end; C has none (empty ModuleWord).
    const char* ModuleWord;
    const char* ModuleNameEnd;
    const char* ImplementationWord;
    const char* ModuleCheckCaption; // the dialogs' module box
    const char* ModuleNameLabel;
    const char* TabCaption;
    const char* CliWord;
    const char* FileFilter; // one entry of a save chooser's filter
    const char* Extension;
    TExportLanguage Language;
};

// Throws "Language Not Set before call to TKelvoraFilter.Execute()" for anything but 1..3.
const TLanguageStrings& LanguageStrings(std::uint8_t language);
std::string LanguageNotSetMessage();
// The comment mark alone, for the texts the dialogs put around a filter's text.
std::string CommentMark(std::uint8_t language);
// Whether identifier is a word the language reserves, so that a declaration of that name would
// not compile: C99 and C++ keywords (exact case), Pascal's reserved words and those of the
// Basic dialects (any case, as those languages read them).
bool IsReservedWord(std::uint8_t language, std::string_view identifier);
// "The name 'int' is a C keyword; choose another." (Pascal, Basic), or nothing.
std::optional<TFailure> ReservedWordError(std::uint8_t language, const std::string& identifier);
// Throws ReservedWordError's as TExportRefused.
void CheckNotReserved(std::uint8_t language, const std::string& identifier);

// "basic", "pascal", "c"; nothing for another word.
std::optional<TExportLanguage> LanguageByCliWord(std::string_view word);

} // namespace dw
