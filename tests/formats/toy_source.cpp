// The toy format as an import source.

#include "toy_format.h"

#include "platform/import_source.h"

#include <fstream>
#include <iterator>

namespace dwtest {

namespace {

// Reads a toy text file into a project for the import side. Probing and importing both go through
// Read, which loads the whole file and hands it to ReadToyFont, so malformed text raises the same
// TFontFileError from either. The class holds no state of its own.
class TToySource : public dwplatform::TImportSource {
public:
    std::string Id() const override { return "toy"; }
    std::string Caption() const override { return "Toy fonts"; }
    std::string Patterns() const override { return "*.toy"; }
    bool Recognizes(const std::string& head) const override { return head.rfind("toy font ", 0) == 0; }
    dwplatform::TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        const auto font = Read(path);
        return dwplatform::FactsOfFont(*font, font->FontHeight());
    }
    dwplatform::TFontFileImport Import(const dwplatform::TFontFileRequest& r, const std::string&,
                                       const dw::TImportProgressEvent&, const dw::TImportYield&) const override {
        dwplatform::TFontFileImport result;
        result.Font = Read(r.Path);
        // The cell height serves as the pixel size: a 3 x 4 font reports 4.
        result.PixelSize = result.Font->FontHeight();
        return result;
    }

private:
    static std::unique_ptr<dw::TGLCDFont> Read(const std::string& path) {
        // A file that cannot be opened reads as empty text, which ReadToyFont refuses with the
        // path in its message.
        std::ifstream in(path, std::ios::binary);
        return ReadToyFont(std::string(std::istreambuf_iterator<char>(in), {}), path);
    }
};

// Must stay above kRegistered: objects in one file are initialized in order.
const TToySource kToySource;
// The registry word.
const bool kRegistered = (dwplatform::AddImportSource(kToySource), true);

} // namespace

} // namespace dwtest
