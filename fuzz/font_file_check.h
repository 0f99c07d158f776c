#pragma once
// What must hold for any bytes imported as a font file through the registry (PSF, PCF, OTB,
// BDF, gzipped or not): a refusal names the file; a font holds every glyph inside its cell,
// keeps absent codes blank and advances a project can store. The fuzz target runs it on
// generated inputs, the reliability tests on the inputs kept in
// tests/data/fuzz-regressions/font_file_fuzz. The first byte picks how the rest is handed over:
// odd, gzipped by the check (so that the readers behind the decompressor are reached); even, as it is.

#include "model/font_file_types.h"
#include "platform/font_file_import.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace dwfuzz {

// Empty when the font read is sound, else what is wrong with it.
inline std::string FontFinding(const dw::TGLCDFont& f) {
    if (f.CharCount() < 1) return "a font without characters";
    if (f.Baseline && (*f.Baseline < 0 || *f.Baseline >= f.FontHeight())) return "a baseline outside the cell";
    if (f.Origin && (*f.Origin < 0 || *f.Origin >= f.FontWidth())) return "an origin outside the cell";
    // Fonts of every 16-bit code are common: the blank test is one comparison a character.
    const std::vector<std::uint8_t> blank(std::size_t(f.FontWidth()) * std::size_t(f.FontHeight()), 0);
    for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
        const dw::TCharClass* ch = f.CharByCode(code);
        if (!ch) return "no character for code " + std::to_string(code);
        if (ch->Width() != f.FontWidth() || ch->Height() != f.FontHeight()) return "a character of its own size at code " + std::to_string(code);
        if (ch->Advance() && (*ch->Advance() < 0 || *ch->Advance() > dw::kMaxAdvance)) return "an advance a project cannot hold";
        if (ch->Absent() && !blank.empty() && std::memcmp(ch->InkColumn(0), blank.data(), blank.size()) != 0)
            return "an absent code with ink at " + std::to_string(code);
    }
    return {};
}

// The bytes in gzip's format, as a compressor writes them.
inline std::string Gzipped(const std::string& bytes) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out(deflateBound(&z, uLong(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline std::string FontFileFinding(const std::string& input) {
    if (input.empty()) return {};
    // A file in memory: the registry opens a path, and a disk file costs the fuzzer most of its time.
    static const int fd = ::memfd_create("font-file-fuzz", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const std::string body = (input[0] & 1) ? Gzipped(input.substr(1)) : input.substr(1);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, body.data(), body.size(), 0) != ssize_t(body.size())) return {};
    dwplatform::TFontFileRequest request;
    request.Path = path;
    dwplatform::TFontFileImport r;
    try {
        r = dwplatform::ImportFontFile(request);
    } catch (const dw::TFontFileError& e) {
        if (std::string(e.what()).find(path) == std::string::npos) return std::string("the error does not name the file: ") + e.what();
        return {};
    }
    if (!r.Font) return "no font and no error";
    return FontFinding(*r.Font);
}

} // namespace dwfuzz
