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

std::string TempNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto dir = target.parent_path();
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return (dir.empty() ? std::filesystem::path(name) : dir / name).string();
}

// Past this much unsynced text the writer asks the disk to start writing it, so that the final
// sync finds little left to do while the text was being made.
constexpr long long kKickBytes = 8LL << 20;

} // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& path) {
    if (path.empty()) {
        FError = ENOENT;
        return;
    }
    std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    FTarget = target.string();

    struct stat st {};
    const bool exists = ::stat(FTarget.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        FError = EISDIR;
        return;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // Devices and pipes cannot be replaced by a rename: they are written as they are.
        FFd = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (FFd < 0) FError = errno;
        return;
    }
    for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
        FTemp = TempNameBeside(target);
        FFd = ::open(FTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (FFd < 0 && errno != EEXIST) break;
    }
    if (FFd < 0) {
        FError = errno;
        FTemp.clear();
        return;
    }
    // The replacement keeps the owner (where we may set it) and the permissions of the file it
    // replaces.
    if (exists) {
        // Only a privileged process may give a file away; for any other the owner is itself.
        [[maybe_unused]] const int owned = ::fchown(FFd, st.st_uid, st.st_gid);
        if (::fchmod(FFd, st.st_mode & 07777) != 0) Fail(errno);
    }
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (!FDone) Abandon();
}

void TAtomicFileWriter::Abandon() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
    if (!FTemp.empty()) ::unlink(FTemp.c_str());
    FTemp.clear();
}

void TAtomicFileWriter::Fail(int err) {
    if (!FError) FError = err;
    Abandon();
}

void TAtomicFileWriter::Write(std::string_view bytes) {
    if (FError || FDone) return;
    if (const int err = WriteAll(FFd, bytes)) return Fail(err);
    FWritten += (long long)bytes.size();
    if (!FTemp.empty() && FWritten - FKicked >= kKickBytes) {
        // Only a hint: a file system that ignores it is synced in full at Commit.
        ::sync_file_range(FFd, FKicked, FWritten - FKicked, SYNC_FILE_RANGE_WRITE);
        FKicked = FWritten;
    }
}

std::optional<std::string> TAtomicFileWriter::Commit() {
    if (FDone) return std::nullopt;
    if (!FError && !FTemp.empty() && ::fsync(FFd) != 0) Fail(errno);
    if (!FError) {
        const int closed = ::close(FFd);
        FFd = -1;
        if (closed != 0) Fail(errno);
    }
    if (!FError && !FTemp.empty() && ::rename(FTemp.c_str(), FTarget.c_str()) != 0) Fail(errno);
    if (FError) {
        Abandon();
        FDone = true;
        return Reason(FError);
    }
    if (!FTemp.empty()) {
        // Makes the rename itself durable; a folder that cannot be synced does not undo the save.
        auto dir = std::filesystem::path(FTarget).parent_path();
        if (dir.empty()) dir = ".";
        const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    FTemp.clear();
    FDone = true;
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TAtomicFileWriter writer(path);
    writer.Write(bytes);
    return writer.Commit();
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
    // A device such as /dev/zero would be read without end; pipes are fine.
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        ::close(fd);
        return std::string("it is a device, not a file");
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
