// dotwright-cli verify FILE --target gfx|u8g2|lvgl|bdf: decodes a font file (ours or another
// tool's), prints what it holds, compares it with a project and draws a text with it.

#include "cli/cli_project.h"
#include "cli/commands.h"
#include "export/char_selection.h"
#include "export/decode_check.h"
#include "export/decoded_render.h"
#include "export/font_file_decode.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>

namespace dwcli {

namespace {

void Print(const std::string& key, const std::string& value) {
    std::printf("%s: %s\n", ShownText(key).c_str(), ShownText(value).c_str());
}

} // namespace

int RunVerify(const TArgs& args) {
    TArgParser parser;
    parser.AddOptions({
        {"target", "gfx, u8g2, lvgl or bdf: the file's format.", "TARGET"},
        {"against", "Compare every glyph with this project.", "IN.lcd"},
        {"render", "Draw this UTF-8 text with the decoded font.", "TEXT"},
    });
    if (!parser.Parse(args)) return UsageError(parser.ErrorText());
    const TArgs& positional = parser.Positionals();
    if (positional.size() != 1) return UsageError("verify needs exactly one FILE");
    if (!parser.IsSet("target")) return UsageError("verify needs --target gfx, u8g2, lvgl or bdf");
    const std::string word = parser.Value("target");
    const auto& formats = dw::DecodableFormats();
    if (std::find(formats.begin(), formats.end(), word) == formats.end())
        return UsageError("verify cannot read --target " + word + " (use gfx, u8g2, lvgl or bdf)");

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
        auto project = LoadProject(parser.Value("against"));
        // The project as the file's depth shows it: its levels moved as a depth change moves them
        // (a format that states no depth holds one bit per pixel).
        int depth = 1;
        for (const auto& [key, value] : font.Facts)
            if (key == "bpp") depth = std::atoi(value.c_str());
        if (dw::IsValidDepth(depth) && depth != project->Depth) project = dw::FontAtDepth(*project, depth);
        // GFX's fillers (no ink, no advance) stand for codes that were not exported.
        std::vector<int> codes;
        for (const dw::TDecodedGlyph& g : font.Glyphs)
            if (!(word == "gfx" && g.Advance == 0 && g.W == 0)) codes.push_back(g.Code);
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
        const std::string art = dw::RenderDecoded(font, dw::DecodeUtf8(text), &missing);
        std::fwrite(art.data(), 1, art.size(), stdout);
        if (!missing.empty())
            Warn(dw::OutsideWarning(missing));
    }
    const int flushed = FinishStdout();
    return flushed != kOk ? flushed : status;
}

} // namespace dwcli
