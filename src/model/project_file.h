#pragma once
// The font project file (.lcd): the XML text of a font and the reading of it back.
// TGLCDFont::SaveToFile and LoadFromFile (font_model.h) are defined in project_file.cpp on
// these functions.

#include "model/failure.h"
#include "model/font_model.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dw {

// A project that could not be read. BeforeChars() tells whether it failed before the range's
// characters existed (the file is missing or unreadable, has no root, lacks RANGE, FONTSIZE or
// CHARS, or holds a value that cannot be an index or a size): then the font was left as it was
// and a caller keeps its current project. Otherwise the failure came while the characters were
// being filled and the font holds what was read up to it.
class TFontLoadError : public std::runtime_error {
public:
    enum class Stage { BeforeChars, WhileFilling };
    TFontLoadError(std::string fileName, std::string problem, Stage stage);
    // For the missing file, whose message is fixed: "File NAME does not exists."
    static TFontLoadError Missing(const std::string& fileName);

    const std::string& FileName() const { return FFileName; }
    const std::string& Problem() const { return FProblem; }
    bool BeforeChars() const { return FStage == Stage::BeforeChars; }
    // While filling: the codes of the range whose characters were not read (made as a new
    // font has them), in increasing order.
    const std::vector<int>& MissingCodes() const { return FMissingCodes; }
    void SetMissingCodes(std::vector<int> codes) { FMissingCodes = std::move(codes); }

private:
    TFontLoadError(std::string message, std::string fileName, std::string problem, Stage stage);
    std::string FFileName;
    std::string FProblem;
    Stage FStage;
    std::vector<int> FMissingCodes;
};

// Writes the project to name (the font's own file when empty), atomically: a failure leaves the
// old file as it was and the font's FileName unchanged. TGLCDFont::SaveToFile is this.
std::optional<TFailure> SaveProjectFile(TGLCDFont& font, const std::string& name);

// A font's name is a name, not a document: longer ones are refused when a project is read or
// written, so that a file of one huge name costs no more memory than its own size.
inline constexpr std::size_t kMaxFontNameLength = 4096;
// "the font name is N characters long; a font name has at most 4096", or nothing.
std::optional<TFailure> FontNameLengthProblem(std::size_t length);

// What refuses a save before anything is written ("Error saving font: code N has no character",
// a font name too long), or nothing.
std::optional<TFailure> SaveProblem(const TGLCDFont& font);

// The bytes SaveToFile writes. Ask SaveProblem first: a font it refuses is a programming error
// here (std::logic_error).
std::string FontToText(const TGLCDFont& font);

// Reads a project from its text into font as LoadFromFile does (fileName only names the source
// in messages). Throws TFontLoadError.
void FontFromText(TGLCDFont& font, std::string text, const std::string& fileName = "(text)");

} // namespace dw
