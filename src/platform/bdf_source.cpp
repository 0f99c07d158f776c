// BDF files through the core's tolerant reader, which names the line it refuses.

#include "platform/import_source.h"

#include "platform/font_backend.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace dwplatform {

namespace {

dw::TFontFileResult ReadBdfFile(const std::string& path, const dw::TFontFileRange& range) {
    std::ifstream in(path, std::ios::binary);
    dw::TFontFileResult result = dw::ReadBdf(in, path, range);
    if (in.bad()) throw dw::TFontFileError("Cannot read " + path + ": " + std::strerror(errno));
    return result;
}

class TBdfSource : public TImportSource {
public:
    std::string Id() const override { return "bdf"; }
    std::string Caption() const override { return "BDF bitmap fonts"; }
    std::string Patterns() const override { return "*.bdf"; }
    bool Recognizes(const std::string& head) const override { return dw::LooksLikeBdf(head); }
    TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        const dw::TFontFileResult bdf = ReadBdfFile(path, {});
        TFontFileFacts facts;
        facts.Family = bdf.Font->FontName;
        facts.Strikes = {bdf.Font->FontHeight()};
        facts.FirstCode = bdf.Font->RangeFrom;
        facts.LastCode = bdf.Font->RangeTo;
        return facts;
    }
    TFontFileImport Import(const TFontFileRequest& r, const std::string&, const dw::TImportProgressEvent&,
                           const dw::TImportYield&) const override {
        TFontFileImport result;
        static_cast<dw::TFontFileResult&>(result) = ReadBdfFile(r.Path, r.Range);
        // A BDF holds one size: a size asked for is checked as a bitmap face's strikes are.
        const int height = result.Font->FontHeight();
        const std::optional<int> wanted = r.Pixels ? r.Pixels : r.Points ? std::optional(PointsToPixels(*r.Points, r.Dpi)) : std::nullopt;
        if (wanted && *wanted != height)
            throw dw::TFontFileError(r.Path + ": no bitmap strike of " + std::to_string(*wanted) + " pixels (the font has " +
                                     std::to_string(height) + ")");
        return result;
    }
};

} // namespace

const TImportSource& BdfSource() {
    static const TBdfSource s;
    return s;
}

} // namespace dwplatform
