#include "platform/import_source.h"

#include "model/atomic_file.h"
#include "platform/font_backend.h"
#include "platform/font_file_stream.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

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

// Refuses a missing file, a folder, a device and a named pipe by name, without waiting for a
// writer, so that the sources (and the decompressor) open only regular files.
void CheckRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw dw::TFontFileError("Cannot open " + path + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw dw::TFontFileError(path + " is a folder, not a font file");
    int fd = -1;
    if (auto refusal = dw::OpenForReading(path, fd)) throw dw::TFontFileError("Cannot open " + path + ": " + *refusal);
    ::close(fd);
}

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
        throw dw::TFontFileError(path + ": out of memory while importing the font");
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
        CheckRegularFile(path);
        const std::string head = FontFileHead(path);
        return SourceFor(head).Probe(path, head);
    });
}

TFontFileImport ImportFontFile(const TFontFileRequest& request, const dw::TImportProgressEvent& progress,
                               const dw::TImportYield& yield) {
    return NamingTheFile(request.Path, [&] {
        CheckRegularFile(request.Path);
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
