// Paths that are not plain files: named pipes as input or output (refused at once, never waited
// on), links that name no file yet, and standard streams that are closed or are the input.

#include "../cli/cli_runner.h"

#include "model/atomic_file.h"
#include "model/kept_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace dwtest;
namespace fs = std::filesystem;

namespace {

// A run of at most 10 s: a command that waits on a pipe is killed and fails the test.
CliResult RunTimed(const std::vector<std::string>& args) { return RunCliArgs(args, {}, "timeout 10"); }

// A shell command line around the CLI, for redirections RunCli does not make; stderr is kept.
CliResult RunShell(const std::string& cliArgs, const std::string& redirections, const TempDir& t) {
    const std::string err = t / "shell-err";
    const int status = std::system((ShellQuote(DOTWRIGHT_CLI) + " " + cliArgs + " " + redirections + " 2>" +
                                    ShellQuote(err)).c_str());
    CliResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(err);
    return r;
}

} // namespace

TEST(OddPaths, NamedPipesAreRefusedWithoutWaiting) {
    TempDir t;
    const std::string project = t / "a.lcd", pipe = t / "p.bdf";
    ASSERT_EQ(RunCli({"new", "-o", project, "--from", "65", "--to", "70"}).exitCode, 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::vector<std::vector<std::string>> commands = {
        {"import", "--file", pipe, "-o", t / "x.lcd"},
        {"verify", pipe, "--target", "bdf"},
        {"info", pipe},
        {"export", project, "--target", "u8g2", "--chars-file", pipe, "-o", t / "x.c"},
        {"export", project, "--target", "glcd", "-o", pipe},
        {"new", "-o", pipe},
        {"transform", project, "invert", "-o", pipe},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const CliResult r = RunTimed(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(pipe), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("named pipe"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(t / "x.lcd"));
    EXPECT_FALSE(fs::exists(t / "x.c"));
    // The one that cannot tell a pipe from a file any other way gets its reason in the core too.
    std::string bytes;
    const auto refused = dw::ReadFileBytes(pipe, bytes);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Reason, "it is a named pipe, not a file");
    // Standard output may be a pipe: "-" names it.
    EXPECT_EQ(RunCli({"export", project, "--target", "glcd", "-o", "-"}).exitCode, 0);
}

TEST(OddPaths, ADanglingLinkIsWrittenThroughAndStays) {
    TempDir t;
    const std::string link = t / "d.lcd", target = t / "sub/nothere.lcd";
    fs::create_directory(t.path / "sub");
    fs::create_symlink("sub/nothere.lcd", link);
    ASSERT_EQ(RunCli({"new", "-o", link}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "sub/nothere.lcd");
    EXPECT_EQ(RunCli({"info", link}).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(target));
    // The kept copy of a save through the link is looked for beside the file it names.
    EXPECT_EQ(dw::SaveTargetOf(link), target);
    EXPECT_FALSE(dw::FindKeptCopy(link));

    // A link to where nothing can be made is refused with the reason and the file it names,
    // and stays a link.
    const std::string blocked = t / "r.lcd";
    fs::create_symlink("/proc/nothere.lcd", blocked);
    const CliResult r = RunCli({"new", "-o", blocked});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Cannot write " + blocked + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("/proc/nothere.lcd"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_symlink(blocked));
}

TEST(OddPaths, StandardOutputClosedOrTheInputItself) {
    TempDir t;
    const std::string project = t / "a.lcd";
    ASSERT_EQ(RunCli({"new", "-o", project, "--from", "65", "--to", "70"}).exitCode, 0);
    const std::string before = ReadAll(project);
    const std::string in = ShellQuote(project);
    for (const std::string& command : {"info " + in, "export " + in + " --target glcd", "transform " + in + " invert -o -"}) {
        SCOPED_TRACE(command);
        const CliResult closed = RunShell(command, ">&-", t);
        EXPECT_EQ(closed.exitCode, 1);
        EXPECT_EQ(closed.err, "dotwright-cli: Cannot write to standard output: Bad file descriptor\n");
        EXPECT_EQ(ReadAll(project), before);
    }
    const std::string font = t / "f.h";
    ASSERT_EQ(RunCli({"export", project, "--target", "gfx", "-o", font}).exitCode, 0);
    const std::string fontBefore = ReadAll(font);
    const std::vector<std::pair<std::string, std::string>> sameFile = {
        {"export " + in + " --target glcd", project},
        {"transform " + in + " invert -o -", project},
        {"info " + in, project},
        {"verify " + ShellQuote(font) + " --target gfx", font},
        {"verify " + ShellQuote(font) + " --target gfx --against " + in, project},
    };
    for (const auto& [command, input] : sameFile) {
        SCOPED_TRACE(command);
        const CliResult same = RunShell(command, "1<>" + ShellQuote(input), t);
        EXPECT_EQ(same.exitCode, 1);
        EXPECT_EQ(same.err, "dotwright-cli: input file '" + input + "' is the same as standard output; nothing written\n");
        EXPECT_EQ(ReadAll(project), before);
        EXPECT_EQ(ReadAll(font), fontBefore);
    }
    // The import's output named as its own input.
    const std::string bdf = t / "f.bdf";
    ASSERT_EQ(RunCli({"export", project, "--target", "bdf", "-o", bdf}).exitCode, 0);
    const std::string bdfBefore = ReadAll(bdf);
    const CliResult import = RunCli({"import", "--file", bdf, "-o", bdf});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_NE(import.err.find("is the same as output file"), std::string::npos) << import.err;
    EXPECT_EQ(ReadAll(bdf), bdfBefore);
}

TEST(OddPaths, VerifyNamesTheFileInEveryFailure) {
    TempDir t;
    const std::string junk = t / "junk.h";
    std::ofstream(junk) << "static const int nothing = 0;\n";
    for (const char* target : {"gfx", "u8g2", "lvgl", "bdf"}) {
        SCOPED_TRACE(target);
        const CliResult r = RunCli({"verify", junk, "--target", target});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind("dotwright-cli: " + junk, 0), 0u) << r.err;
    }
    const CliResult missing = RunCli({"verify", t / "none.h", "--target", "gfx"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find(t / "none.h"), std::string::npos) << missing.err;
}
