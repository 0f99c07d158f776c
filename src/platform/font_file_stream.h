#pragma once
// A font file's bytes for the readers: as they are, or uncompressed when the file is gzipped
// (.bdf.gz, .psf.gz, .pcf.gz), read through zlib in blocks. Only regular files are opened, and
// without blocking (a pipe or a device is refused with the reason). A compressed file may not
// expand past what any font could use, nor past a generous ratio of its own size: a small file
// that would expand to gigabytes is refused when its output passes the bound, before the
// memory is taken.

#include "model/font_file_types.h"

#include <istream>
#include <memory>
#include <string>

namespace dwplatform {

// No font of the largest pixel budget needs more (a BDF hex digit holds four pixels).
inline constexpr long long kMaxUncompressedFontBytes = 64LL << 20;

// True when the bytes begin as a gzip file does.
bool LooksLikeGzip(const std::string& firstBytes);

// The file's uncompressed first bytes (up to count), for recognising what it holds.
std::string FontFileHead(const std::string& path, std::size_t count = 64);

// A stream over the file's uncompressed bytes. Reading throws dw::TFontFileError naming the
// file when it is damaged, cut off or expands past its bound.
class TFontFileStream {
public:
    explicit TFontFileStream(const std::string& path);
    ~TFontFileStream();
    TFontFileStream(const TFontFileStream&) = delete;
    TFontFileStream& operator=(const TFontFileStream&) = delete;

    std::istream& Stream();
    bool Compressed() const;

private:
    struct TState;
    std::unique_ptr<TState> F;
};

// All of the file's uncompressed bytes (for FreeType, which opens a font from memory), refused
// as TFontFileStream refuses.
std::string ReadFontFileBytes(const std::string& path);

} // namespace dwplatform
