/*
 * Runs an export against a target object: ExportedFont picks the font or a one-bit view of it,
 * CheckedRequest settles the range and asks the target's own Validate, and only then does the
 * target write. ExportFont collects the text and the decoded result, ExportFontTo streams to the
 * caller's sink. Failed checks and a TExportRefused from the writer come back as a TFailure value;
 * other exceptions, such as TExportStopped, pass through.
 */
#include "export/export_target.h"

#include "export/c_source_reader.h"
#include "export/export_checks.h"
#include "model/format.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

TDecodedFont TExportTarget::Decode(const std::string&, const std::string& name) const {
    throw TDecodeError(name + ": no decoder reads " + Id() + " files");
}

// The request's own choice wins; otherwise it is the target's first listed language, or lngNone
// when it lists none.
TExportLanguage RequestLanguage(const TExportTarget& target, const TExportRequest& request) {
    if (request.Language != lngNone) return request.Language;
    const auto languages = target.Languages();
    return languages.empty() ? lngNone : languages.front();
}

namespace {

std::optional<TFailure> CodeOutsideRange(const char* which, int code, const TGLCDFont& font) {
    if (code >= font.RangeFrom && code <= font.RangeTo) return std::nullopt;
    return TFailure{{}, Format("%s code %d lies outside the font's range %d - %d", which, code, font.RangeFrom, font.RangeTo)};
}

// The checks every export passes before it is built; the range it takes.
TResult<std::pair<int, int>> CheckedRequest(const TGLCDFont& font, const TExportTarget& target,
                                            const TExportRequest& request) {
    const int from = request.RangeFrom.value_or(font.RangeFrom);
    const int to = request.RangeTo.value_or(font.RangeTo);
    if (auto refused = CodeOutsideRange("First", from, font)) return *refused;
    if (auto refused = CodeOutsideRange("Last", to, font)) return *refused;
    // Runs last, so the target sees only codes that lie inside the font's range.
    if (auto refused = target.Validate(font, request, from, to)) return *refused;
    return std::pair{from, to};
}

} // namespace

std::optional<TFailure> Refusals(const std::vector<std::string>& messages) {
    if (messages.empty()) return std::nullopt;
    std::string joined;
    for (const auto& m : messages) joined += (joined.empty() ? "" : "\n") + m;
    return TFailure{{}, joined};
}

// The returned reference points either at font or into view, so the caller must keep both alive
// while it is used. The note is written only when a one-bit view was made, and stays as it was
// otherwise.
const TGLCDFont& ExportedFont(const TGLCDFont& font, const TExportTarget& target, const TExportRequest& request,
                              std::unique_ptr<TGLCDFont>& view, std::string* note) {
    if (font.Depth == 1 || target.WritesGrey(request)) return font;
    view = OneBitView(font);
    if (note) *note = OneBitNote(font.Depth);
    return *view;
}

TResult<TExportResult> ExportFont(const TGLCDFont& givenFont, const TExportTarget& target, const TExportRequest& request) {
    std::unique_ptr<TGLCDFont> view;
    std::string note;
    const TGLCDFont& font = ExportedFont(givenFont, target, request, view, &note);
    const auto range = CheckedRequest(font, target, request);
    if (!range) return range.Failure();
    const auto [from, to] = *range;
    TExportResult result;
    TStringSink sink(result.Text);
    try {
        result.Warnings = target.WriteDecoded(font, request, from, to, sink, result.Decoded);
    } catch (const TExportRefused& e) {
        return TFailure{{}, e.what()};
    }
    // The note goes in front of the target's warnings, and is empty when the font was exported as
    // it is.
    if (!note.empty()) result.Warnings.insert(result.Warnings.begin(), note);
    return result;
}

TResult<std::vector<std::string>> ExportFontTo(const TGLCDFont& givenFont, const TExportTarget& target,
                                               const TExportRequest& request, TTextSink& sink) {
    std::unique_ptr<TGLCDFont> view;
    std::string note;
    const TGLCDFont& font = ExportedFont(givenFont, target, request, view, &note);
    const auto range = CheckedRequest(font, target, request);
    if (!range) return range.Failure();
    const auto [from, to] = *range;
    std::vector<std::string> warnings;
    try {
        warnings = target.Write(font, request, from, to, sink);
    } catch (const TExportRefused& e) {
        // Text already sent to the sink stays there; the checks above refuse before the first
        // byte, but the writer may refuse midway.
        return TFailure{{}, e.what()};
    }
    if (!note.empty()) warnings.insert(warnings.begin(), note);
    return warnings;
}

} // namespace dw
