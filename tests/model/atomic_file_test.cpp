#include "model/atomic_file.h"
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

TEST(AtomicFile, WriteFailureLeavesTheOldFileAndNoTemporary) {
    // A file-size limit makes the write itself fail, even for root.
    Dir d;
    const std::string target = d / "keep.lcd";
    ASSERT_FALSE(WriteFileAtomically(target, "old contents"));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const auto reason = WriteFileAtomically(target, std::string(1 << 20, 'x'));
        ::_exit(reason && *reason == "File too large" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Slurp(target), "old contents");
    EXPECT_EQ(d.Names(), std::vector<std::string>{"keep.lcd"});
}

TEST(AtomicFile, Refusals) {
    Dir d;
    EXPECT_EQ(WriteFileAtomically("/dev/full", "x"), std::optional<std::string>("No space left on device"));
    EXPECT_EQ(WriteFileAtomically(d.path.string(), "x"), std::optional<std::string>("Is a directory"));
    EXPECT_EQ(WriteFileOrExplain(d / "no/such", "x"),
              std::optional<std::string>("Cannot write " + (d / "no/such") + ": No such file or directory"));
    EXPECT_FALSE(WriteFileAtomically("/dev/null", "goes nowhere"));
    std::string s;
    EXPECT_EQ(ReadFileBytes(d / "absent", s), std::optional<std::string>("No such file or directory"));
    EXPECT_EQ(ReadFileBytes(d.path.string(), s), std::optional<std::string>("Is a directory"));
    EXPECT_EQ(ReadFileBytes("/dev/zero", s), std::optional<std::string>("it is a device, not a file"));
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
        std::shared_ptr<TFileBuffer> buffer;
        ASSERT_FALSE(TFileBuffer::Read(path, buffer));
        ASSERT_TRUE(buffer->Leased());
        EXPECT_EQ(tryTruncate(), 1);
        EXPECT_EQ(buffer->Bytes(), bytes);
    }
    EXPECT_EQ(tryTruncate(), 0); // the lease ended with the buffer

    // A file someone has open for writing gets no lease and is read into memory instead.
    ASSERT_FALSE(WriteFileAtomically(path, bytes));
    const int writer = ::open(path.c_str(), O_WRONLY);
    std::shared_ptr<TFileBuffer> buffer;
    ASSERT_FALSE(TFileBuffer::Read(path, buffer));
    EXPECT_FALSE(buffer->Leased());
    EXPECT_EQ(buffer->Bytes(), bytes);
    ::close(writer);
}
