// Linux console fonts (PSF1 and PSF2, also gzipped as Debian ships them) through the core's reader.

#include "platform/import_source.h"

#include "model/psf_reader.h"
#include "platform/font_file_stream.h"

namespace dwplatform {

namespace {

// The stream lives only for this call, so the callers work on the returned font with the file
// already closed.
dw::TFontFileResult ReadPsfFile(const std::string& path, const dw::TFontFileRange& range) {
    TFontFileStream file(path);
    return dw::ReadPsf(file.Stream(), path, range);
}

class TPsfSource : public TImportSource {
public:
    std::string Id() const override { return "psf"; }
    std::string Caption() const override { return "PSF console fonts"; }
    std::string Patterns() const override { return "*.psf *.psf.gz *.psfu *.psfu.gz"; }
    bool Recognizes(const std::string& head) const override { return dw::LooksLikePsf(head); }
    // One cell for every glyph, every code drawn.
    dw::TFormatKeeps Keeps() const override { return {}; }
    TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        // An empty range sets neither From nor To. The font is read in full even for a probe,
        // since its height and codes are taken from the loaded font.
        const dw::TFontFileResult psf = ReadPsfFile(path, {});
        return FactsOfFont(*psf.Font, psf.Font->FontHeight());
    }
    TFontFileImport Import(const TFontFileRequest& r, const std::string&, const dw::TImportProgressEvent&,
                           const dw::TImportYield&) const override {
        TFontFileImport result;
        // Assigns only the base part of the result; PixelSize is then filled in from the font's
        // height. As PixelsRule keeps its default, FileSize, the registry compares that height
        // with the size asked for.
        static_cast<dw::TFontFileResult&>(result) = ReadPsfFile(r.Path, r.Range);
        result.PixelSize = result.Font->FontHeight();
        return result;
    }
};

} // namespace

// Built at the first call and kept until the program ends, so the address the registry stores
// stays valid.
const TImportSource& PsfSource() {
    static const TPsfSource s;
    return s;
}

} // namespace dwplatform
