#include "model/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {

std::string Reason(int err) { return std::strerror(err); }

// Writes every byte, going on after short writes and interrupted calls.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const std::size_t chunk = left < (std::size_t(1) << 30) ? left : (std::size_t(1) << 30);
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        left -= std::size_t(n);
    }
    return 0;
}

// Devices and pipes cannot be replaced by a rename: they are written as they are.
std::optional<std::string> WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    const int err = WriteAll(fd, bytes);
    const int closeErr = ::close(fd) == 0 ? 0 : errno;
    if (err) return Reason(err);
    if (closeErr) return Reason(closeErr);
    return std::nullopt;
}

std::string TempNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto dir = target.parent_path();
    const std::string name = "." + target.filename().string() + ".tmp-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return (dir.empty() ? std::filesystem::path(name) : dir / name).string();
}

} // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return Reason(ENOENT);
    std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(target, ec);
        if (ec) return ec.message();
        target = resolved;
    }

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return Reason(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(target.string(), bytes);

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempNameBeside(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return Reason(errno);
    }
    if (fd < 0) return Reason(EEXIST);

    auto fail = [&](int err) -> std::optional<std::string> {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Reason(err);
    };
    // The replacement keeps the permissions of the file it replaces.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    if (const int err = WriteAll(fd, bytes)) return fail(err);
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);

    // Makes the rename itself durable; a folder that cannot be synced does not undo the save.
    const auto dir = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return Reason(err);
    }
    // A regular file is read into one piece of its size; what follows (a file that grew, a pipe)
    // is appended in chunks.
    out.resize(S_ISREG(st.st_mode) ? std::size_t(st.st_size) : 0);
    std::size_t have = 0;
    char chunk[65536];
    for (;;) {
        const bool intoOut = have < out.size();
        const ssize_t n = intoOut ? ::read(fd, out.data() + have, out.size() - have)
                                  : ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return Reason(err);
        }
        if (n == 0) break;
        if (!intoOut) out.append(chunk, std::size_t(n));
        have += std::size_t(n);
    }
    ::close(fd);
    out.resize(have);
    return std::nullopt;
}

std::optional<std::string> WriteFileOrExplain(const std::string& path, std::string_view bytes) {
    if (auto reason = WriteFileAtomically(path, bytes)) return "Cannot write " + path + ": " + *reason;
    return std::nullopt;
}

} // namespace dw
