#include "model/atomic_file.h"
#include "model/kept_copy.h"
#include "model/file_buffer.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace dw;
namespace fs = std::filesystem;

namespace {

using Dir = dwtest::ScratchDir;

std::string Slurp(const std::string& p) {
    std::string s;
    EXPECT_FALSE(ReadFileBytes(p, s)) << p;
    return s;
}

} // namespace

TEST(AtomicFile, ReplacesAndKeepsPermissions) {
    Dir d;
    const std::string target = d / "f.txt";
    EXPECT_FALSE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(Slurp(target), "first");
    ::chmod(target.c_str(), 0640);
    const bool root = ::geteuid() == 0; // only root can give the file to someone else
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), 12345, 54321), 0);
    }
    EXPECT_FALSE(WriteFileAtomically(target, std::string(100000, 'z')));
    EXPECT_EQ(Slurp(target), std::string(100000, 'z'));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 12345u);
        EXPECT_EQ(st.st_gid, 54321u);
    }
    EXPECT_EQ(d.Names(), std::vector<std::string>{"f.txt"});
}

TEST(AtomicFile, FollowsASymbolicLink) {
    Dir d;
    fs::create_directory(d / "real");
    EXPECT_FALSE(WriteFileAtomically(d / "real/f", "old"));
    fs::create_symlink(d / "real/f", d / "link");
    EXPECT_FALSE(WriteFileAtomically(d / "link", "new"));
    EXPECT_TRUE(fs::is_symlink(d / "link"));
    EXPECT_EQ(Slurp(d / "real/f"), "new");
}

// Runs body in a child process and answers its exit status (-1 when it did not exit).
template <typename Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AtomicFile, WriteFailureLeavesTheOldFileAndNoTemporary) {
    // A file-size limit makes the write itself fail, even for root. A hard-linked file is written
    // in place, so there the failure comes after the old bytes were overwritten: they must be
    // put back from the copy.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "hard-linked" : "plain");
        Dir d;
        const std::string target = d / "keep.lcd";
        ASSERT_FALSE(WriteFileAtomically(target, "old contents"));
        std::vector<std::string> names{"keep.lcd"};
        if (linked) {
            fs::create_hard_link(target, d / "link.lcd");
            names.push_back("link.lcd");
        }
        struct stat before {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        EXPECT_EQ(InChild([&] {
                      std::signal(SIGXFSZ, SIG_IGN);
                      rlimit lim{4096, 4096};
                      ::setrlimit(RLIMIT_FSIZE, &lim);
                      const auto reason = WriteFileAtomically(target, std::string(1 << 20, 'x'));
                      return reason && reason->Reason == "File too large" ? 0 : 1;
                  }),
                  0);
        EXPECT_EQ(Slurp(target), "old contents");
        EXPECT_EQ(d.Names(), names);
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

// A file the user protected is refused with the system's reason, also for root; it keeps its
// bytes and nothing is left beside it.
TEST(AtomicFile, ReadOnlyFileIsRefused) {
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        Dir d;
        const std::string target = d / "ro.lcd";
        ASSERT_FALSE(WriteFileAtomically(target, "old"));
        ::chmod(target.c_str(), mode);
        const auto refused = WriteFileAtomically(target, "new");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Line(), "Cannot write " + target + ": Permission denied");
        EXPECT_EQ(Slurp(target), "old");
        EXPECT_EQ(d.Names(), std::vector<std::string>{"ro.lcd"});
    }
}

// Another user saves a file that is not theirs but that they may write (root's, mode 666, in a
// folder anyone may write in): it stays root's, keeps its group, mode and attributes, and the
// save leaves nothing beside it.
TEST(AtomicFile, AnotherUsersSaveKeepsTheOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Dir d;
    ::chmod(d.path.c_str(), 0777);
    const std::string target = d / "shared.lcd";
    ASSERT_FALSE(WriteFileAtomically(target, "old"));
    ASSERT_EQ(::chown(target.c_str(), 0, 100), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    const bool attribute = ::setxattr(target.c_str(), "user.dotwright", "kept", 4, 0) == 0;
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    const uid_t nobody = 65534;
    EXPECT_EQ(InChild([&] {
                  if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) return 2;
                  return WriteFileAtomically(target, "saved by nobody") ? 1 : 0;
              }),
              0);
    EXPECT_EQ(Slurp(target), "saved by nobody");
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_gid, 100u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (attribute) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(target.c_str(), "user.dotwright", value, sizeof value), 4);
    }
    EXPECT_EQ(d.Names(), std::vector<std::string>{"shared.lcd"});
}

// A child process that starts saving bytes to target and waits, its save unfinished, to be
// killed; answers once the bytes are written.
pid_t StartSave(const std::string& target, const std::string& bytes) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t saver = ::fork();
    if (saver == 0) {
        TAtomicFileWriter writer(target);
        writer.Write(bytes);
        const char c = 'w';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    const bool started = saver > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    return started ? saver : -1;
}

// A save killed before its end leaves its temporary file; the next save of that target removes
// it, but not one whose save is still running.
TEST(AtomicFile, NextSaveRemovesTheTemporaryOfAKilledSave) {
    Dir d;
    const std::string target = d / "big.lcd";
    ASSERT_FALSE(WriteFileAtomically(target, "old"));
    const pid_t saver = StartSave(target, std::string(100000, 'x'));
    ASSERT_GT(saver, 0);
    ASSERT_EQ(d.Names().size(), 2u) << "the running save has its temporary file";
    EXPECT_FALSE(WriteFileAtomically(target, "while the other runs"));
    EXPECT_EQ(d.Names().size(), 2u) << "a running save's file was removed";

    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    // The name earlier versions gave their temporary files, left by a process that has ended.
    const std::string older = d / ".big.lcd.tmp-" + std::to_string(saver) + "-0";
    std::ofstream(older) << "half";
    EXPECT_EQ(d.Names().size(), 3u);
    EXPECT_FALSE(WriteFileAtomically(target, "after the kill"));
    EXPECT_EQ(Slurp(target), "after the kill");
    EXPECT_EQ(d.Names(), std::vector<std::string>{"big.lcd"});
}

// A save killed while it wrote a hard-linked file in place leaves the copy of the old file, which
// may be its only whole version: later saves refuse until it is put back or removed.
TEST(AtomicFile, CopyOfAFileWrittenInPlaceOutlivesAKilledSave) {
    Dir d;
    const std::string target = d / "linked.lcd";
    ASSERT_FALSE(WriteFileAtomically(target, "old contents"));
    fs::create_hard_link(target, d / "link.lcd");
    const pid_t saver = StartSave(target, "half");
    ASSERT_GT(saver, 0);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    auto copies = [&d] {
        std::vector<std::string> found;
        for (const auto& name : d.Names())
            if (name != "linked.lcd" && name != "link.lcd") found.push_back(name);
        return found;
    };
    const auto left = copies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(Slurp(d / left[0]), "old contents");
    // The next save names the copy and will not pass it over, so that no second one is made
    // and none is lost; once it is dealt with, saves go on.
    const auto refused = WriteFileAtomically(target, "saved again");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Reason, "an interrupted save left a copy of the previous version at " + (d / left[0]) +
                            "; put it back or remove it, then save again");
    EXPECT_EQ(copies(), left);
    const auto kept = FindKeptCopy(d / "linked.lcd");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(DiscardKeptCopy(*kept));
    EXPECT_FALSE(WriteFileAtomically(target, "saved again"));
    EXPECT_EQ(Slurp(d / "link.lcd"), "saved again");
    EXPECT_TRUE(copies().empty());
}

// A name as long as the file system allows can be saved over: the temporary file's name does
// not grow with it.
TEST(AtomicFile, LongestNameCanBeReplaced) {
    Dir d;
    const std::string name = std::string(251, 'n') + ".lcd";
    const std::string target = d / name;
    ASSERT_FALSE(WriteFileAtomically(target, "first"));
    EXPECT_FALSE(WriteFileAtomically(target, "second"));
    EXPECT_EQ(Slurp(target), "second");
    EXPECT_EQ(d.Names(), std::vector<std::string>{name});
}

// A named pipe is refused at once, by the plain reader and by the buffer the project loader
// uses, instead of waiting for a writer that never comes (the alarm ends a child that waits).
TEST(AtomicFile, NamedPipeIsRefusedWithoutWaiting) {
    Dir d;
    const std::string fifo = d / "pipe.lcd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(InChild([&] {
                  ::alarm(20);
                  std::string bytes;
                  const auto plain = ReadFileBytes(fifo, bytes);
                  const auto mapped = TFileBuffer::Read(fifo);
                  const std::string expected("it is a named pipe, not a file");
                  return plain && plain->Line() == "Cannot read " + fifo + ": " + expected && !mapped &&
                                 mapped.Failure().Line() == plain->Line()
                             ? 0
                             : 1;
              }),
              0);
}

TEST(AtomicFile, Refusals) {
    Dir d;
    const auto line = [](const std::optional<TFailure>& f) { return f ? f->Line() : std::string(); };
    EXPECT_EQ(line(WriteFileAtomically("/dev/full", "x")), "Cannot write /dev/full: No space left on device");
    EXPECT_EQ(line(WriteFileAtomically(d.path.string(), "x")), "Cannot write " + d.path.string() + ": Is a directory");
    EXPECT_EQ(line(WriteFileAtomically(d / "no/such", "x")),
              "Cannot write " + (d / "no/such") + ": No such file or directory");
    EXPECT_FALSE(WriteFileAtomically("/dev/null", "goes nowhere"));
    std::string s;
    EXPECT_EQ(line(ReadFileBytes(d / "absent", s)), "Cannot read " + (d / "absent") + ": No such file or directory");
    EXPECT_EQ(line(ReadFileBytes(d.path.string(), s)), "Cannot read " + d.path.string() + ": Is a directory");
    EXPECT_EQ(line(ReadFileBytes("/dev/zero", s)), "Cannot read /dev/zero: it is a device, not a file");
    EXPECT_TRUE(d.Names().empty());
}

TEST(FileBuffer, BigFileIsMappedUnderALeaseThatHoldsWritersOff) {
    Dir d;
    const std::string path = d / "big.lcd";
    const std::string bytes(std::size_t(5) << 20, 'q');
    ASSERT_FALSE(WriteFileAtomically(path, bytes));
    auto tryTruncate = [&path] {
        // A child process: one that does not wait is told at once that the file is held.
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK);
            ::_exit(fd >= 0 ? 0 : errno == EWOULDBLOCK ? 1 : 2);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    {
        const auto read = TFileBuffer::Read(path);
        ASSERT_TRUE(read);
        const std::shared_ptr<TFileBuffer> buffer = *read;
        ASSERT_TRUE(buffer->Leased());
        EXPECT_EQ(tryTruncate(), 1);
        EXPECT_EQ(buffer->Bytes(), bytes);
    }
    EXPECT_EQ(tryTruncate(), 0); // the lease ended with the buffer

    // A file someone has open for writing gets no lease and is read into memory instead.
    ASSERT_FALSE(WriteFileAtomically(path, bytes));
    const int writer = ::open(path.c_str(), O_WRONLY);
    const auto read = TFileBuffer::Read(path);
    ASSERT_TRUE(read);
    const std::shared_ptr<TFileBuffer> buffer = *read;
    EXPECT_FALSE(buffer->Leased());
    EXPECT_EQ(buffer->Bytes(), bytes);
    ::close(writer);
}
