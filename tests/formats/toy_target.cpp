// The toy format as an export target that verify also reads back.

#include "toy_format.h"

#include "export/export_registry.h"
#include "export/font_file_decode.h"
#include "model/font_file_types.h"
#include "model/new_font.h"

#include <sstream>

namespace dwtest {

// Converts between a project and the toy text in both directions: Write emits a header and one
// line of '#' and '.' per code, and ReadToyFont parses such text for Decode here and for the
// import source. The reader splits on whitespace, so a line break counts no more than a space.
// Header limits are checked before the font is created: cells of 1 to 64 pixels a side, codes
// within 0 to 255.
std::unique_ptr<dw::TGLCDFont> ReadToyFont(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::string toy, font;
    dw::TNewFontParams p;
    if (!(in >> toy >> font >> p.Name >> p.Width >> p.Height >> p.RangeFrom >> p.RangeTo) || toy != "toy" ||
        font != "font" || p.Width < 1 || p.Height < 1 || p.Width > 64 || p.Height > 64 || p.RangeFrom < 0 ||
        p.RangeTo > 255 || p.RangeFrom > p.RangeTo)
        throw dw::TFontFileError(name + ": not a toy font");
    auto result = dw::CreateBlankFont(p);
    for (int code = p.RangeFrom; code <= p.RangeTo; ++code) {
        std::string cells;
        // A missing word and one of the wrong length fail alike, so the loop below stays inside
        // the cell.
        if (!(in >> cells) || int(cells.size()) != p.Width * p.Height) throw dw::TFontFileError(name + ": cut off");
        // Row by row: with a width of 3, index 7 is column 1, row 2. Characters other than '#'
        // leave the blank font's pixel as it is.
        for (int i = 0; i < int(cells.size()); ++i)
            if (cells[std::size_t(i)] == '#') result->CharByCode(code)->SetCellValue(i % p.Width, i / p.Width, dw::clBlack);
    }
    return result;
}

namespace {

class TToyTarget : public dw::TExportTarget {
public:
    std::string Id() const override { return "toy"; }
    std::string Caption() const override { return "Toy font"; }
    unsigned Kinds() const override { return dw::pkGraphic; }
    dw::TFileType FileType(dw::TExportLanguage) const override { return {"Toy fonts (*.toy)", ".toy"}; }
    dw::TDecoding Decoding() const override { return dw::TDecoding::FontFile; }
    dw::TDecodedFont Decode(const std::string& bytes, const std::string& name) const override {
        return dw::DecodedFromProject(*ReadToyFont(bytes, name), "toy");
    }
    std::vector<std::string> Write(const dw::TGLCDFont& font, const dw::TExportRequest& r, int from, int to,
                                   dw::TTextSink& sink) const override {
        const int w = font.FontWidth(), h = font.FontHeight();
        sink.Write("toy font " + r.Name.value_or(font.FontName) + " " + std::to_string(w) + " " + std::to_string(h) +
                   " " + std::to_string(from) + " " + std::to_string(to) + "\n");
        for (int code = from; code <= to; ++code) {
            const dw::TCharClass& ch = *font.CharByCode(code);
            std::string cells;
            // Contains is asked first, so a position outside the glyph becomes '.' and each line
            // keeps the w * h characters ReadToyFont demands.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) cells += ch.Contains(x, y) && ch.Lit(x, y) ? '#' : '.';
            sink.Write(cells + "\n");
        }
        return {};
    }
};

const TToyTarget kToyTarget;
// The registry word.
const bool kRegistered = (dw::AddExportTarget(kToyTarget), true);

} // namespace

} // namespace dwtest
