// The README, the man page and the manual write their lists of formats by hand: each must name
// every format of the registries (an export target by its --target word, a kind of font file
// by its first name ending) and verify's formats as the command line lists them.

#include "cli_runner.h"

#include "export/export_registry.h"
#include "export/font_file_decode.h"
#include "platform/import_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace {

std::string Doc(const std::string& name) { return dwtest::ReadAll(std::string(DOTWRIGHT_TEST_DATA) + "/../../" + name); }

bool NamesWord(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("(^|[^A-Za-z0-9_])" + word + "($|[^A-Za-z0-9_])"));
}

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The text from marker on, as far as the paragraph or table row goes.
std::string Passage(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return {};
    const std::size_t end = std::min({text.find("\n\n", at), text.find("</tr>", at), text.find("\n.", at)});
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace

TEST(FormatLists, EveryExportTargetIsNamed) {
    for (const char* doc : {"README.md", "docs/dotwright-cli.1", "docs/manual/cli.html"}) {
        const std::string text = Doc(doc);
        ASSERT_FALSE(text.empty()) << doc;
        for (const dw::TExportTarget* t : dw::ExportTargets()) EXPECT_TRUE(NamesWord(text, t->Id())) << doc << ": " << t->Id();
    }
}

TEST(FormatLists, VerifyFormatsAreThoseItReads) {
    std::string ids;
    for (const std::string& id : dw::DecodableFormats()) ids += (ids.empty() ? "" : "|") + id;
    for (const char* doc : {"README.md", "docs/manual/cli.html"})
        EXPECT_NE(Doc(doc).find("verify FILE --target " + ids + " "), std::string::npos) << doc;
    const std::string man = Passage(Doc("docs/dotwright-cli.1"), "Decodes a ");
    for (const std::string& id : dw::DecodableFormats()) EXPECT_NE(Upper(man).find(Upper(id)), std::string::npos) << id;
}

// Each kind of font file (the project file aside) is named where the docs list what an import
// reads.
TEST(FormatLists, EveryImportSourceIsNamed) {
    const std::vector<std::pair<const char*, const char*>> lists = {
        {"README.md", "A bitmap font file ("},
        {"docs/dotwright-cli.1", "A bitmap font file ("},
        {"docs/manual/cli.html", "A bitmap font\n"},
        {"docs/manual/commands.html", "Import a Font File...</td>"},
    };
    for (const auto& [doc, marker] : lists) {
        const std::string passage = Passage(Doc(doc), marker);
        ASSERT_FALSE(passage.empty()) << doc << ": " << marker;
        for (const dwplatform::TImportSource* s : dwplatform::ImportSources()) {
            if (s->Id() == "lcd") continue;
            const std::string kind = Upper(s->Extensions().at(0).substr(1));
            EXPECT_TRUE(NamesWord(passage, kind)) << doc << ": " << s->Id() << " (" << kind << ") in\n" << passage;
        }
    }
}
