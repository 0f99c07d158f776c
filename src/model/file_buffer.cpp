#include "model/file_buffer.h"

#include "model/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {

// Below this a plain read costs next to nothing.
constexpr std::size_t kMapAtLeast = std::size_t(4) << 20;

} // namespace

TResult<std::shared_ptr<TFileBuffer>> TFileBuffer::Read(const std::string& path) {
    std::shared_ptr<TFileBuffer> buffer(new TFileBuffer);
    int fd = -1;
    if (auto refusal = OpenForReading(path, fd)) return *refusal;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) {
        // A file that only claims to be empty, like those under /proc, is read in pieces.
        auto reason = ReadOpenFile(fd, buffer->FOther);
        ::close(fd);
        if (reason) return TFailure{"Cannot read " + path, reason->Reason};
        return buffer;
    }
    if (std::size_t(st.st_size) >= kMapAtLeast && buffer->MapLeased(fd)) return buffer;
    int err = 0;
    const bool ok = buffer->ReadIntoMapping(fd, std::size_t(st.st_size), err);
    ::close(fd);
    if (!ok) return TFailure{"Cannot read " + path, std::strerror(err)};
    return buffer;
}

bool TFileBuffer::MapLeased(int fd) {
    // The lease is granted only while no one has the file open for writing, and from then on
    // anyone who opens it to write or cuts it short waits until the lease is given back. Its
    // notice comes as SIGURG, which is ignored unless a program asks for it, instead of the
    // default SIGIO, which would end the program.
    if (::fcntl(fd, F_SETSIG, SIGURG) != 0 || ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return false;
    struct stat st {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        return false;
    }
    FData = static_cast<char*>(data);
    FSize = FMapped = std::size_t(st.st_size);
    FLeaseFd = fd;
    // Read front to back once: the pages come in ahead of the reader and go when released.
    ::madvise(FData, FMapped, MADV_SEQUENTIAL);
    return true;
}

bool TFileBuffer::ReadIntoMapping(int fd, std::size_t size, int& err) {
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                        -1, 0);
    if (data == MAP_FAILED) {
        err = errno;
        return false;
    }
    FData = static_cast<char*>(data);
    FMapped = size;
    std::size_t have = 0;
    while (have < size) {
        const ssize_t n = ::read(fd, FData + have, size - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = errno;
            return false;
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
        FOther.append(chunk, std::size_t(n));
    }
    FSize = have;
    if (!FOther.empty()) {
        FOther.insert(0, FData, have);
        Unmap();
    }
    return true;
}

void TFileBuffer::Unmap() {
    if (FData) ::munmap(FData, FMapped);
    FData = nullptr;
    FSize = FMapped = 0;
    if (FLeaseFd >= 0) {
        ::fcntl(FLeaseFd, F_SETLEASE, F_UNLCK);
        ::close(FLeaseFd);
        FLeaseFd = -1;
    }
}

TFileBuffer::~TFileBuffer() { Unmap(); }

void TFileBuffer::Release(std::size_t offset) {
    if (!FData) return;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(offset, FSize) / page * page;
    if (end > FReleased) ::madvise(FData + FReleased, end - FReleased, MADV_DONTNEED);
    FReleased = std::max(FReleased, end);
}

std::string_view TFileBuffer::Bytes() const {
    return FData ? std::string_view(FData, FSize) : std::string_view(FOther);
}

} // namespace dw
