#include "export/export_language.h"

#include <stdexcept>

namespace dw {

namespace {

const TLanguageStrings kLanguages[] = {
    {"'", "$", "const ", " as byte[", "] = (", ")", "module ", "", "implements ", "Add MODULE declaration (+Impl. section)", "Module Name", "KelvoraBasic ", "basic",
     "KelvoraBasic font files (*.kbas)", ".kbas"},
    {"//", "$", "const ", " : array[", "] of byte = (", ");", "Unit ", ";", "implementation ", "Add UNIT declaration (+Impl. section)", "Unit Name", "KelvoraPascal ", "pascal",
     "KelvoraPascal font files (*.kpas)", ".kpas"},
    {"//", "0x", "const unsigned short ", "[] = {", nullptr, "};", "", "", "", "", "", "KelvoraC ", "c",
     "KelvoraC font files (*.c)", ".c"},
};

} // namespace

std::string LanguageNotSetMessage() { return "Language Not Set before call to TKelvoraFilter.Execute()"; }

const TLanguageStrings& LanguageStrings(std::uint8_t language) {
    if (language < lngBasic || language > lngC) throw std::runtime_error(LanguageNotSetMessage());
    return kLanguages[language - 1];
}

// Language 0 gets the C mark, as the dialogs ask for it before a language is chosen.
std::string CommentMark(std::uint8_t language) { return language == lngBasic ? "'" : "//"; }

std::optional<TExportLanguage> LanguageByCliWord(std::string_view word) {
    for (std::uint8_t l = lngBasic; l <= lngC; ++l)
        if (word == kLanguages[l - 1].CliWord) return TExportLanguage(l);
    return std::nullopt;
}

} // namespace dw
