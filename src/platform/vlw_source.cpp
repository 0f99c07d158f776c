// Smooth fonts (.vlw) through the core's reader.

#include "platform/import_source.h"

#include "model/vlw_reader.h"
#include "platform/font_file_stream.h"

namespace dwplatform {

namespace {

// Shared by Probe and Import, which differ only in the range they pass. The stream is a local, so
// the file is closed by the time either looks at the font.
dw::TFontFileResult ReadVlwFile(const std::string& path, const dw::TFontFileRange& range) {
    TFontFileStream file(path);
    return dw::ReadVlw(file.Stream(), path, range);
}

class TVlwSource : public TImportSource {
public:
    std::string Id() const override { return "vlw"; }
    std::string Caption() const override { return "Smooth fonts"; }
    std::string Patterns() const override { return "*.vlw"; }
    bool Recognizes(const std::string& head) const override { return dw::LooksLikeVlw(head); }
    TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        // Neither end of the range is set, and the whole font is loaded just to read its name,
        // height and codes; a probe therefore costs about as much as an import.
        const dw::TFontFileResult vlw = ReadVlwFile(path, {});
        TFontFileFacts facts;
        facts.Family = vlw.Font->FontName;
        facts.Strikes = {vlw.Font->FontHeight()};
        facts.FirstCode = vlw.Font->RangeFrom;
        facts.LastCode = vlw.Font->RangeTo;
        return facts;
    }
    TFontFileImport Import(const TFontFileRequest& r, const std::string&, const dw::TImportProgressEvent&,
                           const dw::TImportYield&) const override {
        TFontFileImport result;
        // The cast limits the assignment to the base part of the result. The size comes from the
        // loaded font, and under the default FileSize rule a request for another one is refused by
        // the registry.
        static_cast<dw::TFontFileResult&>(result) = ReadVlwFile(r.Path, r.Range);
        result.PixelSize = result.Font->FontHeight();
        return result;
    }
};

} // namespace

const TImportSource& VlwSource() {
    static const TVlwSource s;
    return s;
}

} // namespace dwplatform
