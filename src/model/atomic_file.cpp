#include "model/atomic_file.h"

#include "model/system_file_calls.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace fs = std::filesystem;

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

// Copies the whole of one open file into another from their starts; the bytes copied go to
// copied. Answers 0 or the errno of the failure.
int CopyFileBytes(int from, int to, long long& copied) {
    copied = 0;
    char chunk[65536];
    for (;;) {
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
    auto dir = fs::path(file).parent_path();
    if (dir.empty()) dir = ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Our files beside a target are named ".dw-HASH-PID-N.tmp" (and ".bak" for the copy kept while
// writing in place): HASH stands for the target's name, so that the name stays short however
// long the target's is (it must fit the file system's limit on a name), and PID tells whether
// the save that made it still runs.
std::string NameHash(const std::string& name) {
    std::uint64_t h = 14695981039346656037ULL; // 64-bit FNV-1a
    for (const unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", (unsigned long long)h);
    return text;
}

std::string OwnNameBeside(const fs::path& target, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".dw-" + NameHash(target.filename().string()) + "-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++) + suffix;
    const auto dir = target.parent_path();
    return (dir.empty() ? fs::path(name) : dir / name).string();
}

// The PID in "PID-N" followed by suffix, or 0 when rest has another form.
long OwnerPid(std::string_view rest, std::string_view suffix) {
    if (rest.size() <= suffix.size() || rest.substr(rest.size() - suffix.size()) != suffix) return 0;
    rest.remove_suffix(suffix.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size() || dash > 9) return 0;
    long pid = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (i == dash) continue;
        if (c < '0' || c > '9') return 0;
        if (i < dash) pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Temporary files of earlier saves of target whose process has ended (it was killed, or the
// machine stopped): ours in their naming, also the longer ".NAME.tmp-PID-N" of earlier versions.
// Copies kept for an in-place write are never removed: they may be the only whole old file.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string name = target.filename().string();
    const std::string ours = ".dw-" + NameHash(name) + "-";
    const std::string older = "." + name + ".tmp-";
    auto dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        long pid = 0;
        if (entry.rfind(ours, 0) == 0) pid = OwnerPid(std::string_view(entry).substr(ours.size()), ".tmp");
        else if (entry.rfind(older, 0) == 0) pid = OwnerPid(std::string_view(entry).substr(older.size()) , "");
        if (pid == 0 || ProcessMayBeAlive(pid)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

// A file the user protected is not written over: one we may not write, and one without any
// write permission, which root could write but vim and others refuse to touch too.
int WriteRefusal(const std::string& path, const struct stat& st) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    if ((st.st_mode & 0222) == 0) return EACCES;
    return 0;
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
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const auto resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    FTarget = target.string();

    struct stat st {};
    const bool exists = ::stat(FTarget.c_str(), &st) == 0;
    // A missing file is made; any other failure (a loop of links, a file used as a folder) is
    // the reason.
    if (!exists && errno != ENOENT) {
        FError = errno;
        return;
    }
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
    if (exists && (FError = WriteRefusal(FTarget, st))) return;
    RemoveStaleTemporaries(target);

    // The old file is read for its attributes and, when it is written in place, its copy.
    const int oldFd = exists ? ::open(FTarget.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const int openError = oldFd < 0 ? errno : 0;
    // Replacing one name of a file with other hard links would split it from the others.
    bool inPlace = exists && st.st_nlink > 1;
    if (!inPlace) {
        for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
            FTemp = OwnNameBeside(target, ".tmp");
            FFd = ::open(FTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
            if (FFd < 0 && errno != EEXIST) break;
        }
        if (FFd < 0) {
            FError = errno;
            FTemp.clear();
        } else if (exists) {
            // Only a privileged process may give a file away; any other may still keep its group
            // when it belongs to it. What was kept is looked at below.
            [[maybe_unused]] const bool given =
                ::fchown(FFd, st.st_uid, st.st_gid) == 0 || ::fchown(FFd, uid_t(-1), st.st_gid) == 0;
            if (::fchmod(FFd, st.st_mode & 07777) != 0) {
                Fail(errno);
            } else {
                const int attributes = oldFd >= 0 ? CopyExtendedAttributes(oldFd, FFd) : 0;
                struct stat made {};
                const bool kept = ::fstat(FFd, &made) == 0 && made.st_uid == st.st_uid && made.st_gid == st.st_gid;
                if (!kept || attributes != 0) {
                    // The replacement would lose what the old file has: write the old file itself.
                    Abandon();
                    inPlace = true;
                }
            }
        }
    }
    if (inPlace && !FError) StartInPlace(oldFd, openError);
    if (oldFd >= 0) ::close(oldFd);
}

// Copies the old file beside it and syncs the copy before the first byte of it changes.
void TAtomicFileWriter::StartInPlace(int oldFd, int openError) {
    if (oldFd < 0) {
        FError = openError;
        return;
    }
    int backupFd = -1;
    for (int attempt = 0; attempt < 100 && backupFd < 0; ++attempt) {
        FBackup = OwnNameBeside(FTarget, ".bak");
        backupFd = ::open(FBackup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (backupFd < 0 && errno != EEXIST) break;
    }
    int err = backupFd < 0 ? errno : CopyFileBytes(oldFd, backupFd, FBackupSize);
    if (!err && ::fsync(backupFd) != 0) err = errno;
    if (backupFd >= 0 && ::close(backupFd) != 0 && !err) err = errno;
    if (!err) {
        SyncFolderOf(FBackup);
        FFd = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (FFd < 0) err = errno;
    }
    if (err) {
        if (backupFd >= 0) ::unlink(FBackup.c_str());
        FBackup.clear();
        FError = err;
    }
}

void TAtomicFileWriter::RestoreFromBackup() {
    int err = 0;
    if (FTouched) {
        const int fd = FFd >= 0 ? FFd : ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        const int backupFd = ::open(FBackup.c_str(), O_RDONLY | O_CLOEXEC);
        long long copied = 0;
        if (fd < 0 || backupFd < 0) err = errno;
        if (!err) err = CopyFileBytes(backupFd, fd, copied);
        if (!err && copied != FBackupSize) err = EIO;
        if (!err && ::ftruncate(fd, off_t(copied)) != 0) err = errno;
        if (!err && ::fsync(fd) != 0) err = errno;
        if (backupFd >= 0) ::close(backupFd);
        if (fd >= 0 && fd != FFd) ::close(fd);
    }
    if (err) {
        FNote = "; the old file is kept in " + FBackup;
    } else {
        ::unlink(FBackup.c_str());
    }
    FBackup.clear();
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (!FDone) Abandon();
}

void TAtomicFileWriter::Abandon() {
    if (!FBackup.empty()) RestoreFromBackup();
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
    FTouched = true;
    if (const int err = WriteAll(FFd, bytes)) return Fail(err);
    FWritten += (long long)bytes.size();
    if ((!FTemp.empty() || !FBackup.empty()) && FWritten - FKicked >= kKickBytes) {
        // Only a hint: a file system that ignores it is synced in full at Commit.
        ::sync_file_range(FFd, FKicked, FWritten - FKicked, SYNC_FILE_RANGE_WRITE);
        FKicked = FWritten;
    }
}

std::optional<std::string> TAtomicFileWriter::Commit() {
    if (FDone) return std::nullopt;
    const bool inPlace = !FBackup.empty();
    if (!FError && inPlace) {
        FTouched = true;
        if (::ftruncate(FFd, off_t(FWritten)) != 0) Fail(errno);
    }
    if (!FError && (!FTemp.empty() || inPlace) && ::fsync(FFd) != 0) Fail(errno);
    if (!FError) {
        const int closed = ::close(FFd);
        FFd = -1;
        if (closed != 0) Fail(errno);
    }
    if (!FError && !FTemp.empty() && ::rename(FTemp.c_str(), FTarget.c_str()) != 0) Fail(errno);
    if (FError) {
        Abandon();
        FDone = true;
        return Reason(FError) + FNote;
    }
    if (inPlace) {
        ::unlink(FBackup.c_str());
        FBackup.clear();
    }
    // Makes the rename (or the copy's removal) durable; a folder that cannot be synced does not
    // undo the save.
    if (!FTemp.empty() || inPlace) SyncFolderOf(FTarget);
    FTemp.clear();
    FDone = true;
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TAtomicFileWriter writer(path);
    writer.Write(bytes);
    return writer.Commit();
}

std::optional<std::string> OpenForReading(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    struct stat st {};
    std::optional<std::string> refusal;
    if (::fstat(fd, &st) != 0) refusal = Reason(errno);
    else if (S_ISDIR(st.st_mode)) refusal = Reason(EISDIR);
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) refusal = "it is a device, not a file";
    else if (S_ISFIFO(st.st_mode)) refusal = "it is a named pipe, not a file";
    else if (!S_ISREG(st.st_mode)) refusal = "it is not a regular file";
    if (refusal) {
        ::close(fd);
        fd = -1;
        return refusal;
    }
    // Only the open had to be kept from waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::nullopt;
}

std::optional<std::string> ReadOpenFile(int fd, std::string& out) {
    out.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Reason(errno);
    // The file is read into one piece of its size; what follows (a file that grew, or one that
    // only claims to be empty, like those under /proc) is appended in chunks.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    out.resize(S_ISREG(st.st_mode) && at >= 0 && st.st_size > at ? std::size_t(st.st_size - at) : 0);
    std::size_t have = 0;
    char chunk[65536];
    for (;;) {
        const bool intoOut = have < out.size();
        const ssize_t n = intoOut ? ::read(fd, out.data() + have, out.size() - have)
                                  : ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            out.clear();
            return Reason(err);
        }
        if (n == 0) break;
        if (!intoOut) out.append(chunk, std::size_t(n));
        have += std::size_t(n);
    }
    out.resize(have);
    return std::nullopt;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& out) {
    out.clear();
    int fd = -1;
    if (auto refusal = OpenForReading(path, fd)) return refusal;
    auto reason = ReadOpenFile(fd, out);
    ::close(fd);
    return reason;
}

std::optional<std::string> WriteFileOrExplain(const std::string& path, std::string_view bytes) {
    if (auto reason = WriteFileAtomically(path, bytes)) return "Cannot write " + path + ": " + *reason;
    return std::nullopt;
}

} // namespace dw
