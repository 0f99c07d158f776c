#include "platform/import_source.h"

#include "platform/font_backend.h"
#include "platform/font_file_stream.h"

#include <new>

namespace dwplatform {

// Each source's file defines one of these; a new kind of file adds its line here, before the
// FreeType source, which takes whatever is left.
#define DW_IMPORT_SOURCES(X) X(LcdSource) X(BdfSource) X(PsfSource) X(VlwSource) X(FreeTypeSource)

#define DW_DECLARE_SOURCE(name) const TImportSource& name();
DW_IMPORT_SOURCES(DW_DECLARE_SOURCE)
#undef DW_DECLARE_SOURCE

const std::vector<const TImportSource*>& ImportSources() {
#define DW_LIST_SOURCE(name) &name(),
    static const std::vector<const TImportSource*> kSources = {DW_IMPORT_SOURCES(DW_LIST_SOURCE)};
#undef DW_LIST_SOURCE
    return kSources;
}

namespace {

const TImportSource& SourceFor(const std::string& head) {
    for (const TImportSource* s : ImportSources())
        if (s->Recognizes(head)) return *s;
    return *ImportSources().back();
}

// A reader that runs out of memory says so with the file's name.
template <typename F>
auto NamingTheFile(const std::string& path, F&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw dw::TFontFileError(path + ": out of memory while reading the font");
    }
}

// One rule for every bitmap format: a size asked for must be the file's own.
void CheckPixelSize(const TFontFileRequest& r, const TFontFileImport& result) {
    if (result.Scalable || result.PixelSize <= 0) return;
    const std::optional<int> wanted = r.Pixels ? r.Pixels : r.Points ? std::optional(PointsToPixels(*r.Points, r.Dpi)) : std::nullopt;
    if (wanted && *wanted != result.PixelSize)
        throw dw::TFontFileError(r.Path + ": no bitmap strike of " + std::to_string(*wanted) + " pixels (the font has " +
                                 std::to_string(result.PixelSize) + ")");
}

} // namespace

TFontFileFacts ProbeFontFile(const std::string& path) {
    return NamingTheFile(path, [&] {
        const std::string head = FontFileHead(path);
        return SourceFor(head).Probe(path, head);
    });
}

TFontFileImport ImportFontFile(const TFontFileRequest& request, const dw::TImportProgressEvent& progress,
                               const dw::TImportYield& yield) {
    return NamingTheFile(request.Path, [&] {
        const std::string head = FontFileHead(request.Path);
        TFontFileImport result = SourceFor(head).Import(request, head, progress, yield);
        CheckPixelSize(request, result);
        return result;
    });
}

std::string FontFileFilter() {
    std::string all, each;
    for (const TImportSource* s : ImportSources()) {
        all += (all.empty() ? "" : " ") + s->Patterns();
        each += ";;" + s->Caption() + " (" + s->Patterns() + ")";
    }
    return "Font files (" + all + ")" + each + ";;All files (*)";
}

} // namespace dwplatform
