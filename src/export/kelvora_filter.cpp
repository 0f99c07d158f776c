#include "export/kelvora_filter.h"

#include <cstring>

namespace dw {

std::string TKelvoraFilter::Execute() {
    return ExecuteForLanguage(Language, [this](TLines& lines) {
        if (!Proportional) GenerateFixed(lines);
        else if (UseQuilvexLib) GenerateQuilvex(lines);
        else GenerateScanY(lines);
    });
}

namespace {

// Column bytes of columns 0 .. width-1, band by band, each followed by the separator; `last`
// marks the character whose final byte ends the array.
void AppendColumns(std::string& data, const TCharClass& g, int width, std::string_view prefix, bool last) {
    const int h = g.Height();
    const int bands = int(BytesFor(h));
    for (int c = 0; c < width; ++c)
        for (int b = 0; b < bands; ++b) {
            AppendHexByte(data, ColumnByte(g, c, b, h), prefix);
            data += CommaOrTwoBlanks(last && c == width - 1 && b == bands - 1);
        }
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
    lines.reserve(lines.size() + std::size_t(std::max(ExportCount(), 0LL)) + 2);
    TExportReader reader(font);
    // Every character is iterated over the first one's width; without a first character there is
    // no width, and the export is refused by that code rather than sized from -1.
    if (fw < 0 && ExportCount() > 0) (void)reader.Load(font.RangeFrom);
    for (long long code = RangeFrom; code <= RangeTo; ++code) {
        const TCharClass& g = reader.Load(code);
        std::string data(kIndent, ' ');
        data.reserve(std::size_t(fw * BytesFor(g.Height()) + 1) * (std::strlen(lang.HexPrefix) + 4) + 80);
        if (withWidth) {
            // A blank space still needs room on the display: half the font's width plus one.
            const long long w = (code == 32 && InkBox(g).Empty()) ? fw / 2 + 1 : UsedWidth(g);
            AppendHexByte(data, w, lang.HexPrefix);
            data += ", ";
        }
        AppendColumns(data, g, int(fw), lang.HexPrefix, code == RangeTo);
        AppendPaddedComment(data, kIndent, 40, lang.Comment, " Code for char ");
        data += CharLabel(code);
        lines.push_back(std::move(data));
    }
    lines.push_back(std::string("        ") + lang.Closing);
    lines.push_back("");
}

std::string ProposedKelvoraName(const TGLCDFont& font) {
    return MakeIdentifier(font.FontName) + font.SizeSuffix();
}

std::string FrameWithModule(const std::string& text, const TKelvoraDialogOptions& options) {
    if (!options.AddModuleDecl) return text;
    const std::string m = MakeIdentifier(options.ModuleName);
    if (options.Language == lngBasic)
        return "module " + m + kCrLf + text + kCrLf + kCrLf + "implements " + kCrLf + "end.";
    if (options.Language == lngPascal)
        return "Unit " + m + ";" + kCrLf + text + kCrLf + kCrLf + "implementation " + kCrLf + "end.";
    return text;
}

std::string BuildGlcdText(const TGLCDFont& font, const TKelvoraDialogOptions& options) {
    TKelvoraFilter filter(&font, true, options.RangeFrom, options.RangeTo, options.FontName);
    filter.SetLanguage(options.Language);
    filter.UseQuilvexLib = options.UseQuilvexLib;
    std::string t = filter.Execute();
    const std::string w = CommentMark(options.Language);
    if (options.UseQuilvexLib)
        t = kCrLf + w + "WARNING: This Font Require Quilvex Lib." + kCrLf + w +
            "         You can not use it with Kelvora GLCD Lib." + kCrLf + t;
    else
        t = kCrLf + w + "WARNING: This Font is usable only with Kelvora GLCD Lib." + kCrLf + w +
            "         Quilvex Lib does not handle this font." + kCrLf + t;
    return FrameWithModule(t, options);
}

} // namespace dw
