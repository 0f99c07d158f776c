#pragma once
// Replacing a file so that a failed write never leaves it truncated.

#include <optional>
#include <string>
#include <string_view>

namespace dw {

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over path.
// Answers nothing on success, else the system's reason ("No space left on device"); on failure
// an existing file at path is left as it was and no temporary file remains. A symbolic link is
// followed, so the file it names is replaced and the link stays. A target that exists but is not
// a regular file (a device such as /dev/full, a pipe) is written in place, as nothing can be
// renamed over it; a folder as target is refused.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for callers that want one message: "Cannot write PATH: REASON", or nothing.
std::optional<std::string> WriteFileOrExplain(const std::string& path, std::string_view bytes);

// Reads a whole file into out. Answers nothing on success, else the system's reason.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& out);

} // namespace dw
