#include "model/kept_copy.h"

#include "model/system_file_calls.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dw {

namespace fs = std::filesystem;

namespace {

// HASH stands for the target's name, so that our name stays short however long the target's
// is (it must fit the file system's limit on a name); PID tells whether the save that made it
// still runs.
std::string NameHash(const std::string& name) {
    std::uint64_t h = 14695981039346656037ULL; // 64-bit FNV-1a
    for (const unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", (unsigned long long)h);
    return text;
}

std::string OwnPrefix(const fs::path& target) { return ".dw-" + NameHash(target.filename().string()) + "-"; }

// Nothing when the file does not exist.
std::optional<std::string> CopyPrefix(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return std::nullopt;
    return ".dw-" + NameHash("#" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino)) + "-";
}

std::string NameBeside(const fs::path& target, const std::string& prefix, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    const std::string name = prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + suffix;
    const auto dir = target.parent_path();
    return (dir.empty() ? fs::path(name) : dir / name).string();
}

fs::path FolderOf(const fs::path& target) {
    const auto dir = target.parent_path();
    return dir.empty() ? fs::path(".") : dir;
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

bool IsRegular(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::string SaveTargetOf(const std::string& path) {
    fs::path p(path);
    // As many links as the system follows before it reports a loop.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string to(std::size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
        if (n < 0 || std::size_t(n) >= to.size()) break;
        to.resize(std::size_t(n));
        const fs::path next(to);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    // A link the system follows to something its text does not name (/dev/stdout on a pipe:
    // "pipe:[1234]") is left to the system.
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 && ::stat(path.c_str(), &st) == 0) return path;
    return p.string();
}

std::string OwnNameBeside(const std::string& target, const char* suffix) {
    return NameBeside(target, OwnPrefix(target), suffix);
}

std::string CopyNameBeside(const std::string& target, const char* suffix) {
    return NameBeside(target, CopyPrefix(target).value_or(OwnPrefix(target)), suffix);
}

std::string KeptNameFor(const std::string& temporary) {
    const std::string_view tmp = ".tmp";
    const std::string_view t(temporary);
    return std::string(t.substr(0, t.size() - tmp.size())) + ".bak";
}

// Ours in their naming, also the longer ".NAME.tmp-PID-N" of earlier versions.
void RemoveStaleTemporaries(const std::string& target) {
    const fs::path t(target);
    const std::string name = t.filename().string();
    const std::string ours = OwnPrefix(t), copies = CopyPrefix(t).value_or(ours);
    const std::string older = "." + name + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(t), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        long pid = 0;
        if (entry.rfind(ours, 0) == 0) pid = OwnerPid(std::string_view(entry).substr(ours.size()), ".tmp");
        else if (entry.rfind(copies, 0) == 0) pid = OwnerPid(std::string_view(entry).substr(copies.size()), ".tmp");
        else if (entry.rfind(older, 0) == 0) pid = OwnerPid(std::string_view(entry).substr(older.size()), "");
        if (pid == 0 || ProcessMayBeAlive(pid)) continue;
        if (IsRegular(it->path())) ::unlink(it->path().c_str());
    }
}

std::optional<TKeptCopy> FindKeptCopy(const std::string& path) {
    const fs::path file(SaveTargetOf(path));
    const auto copies = CopyPrefix(file);
    // Also the name's own prefix, which earlier versions gave their copies.
    const std::string ours = OwnPrefix(file);
    std::optional<TKeptCopy> found;
    fs::file_time_type newest{};
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const std::size_t prefix = copies && entry.rfind(*copies, 0) == 0 ? copies->size()
                                   : entry.rfind(ours, 0) == 0               ? ours.size()
                                                                             : 0;
        if (prefix == 0) continue;
        const long pid = OwnerPid(std::string_view(entry).substr(prefix), ".bak");
        if (pid == 0 || ProcessMayBeAlive(pid) || !IsRegular(it->path())) continue;
        // Versions before this one could leave several: the latest is the one to offer.
        std::error_code timeError;
        const auto when = fs::last_write_time(it->path(), timeError);
        if (found && when <= newest) continue;
        newest = when;
        found = TKeptCopy{file.string(), it->path().string()};
    }
    return found;
}

std::string KeptCopyMessage(const TKeptCopy& kept) {
    return "an interrupted save left a copy of the previous version at " + kept.Copy;
}

namespace {
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
} // namespace

std::string RestoreCommand(const TKeptCopy& kept) {
    // cp writes into the existing file, so that its other links see the old version too.
    return "cp -- " + Quoted(kept.Copy) + " " + Quoted(kept.File) + " && rm -- " + Quoted(kept.Copy);
}

std::optional<TFailure> RestoreKeptCopy(const TKeptCopy& kept) {
    const std::string action = "Cannot put the previous version back from " + kept.Copy;
    const int from = ::open(kept.Copy.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return TFailure{action, std::strerror(errno)};
    // Killed part way, the file is a cut copy (refused when read) and the copy is still there.
    const int to = ::open(kept.File.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    long long copied = 0;
    int err = to < 0 ? errno : 0;
    if (!err && ::ftruncate(to, 0) != 0) err = errno;
    if (!err) err = CopyFileBytes(from, to, copied);
    if (!err && ::fsync(to) != 0) err = errno;
    if (to >= 0 && ::close(to) != 0 && !err) err = errno;
    ::close(from);
    if (err) return TFailure{action, std::strerror(err)};
    // The bytes are back; a copy that cannot be removed still fails the restore as a whole.
    if (auto failure = DiscardKeptCopy(kept)) return TFailure{action, failure->Reason};
    return std::nullopt;
}

std::optional<TFailure> DiscardKeptCopy(const TKeptCopy& kept) {
    if (::unlink(kept.Copy.c_str()) != 0 && errno != ENOENT) return TFailure{"Cannot remove " + kept.Copy, std::strerror(errno)};
    SyncFolderOf(kept.Copy);
    return std::nullopt;
}

} // namespace dw
