// In-place saves (a file with another hard link) killed at random moments: the file then loads
// as the old project, as the new one, or not at all, and in the last case the old one is the
// copy the save kept, which the next open and save name and which puts the file back.
// DOTWRIGHT_KILLS sets the number of kills (default 120, or as many as 40 s take, at least 30).

#include "../cli/cli_runner.h"

#include "model/kept_copy.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <thread>

using namespace dwtest;
namespace fs = std::filesystem;

namespace {

pid_t StartTransform(const std::string& file) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::execl(DOTWRIGHT_CLI, DOTWRIGHT_CLI, "transform", file.c_str(), "invert", (char*)nullptr);
        ::_exit(127);
    }
    return pid;
}

int Finish(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Rewrites the file in place, so that its other link sees the same bytes.
void PutBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> OurFiles(const fs::path& dir, const std::string& ending) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(".dw-", 0) == 0 && name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            found.push_back(e.path());
    }
    return found;
}

// The project's text as this build writes it, or nothing when the file is refused.
std::optional<std::string> LoadedText(const std::string& file) {
    dw::TGLCDFont font;
    try {
        font.LoadFromFile(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return dw::FontToText(font);
}

} // namespace

TEST(KilledSave, InPlaceSaveIsOldNewOrRefusedWithTheOldKept) {
    TempDir t;
    const std::string file = t / "t.lcd", link = t / "t2.lcd";
    // 5 MB: every pixel set in the old version, none in the new one, so any mixture shows.
    ASSERT_EQ(RunCli({"new", "-o", file, "--from", "32", "--to", "12000", "--width", "12", "--height", "16"}).exitCode, 0);
    ASSERT_EQ(RunCli({"transform", file, "invert"}).exitCode, 0);
    const std::string oldBytes = ReadAll(file);
    ASSERT_GT(oldBytes.size(), 4u << 20);
    fs::create_hard_link(file, link);

    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(Finish(StartTransform(file)), 0);
    const auto whole = std::chrono::steady_clock::now() - began;
    const std::string newBytes = ReadAll(file);
    PutBytes(file, oldBytes);
    const auto oldLoaded = LoadedText(file);
    PutBytes(file, newBytes);
    const auto newLoaded = LoadedText(file);
    ASSERT_TRUE(oldLoaded && newLoaded && *oldLoaded != *newLoaded);

    // Unless a number is asked for, at most 40 s of them (a sanitized build is far slower).
    const char* asked = std::getenv("DOTWRIGHT_KILLS");
    const int most = asked ? std::atoi(asked) : 120;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    std::mt19937 random(20261230);
    // Up to a little past the uninterrupted run, so that the end of the save is hit too.
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count() * 11 / 10);
    int asOld = 0, asNew = 0, refused = 0, keptCopies = 0;
    bool reportChecked = false;
    int kills = 0;
    for (int k = 0; k < most && (asked || k < 30 || std::chrono::steady_clock::now() < deadline); ++k, ++kills) {
        PutBytes(file, oldBytes);
        const pid_t pid = StartTransform(file);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        Finish(pid);

        const auto kept = OurFiles(t.path, ".bak");
        ASSERT_LE(kept.size(), 1u) << "kill " << k;
        const auto loaded = LoadedText(file);
        if (!loaded) ++refused;
        else if (*loaded == *oldLoaded) ++asOld;
        else if (*loaded == *newLoaded) ++asNew;
        else FAIL() << "kill " << k << " left a project that is neither the old nor the new one";
        ASSERT_EQ(ReadAll(link), ReadAll(file)) << "kill " << k;
        if (kept.empty()) {
            ASSERT_TRUE(loaded) << "kill " << k << " left a cut file and no copy of the old one";
            continue;
        }
        ++keptCopies;
        ASSERT_EQ(ReadAll(kept[0]), oldBytes) << "kill " << k;
        const auto found = dw::FindKeptCopy(file);
        ASSERT_TRUE(found);
        EXPECT_EQ(fs::path(found->Copy), kept[0]);
        // The file's other name finds it too.
        const auto throughLink = dw::FindKeptCopy(link);
        ASSERT_TRUE(throughLink);
        EXPECT_EQ(throughLink->Copy, found->Copy);
        if (!reportChecked && !loaded) {
            reportChecked = true;
            // The next open names the copy and the way back, the next save refuses to pass it over.
            const CliResult info = RunCli({"info", file});
            EXPECT_NE(info.exitCode, 0);
            EXPECT_NE(info.err.find(dw::KeptCopyMessage(*found)), std::string::npos) << info.err;
            EXPECT_NE(info.err.find(dw::RestoreCommand(*found)), std::string::npos) << info.err;
            const CliResult save = RunCli({"new", "-o", file});
            EXPECT_EQ(save.exitCode, 1);
            EXPECT_NE(save.err.find(dw::KeptCopyMessage(*found)), std::string::npos) << save.err;
            EXPECT_EQ(OurFiles(t.path, ".bak").size(), 1u);
            // The command it names puts the old version back under both names.
            ASSERT_EQ(std::system(dw::RestoreCommand(*found).c_str()), 0);
            EXPECT_EQ(ReadAll(link), oldBytes);
            EXPECT_TRUE(OurFiles(t.path, ".bak").empty());
            EXPECT_EQ(RunCli({"info", file}).err, "");
        }
        fs::remove(kept[0]);
    }
    std::printf("%d kills: %d old, %d new, %d refused; %d kept copies\n", kills, asOld, asNew, refused, keptCopies);
    EXPECT_TRUE(reportChecked || kills < 50) << "no kill left a cut file: the moments missed the write";
}

namespace {

// The copy an in-place save killed after it made it would leave: made by a process that ended.
std::string CopyLeftByAnEndedSave(const std::string& file, const std::string& bytes) {
    int names[2];
    EXPECT_EQ(::pipe(names), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string copy = dw::CopyNameBeside(file, ".bak");
        std::ofstream(copy, std::ios::binary) << bytes;
        (void)!::write(names[1], copy.data(), copy.size());
        ::_exit(0);
    }
    ::close(names[1]);
    Finish(pid);
    char name[4096];
    const ssize_t n = ::read(names[0], name, sizeof name);
    ::close(names[0]);
    return std::string(name, std::size_t(n > 0 ? n : 0));
}

} // namespace

// What the window offers for a kept copy: put it back, or keep the file as it is.
TEST(KilledSave, AKeptCopyIsFoundPutBackOrDiscarded) {
    TempDir t;
    const std::string file = t / "f.lcd", link = t / "g.lcd";
    std::ofstream(file) << "cut";
    fs::create_hard_link(file, link);
    // A save that still runs is not interrupted: its copy is not offered.
    std::ofstream(dw::CopyNameBeside(file, ".bak")) << "in use";
    EXPECT_FALSE(dw::FindKeptCopy(file));
    for (const fs::path& p : OurFiles(t.path, ".bak")) fs::remove(p);

    const std::string copy = CopyLeftByAnEndedSave(file, "the old version");
    const auto kept = dw::FindKeptCopy(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Copy, copy);
    EXPECT_EQ(dw::KeptCopyMessage(*kept), "an interrupted save left a copy of the previous version at " + copy);
    EXPECT_EQ(dw::RestoreKeptCopy(*kept), std::nullopt);
    EXPECT_EQ(ReadAll(link), "the old version");
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(dw::FindKeptCopy(file));

    CopyLeftByAnEndedSave(file, "older still");
    const auto again = dw::FindKeptCopy(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(dw::DiscardKeptCopy(*again), std::nullopt);
    EXPECT_EQ(ReadAll(file), "the old version");
    EXPECT_TRUE(OurFiles(t.path, ".bak").empty());

    // A copy gone in the meantime: putting it back fails with the words the window shows, and
    // leaves the file as it is.
    const auto failure = dw::RestoreKeptCopy(*again);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Line(), "Cannot put the previous version back from " + again->Copy + ": No such file or directory");
    EXPECT_EQ(ReadAll(file), "the old version");
}
