#pragma once
// Runs the built dotwright-cli and captures what it printed, for the CLI tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dwtest {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A fresh folder under the system's temporary folder, removed with the object.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dwtest-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// launcher, when given, is a command line that runs the CLI (as another user, within a time).
inline CliResult RunCliArgs(const std::vector<std::string>& args, const std::string& stdinText = {},
                            const std::string& launcher = {}) {
    TempDir t;
    std::string cmd = (launcher.empty() ? "" : launcher + " ") + ShellQuote(DOTWRIGHT_CLI);
    for (const auto& a : args) cmd += " " + ShellQuote(a);
    const std::string in = t / "in", out = t / "out", err = t / "err";
    std::ofstream(in, std::ios::binary) << stdinText;
    cmd += " <" + ShellQuote(in) + " >" + ShellQuote(out) + " 2>" + ShellQuote(err);
    CliResult r;
    const int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

inline CliResult RunCli(std::initializer_list<std::string> args, const std::string& stdinText = {}) {
    return RunCliArgs(std::vector<std::string>(args), stdinText);
}

} // namespace dwtest
