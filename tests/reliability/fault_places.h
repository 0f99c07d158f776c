#pragma once
// Places where a write must fail: a full device, a folder that is gone, a target that is a
// folder, a read-only folder. Each knows the system's reason the writer has to pass on.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace dwtest {

namespace fs = std::filesystem;

inline std::string FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Names in a folder, to see that a failed write left no temporary file behind.
inline std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.insert(e.path().filename().string());
    return names;
}

// A private folder, removed with the object (immutable flags are lifted first).
class Scratch {
public:
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "dwfault-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~Scratch() {
        for (const auto& p : immutable) SetImmutable(p, false);
        for (const auto& p : mounts) ::umount2(p.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    static bool SetImmutable(const fs::path& p, bool on) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    fs::path path;
    std::vector<fs::path> immutable;
    std::vector<fs::path> mounts;
};

// One way for a write to fail. `target` is the file to write, `watch` the folder that must
// keep its listing, `reasons` the system texts of which the message must hold one.
struct FaultPlace {
    FaultPlace(std::string label_, fs::path target_, fs::path watch_, std::vector<std::string> reasons_,
               bool existing_ = false)
        : label(std::move(label_)), target(std::move(target_)), watch(std::move(watch_)),
          reasons(std::move(reasons_)), existing(existing_) {}
    std::string label;
    fs::path target;
    fs::path watch;
    std::vector<std::string> reasons;
    bool existing = false; // target holds a file whose bytes must survive
    std::string skip;      // why this place cannot be built here (the test is skipped)
};

inline std::string Reason(int err) { return std::strerror(err); }

// A copy of the full device inside the scratch folder, so that a writer that renamed over it
// would only spoil our copy; /dev/full itself when device nodes cannot be made (not for a
// writer that needs an extension, which /dev/full lacks).
inline FaultPlace FullDevice(Scratch& s, const std::string&, const std::string& name) {
    FaultPlace f{"full device", s.path / name, s.path, {Reason(ENOSPC)}};
    if (::mknod(f.target.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        f.target = "/dev/full";
        f.watch = "/dev";
        if (fs::path(name).has_extension()) f.skip = "no device node can be made here";
    }
    return f;
}

inline FaultPlace VanishedFolder(Scratch& s, const std::string&, const std::string& name) {
    const fs::path gone = s.path / "gone";
    fs::create_directory(gone);
    fs::remove(gone);
    return FaultPlace("vanished folder", gone / name, s.path, {Reason(ENOENT)});
}

inline FaultPlace DirectoryTarget(Scratch& s, const std::string&, const std::string& name) {
    const fs::path dir = s.path / name;
    fs::create_directory(dir);
    WriteBytes(dir / "inside", "kept");
    return FaultPlace("target is a folder", dir, s.path, {Reason(EISDIR), Reason(EEXIST), Reason(ENOTEMPTY)});
}

// A folder nobody may write in, holding an existing target. Root ignores permission bits, so
// for root the folder is made immutable instead (which stops root too); where the file system
// refuses that, the case is skipped.
inline FaultPlace ReadOnlyFolder(Scratch& s, const std::string& oldBytes, const std::string& name) {
    const fs::path dir = s.path / "locked";
    fs::create_directory(dir);
    FaultPlace f{"read-only folder", dir / name, dir, {Reason(EACCES), Reason(EPERM), Reason(EROFS)}, true};
    WriteBytes(f.target, oldBytes);
    ::chmod(f.target.c_str(), 0444);
    if (::geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    } else if (Scratch::SetImmutable(dir, true)) {
        s.immutable.push_back(dir);
    } else {
        f.skip = "running as root on a file system without immutable folders";
    }
    return f;
}

// A file its owner made read-only, in a folder anyone may write in: a rename could replace it,
// but the protection must hold, also for root (as in vim).
inline FaultPlace ReadOnlyFile(Scratch& s, const std::string& oldBytes, const std::string& name) {
    FaultPlace f{"read-only file", s.path / name, s.path, {Reason(EACCES)}, true};
    WriteBytes(f.target, oldBytes);
    ::chmod(f.target.c_str(), 0444);
    return f;
}

// A tiny file system that is full and holds the target: only a write that keeps the old file
// until the new one is complete leaves it intact. Mounting needs root; elsewhere it is skipped.
// With linked, the target has a second hard link, so it can only be written in place, after a
// copy of it that does not fit either.
inline FaultPlace FullFileSystem(Scratch& s, const std::string& oldBytes, const std::string& name,
                                 bool linked = false) {
    const fs::path dir = s.path / "small";
    fs::create_directory(dir);
    FaultPlace f{linked ? "hard-linked file on a full file system" : "full file system", dir / name, dir,
                 {Reason(ENOSPC)}, true};
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) {
        f.skip = "cannot mount a small file system here";
        return f;
    }
    s.mounts.push_back(dir);
    WriteBytes(f.target, oldBytes);
    if (linked) fs::create_hard_link(f.target, dir / "other-link");
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {}
    return f;
}

using PlaceMaker = std::function<FaultPlace(Scratch&, const std::string& oldBytes, const std::string& name)>;

inline std::vector<PlaceMaker> AllFaultPlaces() {
    return {
        FullDevice,
        [](Scratch& s, const std::string& oldBytes, const std::string& name) { return FullFileSystem(s, oldBytes, name); },
        [](Scratch& s, const std::string& oldBytes, const std::string& name) {
            return FullFileSystem(s, oldBytes, name, true);
        },
        VanishedFolder, DirectoryTarget, ReadOnlyFolder, ReadOnlyFile,
    };
}

// Writes `write` at every fault place. A writer returns the message it reports, empty for
// success. Every write must fail with one of the place's reasons in its message, keep an
// existing target byte for byte and leave the watched folder as it was.
using Writer = std::function<std::string(const fs::path& target)>;

inline void ExpectEveryWriteFails(const Writer& write, const std::string& name = "fontfile") {
    const std::string oldBytes = "old contents\r\n";
    for (const PlaceMaker& make : AllFaultPlaces()) {
        Scratch s;
        const FaultPlace f = make(s, oldBytes, name);
        SCOPED_TRACE(f.label);
        if (!f.skip.empty()) {
            std::printf("[  SKIPPED ] %s: %s\n", f.label.c_str(), f.skip.c_str());
            continue;
        }
        const auto before = Listing(f.watch);
        struct stat st0 {};
        const bool existed = ::lstat(f.target.c_str(), &st0) == 0;
        const std::string message = write(f.target);
        EXPECT_FALSE(message.empty()) << "the write was reported as a success";
        bool hasReason = false;
        for (const auto& r : f.reasons) hasReason = hasReason || message.find(r) != std::string::npos;
        EXPECT_TRUE(hasReason) << "no system reason in: " << message;
        EXPECT_EQ(Listing(f.watch), before) << "a file was left behind or removed";
        struct stat st1 {};
        if (existed) {
            ASSERT_EQ(::lstat(f.target.c_str(), &st1), 0) << "the target is gone";
            EXPECT_EQ(st1.st_mode & S_IFMT, st0.st_mode & S_IFMT) << "the target changed its kind";
            EXPECT_EQ(st1.st_ino, st0.st_ino) << "the target was replaced";
        }
        if (f.existing) {
            EXPECT_EQ(FileBytes(f.target), oldBytes);
        }
    }
}

// The control case: in a plain folder the same writer replaces an existing file, reports
// nothing and leaves no temporary file beside it. It keeps what the file had: its permissions
// and extended attributes, and a second hard link, which sees the new bytes too.
inline void ExpectWriteSucceeds(const Writer& write, const std::string& name = "fontfile") {
    enum Kind { Plain, Attributes, HardLink };
    for (const Kind kind : {Plain, Attributes, HardLink}) {
        SCOPED_TRACE(kind == Plain ? "plain file" : kind == Attributes ? "file with attributes" : "hard-linked file");
        Scratch s;
        const fs::path target = s.path / name;
        WriteBytes(target, "old contents\r\n");
        std::set<std::string> names{name};
        bool attribute = false;
        if (kind != Plain) {
            ::chmod(target.c_str(), 0640);
            // Not every file system keeps attributes; there only the permissions are checked.
            attribute = ::setxattr(target.c_str(), "user.dotwright", "kept", 4, 0) == 0;
        }
        if (kind == HardLink) {
            fs::create_hard_link(target, s.path / "other-link");
            names.insert("other-link");
        }
        struct stat before {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        const std::string message = write(target);
        EXPECT_EQ(message, "");
        EXPECT_EQ(Listing(s.path), names);
        EXPECT_NE(FileBytes(target), "old contents\r\n");
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        if (kind != Plain) {
            EXPECT_EQ(after.st_mode & 07777, 0640u);
        }
        if (attribute) {
            char value[16] = {};
            EXPECT_EQ(::getxattr(target.c_str(), "user.dotwright", value, sizeof value), 4);
            EXPECT_STREQ(value, "kept");
        }
        if (kind == HardLink) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "the hard link was broken";
            EXPECT_EQ(FileBytes(s.path / "other-link"), FileBytes(target));
        }
    }
}

} // namespace dwtest
