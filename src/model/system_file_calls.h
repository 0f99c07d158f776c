#pragma once
// The few file calls that not every system offers: extended attributes, advisory locks and
// whether a process still runs. Each has a fallback that does nothing harmful where the call is
// missing (no attributes to copy, no lock, every process counted as alive).

#include <string>
#include <string_view>

namespace dw {

// Copies every extended attribute of one open file to another (ACLs and labels included, where
// the system lets us set them). Answers 0, or the errno of the first attribute that could not
// be read or set; a file system without attributes has nothing to copy.
int CopyExtendedAttributes(int fromFd, int toFd);

// Writes every byte, going on after short writes and interrupted calls; 0 or the errno.
int WriteAllBytes(int fd, std::string_view bytes);

// Copies the whole of one open file into another from their starts; the bytes copied go to
// copied. Answers 0 or the errno of the failure.
int CopyFileBytes(int from, int to, long long& copied);

// Syncs the folder that holds file, so that a file made, renamed or removed there stays so; a
// folder that cannot be synced is passed over.
void SyncFolderOf(const std::string& file);

// Whether process pid may still be running; only a process known to be gone answers false.
bool ProcessMayBeAlive(long pid);

// An exclusive advisory lock on an existing file, held for the object's lifetime, so that
// programs that read, change and replace the same file take their turns. A file that is missing
// or not a regular file gets no lock (its reader reports why). The lock follows the file that
// the name names once it is granted: a holder that replaced the file meanwhile is waited out
// again on the new one.
class TFileLock {
public:
    explicit TFileLock(const std::string& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int FFd = -1;
};

} // namespace dw
