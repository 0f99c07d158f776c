#include "export/tft_filter.h"

#include "export/char_lines.h"
#include "model/format.h"

namespace dw {

void TKelvoraMicrochipFilter::ExecuteTo(TTextSink& sink) {
    ExecuteForLanguage(Language, sink, [this](TLines& lines) { GenerateScanX(lines); });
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
    const long long rows = std::max(fh, 0);
    // The data lines go in chunks on several threads when the array surely fits its 24-bit
    // offsets; otherwise one walk in code order stops at the character that passes them, so a
    // refused export never builds more text than the array could hold.
    const bool fits = TftArraySizeBound(font, RangeFrom, RangeTo) <= kTftMaxArraySize;
    std::vector<int> widths(std::size_t(std::max(ExportCount(), 0LL)));
    // The array's size and the character's offset, counted as the walk in order goes.
    long long walkSize = 8, walkOffset = 8 + 4 * ExportCount();
    const long long last = RangeTo;
    const auto tooBig = [] {
        return std::runtime_error(Format("This TFT font array would hold more than %lld bytes, "
                                         "the most its 24-bit offsets can address; export fewer characters",
                                         kTftMaxArraySize));
    };
    const THexByteTable hex(p);
    auto failure = BuildCharText(data, font, {.FontHeight = true}, RangeFrom, RangeTo,
                                  [&](TExportReader& reader, long long code, std::string& bytes) {
        const TCharClass& g = reader.Load(code);
        const int w = UsedWidth(g);
        const int rowBytes = int(BytesFor(w));
        const long long charBytes = rows * rowBytes;
        if (!fits) {
            walkSize += 4 + charBytes;
            if (walkSize > kTftMaxArraySize || walkOffset > kTftMaxArraySize) throw tooBig();
            walkOffset += charBytes;
        }
        widths[std::size_t(code - RangeFrom)] = w;
        bytes.assign("   ");
        bytes.reserve(std::size_t(charBytes) * (p.size() + 3) + 110);
        for (int r = 0; r < fh; ++r)
            for (int k = 0; k < rowBytes; ++k) {
                if (bytes.size() > 3) bytes += ',';
                bytes.append(hex.Item(unsigned(RowByteLsbLeft(g, r, k, g.Width()))), hex.Size());
            }
        if (code != last) bytes += ',';
        AppendPaddedComment(bytes, 3, 80, lang.Comment, " Code for char num ");
        bytes += Dec(code);
    }, !fits);
    if (failure) std::rethrow_exception(failure->Error);

    long long offset = 8 + 4 * ExportCount();
    long long size = 8;
    // The offset table as one text of its lines, as the data lines are: one allocation, not one
    // a character.
    if (!widths.empty()) {
        std::string text;
        text.reserve(widths.size() * (3 + 4 * (hex.Size() + 1) + 2));
        const auto byte = [&](long long v) {
            if (v >= 0 && v < 256) text.append(hex.Item(unsigned(v)), hex.Size());
            else AppendHexByte(text, v, p);
            text += ',';
        };
        for (int w : widths) {
            const long long charBytes = rows * BytesFor(w);
            size += 4 + charBytes;
            if (!text.empty()) text += kCrLf;
            text += "   ";
            byte(w);
            byte(offset & 255);
            byte((offset >> 8) & 255);
            byte((offset >> 16) & 255);
            offset += charBytes;
        }
        table.push_back(std::move(text));
    }
    data.push_back(std::string("        ") + lang.Closing);

    lines.push_back(Declaration(lang, MakeIdentifier(FontName), size));
    for (TLines* group : {&arrayHeader, &table, &data})
        lines.insert(lines.end(), std::make_move_iterator(group->begin()), std::make_move_iterator(group->end()));
}

long long TftArraySizeBound(const TGLCDFont& font, long long from, long long to) {
    // A character's rows are at most as wide as the character.
    long long bound = 8 + 4 * std::max(to - from + 1, 0LL);
    for (long long code = from; code <= to; ++code)
        if (const TCharClass* ch = font.CharByCode(code))
            bound += (long long)std::max(font.FontHeight(), 0) * BytesFor(ch->Width());
    return bound;
}

std::string BuildTftText(const TGLCDFont& font, const TKelvoraDialogOptions& options) {
    return TextOf([&](TTextSink& sink) { WriteTftText(font, options, sink); });
}

void WriteTftText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink) {
    CheckDialogOptions(options);
    TKelvoraMicrochipFilter filter(&font, true, options.RangeFrom, options.RangeTo, options.FontName);
    filter.SetLanguage(options.Language);
    WriteFramed(options, sink, [&] { filter.ExecuteTo(sink); });
}

} // namespace dw
