#pragma once
// Loading and saving a project for the subcommands, with the messages the CLI prints.

#include "model/failure.h"
#include "model/font_model.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dwcli {

// Reads a project, or the failure to print: the reader's message, which names the file and the
// problem (the CLI refuses a file that fails at any stage, also one that failed while filling
// characters), or the refusal of a file that is also standard output ("1<>IN"). A copy of the
// previous version that an interrupted save left beside it is named on stderr first, with the
// command that puts it back.
dw::TResult<std::unique_ptr<dw::TGLCDFont>> LoadProject(const std::string& path);

// Whether an output name means standard output ("-", as usual).
bool IsStdout(const std::string& path);

// Writes bytes to path atomically, or to standard output for "-"; a failure names the file
// ("Cannot write OUT: Permission denied").
std::optional<dw::TFailure> WriteOutput(const std::string& path, std::string_view bytes);

// Writes the project atomically (to standard output for "-"); a failure as
// "Cannot write OUT: No space left on device" or "Error saving font: ...".
std::optional<dw::TFailure> SaveProject(dw::TGLCDFont& font, const std::string& path);

// The refusal of an output that is the input file itself, under any name (same device and
// inode), also as the file standard output was given for "-": writing it would replace what
// the command reads. Nothing when they differ.
std::optional<dw::TFailure> OutputIsInput(const std::string& in, const std::string& out);

// A name for the font file (ISO 8859-1 text) from UTF-8 text; refused as "WHAT must use ISO
// 8859-1 characters only" when it holds other characters or is not UTF-8.
dw::TResult<std::string> Latin1Name(const std::string& name, const std::string& what);

// Text from the file (ISO 8859-1) for the terminal (UTF-8, as ShownText).
std::string ForTerminal(const std::string& latin1);

} // namespace dwcli
