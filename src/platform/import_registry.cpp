/*
 * Picks the reader for a font file and runs it. Probing and importing take the same path: check
 * that the file opens as a regular file, read its first bytes, ask the sources in list order which
 * one recognises them, and hand the work to that one. The list is shared state, built on first
 * use, and its last entry has to stay the fallback. The file chooser's filter and the kinds for
 * the help text come from the same list, so they follow whatever it holds.
 */
#include "platform/import_source.h"

#include "model/atomic_file.h"
#include "platform/font_backend.h"
#include "platform/font_file_stream.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace dwplatform {

// Each source's file defines one of these; a new kind of file adds its line here, before the
// FreeType source, which takes whatever is left.
#define DW_IMPORT_SOURCES(X) X(LcdSource) X(BdfSource) X(PsfSource) X(VlwSource) X(FreeTypeSource)

// The list is expanded twice, here into declarations and in Sources() into addresses. These stand
// outside the unnamed namespace because the functions are defined in other files.
#define DW_DECLARE_SOURCE(name) const TImportSource& name();
DW_IMPORT_SOURCES(DW_DECLARE_SOURCE)
#undef DW_DECLARE_SOURCE

namespace {

// A local static, so the list is ready at its first use, whatever order the globals of other files
// are set up in. The reference is not const because AddImportSource inserts through it.
std::vector<const TImportSource*>& Sources() {
#define DW_LIST_SOURCE(name) &name(),
    static std::vector<const TImportSource*> sources = {DW_IMPORT_SOURCES(DW_LIST_SOURCE)};
#undef DW_LIST_SOURCE
    return sources;
}

// Refuses a missing file, a folder, a device and a named pipe by name, without waiting for a
// writer, so that the sources (and the decompressor) open only regular files.
void CheckRegularFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw dw::TFontFileError("Cannot open " + path + ": " + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) throw dw::TFontFileError(path + " is a folder, not a font file");
    int fd = -1;
    // stat does not tell whether the file may be read, so it is opened once as a trial and closed
    // again; the source later opens it by path.
    if (auto refusal = dw::OpenForReading(path, fd)) throw dw::TFontFileError("Cannot open " + path + ": " + refusal->Reason);
    ::close(fd);
}

const TImportSource& SourceFor(const std::string& head) {
    // The first match wins, so a loose test early in the list hides the sources after it. Without
    // a match the last source is taken, whatever its own Recognizes answered.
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
void CheckPixelSize(const TImportSource& source, const TFontFileRequest& r, const TFontFileImport& result) {
    if (source.PixelsRule() != TPixelsRule::FileSize || result.Scalable || result.PixelSize <= 0) return;
    // Pixels win over points when both are given, and with neither there is nothing to compare.
    // For a file of 16 pixels a request for 16 passes and one for 12 throws.
    const std::optional<int> wanted = r.Pixels ? r.Pixels : r.Points ? std::optional(PointsToPixels(*r.Points, r.Dpi)) : std::nullopt;
    if (wanted && *wanted != result.PixelSize)
        throw dw::TFontFileError(r.Path + ": no bitmap strike of " + std::to_string(*wanted) + " pixels (the font has " +
                                 std::to_string(result.PixelSize) + ")");
}

} // namespace

const std::vector<const TImportSource*>& ImportSources() { return Sources(); }

std::vector<std::string> TImportSource::Extensions() const {
    std::vector<std::string> out;
    const std::string patterns = Patterns();
    for (std::size_t at = 0; at < patterns.size();) {
        // For "*.bdf *.bdf.gz" the first pattern ends at 5 and gives ".bdf", the second starts at
        // 6, ends at 14 and gives ".bdf.gz". Without another space find returns npos, which min
        // cuts to the length; a bare "*." is skipped.
        const std::size_t end = std::min(patterns.find(' ', at), patterns.size());
        if (patterns.compare(at, 2, "*.") == 0 && end > at + 2) out.push_back(patterns.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return out;
}

TFontFileFacts FactsOfFont(const dw::TGLCDFont& font, int pixels) {
    TFontFileFacts facts;
    facts.Family = font.FontName;
    facts.Strikes = {pixels};
    facts.FirstCode = font.RangeFrom;
    facts.LastCode = font.RangeTo;
    return facts;
}

namespace {

// ".pcf.gz" -> "PCF"; the project file's ".lcd" -> nothing.
std::vector<std::string> Kinds(bool gzippedOnly) {
    std::vector<std::string> kinds;
    for (const TImportSource* s : ImportSources())
        for (const std::string& ext : s->Extensions()) {
            const bool gzipped = ext.size() > 3 && ext.compare(ext.size() - 3, 3, ".gz") == 0;
            // The text between the first two dots: ".psfu.gz" gives "psfu". With no second dot the
            // count is huge and substr stops at the end, so ".vlw" gives "vlw".
            std::string kind = ext.substr(1, ext.find('.', 1) - 1);
            for (char& c : kind) c = char(std::toupper(static_cast<unsigned char>(c)));
            if (kind == "LCD" || (gzippedOnly && !gzipped)) continue;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        }
    return kinds;
}

} // namespace

std::vector<std::string> FontFileKinds() { return Kinds(false); }
std::vector<std::string> GzippedFontFileKinds() { return Kinds(true); }

// Inserting before the last entry keeps the fallback last; sources added in turn are asked in that
// order. Only the address is stored, so the source must outlive the list, and growing the vector
// invalidates iterators of a loop over ImportSources().
void AddImportSource(const TImportSource& source) { Sources().insert(Sources().end() - 1, &source); }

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
        const TImportSource& source = SourceFor(head);
        TFontFileImport result = source.Import(request, head, progress, yield);
        // Checked after the import because the file's own size is known only from the result.
        CheckPixelSize(source, request, result);
        return result;
    });
}

std::string FontFileFilter() {
    std::string all, each;
    for (const TImportSource* s : ImportSources()) {
        all += (all.empty() ? "" : " ") + s->Patterns();
        each += ";;" + s->Filter();
    }
    return "Font files (" + all + ")" + each + ";;All files (*)";
}

} // namespace dwplatform
