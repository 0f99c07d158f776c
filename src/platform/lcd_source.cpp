// Dotwright's own project files, so that "import --file" also takes a .lcd (a copy of it, cut to
// the asked range).

#include "platform/import_source.h"

#include "model/format.h"
#include "model/project_file.h"

namespace dwplatform {

namespace {

// The project reader's refusal, which names the file, as every import source refuses.
void Load(dw::TGLCDFont& font, const std::string& path) {
    try {
        font.LoadFromFile(path);
    } catch (const dw::TFontLoadError& e) {
        throw dw::TFontFileError(e.what());
    }
}

class TLcdSource : public TImportSource {
public:
    std::string Id() const override { return "lcd"; }
    std::string Caption() const override { return "GLCD Font files"; }
    std::string Patterns() const override { return "*.lcd"; }
    bool Recognizes(const std::string& head) const override {
        // The project reader names what is wrong with any other XML.
        return head.rfind("<?xml", 0) == 0 || head.rfind("<FONT", 0) == 0;
    }
    TFontFileFacts Probe(const std::string& path, const std::string&) const override {
        dw::TGLCDFont font;
        Load(font, path);
        return FactsOfFont(font, font.FontHeight());
    }
    TFontFileImport Import(const TFontFileRequest& r, const std::string&, const dw::TImportProgressEvent&,
                           const dw::TImportYield&) const override {
        TFontFileImport result;
        result.Font = std::make_unique<dw::TGLCDFont>();
        Load(*result.Font, r.Path);
        dw::TGLCDFont& f = *result.Font;
        const int from = r.Range.From.value_or(f.RangeFrom), to = r.Range.To.value_or(f.RangeTo);
        if (from < f.RangeFrom || to > f.RangeTo || from > to)
            throw dw::TFontFileError(dw::Format("%s: the range %d - %d does not lie inside the project's %d - %d",
                                                r.Path.c_str(), from, to, f.RangeFrom, f.RangeTo));
        for (int code = f.RangeFrom; code <= f.RangeTo; ++code)
            if (code < from || code > to) f.SetChar(code, nullptr);
        f.RangeFrom = from;
        f.RangeTo = to;
        f.FileName.clear();
        result.PixelSize = f.FontHeight();
        return result;
    }
};

} // namespace

const TImportSource& LcdSource() {
    static const TLcdSource s;
    return s;
}

} // namespace dwplatform
