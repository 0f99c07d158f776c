// Everything that writes a file, at every place where the write must fail: the failure is
// reported with the system's reason, an existing file keeps its bytes and no temporary file
// stays behind.

#include "fault_places.h"
#include "../cli/cli_runner.h"

#include "model/atomic_file.h"
#include "model/new_font.h"
#include "model/xml_document.h"

#include <gtest/gtest.h>

using namespace dwtest;

namespace {

std::unique_ptr<dw::TGLCDFont> SmallFont() {
    dw::TNewFontParams params;
    params.RangeFrom = 65;
    params.RangeTo = 70;
    return dw::CreateBlankFont(params);
}

// The CLI's failures: exit status 1 and "dotwright-cli: " + the message on stderr.
Writer CliWriter(std::vector<std::string> args) {
    return [args](const fs::path& target) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"-o", target.string()});
        const CliResult r = RunCliArgs(all);
        if (r.exitCode == 0) return std::string();
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("dotwright-cli: ", 0), 0u) << r.err;
        return r.err;
    };
}

} // namespace

TEST(WriteFaults, AtomicWriter) {
    const Writer write = [](const fs::path& target) {
        const auto failure = dw::WriteFileAtomically(target.string(), "new contents\r\n");
        return failure ? failure->Line() : std::string();
    };
    ExpectWriteSucceeds(write);
    ExpectEveryWriteFails(write);
}

TEST(WriteFaults, ProjectFileNamesTheFileAndTheReason) {
    const auto font = SmallFont();
    const Writer write = [&font](const fs::path& target) {
        const auto failure = font->SaveToFile(target.string());
        if (!failure) return std::string();
        const std::string error = failure->Line();
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        return error;
    };
    ExpectWriteSucceeds(write);
    ExpectEveryWriteFails(write);
}

TEST(WriteFaults, XmlDocument) {
    const Writer write = [](const fs::path& target) {
        dw::TXMLDocument doc("FONTFILE");
        doc.SetDefaultProlog();
        doc.SetRoot(std::make_unique<dw::TXMLNode>("FONT", nullptr, "x"));
        const auto failure = doc.SaveToFile(target.string());
        return failure ? failure->Line() : std::string();
    };
    ExpectWriteSucceeds(write);
    ExpectEveryWriteFails(write);
}

TEST(WriteFaults, CliNew) {
    const Writer write = CliWriter({"new", "--name", "Faulty"});
    ExpectWriteSucceeds(write);
    ExpectEveryWriteFails(write);
}

// The commands that read a project and write a result: export, transform, optimize; and import,
// which rasterizes an installed font.
TEST(WriteFaults, CliCommandsThatWriteResults) {
    Scratch s;
    const std::string in = (s.path / "in.lcd").string();
    // Drawn characters, so that optimize has blank borders to remove.
    ASSERT_EQ(RunCli({"import", "-o", in, "--family", "DejaVu Sans", "--size", "10", "--from", "65", "--to", "70",
                      "--no-trim"}).exitCode,
              0);
    const std::vector<std::vector<std::string>> commands = {
        {"export", in, "--target", "quilvex"},
        {"export", in, "--target", "tft", "--lang", "c"},
        {"export", in, "--target", "swordfish"},
        {"transform", in, "invert"},
        {"optimize", in},
        {"import", "--family", "DejaVu Sans", "--size", "8", "--from", "65", "--to", "66"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + " " + command.back());
        const Writer write = CliWriter(command);
        ExpectWriteSucceeds(write);
        ExpectEveryWriteFails(write);
    }
}

// Text for standard output (info, export without -o) that cannot be written is a failure too.
TEST(WriteFaults, CliStandardOutputOnAFullDevice) {
    Scratch s;
    const FaultPlace full = FullDevice(s, "", "stdout");
    const std::string in = (s.path / "in.lcd").string();
    ASSERT_EQ(RunCli({"new", "-o", in}).exitCode, 0);
    for (const std::string& command : {"info " + ShellQuote(in), "export " + ShellQuote(in) + " --target tft"}) {
        SCOPED_TRACE(command);
        const std::string err = (s.path / "err").string();
        const int status = std::system((ShellQuote(DOTWRIGHT_CLI) + " " + command + " >" + ShellQuote(full.target.string()) +
                                        " 2>" + ShellQuote(err))
                                           .c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
        EXPECT_EQ(FileBytes(err), "dotwright-cli: Cannot write to standard output: " + Reason(ENOSPC) + "\n");
    }
}
