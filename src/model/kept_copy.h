#pragma once
// The files our saves put beside their target, and the copy of the old file that an in-place
// save keeps while it writes: a save killed part way leaves that copy, the only whole old file,
// and the next open or save of the target finds it.

#include "model/failure.h"

#include <optional>
#include <string>

namespace dw {

// Where a save of path writes: the file its chain of symbolic links ends at, also when that
// file does not exist yet (a dangling link is written through, so that the link stays).
// A path that is no link is answered as it is.
std::string SaveTargetOf(const std::string& path);

// A name of ours beside target: ".dw-HASH-PID-N" + suffix (".tmp" while a file is made).
std::string OwnNameBeside(const std::string& target, const char* suffix);
// The same for the copy of an existing target written in place: its HASH stands for the file
// (device and inode) rather than the name, so that an open under any of its hard links in that
// folder finds the copy.
std::string CopyNameBeside(const std::string& target, const char* suffix);
// The name a made copy of target takes once it is whole and synced.
std::string KeptNameFor(const std::string& temporary);

// Removes the temporary files of saves of target whose process has ended. Kept copies stay.
void RemoveStaleTemporaries(const std::string& target);

// A copy of the previous version of File that an interrupted save left at Copy.
struct TKeptCopy {
    std::string File; // the file the save wrote (links followed)
    std::string Copy;
};

// The kept copy of an interrupted save of path (a save that still runs has none yet).
std::optional<TKeptCopy> FindKeptCopy(const std::string& path);
// "an interrupted save left a copy of the previous version at COPY"
std::string KeptCopyMessage(const TKeptCopy& kept);
// A shell command that puts the copy back in place of the file (keeping its other links).
std::string RestoreCommand(const TKeptCopy& kept);
// Puts the copy's bytes back into the file (written in place, so that other links and the
// owner stay) and removes the copy; when it cannot (the copy then stays), "Cannot put the
// previous version back from COPY" and the system's reason.
std::optional<TFailure> RestoreKeptCopy(const TKeptCopy& kept);
// Removes the copy: the file as it is now is the one to keep. The failure is "Cannot remove
// COPY" and the reason.
std::optional<TFailure> DiscardKeptCopy(const TKeptCopy& kept);

} // namespace dw
