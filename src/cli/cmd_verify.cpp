// dotwright-cli verify FILE --target WORD: decodes a font file of an export target that reads its
// files back (gfx, bdf ...; ours or another tool's), prints what it holds, compares it with a
// project and draws a text with it.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "export/char_selection.h"
#include "export/decode_check.h"
#include "export/decoded_render.h"
#include "export/font_file_decode.h"
#include "model/format.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <cstdio>

namespace dwcli {

namespace {

void Print(const std::string& key, const std::string& value) {
    std::printf("%s: %s\n", ShownText(key).c_str(), ShownText(value).c_str());
}

} // namespace

std::string VerifySynopsis() {
    std::string ids;
    for (const std::string& id : dw::DecodableFormats()) ids += (ids.empty() ? "" : "|") + id;
    return "dotwright-cli verify FILE --target " + ids + " [--against IN.lcd] [--render TEXT]";
}

int RunVerify(const TArgs& args) {
    const std::vector<std::string> formats = dw::DecodableFormats();
    const std::string formatList = dw::JoinedWords(formats);
    TArgParser parser;
    parser.AddOptions({
        {"target", formatList + ": the file's format.", "TARGET"},
        {"against", "Compare every glyph with this project.", "IN.lcd"},
        {"render", "Draw this UTF-8 text with the decoded font.", "TEXT"},
    });
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    const TArgs& positional = parser.Positionals();
    if (positional.size() != 1) return UsageError("verify needs exactly one FILE");
    if (!parser.IsSet("target")) return UsageError("verify needs --target " + formatList);
    const std::string word = parser.Value("target");
    if (std::find(formats.begin(), formats.end(), word) == formats.end())
        return UsageError("verify cannot read --target " + word + " (use " + formatList + ")");

    const std::string& path = positional.at(0);
    // What verify prints would land in a file it reads.
    for (const std::string& input : {path, parser.Value("against")})
        if (!input.empty())
            if (auto refusal = OutputIsInput(input, "-")) return Fail(*refusal);
    // Every failure to read or decode the file is a clean refusal that names it.
    const dw::TDecodedFont font = dw::ReadFontFile(word, path);
    Print("format", font.Format);
    Print("name", font.Name);
    Print("line height", std::to_string(font.LineHeight));
    Print("ascent", std::to_string(font.Ascent));
    Print("descent", std::to_string(font.Descent));
    Print("glyphs", std::to_string(font.Glyphs.size()));
    if (!font.Glyphs.empty())
        Print("codes", std::to_string(font.Glyphs.front().Code) + " - " + std::to_string(font.Glyphs.back().Code));
    for (const auto& [key, value] : font.Facts) Print(key, value);

    int status = kOk;
    if (parser.IsSet("against")) {
        auto loaded = LoadProject(parser.Value("against"));
        if (!loaded) return Fail(loaded.Failure());
        std::unique_ptr<dw::TGLCDFont> project = std::move(*loaded);
        // The project as the file's depth shows it: its levels moved as a depth change moves them
        // (a format that states no depth holds one bit per pixel).
        const int depth = dw::DecodedDepth(font);
        if (depth != project->Depth) project = dw::FontAtDepth(*project, depth);
        const std::vector<int> codes = dw::ComparedCodes(word, font);
        const auto difference = dw::FirstDifference(*project, codes, font, dw::FileCheckRules(word, font));
        if (difference) {
            std::printf("differs from %s: %s\n", ShownText(parser.Value("against")).c_str(), ShownText(*difference).c_str());
            status = kFailed;
        } else {
            std::printf("matches %s: %zu characters\n", ShownText(parser.Value("against")).c_str(), codes.size());
        }
    }
    if (parser.IsSet("render")) {
        std::string text = parser.Value("render");
        std::vector<int> missing;
        const auto codes = dw::DecodeUtf8(text);
        if (!codes) return Fail(codes.Failure());
        const std::string art = dw::RenderDecoded(font, *codes, &missing);
        std::fwrite(art.data(), 1, art.size(), stdout);
        if (!missing.empty())
            Warn(dw::OutsideWarning(missing));
    }
    const int flushed = FinishStdout();
    return flushed != kOk ? flushed : status;
}

} // namespace dwcli
