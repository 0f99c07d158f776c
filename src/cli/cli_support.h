#pragma once
// What every subcommand shares: exit codes and the way failures are reported.

#include "cli/cli_args.h"
#include "model/failure.h"

#include <optional>
#include <string>
#include <string_view>

namespace dwcli {

enum Exit { kOk = 0, kFailed = 1, kUsage = 2 };

// Prints "dotwright-cli: " + message (as a ShownText message) on stderr and answers kFailed.
int Fail(const std::string& message);
// The same for a failure, printed as its Line().
int Fail(const dw::TFailure& failure);
// Prints "dotwright-cli: " + message and a pointer to --help on stderr and answers kUsage.
int UsageError(const std::string& message);
// Gives a standard stream that the caller closed a descriptor that takes no writes, so that no
// file the command opens takes its place; printing to a closed standard output then fails with
// "Bad file descriptor". main() calls it first.
void GuardStandardStreams();
// Writes bytes to standard output after what was printed; a failure as StdoutFailure's.
std::optional<dw::TFailure> WriteStdout(std::string_view bytes);
// Flushes what a command printed; a standard output that took none of it (a full disk, a closed
// pipe) fails with "Cannot write to standard output: REASON", so it is never reported as done.
int FinishStdout();
// The same check as a failure: "Cannot write to standard output: REASON", or nothing.
std::optional<dw::TFailure> StdoutFailure();

// Text for the terminal, from a file or naming one: control characters (C0, DEL, C1) are shown as
// "\x1b", so that a name can neither drive the terminal nor break a line; other bytes unchanged.
// A message keeps its own line breaks (several problems, one a line).
std::string ShownText(std::string_view text, bool message = false);
// Prints "dotwright-cli: warning: " + warning on stderr.
void Warn(const std::string& warning);

// A subcommand gets its own name first, then its arguments.
using Command = int (*)(const TArgs& args);

} // namespace dwcli
