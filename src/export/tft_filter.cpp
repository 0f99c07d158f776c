#include "export/tft_filter.h"

#include "model/format.h"

namespace dw {

std::string TKelvoraMicrochipFilter::Execute() {
    return ExecuteForLanguage(Language, [this](TLines& lines) { GenerateScanX(lines); });
}

namespace {

// "   " and each value as a byte followed by ",".
std::string ByteLine(std::initializer_list<long long> values, std::string_view prefix) {
    std::string s = "   ";
    for (long long v : values) {
        AppendHexByte(s, v, prefix);
        s += ',';
    }
    return s;
}

} // namespace

void TKelvoraMicrochipFilter::GenerateScanX(TLines& lines) {
    const TLanguageStrings& lang = LanguageStrings(Language);
    const std::string_view p = lang.HexPrefix;
    const TGLCDFont& font = *Font;
    const int fh = font.FontHeight();

    AddHeaderBlock(lines, lang, FontName, font); // group A
    TLines arrayHeader = {
        ByteLine({0}, p),
        ByteLine({0}, p),
        ByteLine({RangeFrom & 255, (RangeFrom >> 8) & 255}, p),
        ByteLine({RangeTo & 255, (RangeTo >> 8) & 255}, p),
        ByteLine({fh}, p),
        ByteLine({0}, p),
    };
    TLines table, data;
    long long offset = 8 + 4 * ExportCount();
    long long size = 8;
    TExportReader reader(font);
    for (long long code = RangeFrom; code <= RangeTo; ++code) {
        const TCharClass& g = reader.Load(code);
        const int w = UsedWidth(g);
        const int rowBytes = int(BytesFor(w));
        const long long charBytes = (long long)std::max(fh, 0) * rowBytes;
        size += 4 + charBytes;
        if (size > kTftMaxArraySize || offset > kTftMaxArraySize)
            throw std::runtime_error(Format("This TFT font array would hold more than %lld bytes, "
                                            "the most its 24-bit offsets can address; "
                                            "export fewer characters",
                                            kTftMaxArraySize));
        table.push_back(ByteLine({w, offset & 255, (offset >> 8) & 255, (offset >> 16) & 255}, p));
        offset += charBytes;

        std::string bytes = "   ";
        bytes.reserve(std::size_t(charBytes) * (p.size() + 3) + 110);
        for (int r = 0; r < fh; ++r)
            for (int k = 0; k < rowBytes; ++k) {
                if (bytes.size() > 3) bytes += ',';
                AppendHexByte(bytes, RowByteLsbLeft(g, r, k, g.Width()), p);
            }
        if (code != RangeTo) bytes += ',';
        AppendPaddedComment(bytes, 3, 80, lang.Comment, " Code for char num ");
        bytes += Dec(code);
        data.push_back(std::move(bytes));
    }
    data.push_back(std::string("        ") + lang.Closing);

    lines.push_back(Declaration(lang, MakeIdentifier(FontName), size));
    for (TLines* group : {&arrayHeader, &table, &data})
        lines.insert(lines.end(), std::make_move_iterator(group->begin()), std::make_move_iterator(group->end()));
}

std::string BuildTftText(const TGLCDFont& font, const TKelvoraDialogOptions& options) {
    TKelvoraMicrochipFilter filter(&font, true, options.RangeFrom, options.RangeTo, options.FontName);
    filter.SetLanguage(options.Language);
    return FrameWithModule(filter.Execute(), options);
}

} // namespace dw
