#pragma once
// Runs dotwright-cli with its output thrown away and answers its exit code and the most memory
// it held, for the tests that bound what a hostile file costs.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace dwtest {

// (exit code, peak resident bytes)
inline std::pair<int, long long> CliPeak(const std::vector<std::string>& args) {
    std::vector<char*> argv = {const_cast<char*>(DOTWRIGHT_CLI)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(DOTWRIGHT_CLI, argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, (long long)usage.ru_maxrss * 1024};
}

} // namespace dwtest
