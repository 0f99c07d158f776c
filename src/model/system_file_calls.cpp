/*
 * Wraps POSIX descriptor calls so that each either finishes its whole job or hands back an errno,
 * with 0 for success. The copy and write helpers work on descriptors the caller opened and still
 * owns, and they retry calls interrupted by a signal. Folder syncing, the process check and the
 * lock report no error: they fall back to doing nothing or to the cautious answer.
 */
#include "model/system_file_calls.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<sys/xattr.h>)
#include <sys/xattr.h>
#define DW_HAVE_XATTR 1
#endif
#if __has_include(<sys/file.h>)
#include <sys/file.h>
#define DW_HAVE_FLOCK 1
#endif

namespace dw {

#ifdef DW_HAVE_XATTR
namespace {

// The attribute's value, grown until it fits (another program may change it meanwhile).
int ReadAttribute(int fd, const char* name, std::vector<char>& value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return errno;
        // The spare byte keeps the buffer from being empty, since a size of 0 asks for the length
        // again instead of the value. A value that outgrows it gives ERANGE and is measured anew.
        value.resize(std::size_t(size) + 1);
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(std::size_t(got));
            return 0;
        }
        if (errno != ERANGE) return errno;
    }
}

} // namespace

int CopyExtendedAttributes(int fromFd, int toFd) {
    std::vector<char> names;
    for (;;) {
        const ssize_t size = ::flistxattr(fromFd, nullptr, 0);
        // Only a source without attribute support counts as success; a target that refuses an
        // attribute below returns its errno.
        if (size < 0) return errno == ENOTSUP ? 0 : errno;
        if (size == 0) return 0;
        names.resize(std::size_t(size) + 1);
        const ssize_t got = ::flistxattr(fromFd, names.data(), names.size());
        if (got >= 0) {
            names.resize(std::size_t(got));
            break;
        }
        if (errno != ERANGE) return errno;
    }
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        // Names lie end to end, each closed by a zero byte: for "user.a" and "user.b", at goes 0,
        // 7, 14 and the loop ends.
        const std::string name(names.data() + at);
        at += name.size() + 1;
        if (name.empty()) continue;
        if (const int err = ReadAttribute(fromFd, name.c_str(), value)) {
            if (err == ENODATA) continue; // removed since it was listed
            return err;
        }
        if (::fsetxattr(toFd, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
    }
    return 0;
}
#else
int CopyExtendedAttributes(int, int) { return 0; }
#endif

int WriteAllBytes(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const std::size_t chunk = left < (std::size_t(1) << 30) ? left : (std::size_t(1) << 30);
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // No progress and no errno to pass on, so EIO ends what could otherwise loop forever.
        if (n == 0) return EIO;
        p += n;
        left -= std::size_t(n);
    }
    return 0;
}

int CopyFileBytes(int from, int to, long long& copied) {
    copied = 0;
    char chunk[65536];
    for (;;) {
        // Explicit offsets ignore and preserve both descriptors' positions. copied grows only
        // after a block is fully written, so it is also the next offset.
        const ssize_t n = ::pread(from, chunk, sizeof chunk, off_t(copied));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(to, chunk + done, std::size_t(n - done), off_t(copied + done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return w < 0 ? errno : EIO;
            done += w;
        }
        copied += n;
    }
}

void SyncFolderOf(const std::string& file) {
    auto dir = std::filesystem::path(file).parent_path();
    if (dir.empty()) dir = ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

bool ProcessMayBeAlive(long pid) {
    // Zero and negative numbers address process groups in kill, and a number too wide for pid_t
    // would name another process.
    if (pid <= 0 || pid != long(pid_t(pid))) return true;
    // Signal 0 delivers nothing and only checks; EPERM still means the process exists.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

TFileLock::TFileLock(const std::string& path) {
#ifdef DW_HAVE_FLOCK
    for (;;) {
        // Never waits for a writer, as a named pipe would make a plain open do.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return;
        }
        int locked;
        do locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        struct stat now {};
        // The lock belongs to the opened file, not its name, so device and inode must still match.
        if (locked == 0 && ::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino) {
            FFd = fd;
            return;
        }
        ::close(fd);
        // The previous holder replaced the file: wait for whoever holds the new one.
        if (locked != 0) return;
    }
#else
    (void)path;
#endif
}

TFileLock::~TFileLock() {
    if (FFd >= 0) ::close(FFd); // closing gives the lock back
}

} // namespace dw
