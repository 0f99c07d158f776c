#pragma once
// Replacing a file so that a failed write never leaves it truncated, and reading one whole.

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
    // Flushes, syncs and renames; the reason of the first failure, or nothing.
    std::optional<std::string> Commit();

private:
    void Fail(int err);
    void Abandon();

    std::string FTarget;
    std::string FTemp; // empty when writing in place
    int FFd = -1;
    int FError = 0;
    long long FWritten = 0;
    long long FKicked = 0; // bytes already handed to the disk's write-back
    bool FDone = false;
};

// Reads a whole file (or what a pipe delivers) into out. Answers nothing on success, else the
// system's reason; devices are refused, as one like /dev/zero never ends.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& out);

} // namespace dw
