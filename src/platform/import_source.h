#pragma once
// One kind of font file the program opens to make a new project: what it is called in the file
// chooser, how its first bytes are recognised, what it tells about a file before the import, and
// the import itself. Each kind is one file; import_registry.cpp lists them (the last, FreeType,
// takes any file the others do not recognise). Installed fonts come in through ImportSystemFont
// and a FontRasterizer instead (font_backend.h): they are no file.

#include "platform/font_file_import.h"

#include <string>
#include <vector>

namespace dwplatform {

// How a size asked for (--pixels, or --size at the DPI) meets the file.
enum class TPixelsRule {
    FileSize,     // a bitmap format of one size: the size asked for must be the file's own
    SourceChooses // the source takes the strike asked for, or scales outlines to it
};

class TImportSource {
public:
    virtual ~TImportSource() = default;
    // The word; a format that is also exported has its export target's word ("bdf").
    virtual std::string Id() const = 0;
    virtual std::string Caption() const = 0;  // "BDF bitmap fonts", for the file chooser
    virtual std::string Patterns() const = 0; // "*.bdf *.bdf.gz"
    virtual TPixelsRule PixelsRule() const { return TPixelsRule::FileSize; }
    // What an import takes from the file besides the pixels.
    virtual dw::TFormatKeeps Keeps() const { return dw::kKeepsAll; }
    // The name endings of Patterns: ".bdf", ".bdf.gz".
    std::vector<std::string> Extensions() const;
    // The file chooser's entry: "BDF bitmap fonts (*.bdf *.bdf.gz)".
    std::string Filter() const { return Caption() + " (" + Patterns() + ")"; }
    // head: the file's first 64 bytes (fewer for a shorter file).
    virtual bool Recognizes(const std::string& head) const = 0;
    virtual TFontFileFacts Probe(const std::string& path, const std::string& head) const = 0;
    virtual TFontFileImport Import(const TFontFileRequest& request, const std::string& head,
                                   const dw::TImportProgressEvent& progress, const dw::TImportYield& yield) const = 0;
};

// In the order they are asked; the last (FreeType) takes what the others do not recognise.
const std::vector<const TImportSource*>& ImportSources();
// Adds a source before the last, for a format the program is not built with (the tests' toy
// format): call it before the first window or command line reads the registry.
void AddImportSource(const TImportSource& source);

// What Probe tells of a bitmap font read whole: its name, its one size and its codes.
TFontFileFacts FactsOfFont(const dw::TGLCDFont& font, int pixels);

// The kinds of font file, for a help text: "BDF, PSF, PSFU, PCF ..." (the project file's own
// left out), and those also read gzipped: "BDF, PSF, PSFU, PCF".
std::vector<std::string> FontFileKinds();
std::vector<std::string> GzippedFontFileKinds();

} // namespace dwplatform
