/*
 * Opens a font file and serves its bytes through a standard input stream, decompressed by zlib
 * when the file is gzipped. Opening the buffer fixes the output limit; each refill then reads one
 * block, checks it for errors and against that limit, and only afterwards shows it to the reader.
 * The helpers that return the head or the whole contents read through the same stream, so they
 * refuse the same files.
 */
#include "platform/font_file_stream.h"

#include "model/format.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dwplatform {

namespace {

// A real font compresses to a fifth or a tenth of its bytes; a bomb to a thousandth.
constexpr long long kMaxExpansion = 64;
// Keeps the ratio from refusing tiny files: 1000 compressed bytes may grow to 64000 + 1048576 =
// 1112576 bytes. From 1032192 compressed bytes on, the fixed 64 MiB cap decides.
constexpr long long kExpansionSlack = 1LL << 20;

// Opens without blocking on a pipe, then insists on a regular file.
int OpenRegular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw dw::TFontFileError("Cannot open " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // If fstat itself failed, st is still zeroed, so the message says not a regular file.
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        throw dw::TFontFileError(path + (folder ? " is a folder, not a font file" : " is not a regular file"));
    }
    // Reads from now on may wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

class TGzipBuf : public std::streambuf {
public:
    explicit TGzipBuf(const std::string& path) : FPath(path) {
        const int fd = OpenRegular(path);
        struct stat st {};
        ::fstat(fd, &st);
        unsigned char magic[2] = {0, 0};
        // pread leaves the file position at 0, so zlib still sees the data from its first byte.
        FCompressed = ::pread(fd, magic, 2, 0) == 2 && magic[0] == 0x1F && magic[1] == 0x8B;
        FLimit = FCompressed ? std::min<long long>(kMaxUncompressedFontBytes, (long long)st.st_size * kMaxExpansion + kExpansionSlack)
                             : -1;
        // zlib reads a file that is not compressed as it is.
        FFile = gzdopen(fd, "rb");
        // On failure zlib has not taken over fd, and a throwing constructor skips the destructor,
        // so fd is closed here. After success gzclose closes it.
        if (!FFile) {
            ::close(fd);
            throw dw::TFontFileError("Cannot open " + path + ": out of memory");
        }
        gzbuffer(FFile, 1 << 16);
    }
    ~TGzipBuf() override {
        if (FFile) gzclose(FFile);
    }
    bool Compressed() const { return FCompressed; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        FBuf.resize(1 << 16);
        const int n = gzread(FFile, FBuf.data(), unsigned(FBuf.size()));
        if (n < 0) {
            int code = 0;
            const char* what = gzerror(FFile, &code);
            if (code == Z_ERRNO) throw dw::TFontFileError("Cannot read " + FPath + ": " + std::strerror(errno));
            throw dw::TFontFileError(FPath + ": a compressed file that is damaged or cut off (" + what + ")");
        }
        if (n == 0) {
            // zlib takes a gzip stream that ends early for the end of the data.
            int code = 0;
            gzerror(FFile, &code);
            if (code == Z_BUF_ERROR) throw dw::TFontFileError(FPath + ": a compressed file that is damaged or cut off");
            return traits_type::eof();
        }
        FTotal += n;
        // Tested before setg, so the block that crosses the limit never reaches the reader. A
        // limit of -1 means a plain file, which is not bounded.
        if (FLimit >= 0 && FTotal > FLimit)
            throw dw::TFontFileError(dw::Format("%s: the compressed file expands past %lld bytes, more than a font of its size holds",
                                                FPath.c_str(), FLimit));
        setg(FBuf.data(), FBuf.data(), FBuf.data() + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string FPath;
    gzFile FFile = nullptr;
    bool FCompressed = false;
    long long FLimit = -1;
    long long FTotal = 0;
    std::vector<char> FBuf;
};

} // namespace

// Buf must stay declared before In, which points to it: it is built first and destroyed last.
struct TFontFileStream::TState {
    explicit TState(const std::string& path) : Buf(path), In(&Buf) {
        // A refusal from the decompressor leaves the reader as it was thrown.
        In.exceptions(std::ios::badbit);
    }
    TGzipBuf Buf;
    std::istream In;
};

TFontFileStream::TFontFileStream(const std::string& path) : F(std::make_unique<TState>(path)) {}
TFontFileStream::~TFontFileStream() = default;
std::istream& TFontFileStream::Stream() { return F->In; }
bool TFontFileStream::Compressed() const { return F->Buf.Compressed(); }

// Character literals, because a plain 0x8B would never equal a char that is signed.
bool LooksLikeGzip(const std::string& b) { return b.size() >= 2 && b[0] == '\x1F' && b[1] == '\x8B'; }

std::string FontFileHead(const std::string& path, std::size_t count) {
    TFontFileStream file(path);
    std::string head(count, '\0');
    file.Stream().read(head.data(), std::streamsize(count));
    // A file shorter than count gives a shorter head, without the zero padding; only badbit
    // throws, not the end of the file.
    head.resize(std::size_t(file.Stream().gcount()));
    return head;
}

std::string ReadFontFileBytes(const std::string& path) {
    TFontFileStream file(path);
    std::string bytes;
    std::vector<char> block(1 << 16);
    for (;;) {
        file.Stream().read(block.data(), std::streamsize(block.size()));
        const std::streamsize n = file.Stream().gcount();
        // The last partial block is appended first; the read after it yields 0 and ends the loop.
        if (n <= 0) break;
        bytes.append(block.data(), std::size_t(n));
    }
    return bytes;
}

} // namespace dwplatform
