#include "export/kelvora_filter.h"

#include "export/char_lines.h"

#include <cstring>

namespace dw {

void TKelvoraFilter::ExecuteTo(TTextSink& sink) {
    ExecuteForLanguage(Language, sink, [this](TLines& lines) {
        if (!Proportional) GenerateFixed(lines);
        else if (UseQuilvexLib) GenerateQuilvex(lines);
        else GenerateScanY(lines);
    });
}

namespace {

// Column bytes of columns 0 .. width-1, band by band, each followed by the separator; `last`
// marks the character whose final byte ends the array.
void AppendColumns(std::string& data, const TCharClass& g, int width, const THexByteTable& hex, bool last) {
    const int h = g.Height();
    const int bands = int(BytesFor(h));
    if (width <= 0 || bands <= 0) return;
    const std::size_t item = hex.Size();
    std::size_t at = data.size();
    data.resize(at + std::size_t(width) * std::size_t(bands) * (item + 2));
    char* out = data.data() + at;
    // Whole bands of columns inside the character straight from its store; the rest (and a
    // character too narrow, refused at its first missing pixel) through ColumnByte.
    const bool inside = g.Width() >= width;
    for (int c = 0; c < width; ++c)
        for (int b = 0; b < bands; ++b) {
            const int v = inside && 8 * b + 8 <= h ? LitByte8(g.InkColumn(c) + 8 * b) : ColumnByte(g, c, b, h);
            std::memcpy(out, hex.Item(unsigned(v)), item);
            out[item] = ',';
            out[item + 1] = ' ';
            out += item + 2;
        }
    if (last) out[-2] = ' '; // CommaOrTwoBlanks: the array's final byte keeps the column
}

const std::size_t kIndent = 8;

} // namespace

void TKelvoraFilter::GenerateScanY(TLines& lines) { GenerateColumnTable(lines, false); }

void TKelvoraFilter::GenerateQuilvex(TLines& lines) { GenerateColumnTable(lines, true); }

// Both libraries read FW columns of column bytes; Quilvex wants the used width in front.
void TKelvoraFilter::GenerateColumnTable(TLines& lines, bool withWidth) {
    const TLanguageStrings& lang = LanguageStrings(Language);
    const TGLCDFont& font = *Font;
    const long long fw = font.FontWidth();
    const long long bd = BytesFor(font.FontHeight());
    AddHeaderBlock(lines, lang, FontName, font);
    lines.push_back(Declaration(lang, MakeIdentifier(FontName), ExportCount() * (bd * fw + (withWidth ? 1 : 0))));
    // Every character is iterated over the first one's width; without a first character there is
    // no width, and the export is refused by that code rather than sized from -1.
    if (fw < 0 && ExportCount() > 0) (void)TExportReader(font).Load(font.RangeFrom);
    const long long last = RangeTo;
    const THexByteTable hex(lang.HexPrefix);
    BuildCharTextOrThrow(lines, font, {.FontWidth = true}, RangeFrom, RangeTo,
                          [&](TExportReader& reader, long long code, std::string& data) {
        const TCharClass& g = reader.Load(code);
        data.assign(kIndent, ' ');
        data.reserve(std::size_t(fw * BytesFor(g.Height()) + 1) * (std::strlen(lang.HexPrefix) + 4) + 80);
        if (withWidth) {
            // A blank space still needs room on the display: half the font's width plus one.
            const long long w = (code == 32 && InkBox(g).Empty()) ? fw / 2 + 1 : UsedWidth(g);
            AppendHexByte(data, w, lang.HexPrefix);
            data += ", ";
        }
        AppendColumns(data, g, int(fw), hex, code == last);
        AppendPaddedComment(data, kIndent, 40, lang.Comment, " Code for char ");
        data += CharLabel(code);
    });
    lines.push_back(std::string("        ") + lang.Closing);
    lines.push_back("");
}

std::string ProposedKelvoraName(const TGLCDFont& font) {
    const std::string size = font.SizeSuffix();
    return CutForProposal(MakeIdentifier(font.FontName), size.size()) + size;
}

void CheckDialogOptions(const TKelvoraDialogOptions& options) {
    CheckRangeHasCharacters(options.RangeFrom, options.RangeTo);
    if (options.AddModuleDecl) CheckNameLength(options.ModuleName, "module name");
}

std::string ModuleHead(const TKelvoraDialogOptions& options) {
    if (!options.AddModuleDecl) return {};
    if (options.Language != lngBasic && options.Language != lngPascal) return {};
    const TLanguageStrings& lang = LanguageStrings(options.Language);
    const std::string name = MakeIdentifier(options.ModuleName);
    CheckNotReserved(options.Language, name);
    return lang.ModuleWord + name + lang.ModuleNameEnd + kCrLf;
}

std::string ModuleTail(const TKelvoraDialogOptions& options) {
    if (!options.AddModuleDecl) return {};
    if (options.Language != lngBasic && options.Language != lngPascal) return {};
    return std::string(kCrLf) + kCrLf + LanguageStrings(options.Language).ImplementationWord + kCrLf + "end.";
}

std::string BuildGlcdText(const TGLCDFont& font, const TKelvoraDialogOptions& options) {
    return TextOf([&](TTextSink& sink) { WriteGlcdText(font, options, sink); });
}

void WriteGlcdText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink) {
    CheckDialogOptions(options);
    TKelvoraFilter filter(&font, true, options.RangeFrom, options.RangeTo, options.FontName);
    filter.SetLanguage(options.Language);
    filter.UseQuilvexLib = options.UseQuilvexLib;
    WriteFramed(options, sink, [&] {
        const std::string w = CommentMark(options.Language);
        if (options.UseQuilvexLib)
            sink.Write(kCrLf + w + "WARNING: This Font Require Quilvex Lib." + kCrLf + w +
                       "         You can not use it with Kelvora GLCD Lib." + kCrLf);
        else
            sink.Write(kCrLf + w + "WARNING: This Font is usable only with Kelvora GLCD Lib." + kCrLf + w +
                       "         Quilvex Lib does not handle this font." + kCrLf);
        filter.ExecuteTo(sink);
    });
}

} // namespace dw
