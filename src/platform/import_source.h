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

class TImportSource {
public:
    virtual ~TImportSource() = default;
    virtual std::string Id() const = 0;       // "bdf"
    virtual std::string Caption() const = 0;  // "BDF bitmap fonts", for the file chooser
    virtual std::string Patterns() const = 0; // "*.bdf"
    // head: the file's first 64 bytes (fewer for a shorter file).
    virtual bool Recognizes(const std::string& head) const = 0;
    virtual TFontFileFacts Probe(const std::string& path, const std::string& head) const = 0;
    virtual TFontFileImport Import(const TFontFileRequest& request, const std::string& head,
                                   const dw::TImportProgressEvent& progress, const dw::TImportYield& yield) const = 0;
};

const std::vector<const TImportSource*>& ImportSources();

} // namespace dwplatform
