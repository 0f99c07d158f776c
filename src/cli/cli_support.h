#pragma once
// What every subcommand shares: exit codes and the way failures are reported.

#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace dwcli {

enum Exit { kOk = 0, kFailed = 1, kUsage = 2 };

// Prints "dotwright-cli: " + message on stderr and answers kFailed.
int Fail(const std::string& message);
// Prints "dotwright-cli: " + message and a pointer to --help on stderr and answers kUsage.
int UsageError(const std::string& message);
// Gives a standard stream that the caller closed a descriptor that takes no writes, so that no
// file the command opens takes its place; printing to a closed standard output then fails with
// "Bad file descriptor". main() calls it first.
void GuardStandardStreams();
// Writes bytes to standard output after what was printed; the message as StdoutFailure's.
std::optional<std::string> WriteStdout(std::string_view bytes);
// Flushes what a command printed; a standard output that took none of it (a full disk, a closed
// pipe) fails with "Cannot write to standard output: REASON", so it is never reported as done.
int FinishStdout();
// The same check as a message: "Cannot write to standard output: REASON", or nothing.
std::optional<std::string> StdoutFailure();

// The arguments as the system passed them, before any decoding, for options whose bytes matter
// (a text that must be UTF-8). main() records them once.
void SetRawArguments(int argc, char** argv);
// The value of the last "--option VALUE" or "--option=VALUE" among them, or nothing.
std::optional<std::string> RawOptionValue(const std::string& option);

// A subcommand gets its own name first, then its arguments, as QCommandLineParser expects.
using Command = int (*)(const QStringList& args);

} // namespace dwcli
