#pragma once
// Loading and saving a project for the subcommands, with the messages the CLI prints.

#include "model/font_model.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace dwcli {

// A command-line path as the file system spells it.
std::string LocalPath(const QString& path);

// Reads a project. Throws dw::TFontLoadError, whose what() names the file and the problem; the
// CLI refuses a file that fails at any stage, also one that failed while filling characters.
std::unique_ptr<dw::TGLCDFont> LoadProject(const QString& path);

// Writes the project atomically; answers the message to print on failure
// ("Cannot write OUT: No space left on device", "Error saving font: ...").
std::optional<std::string> SaveProject(dw::TGLCDFont& font, const QString& path);

// A name for the font file (ISO 8859-1 text); nothing when it holds other characters.
std::optional<std::string> Latin1Name(const QString& name);

// Text from the file (ISO 8859-1) for the terminal.
std::string ForTerminal(const std::string& latin1);

} // namespace dwcli
