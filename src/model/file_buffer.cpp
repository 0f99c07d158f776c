#include "model/file_buffer.h"

#include "model/atomic_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

std::optional<std::string> TFileBuffer::Read(const std::string& path, std::shared_ptr<TFileBuffer>& out) {
    std::shared_ptr<TFileBuffer> buffer(new TFileBuffer);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode) || st.st_size == 0) {
        ::close(fd);
        // Folders get their reason, pipes and devices an ordinary read; an empty file (or one
        // that only claims to be empty, like those under /proc) is read the same way.
        if (auto reason = ReadFileBytes(path, buffer->FOther)) return reason;
        out = std::move(buffer);
        return std::nullopt;
    }
    const std::size_t size = std::size_t(st.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                        -1, 0);
    if (data == MAP_FAILED) {
        const int err = errno;
        ::close(fd);
        return std::strerror(err);
    }
    buffer->FData = static_cast<char*>(data);
    buffer->FMapped = size;
    std::size_t have = 0;
    while (have < size) {
        const ssize_t n = ::read(fd, buffer->FData + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return std::strerror(err);
        }
        if (n == 0) break; // the file shrank meanwhile: what is there is what we read
        have += std::size_t(n);
    }
    // A file that grew meanwhile is read on, into ordinary memory after the mapped part.
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        buffer->FOther.append(chunk, std::size_t(n));
    }
    ::close(fd);
    buffer->FSize = have;
    if (!buffer->FOther.empty()) {
        buffer->FOther.insert(0, buffer->FData, have);
        ::munmap(buffer->FData, buffer->FMapped);
        buffer->FData = nullptr;
        buffer->FSize = buffer->FMapped = 0;
    }
    out = std::move(buffer);
    return std::nullopt;
}

TFileBuffer::~TFileBuffer() {
    if (FData) ::munmap(FData, FMapped);
}

std::string_view TFileBuffer::Bytes() const {
    return FData ? std::string_view(FData, FSize) : std::string_view(FOther);
}

} // namespace dw
