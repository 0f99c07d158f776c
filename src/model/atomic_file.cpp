#include "model/atomic_file.h"

#include "model/kept_copy.h"
#include "model/system_file_calls.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace {

std::string Reason(int err) { return std::strerror(err); }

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
    // A link is written through, also a dangling one: the file it names is made and the link
    // stays.
    FPath = path;
    FTarget = SaveTargetOf(path);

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
    if (exists && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) {
        // Opening a pipe waits for a reader that may never come; standard output is the way to
        // feed one.
        Refuse(S_ISFIFO(st.st_mode) ? "it is a named pipe, not a file" : "it is a socket, not a file");
        return;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // Devices cannot be replaced by a rename: they are written as they are.
        FFd = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (FFd < 0) FError = errno;
        return;
    }
    // The previous version an interrupted save left must be dealt with first: this save would
    // otherwise leave a second copy, or none where the file is now a cut one.
    if (const auto kept = FindKeptCopy(FTarget)) {
        Refuse(KeptCopyMessage(*kept) + "; put it back or remove it, then save again");
        return;
    }
    if (exists && (FError = WriteRefusal(FTarget, st))) return;
    RemoveStaleTemporaries(FTarget);

    // The old file is read for its attributes and, when it is written in place, its copy.
    const int oldFd = exists ? ::open(FTarget.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    const int openError = oldFd < 0 ? errno : 0;
    // Replacing one name of a file with other hard links would split it from the others.
    bool inPlace = exists && st.st_nlink > 1;
    if (!inPlace) {
        for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
            FTemp = OwnNameBeside(FTarget, ".tmp");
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

// Copies the old file beside it and syncs the copy before the first byte of it changes. The
// copy takes its kept name only once it is whole, so that a kept copy is always the old file;
// the file itself is then emptied before the new text goes in, so that a write killed part way
// leaves a cut file, which the readers refuse, never new text over the old one's tail.
void TAtomicFileWriter::StartInPlace(int oldFd, int openError) {
    if (oldFd < 0) {
        FError = openError;
        return;
    }
    std::string making;
    int backupFd = -1;
    for (int attempt = 0; attempt < 100 && backupFd < 0; ++attempt) {
        making = CopyNameBeside(FTarget, ".tmp");
        backupFd = ::open(making.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (backupFd < 0 && errno != EEXIST) break;
    }
    int err = backupFd < 0 ? errno : CopyFileBytes(oldFd, backupFd, FBackupSize);
    if (!err && ::fsync(backupFd) != 0) err = errno;
    if (backupFd >= 0 && ::close(backupFd) != 0 && !err) err = errno;
    if (!err && ::rename(making.c_str(), KeptNameFor(making).c_str()) != 0) err = errno;
    if (err) {
        if (backupFd >= 0) ::unlink(making.c_str());
        FError = err;
        return;
    }
    FBackup = KeptNameFor(making);
    SyncFolderOf(FBackup);
    FFd = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
    if (FFd < 0) return Fail(errno);
    FTouched = true;
    // Synced, so that after a power cut too no new block can sit in the old file.
    if (::ftruncate(FFd, 0) != 0 || ::fsync(FFd) != 0) Fail(errno);
}

void TAtomicFileWriter::Refuse(std::string reason) {
    FRefusal = std::move(reason);
    FError = EPERM; // stands for the refusal, which is what the caller reads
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
    if (const int err = WriteAllBytes(FFd, bytes)) return Fail(err);
    FWritten += (long long)bytes.size();
    if ((!FTemp.empty() || !FBackup.empty()) && FWritten - FKicked >= kKickBytes) {
        // Only a hint: a file system that ignores it is synced in full at Commit.
        ::sync_file_range(FFd, FKicked, FWritten - FKicked, SYNC_FILE_RANGE_WRITE);
        FKicked = FWritten;
    }
}

std::optional<TFailure> TAtomicFileWriter::Commit() {
    if (FDone) return std::nullopt;
    const bool inPlace = !FBackup.empty();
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
        const std::string action = "Cannot write " + FPath;
        if (!FRefusal.empty()) return TFailure{action, FRefusal};
        // Through a link the reason is about the file it names, which the caller does not see.
        return TFailure{action,
                        Reason(FError) + (FTarget != FPath ? " (the file the link names: " + FTarget + ")" : "") + FNote};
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

std::optional<TFailure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TAtomicFileWriter writer(path);
    writer.Write(bytes);
    return writer.Commit();
}

std::optional<TFailure> OpenForReading(const std::string& path, int& fd) {
    const std::string action = "Cannot read " + path;
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return TFailure{action, Reason(errno)};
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
        return TFailure{action, *refusal};
    }
    // Only the open had to be kept from waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::nullopt;
}

std::optional<TFailure> ReadOpenFile(int fd, std::string& out) {
    out.clear();
    struct stat st {};
    if (::fstat(fd, &st) != 0) return TFailure{{}, Reason(errno)};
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
            return TFailure{{}, Reason(err)};
        }
        if (n == 0) break;
        if (!intoOut) out.append(chunk, std::size_t(n));
        have += std::size_t(n);
    }
    out.resize(have);
    return std::nullopt;
}

std::optional<TFailure> ReadFileBytes(const std::string& path, std::string& out,
                                      std::optional<long long> maxBytes) {
    out.clear();
    int fd = -1;
    if (auto refusal = OpenForReading(path, fd)) return refusal;
    const TFailure tooLarge{"Cannot read " + path,
                            "it is larger than " + std::to_string(maxBytes.value_or(0) >> 20) + " MB"};
    struct stat st {};
    if (maxBytes && ::fstat(fd, &st) == 0 && st.st_size > *maxBytes) {
        ::close(fd);
        return tooLarge;
    }
    auto failure = ReadOpenFile(fd, out);
    ::close(fd);
    if (failure) return TFailure{tooLarge.Action, failure->Reason};
    if (maxBytes && (long long)out.size() > *maxBytes) {
        out.clear();
        return tooLarge;
    }
    return std::nullopt;
}

} // namespace dw
