/*
 * Turns the two character options of an export request into the list of codes to write.
 * RequestedCodes gets the sample text from RequestedChars, which takes it from the option itself
 * or from a file, and passes it to SelectChars; with no text it starts from the font's whole
 * range. Either list is then trimmed to the asked range. CheckCharsOptions belongs before this,
 * because RequestedChars does not notice that both options are given.
 */
#include "export/chars_option.h"

#include "export/char_selection.h"
#include "export/export_checks.h"
#include "model/atomic_file.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

const TTargetOption& CharsOption() {
    // The key "chars" must stay the same as the one RequestedChars and CheckCharsOptions look up.
    static const TTargetOption o{"chars", "Characters", "Export only the characters of this UTF-8 text.", "TEXT", true};
    return o;
}

const TTargetOption& CharsFileOption() {
    static const TTargetOption o{"chars-file", "Characters from file", "Export only the characters of this UTF-8 file.",
                                 "F", false, true};
    return o;
}

TResult<std::optional<std::string>> RequestedChars(const TExportRequest& request) {
    // The text wins over the file here, so without CheckCharsOptions a file given as well would be
    // ignored without a word.
    if (request.Has("chars")) return std::optional<std::string>(request.Options.at("chars"));
    if (!request.Has("chars-file")) return std::optional<std::string>();
    const std::string& path = request.Options.at("chars-file");
    std::string text;
    if (auto failure = ReadFileBytes(path, text)) return TFailure{"Cannot read the characters file " + path, failure->Reason};
    return std::optional<std::string>(std::move(text));
}

std::vector<int> RequestedCodes(const TGLCDFont& font, const TExportRequest& request, int from, int to,
                                std::vector<std::string>& warnings) {
    std::vector<int> codes;
    const auto chars = RequestedChars(request);
    if (!chars) ThrowRefusal(chars.Failure());
    // Only a missing text means the whole range; a text that is present but empty still goes
    // through SelectChars.
    if (const std::optional<std::string>& text = *chars) {
        const auto selected = SelectChars(font, *text);
        if (!selected) ThrowRefusal(selected.Failure());
        const TCharSelection& s = *selected;
        if (!s.Outside.empty()) warnings.push_back(OutsideWarning(s.Outside));
        codes = s.Codes;
    } else {
        codes = RangeCodes(font);
    }
    // The trim comes after the warning, so characters the font has but from..to excludes drop out
    // silently. With 48 to 57, a text "A1" leaves only code 49.
    std::erase_if(codes, [&](int c) { return c < from || c > to; });
    return codes;
}

std::vector<std::string> CheckCharsOptions(const TExportRequest& request) {
    if (request.Has("chars") && request.Has("chars-file")) return {"Give the characters as a text or as a file, not both"};
    return {};
}

} // namespace dw
