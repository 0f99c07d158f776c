#pragma once
// Replacing a file so that a failed write never leaves it truncated, and reading one whole.
// A failure's Action names the file ("Cannot write PATH", "Cannot read PATH") and its Reason
// is the system's ("No space left on device"), so that a caller may put the reason under words
// of its own; Line() is the whole message.

#include "model/failure.h"

#include <optional>
#include <string>
#include <string_view>

namespace dw {

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over path.
// Answers nothing on success, else "Cannot write PATH" and the system's reason; on failure
// an existing file at path is left as it was and no temporary file remains. A symbolic link is
// followed, also one that names no file yet, so the file it names is written and the link stays.
// A device (/dev/full) is written in place, as nothing can be renamed over it; a folder, a named
// pipe or a socket as target is refused.
//
// An existing file is protected as the user left it: one we may not write, or that has no write
// permission at all (also for root), is refused with "Permission denied". The replacement keeps
// its owner, group, permissions and extended attributes; where it cannot (another user's file,
// an attribute we may not set) or where the file has other hard links, the file is instead
// written in place: a whole copy of it is synced beside it (kept_copy.h), the file is emptied
// and written; the copy puts the old bytes back when the write fails and is removed afterwards.
// A save killed part way leaves the file cut short (never readable as a whole project) and the
// copy, which the next save of that file refuses to pass over (the message names it) until it
// is put back or removed, so that there is never more than one. Temporary files that a save
// killed before its end left beside the target are removed by the next save of that target.
std::optional<TFailure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// WriteFileAtomically in pieces, for texts too big to build whole first. Nothing replaces the
// target before Commit succeeds; a writer dropped without Commit removes its temporary file.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(const std::string& path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // After the first failure the writer only remembers its reason.
    void Write(std::string_view bytes);
    // Flushes, syncs and renames; the first failure ("Cannot write PATH" and its reason), or
    // nothing.
    std::optional<TFailure> Commit();

private:
    void Fail(int err);
    void Refuse(std::string reason);
    void Abandon();
    void StartInPlace(int oldFd, int openError);
    void RestoreFromBackup();

    std::string FPath;   // as the caller named it
    std::string FTarget; // the file written: the path with its links followed
    std::string FTemp;   // empty when writing in place
    std::string FBackup; // the old file's copy while a regular file is written in place
    long long FBackupSize = 0;
    bool FTouched = false;   // the file written in place was changed
    std::string FRefusal;    // why the target is not written, when no errno says it
    std::string FNote;       // what the message adds when the old file could not be put back
    int FFd = -1;
    int FError = 0;
    long long FWritten = 0;
    long long FKicked = 0; // bytes already handed to the disk's write-back
    bool FDone = false;
};

// Opens a regular file for reading into fd. Anything else is refused with a reason, without
// waiting for a writer as a plain open of a named pipe would: a folder ("Is a directory"), a
// device ("it is a device, not a file": one like /dev/zero never ends), a named pipe. The
// failure is "Cannot read PATH" and the reason.
std::optional<TFailure> OpenForReading(const std::string& path, int& fd);

// Reads what is left of an open file into out; on failure the system's reason (no Action: the
// caller knows the file).
std::optional<TFailure> ReadOpenFile(int fd, std::string& out);

// Reads a whole regular file into out (OpenForReading, then ReadOpenFile; the file is closed).
// Every path the user names for reading goes through here or OpenForReading. A file over
// maxBytes (when given) is refused before it is read: "it is larger than N MB".
// The failure is "Cannot read PATH" and the reason.
std::optional<TFailure> ReadFileBytes(const std::string& path, std::string& out,
                                      std::optional<long long> maxBytes = std::nullopt);

} // namespace dw
