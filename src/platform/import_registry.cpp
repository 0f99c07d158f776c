#include "platform/import_source.h"

#include "model/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dwplatform {

// Each source's file defines one of these; a new kind of file adds its line here, before the
// FreeType source, which takes whatever is left.
#define DW_IMPORT_SOURCES(X) X(LcdSource) X(BdfSource) X(PsfSource) X(FreeTypeSource)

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

// The first bytes of a readable regular file; refuses a missing file, a folder, a device and a
// named pipe by name, without waiting for a writer, so that the sources read only regular files.
std::string FileHead(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw dw::TFontFileError("Cannot open " + path + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw dw::TFontFileError(path + " is a folder, not a font file");
    int fd = -1;
    if (auto refusal = dw::OpenForReading(path, fd)) throw dw::TFontFileError("Cannot open " + path + ": " + *refusal);
    std::string head(64, '\0');
    ssize_t got;
    do got = ::read(fd, head.data(), head.size());
    while (got < 0 && errno == EINTR);
    const int err = errno;
    ::close(fd);
    if (got < 0) throw dw::TFontFileError("Cannot read " + path + ": " + std::strerror(err));
    head.resize(std::size_t(got));
    return head;
}

const TImportSource& SourceFor(const std::string& head) {
    for (const TImportSource* s : ImportSources())
        if (s->Recognizes(head)) return *s;
    return *ImportSources().back();
}

} // namespace

TFontFileFacts ProbeFontFile(const std::string& path) {
    const std::string head = FileHead(path);
    return SourceFor(head).Probe(path, head);
}

TFontFileImport ImportFontFile(const TFontFileRequest& request, const dw::TImportProgressEvent& progress,
                               const dw::TImportYield& yield) {
    const std::string head = FileHead(request.Path);
    return SourceFor(head).Import(request, head, progress, yield);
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
