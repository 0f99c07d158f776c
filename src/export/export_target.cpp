#include "export/export_target.h"

#include "export/c_source_reader.h"
#include "model/format.h"
#include "model/grey_levels.h"

#include <algorithm>
#include <stdexcept>

namespace dw {

TDecodedFont TExportTarget::Decode(const std::string&, const std::string& name) const {
    throw TDecodeError(name + ": no decoder reads " + Id() + " files");
}

TExportLanguage RequestLanguage(const TExportTarget& target, const TExportRequest& request) {
    if (request.Language != lngNone) return request.Language;
    const auto languages = target.Languages();
    return languages.empty() ? lngNone : languages.front();
}

namespace {

int CheckedCode(const char* which, int code, const TGLCDFont& font) {
    if (code < font.RangeFrom || code > font.RangeTo)
        throw std::runtime_error(Format("%s code %d lies outside the font's range %d - %d", which, code,
                                        font.RangeFrom, font.RangeTo));
    return code;
}

// The checks every export passes before it is built; the range it takes.
std::pair<int, int> CheckedRequest(const TGLCDFont& font, const TExportTarget& target, const TExportRequest& request) {
    const int from = CheckedCode("First", request.RangeFrom.value_or(font.RangeFrom), font);
    const int to = CheckedCode("Last", request.RangeTo.value_or(font.RangeTo), font);
    if (const auto refused = target.Validate(font, request, from, to)) throw std::runtime_error(refused->Reason);
    return {from, to};
}

} // namespace

std::optional<TFailure> Refusals(const std::vector<std::string>& messages) {
    if (messages.empty()) return std::nullopt;
    std::string joined;
    for (const auto& m : messages) joined += (joined.empty() ? "" : "\n") + m;
    return TFailure{{}, joined};
}

const TGLCDFont& ExportedFont(const TGLCDFont& font, const TExportTarget& target, const TExportRequest& request,
                              std::unique_ptr<TGLCDFont>& view, std::string* note) {
    if (font.Depth == 1 || target.WritesGrey(request)) return font;
    view = OneBitView(font);
    if (note) *note = OneBitNote(font.Depth);
    return *view;
}

TExportResult ExportFont(const TGLCDFont& givenFont, const TExportTarget& target, const TExportRequest& request) {
    TExportResult result;
    std::unique_ptr<TGLCDFont> view;
    std::string note;
    const TGLCDFont& font = ExportedFont(givenFont, target, request, view, &note);
    const auto [from, to] = CheckedRequest(font, target, request);
    TStringSink sink(result.Text);
    result.Warnings = target.WriteDecoded(font, request, from, to, sink, result.Decoded);
    if (!note.empty()) result.Warnings.insert(result.Warnings.begin(), note);
    return result;
}

std::vector<std::string> ExportFontTo(const TGLCDFont& givenFont, const TExportTarget& target,
                                      const TExportRequest& request, TTextSink& sink) {
    std::unique_ptr<TGLCDFont> view;
    std::string note;
    const TGLCDFont& font = ExportedFont(givenFont, target, request, view, &note);
    const auto [from, to] = CheckedRequest(font, target, request);
    std::vector<std::string> warnings = target.Write(font, request, from, to, sink);
    if (!note.empty()) warnings.insert(warnings.begin(), note);
    return warnings;
}

} // namespace dw
