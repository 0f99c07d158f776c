/*
 * Builds Swordfish Basic font tables as text lines and writes them to a sink. A proportional
 * export holds the font twice, scanned along y and along x, under opposite GLCD_XFONT conditions,
 * so a compiled program gets one of them; a fixed export holds the y table alone. The generators
 * count bytes while they add lines and insert the array declaration at the end, because it states
 * the size but stands above the data. ExecuteTo runs them, and the file functions check the range
 * and put an optional module line in front.
 */
#include "export/swordfish_filter.h"

#include "model/format.h"
#include "model/new_font.h"

namespace dw {

namespace {

// A pointer the table cannot hold would compile and point at the wrong bytes: refuse it.
void CheckPointer(long long p, const char* target) {
    // 65535 still passes; 65536 would lose its top bit in the two bytes written and read as offset
    // 0.
    if (p > kSwordfishMaxPointer)
        throw TExportRefused(Format("This export needs a %s table offset of %lld bytes, "
                                        "but its 16-bit pointers hold at most %lld; "
                                        "export fewer characters",
                                        target, p, kSwordfishMaxPointer));
}

// Low byte first: offset 258 is written as 2, then 1. entry only numbers the line in its comment,
// and the line end is left to the caller.
void AppendPointer(std::string& out, long long p, long long entry) {
    out += "   ";
    AppendHexByte(out, p & 255, "$");
    out += ',';
    AppendHexByte(out, (p >> 8) & 255, "$");
    out += ", // ";
    out += Dec(entry);
}

// Data lines start with three blanks and carry their comment right after column 80 of the data.
void FinishDataLine(std::string& line, std::string_view comment) {
    PadLine(line, 3, 80);
    line.append(comment);
}

std::string ArrayDeclaration(const std::string& fontName, long long count) {
    const std::string name = MakeIdentifier(fontName);
    // The check takes the finished identifier, since that is the word the compiler will see.
    CheckNotReserved(lngBasic, name);
    return "Public Const " + name + "(" + Dec(count) + ") As Byte =";
}

} // namespace

// The name is resolved once, here, and only with a font, because resolving needs the font to fall
// back on.
TSwordfishBasicFilter::TSwordfishBasicFilter(const TGLCDFont* font, bool proportional, int rangeFrom,
                                             int rangeTo, const std::string& fontName)
    : Proportional(proportional), RangeFrom(rangeFrom), RangeTo(rangeTo), Font(font),
      FontName(font ? ResolveFilterName(fontName, *font) : fontName) {}

std::string TSwordfishBasicFilter::Execute() {
    return TextOf([this](TTextSink& sink) { ExecuteTo(sink); });
}

void TSwordfishBasicFilter::ExecuteTo(TTextSink& sink) {
    if (!Font) return;
    CheckNameLength(FontName, "font name");
    TLines l1, l2;
    PrepareLines(l1);
    PrepareLines(l2);
    if (Proportional) {
        // Both scans are virtual calls, so a derived filter can replace one block and keep the
        // other, as the Proton filter does with the y table.
        GenerateScanY(l1);
        GenerateScanX(l2);
        l1.insert(l1.end(), std::make_move_iterator(l2.begin()), std::make_move_iterator(l2.end()));
    } else {
        GenerateFixed(l1);
    }
    // The tables are complete before the first line goes out, so an offset refused in either one
    // leaves none of their text in the sink.
    WriteLines(l1, sink);
}

// Runs on each list before its generator. Lines a derived filter adds here stay ahead of the
// table, because the generators insert relative to the list's size when they start.
void TSwordfishBasicFilter::PrepareLines(TLines&) {}
void TSwordfishBasicFilter::GenerateAlphaChars(TLines&) {}
void TSwordfishBasicFilter::GenerateScanY(TLines& lines) { GenerateProportional(lines, true); }
void TSwordfishBasicFilter::GenerateScanX(TLines& lines) { GenerateProportional(lines, false); }

// The array is four header bytes, n two-byte pointers, the characters' data and the letter space.
// Each character is one byte with its used columns or rows, then that many groups of band bytes.
// Two characters of five columns in one band give 4 + 6 + 12 + 2 = 24 bytes.
void TSwordfishBasicFilter::GenerateProportional(TLines& lines, bool scanAlongY) {
    const TGLCDFont& font = *Font;
    TExportReader reader(font);
    const long long n = ExportCount() + 1; // the exported characters and the letter space
    const std::size_t first = lines.size();
    lines.push_back(scanAlongY ? "#ifndef GLCD_XFONT // scan along y" : "#ifdef GLCD_XFONT // scan along x");
    lines.push_back("(");
    std::string header = scanAlongY ? "   $82," : "   $42,";
    AppendHexByte(header, n, "$");
    header += ",$00,";
    AppendHexByte(header, font.FontHeight(), "$");
    header += ',';
    lines.push_back(header);
    long long count = 4;

    // Offsets count from the start of the pointer table, after the header, so the first character
    // lies right behind the n pointers.
    long long p = 2 * n;
    CheckPointer(p, TableName());
    std::string pointers;
    AppendPointer(pointers, p, 1);
    pointers += kCrLf;
    count += 2;

    int lastBands = 0;
    for (long long code = RangeFrom; code <= RangeTo; ++code) {
        const TCharClass& g = reader.Load(code);
        // Along y: used columns, each in bands of rows; along x: used rows in bands of columns.
        const int extent = scanAlongY ? UsedWidth(g) : UsedHeight(g);
        const int bands = int(BytesFor(scanAlongY ? g.Height() : g.Width()));
        // Moves past this character to the next one's data, so the pointer added here belongs to
        // the following entry, and the last one to the letter space. With two characters, n is 3
        // and the first offset 6; five columns in one band put the second at 6 + 5 + 1 = 12.
        p += (long long)extent * bands + 1;
        CheckPointer(p, TableName());
        AppendPointer(pointers, p, code - RangeFrom + 2);
        count += 2;
        if (code != font.RangeTo) pointers += kCrLf;

        std::string data = "   ";
        AppendHexByte(data, extent, "$");
        data += ',';
        for (int i = 0; i < extent; ++i)
            for (int b = 0; b < bands; ++b) {
                const int v = scanAlongY ? ColumnByte(g, i, b, g.Height())
                                         : RowByteMsbLeft(g, i, b, g.Width());
                AppendHexByte(data, v, "$");
                data += ',';
            }
        count += 1 + (long long)extent * bands;
        FinishDataLine(data, "// Code for char num ");
        data += Dec(code);
        lines.push_back(std::move(data));
        lastBands = bands;
    }

    // The letter space is a character with one blank column or row, in as many bands as the last
    // character had: two bands give $01,$00,$00.
    std::string space = "   $01";
    for (int b = 0; b < lastBands; ++b) space += ",$00";
    count += 1 + lastBands;
    FinishDataLine(space, "// single pixel letter space");
    lines.push_back(std::move(space));
    lines.push_back(")");
    lines.push_back("#endif");
    // The order of the two insertions matters: once the declaration is in, the condition,
    // declaration, bracket and header fill first to first + 3, and the pointers belong at first +
    // 4.
    lines.insert(lines.begin() + std::ptrdiff_t(first + 1), ArrayDeclaration(FontName, count));
    lines.insert(lines.begin() + std::ptrdiff_t(first + 4), std::move(pointers));
}

void TSwordfishBasicFilter::GenerateFixed(TLines& lines) {
    const TGLCDFont& font = *Font;
    TExportReader reader(font, {.FontWidth = true});
    const std::size_t first = lines.size();
    lines.push_back("#ifndef GLCD_XFONT // scan along y");
    lines.push_back("(");
    std::string header = "   $81,";
    // The font's whole range, not the exported one: firmware reads the count this way.
    AppendHexByte(header, font.CharCount(), "$");
    header += ',';
    AppendHexByte(header, font.FontWidth(), "$");
    header += ',';
    AppendHexByte(header, font.FontHeight(), "$");
    header += ',';
    lines.push_back(header);
    long long count = 4;

    // Every character writes the same number of columns, blank ones included, so this table has no
    // pointers, no width bytes and no letter space.
    const int width = font.FontWidth();
    for (long long code = RangeFrom; code <= RangeTo; ++code) {
        const TCharClass& g = reader.Load(code);
        const int bands = int(BytesFor(g.Height()));
        std::string data = "   ";
        for (int x = 0; x < width; ++x)
            for (int b = 0; b < bands; ++b) {
                AppendHexByte(data, ColumnByte(g, x, b, g.Height()), "$");
                data += ',';
            }
        // A negative width writes no bytes in the loop above, so it must not lower the count
        // either.
        count += (long long)std::max(width, 0) * bands;
        if (code == font.RangeTo && data.size() > 3) data.pop_back();
        FinishDataLine(data, "// Code for char num ");
        data += Dec(code);
        lines.push_back(std::move(data));
    }
    lines.push_back(")");
    lines.push_back("#endif");
    lines.insert(lines.begin() + std::ptrdiff_t(first + 1), ArrayDeclaration(FontName, count));
}

std::vector<std::string> ValidateSwordfishDialog(const TSwordfishFileOptions& options,
                                                 const std::string& moduleCaption) {
    std::vector<std::string> messages;
    if (options.FontName.empty()) messages.push_back("You must give a NAME to the new font");
    if (options.AddModuleDecl && options.ModuleName.empty())
        messages.push_back("You must give a NAME to the MODULE or uncheck \"" + moduleCaption + "\".");
    if (options.AddModuleDecl && options.ModuleName.find(' ') != std::string::npos)
        messages.push_back("MODULE NAME must not contains blanks");
    // An unwanted module line puts an empty optional in the middle place, so its name is not
    // checked and the messages keep their order.
    for (const auto& error : {NameLengthError(options.FontName, "font name"),
                              options.AddModuleDecl ? NameLengthError(options.ModuleName, "module name") : std::nullopt,
                              EmptyRangeError(options.RangeFrom, options.RangeTo)})
        if (error) messages.push_back(error->Line());
    return messages;
}

std::string ProposedSwordfishModuleName(const std::string& fontName) {
    return MakeIdentifier(TrimBlanks(fontName)) + "Font";
}

std::string BuildSwordfishFileText(const TGLCDFont& font, const TSwordfishFileOptions& options) {
    return TextOf([&](TTextSink& sink) { WriteSwordfishFileText(font, options, sink); });
}

void WriteSwordfishFileText(const TGLCDFont& font, const TSwordfishFileOptions& options, TTextSink& sink) {
    CheckRangeHasCharacters(options.RangeFrom, options.RangeTo);
    if (options.AddModuleDecl) CheckNameLength(options.ModuleName, "module name");
    TSwordfishBasicFilter filter(&font, options.Proportional, options.RangeFrom, options.RangeTo,
                                 options.FontName);
    if (options.AddModuleDecl) {
        const std::string name = MakeIdentifier(options.ModuleName);
        CheckNotReserved(lngBasic, name);
        // The module checks come before this write. A refusal inside ExecuteTo comes after it,
        // when the sink already holds the module line.
        sink.Write("Module " + name + kCrLf);
    }
    filter.ExecuteTo(sink);
}

} // namespace dw
