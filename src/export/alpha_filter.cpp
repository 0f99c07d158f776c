/*
 * Writes a font's characters as a table of hex bytes in the chosen language's syntax, optionally
 * with a routine that sends the table to the display. WriteAlphaText checks the options, sets up
 * the filter and builds the routine's text before it writes anything. The table then comes from
 * ExecuteTo, which hands GenerateAlphaChars to ExecuteForLanguage as a callback, and the routine
 * follows it. Basic and Pascal output can also be framed as a module, which splits the routine
 * into a declaration and a body.
 */
#include "export/alpha_filter.h"

namespace dw {

void TKelvoraAlphaLCDFilter::ExecuteTo(TTextSink& sink) {
    ExecuteForLanguage(Language, sink, [this](TLines& lines) { GenerateAlphaChars(lines); });
}

void TKelvoraAlphaLCDFilter::GenerateAlphaChars(TLines& lines) {
    const TLanguageStrings& lang = LanguageStrings(Language);
    const TGLCDFont& font = *Font;
    const int fh = font.FontHeight();
    AddHeaderBlock(lines, lang, FontName, font, "HD44780 Alpha Numeric Character Set - FontName : ",
                   "HD44780 Alpha Numeric Character Set - FontSize : ");
    lines.push_back(Declaration(lang, MakeIdentifier(FontName),
                                ExportCount() * fh * BytesFor(font.FontWidth())));
    TExportReader reader(font, {.FontHeight = true});
    for (long long code = RangeFrom; code <= RangeTo; ++code) {
        const TCharClass& g = reader.Load(code);
        const int w = g.Width();
        const int rowBytes = int(BytesFor(w));
        // One output line per character: its rows from top to bottom, each row's bytes in order,
        // then a comment with the code.
        std::string data(8, ' ');
        for (int r = 0; r < fh; ++r)
            for (int k = 0; k < rowBytes; ++k) {
                AppendHexByte(data, RowByteMsbLeft(g, r, k, w), lang.HexPrefix);
                // The flag is true only for the last byte of the whole table, not of each
                // character: for codes 0 to 7 with eight one-byte rows, that is row 7 of code 7.
                data += CommaOrTwoBlanks(code == RangeTo && r == fh - 1 && k == rowBytes - 1);
            }
        AppendPaddedComment(data, 8, 40, lang.Comment, " Code for char num #");
        data += Dec(code);
        lines.push_back(std::move(data));
    }
    lines.push_back(std::string("        ") + lang.Closing);
    lines.push_back("");
}

namespace {

// Line breaks go between the parts and none follows the last, so callers add their own ending.
std::string JoinCrLf(std::initializer_list<std::string> parts) {
    std::string s;
    for (const auto& p : parts) {
        if (!s.empty()) s += kCrLf;
        s += p;
    }
    return s;
}

} // namespace

// Collects what WriteAlphaText writes, so the string and the streamed text come from the same
// code.
std::string BuildAlphaText(const TGLCDFont& font, const TKelvoraDialogOptions& options) {
    return TextOf([&](TTextSink& sink) { WriteAlphaText(font, options, sink); });
}

void WriteAlphaText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink) {
    CheckDialogOptions(options);
    TKelvoraAlphaLCDFilter filter(&font, true, options.RangeFrom, options.RangeTo, options.FontName);
    filter.SetLanguage(options.Language);

    std::string pr, r;
    if (options.AddInitRoutines) {
        // The table's declaration passes the font name through MakeIdentifier too, so the routine
        // indexes the array under its declared name.
        const std::string a = MakeIdentifier(filter.FontName);
        // The loop bound assumes eight bytes a character, as the CGRAM holds them. The counter
        // must count past it: a byte (a signed char in C) holds the bound of the usual eight.
        const long long last = ((long long)options.RangeTo - options.RangeFrom) * 8 + 7;
        // Codes 0 to 7 give 7 * 8 + 7 = 63, which a Byte or char counts; codes 0 to 32 give 263
        // and need Word or unsigned int.
        const std::string e = Dec(last);
        const char* counter = last <= 255 ? "Byte" : last <= 65535 ? "Word" : "LongWord";
        const char* cCounter = last <= 127 ? "char" : last <= 65535 ? "unsigned int" : "unsigned long";
        switch (options.Language) {
        case lngBasic:
            pr = std::string("Sub Procedure InitHD44780CustomChars()") + kCrLf;
            r = JoinCrLf({"Sub Procedure InitHD44780CustomChars()", std::string("  Dim i as ") + counter, "  LCD_Cmd(64)",
                          "  For i = 0 to " + e, "    LCD_Chr_Cp(" + a + "[i])", "  Next i",
                          "  LCD_Cmd(_LCD_RETURN_HOME)", "End Sub"});
            break;
        case lngPascal:
            pr = std::string("Procedure InitHD44780CustomChars();") + kCrLf;
            r = JoinCrLf({"Procedure InitHD44780CustomChars();", std::string("Var i : ") + counter + ";", "Begin", "  LCD_Cmd(64);",
                          "  For i := 0 to " + e + " do", "    LCD_Chr_Cp(" + a + "[i]);",
                          "  LCD_Cmd(_LCD_RETURN_HOME);", "End;"});
            break;
        // No separate declaration is made here: pr is written only in the framed layout, which is
        // limited to Basic and Pascal.
        default:
            r = JoinCrLf({"void InitHD44780CustomChars()", "{", std::string("  ") + cCounter + " i;", "  LCD_Cmd(64);",
                          "  for (i = 0; i <= " + e + " ; i++)", "    LCD_Chr_Cp(" + a + "[i]);",
                          "  LCD_Cmd(_LCD_RETURN_HOME);", "}"});
            break;
        }
    }

    const bool framed = options.AddModuleDecl && (options.Language == lngBasic || options.Language == lngPascal);
    if (framed) sink.Write(ModuleHead(options));
    filter.ExecuteTo(sink);
    // Without the routine r is empty, and just the two line breaks follow the table.
    if (!framed) {
        sink.Write(kCrLf + r + kCrLf);
        return;
    }
    const char* section = LanguageStrings(options.Language).ImplementationWord;
    // The declaration goes before the section word and the body after it; Basic gets one more line
    // break between the word and the body.
    sink.Write(kCrLf + pr + kCrLf + kCrLf + section + kCrLf + (options.Language == lngBasic ? kCrLf : "") + r + kCrLf +
               "end.");
}

} // namespace dw
