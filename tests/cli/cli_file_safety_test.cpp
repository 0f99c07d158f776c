// What the CLI does to the files it is given: a protected, shared or locked project keeps what
// its owner gave it, an output that is the input is refused, "-" is standard output, and inputs
// that are no files are refused with the reason instead of being waited on.

#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace dwtest;
namespace fs = std::filesystem;

namespace {

// A project with drawn characters, so that shifts and trims change it.
std::string InkedProject(const TempDir& t, const std::string& size = "10", const std::string& to = "70") {
    const std::string path = t / "in.lcd";
    EXPECT_EQ(RunCli({"import", "-o", path, "--family", "DejaVu Sans", "--size", size, "--from", "65", "--to", to,
                      "--no-trim"}).exitCode,
              0);
    return path;
}

// Runs the CLI in a folder of its own, so that a file it should not make would show there.
struct InFolder {
    fs::path before = fs::current_path();
    explicit InFolder(const fs::path& dir) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(before); }
};

// A reader that waited on a pipe would be killed after this, and fail the test instead of
// hanging it.
const std::string kWithinHalfAMinute = "timeout -s KILL 30";

} // namespace

TEST(CliFiles, ReadOnlyProjectIsNotReplaced) {
    TempDir t;
    const std::string in = InkedProject(t);
    ::chmod(in.c_str(), 0444);
    const std::string before = ReadAll(in);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"transform", in, "invert"}, {"optimize", in}}) {
        SCOPED_TRACE(command[0]);
        const CliResult r = RunCliArgs(command);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "dotwright-cli: Cannot write " + in + ": Permission denied\n");
        EXPECT_EQ(ReadAll(in), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 1);
}

// Saved by another user who may write it, a project stays its owner's, in its group, with its
// hard link (run as root, acting as nobody).
TEST(CliFiles, AnotherUsersTransformKeepsOwnerAndLink) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempDir t;
    ::chmod(t.path.c_str(), 0777);
    const std::string in = InkedProject(t);
    ASSERT_EQ(::chown(in.c_str(), 0, 100), 0);
    ASSERT_EQ(::chmod(in.c_str(), 0666), 0);
    fs::create_hard_link(in, t / "link.lcd");
    struct stat before {};
    ASSERT_EQ(::stat(in.c_str(), &before), 0);
    const CliResult r = RunCliArgs({"transform", in, "invert"}, {},
                                   "setpriv --reuid=65534 --regid=65534 --clear-groups");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    struct stat after {};
    ASSERT_EQ(::stat(in.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_gid, 100u);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadAll(t / "link.lcd"), ReadAll(in));
    EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 2);
}

// Like a compiler, export refuses to write over its own input, under any name of it.
TEST(CliFiles, ExportRefusesItsInputAsOutput) {
    TempDir t;
    const std::string in = InkedProject(t);
    const std::string before = ReadAll(in);
    fs::create_hard_link(in, t / "hard.lcd");
    fs::create_symlink(in, t / "soft.lcd");
    for (const std::string& out : {in, t / "hard.lcd", t / "soft.lcd", t / "./in.lcd"}) {
        SCOPED_TRACE(out);
        const CliResult r = RunCli({"export", in, "--target", "tft", "--lang", "c", "-o", out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "dotwright-cli: input file '" + in + "' is the same as output file; nothing written\n");
        EXPECT_EQ(ReadAll(in), before);
    }
    // A project's own commands still write it in place.
    EXPECT_EQ(RunCli({"transform", in, "invert", "-o", in}).exitCode, 0);
    EXPECT_NE(ReadAll(in), before);
}

// "-o -" is standard output in every command that takes -o: the bytes the file would get, and
// no file named "-".
TEST(CliFiles, DashIsStandardOutput) {
    TempDir t;
    const std::string in = InkedProject(t);
    const std::string before = ReadAll(in);
    InFolder here(t.path);
    const std::vector<std::vector<std::string>> commands = {
        {"new", "--name", "Dash"},
        {"transform", in, "invert", "shift-up"},
        {"optimize", in},
        {"export", in, "--target", "quilvex", "--lang", "pascal"},
        {"import", "--family", "DejaVu Sans", "--size", "8", "--from", "65", "--to", "66"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        std::vector<std::string> toFile = command, toStdout = command;
        toFile.insert(toFile.end(), {"-o", t / "file.out"});
        toStdout.insert(toStdout.end(), {"-o", "-"});
        ASSERT_EQ(RunCliArgs(toFile).exitCode, 0);
        const CliResult r = RunCliArgs(toStdout);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, ReadAll(t / "file.out"));
        EXPECT_FALSE(fs::exists(t / "-"));
        EXPECT_EQ(ReadAll(in), before);
    }
}

// Runs on one project at the same time take turns: none works on a file another is replacing,
// so every shift is kept.
TEST(CliFiles, ConcurrentTransformsAllCount) {
    TempDir t;
    // Big enough (12 MB) that the runs overlap: without turns most of their shifts are lost.
    const std::string in = InkedProject(t, "16", "2000");
    constexpr int kRuns = 16;
    std::vector<std::string> allAtOnce = {"transform", in};
    for (int i = 0; i < kRuns; ++i) allAtOnce.push_back("shift-right");
    allAtOnce.insert(allAtOnce.end(), {"-o", t / "expected.lcd"});
    ASSERT_EQ(RunCliArgs(allAtOnce).exitCode, 0);
    allAtOnce.erase(allAtOnce.begin() + 2);
    allAtOnce.back() = t / "one-less.lcd";
    ASSERT_EQ(RunCliArgs(allAtOnce).exitCode, 0);
    ASSERT_NE(ReadAll(t / "expected.lcd"), ReadAll(t / "one-less.lcd"));

    std::string script;
    for (int i = 0; i < kRuns; ++i)
        script += "(" + ShellQuote(DOTWRIGHT_CLI) + " transform " + ShellQuote(in) + " shift-right >/dev/null 2>&1 || echo failed >>" +
                  ShellQuote(t / "failures") + ") & ";
    script += "wait";
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_FALSE(fs::exists(t / "failures")) << ReadAll(t / "failures");
    EXPECT_EQ(ReadAll(in), ReadAll(t / "expected.lcd"));
}

// A named pipe, a device or a loop of links as input: refused with the reason, at once; a
// missing file keeps its own message.
TEST(CliFiles, InputsThatAreNoFilesAreRefused) {
    TempDir t;
    const std::string fifo = t / "pipe.lcd";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(t / "loop2.lcd", t / "loop1.lcd");
    fs::create_symlink(t / "loop1.lcd", t / "loop2.lcd");
    const std::string loop = t / "loop1.lcd";
    struct Case {
        std::string file;
        std::string message;
    };
    const std::vector<Case> cases = {
        {fifo, "Cannot read font project " + fifo + ": cannot read it: it is a named pipe, not a file"},
        {"/dev/null", "Cannot read font project /dev/null: cannot read it: it is a device, not a file"},
        {loop, "Cannot read font project " + loop + ": cannot read it: Too many levels of symbolic links"},
        {t / "none.lcd", "File " + (t / "none.lcd") + " does not exists."},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"info", c.file}, {"transform", c.file, "invert"},
              {"export", c.file, "--target", "tft"}}) {
            SCOPED_TRACE(command[0] + " " + c.file);
            const CliResult r = RunCliArgs(command, {}, kWithinHalfAMinute);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, "dotwright-cli: " + c.message + "\n");
            EXPECT_EQ(r.out, "");
        }
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}
