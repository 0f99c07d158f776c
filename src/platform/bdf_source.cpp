// BDF files (also gzipped) through the core's tolerant reader, which names the line it refuses.

#include "platform/import_source.h"

#include "model/bdf_reader.h"
#include "platform/font_file_stream.h"

#include <climits>

namespace dwplatform {

namespace {

dw::TFontFileResult ReadBdfFile(const std::string& path, const dw::TFontFileRange& range) {
    // The stream lives only for this call, so the reader has to finish with it before returning.
    TFontFileStream file(path);
    return dw::ReadBdf(file.Stream(), path, range);
}

// The size the font declares: its ascent and descent, else its cell.
int DeclaredPixels(const dw::TGLCDFont& font) {
    // When a property appears twice the last value wins. An ascent of 14 and a descent of 2 give
    // 16; if either is absent, or the sum is below 1 or above INT_MAX, the cell height is used
    // instead.
    std::optional<long long> ascent, descent;
    for (const auto& [name, value] : font.FileProperties) {
        if (name == "FONT_ASCENT") ascent = std::stoll(value);
        if (name == "FONT_DESCENT") descent = std::stoll(value);
    }
    if (ascent && descent && *ascent + *descent > 0 && *ascent + *descent <= INT_MAX) return int(*ascent + *descent);
    return font.FontHeight();
}

class TBdfSource : public TImportSource {
public:
    std::string Id() const override { return "bdf"; }
    std::string Caption() const override { return "BDF bitmap fonts"; }
    std::string Patterns() const override { return "*.bdf *.bdf.gz"; }
    bool Recognizes(const std::string& head) const override { return dw::LooksLikeBdf(head); }
    TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        // Probing parses the font just as an import does, so a file that the reader refuses
        // already fails here.
        const dw::TFontFileResult bdf = ReadBdfFile(path, {});
        return FactsOfFont(*bdf.Font, DeclaredPixels(*bdf.Font));
    }
    TFontFileImport Import(const TFontFileRequest& r, const std::string&, const dw::TImportProgressEvent&,
                           const dw::TImportYield&) const override {
        TFontFileImport result;
        // Fills only the base part of the result. Scalable stays false, so the caller does not
        // trim blank margins as it does for outlines.
        static_cast<dw::TFontFileResult&>(result) = ReadBdfFile(r.Path, r.Range);
        result.PixelSize = DeclaredPixels(*result.Font);
        return result;
    }
};

} // namespace

const TImportSource& BdfSource() {
    static const TBdfSource s;
    return s;
}

} // namespace dwplatform
