#include "model/project_file.h"

#include "model/atomic_file.h"
#include "model/file_buffer.h"
#include "model/pixel_text.h"
#include "model/format.h"
#include "model/xml_document.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace dw {

TFontLoadError::TFontLoadError(std::string message, std::string fileName, std::string problem,
                               Stage stage)
    : std::runtime_error(message), FFileName(std::move(fileName)), FProblem(std::move(problem)),
      FStage(stage) {}

TFontLoadError::TFontLoadError(std::string fileName, std::string problem, Stage stage)
    : TFontLoadError("Cannot read font project " + fileName + ": " + problem, fileName, problem,
                     stage) {}

TFontLoadError TFontLoadError::Missing(const std::string& fileName) {
    return TFontLoadError(Format("File %s does not exists.", fileName.c_str()), fileName,
                          "the file does not exist", Stage::BeforeChars);
}

// ---------------------------------------------------------------- writing

namespace {

constexpr char kProlog[] = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n";

// Decimal digits of v at p; answers the end. Pixels are written as the signed 32-bit values the
// reader takes back.
char* PutInt(char* p, long long v) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                     "31323334353637383940414243444546474849505152535455565758596061"
                                     "62636465666768697071727374757677787980818283848586878889909192"
                                     "93949596979899";
    unsigned long long u = v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v;
    if (v < 0) *p++ = '-';
    char tmp[24];
    char* t = tmp + sizeof tmp;
    while (u >= 100) {
        const unsigned r = unsigned(u % 100);
        u /= 100;
        t -= 2;
        std::memcpy(t, kPairs + 2 * r, 2);
    }
    if (u >= 10) {
        t -= 2;
        std::memcpy(t, kPairs + 2 * u, 2);
    } else {
        *--t = char('0' + u);
    }
    const std::size_t n = std::size_t(tmp + sizeof tmp - t);
    std::memcpy(p, t, n);
    return p + n;
}

char* PutText(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}


char* PutPixel(char* p, TColor c) {
    if (c == clWhite) return PutText(p, "16777215");
    if (c == clBlack) {
        *p++ = '0';
        return p;
    }
    return PutInt(p, std::int32_t(c));
}

// Formats into one buffer and hands it on in pieces of about a megabyte, so that a big project
// is never held whole as text when it goes to a file.
class TTextOut {
public:
    explicit TTextOut(const std::function<void(std::string_view)>& sink) : FSink(sink) {
        FBuf.resize(kPiece);
    }
    // Room for n more bytes; Advance(end) takes what was written there.
    char* Room(std::size_t n) {
        if (FLen + n > FBuf.size()) {
            Flush();
            if (n > FBuf.size()) FBuf.resize(n);
        }
        return FBuf.data() + FLen;
    }
    void Advance(char* end) { FLen = std::size_t(end - FBuf.data()); }
    void Put(std::string_view s) { Advance(PutText(Room(s.size()), s)); }
    void PutNumber(long long v) { Advance(PutInt(Room(24), v)); }
    void Flush() {
        if (FLen) FSink(std::string_view(FBuf.data(), FLen));
        FLen = 0;
    }

private:
    static constexpr std::size_t kPiece = 1 << 20;
    const std::function<void(std::string_view)>& FSink;
    std::string FBuf;
    std::size_t FLen = 0;
};

// The values of ch in storage order, joined by commas. The two usual colours are copied as
// eight bytes either way and the end moved by their length, without a branch per pixel.
char* PutPixels(char* p, const TCharClass& ch) {
    const std::size_t n = CellCount(ch.Width(), ch.Height());
    if (n == 0) return p;
    std::uint64_t white8 = 0, black8 = 0;
    std::memcpy(&white8, "16777215", 8);
    std::memcpy(&black8, "0,", 2);
    const std::uint8_t* ink = ch.InkColumn(0);
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint8_t code = ink[k];
        if (code > 1) {
            p = PutPixel(p, ch.ValueAt(k));
            *p++ = ',';
            continue;
        }
        const std::uint64_t lit = 0 - std::uint64_t(code);
        const std::uint64_t token = white8 ^ ((white8 ^ black8) & lit);
        std::memcpy(p, &token, 8);
        p[8] = ',';
        p += 9 - 7 * std::size_t(code);
    }
    return p - 1; // the last comma
}

// One CHAR line: CODE, PIXELS and, for a character whose size is not the font's, its own size.
void PutCharLine(TTextOut& out, const TCharClass& ch, int code, int fontW, int fontH) {
    char* p = out.Room(100 + CellCount(ch.Width(), ch.Height()) * 12);
    p = PutText(p, "          <CHAR CODE=\"");
    p = PutInt(p, code);
    p = PutText(p, "\" PIXELS=\"");
    p = PutPixels(p, ch);
    *p++ = '"';
    if (ch.Width() != fontW || ch.Height() != fontH) {
        p = PutText(p, " WIDTH=\"");
        p = PutInt(p, ch.Width());
        p = PutText(p, "\" HEIGHT=\"");
        p = PutInt(p, ch.Height());
        *p++ = '"';
    }
    out.Advance(PutText(p, "/>\r\n"));
}

// Every code of the range must hold a character before anything is written.
std::size_t CheckedTextSize(const TGLCDFont& font) {
    std::size_t estimate = 512 + font.FontName.size() * 6;
    for (long long code = font.RangeFrom; code <= font.RangeTo; ++code) {
        const TCharClass* ch = font.CharByCode(code);
        if (!ch) throw std::runtime_error(Format("Error saving font: code %lld has no character", code));
        estimate += 64 + CellCount(ch->Width(), ch->Height()) * 9;
    }
    return estimate;
}

// The bytes of the file, in the order the XML writer puts them, handed to sink in pieces.
void WriteFontText(const TGLCDFont& font, const std::function<void(std::string_view)>& sink) {
    const int fontW = font.FontWidth(), fontH = font.FontHeight();
    TTextOut out(sink);
    out.Put(kProlog);
    out.Put("<FONT>\r\n");
    if (font.FontName.empty()) {
        out.Put("     <FONTNAME/>\r\n");
    } else {
        // A carriage return in the name is the one thing that breaks a line the way the XML
        // writer's line splitting sees it.
        out.Put(JoinLines("     <FONTNAME>" + XmlEscape(font.FontName) + "</FONTNAME>\r\n"));
    }
    out.Put("     <FONTSIZE WIDTH=\"");
    out.PutNumber(fontW);
    out.Put("\" HEIGHT=\"");
    out.PutNumber(fontH);
    out.Put(font.Proportional ? "\" PROPORTIONAL=\"1\" FONTKIND=\"" : "\" PROPORTIONAL=\"0\" FONTKIND=\"");
    out.PutNumber(font.FontKind);
    // Written only when set, so fonts without one keep the bytes they always had.
    if (font.Baseline) {
        out.Put("\" BASELINE=\"");
        out.PutNumber(*font.Baseline);
    }
    out.Put("\"/>\r\n     <RANGE FROM=\"");
    out.PutNumber(font.RangeFrom);
    out.Put("\" TO=\"");
    out.PutNumber(font.RangeTo);
    out.Put("\"/>\r\n");
    if (font.RangeFrom > font.RangeTo) {
        out.Put("     <CHARS/>\r\n");
    } else {
        out.Put("     <CHARS>\r\n");
        for (int code = font.RangeFrom; code <= font.RangeTo; ++code)
            PutCharLine(out, *font.CharByCode(code), code, fontW, fontH);
        out.Put("     </CHARS>\r\n");
    }
    out.Put("</FONT>\r\n");
    out.Flush();
}

} // namespace

std::string FontToText(const TGLCDFont& font) {
    std::string text;
    text.reserve(CheckedTextSize(font));
    WriteFontText(font, [&text](std::string_view piece) { text += piece; });
    return text;
}

bool TGLCDFont::SaveToFile(const std::string& name, std::string* error) {
    if (!name.empty()) FileName = name;
    auto report = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (FileName.empty()) return report("Error saving font: no file name given");
    try {
        CheckedTextSize(*this);
    } catch (const std::exception& e) {
        return report(e.what());
    }
    TAtomicFileWriter file(FileName);
    WriteFontText(*this, [&file](std::string_view piece) { file.Write(piece); });
    if (auto reason = file.Commit()) return report("Cannot write " + FileName + ": " + *reason);
    return true;
}

// ---------------------------------------------------------------- reading

namespace {

using Stage = TFontLoadError::Stage;

// The characters that the range's slots would hold must be backed by the file: a legitimate
// file spends at least two bytes per pixel, so a claim far beyond that is refused before
// anything is allocated. Small files may still claim a modest font of set pixels.
constexpr long long kCellFloor = 1LL << 24;

struct TReader {
    TGLCDFont& font;
    const std::string& fileName;
    mutable std::vector<TColor> FScratch;

    [[noreturn]] void Fail(Stage stage, const std::string& problem) const {
        throw TFontLoadError(fileName, problem, stage);
    }

    // where names the element in a message; by default its name.
    template <typename Where>
    int ReadInt(const TXMLNode& node, const char* attr, int def, Stage stage, Where where) const {
        try {
            return node.ReadIntAttribute(attr, def);
        } catch (const std::invalid_argument& e) {
            Fail(stage, Format("%s %s: %s", where().c_str(), attr, e.what()));
        }
    }
    int ReadInt(const TXMLNode& node, const char* attr, int def, Stage stage) const {
        return ReadInt(node, attr, def, stage, [&node] { return node.Name; });
    }

    TXMLNode& Need(TXMLNode& root, const char* name) const {
        TXMLNode* n = root.ChildByName(name);
        if (!n) Fail(Stage::BeforeChars, Format("the %s element is missing", name));
        return *n;
    }

    void FillChar(const TXMLNode& node, int index, int count, int fontW, int fontH) const {
        // Formatted only for a message: it would cost more than the pixels of a character.
        const auto where = [&] { return Format("CHAR element %d of %d", index + 1, count); };
        const int code = ReadInt(node, "CODE", 0, Stage::WhileFilling, where);
        TCharClass* ch = font.CharByCode(code);
        if (!ch)
            Fail(Stage::WhileFilling, Format("%s: CODE %d has no character (the range is %d to %d)",
                                             where().c_str(), code, font.RangeFrom, font.RangeTo));
        ch->SetCode(code);

        const TXMLAttribute* pixelsAttr = node.AttributeByName("PIXELS");
        const std::string_view pixels = pixelsAttr ? pixelsAttr->ValueView() : "";
        // A character of its own size carries it after PIXELS.
        const int w = ReadInt(node, "WIDTH", fontW, Stage::WhileFilling, where);
        const int h = ReadInt(node, "HEIGHT", fontH, Stage::WhileFilling, where);
        if (w < 1 || h < 1)
            Fail(Stage::WhileFilling, Format("%s (CODE %d): size %d x %d is below 1", where().c_str(),
                                             code, w, h));
        const long long needed = (long long)w * h;
        if (w != ch->Width() || h != ch->Height()) {
            // Each item takes at least one character and a separator, so the text bounds the
            // size a character can be given before anything is allocated.
            if (needed > (long long)(pixels.size() + 1) / 2)
                Fail(Stage::WhileFilling,
                     Format("%s (CODE %d): PIXELS holds fewer than the %lld values of %d x %d",
                            where().c_str(), code, needed, w, h));
            ch->SetWidth(w);
            ch->SetHeight(h);
        }

        FScratch.resize(std::size_t(needed));
        const auto bad = ReadPixelText(pixels, FScratch.data(), needed);
        if (bad) {
            // The values before the failing one are kept, as a reading value by value leaves them.
            for (long long k = 0; k < bad->Index; ++k) ch->SetCellValue(int(k / h), int(k % h), FScratch[std::size_t(k)]);
        } else {
            ch->SetValues(FScratch.data(), FScratch.size());
        }
        if (bad) {
            if (bad->Missing)
                Fail(Stage::WhileFilling, Format("%s (CODE %d): PIXELS holds %lld values, %lld needed",
                                                 where().c_str(), code, bad->Index, needed));
            Fail(Stage::WhileFilling, Format("%s (CODE %d): PIXELS value %lld '%s' is not an integer",
                                             where().c_str(), code, bad->Index + 1, bad->Item.c_str()));
        }
    }
};

} // namespace

namespace {

struct TSlotSize {
    int Width;
    int Height;
};

// The size each slot of the range is made at before the CHAR elements fill it: the font's, or
// the size the slot's CHAR carries (a character saved at another size than the first one), so
// that one big character at the start of a big range does not make every slot as big. Only a
// size FillChar will take is adopted; anything it refuses is left for it to report in order.
std::vector<TSlotSize> SlotSizes(const TXMLNode& chars, int from, int count, int width, int height) {
    auto read = [](const TXMLNode& node, const char* attr, int& value) {
        const TXMLAttribute* a = node.AttributeByName(attr);
        return !a || ParseInt32(a->ValueView(), value);
    };
    std::vector<TSlotSize> sizes(std::size_t(count), TSlotSize{width, height});
    for (int i = 0; i < count; ++i) {
        const TXMLNode* node = chars.ChildAt(i);
        if (!node) break;
        int code = 0, w = width, h = height;
        if (!read(*node, "CODE", code) || code < from || code - from >= count) continue;
        if (!read(*node, "WIDTH", w) || !read(*node, "HEIGHT", h) || w < 1 || h < 1) continue;
        const TXMLAttribute* pixels = node->AttributeByName("PIXELS");
        const long long room = ((long long)(pixels ? pixels->ValueView().size() : 0) + 1) / 2;
        if ((w != width || h != height) && (long long)w * h > room) continue;
        sizes[std::size_t(code - from)] = {w, h}; // the last CHAR of a code wins, as in filling
    }
    return sizes;
}

// text lives in keeper's memory, which the parsed document borrows its pixel values from.
void ReadFontText(TGLCDFont& font, std::string_view text, std::shared_ptr<const void> keeper,
                  const std::string& fileName) {
    TReader r{font, fileName, {}};
    if (!IsJoinedLines(text)) {
        auto joined = std::make_shared<std::string>(JoinLines(std::string(text)));
        text = *joined;
        keeper = std::move(joined);
    }
    const long long textSize = (long long)text.size();
    TXMLDocument doc("FONTFILE");
    try {
        doc.ParseBorrowing(text, std::move(keeper));
    } catch (const std::runtime_error& e) {
        r.Fail(Stage::BeforeChars, std::string("not well-formed: ") + e.what());
    }

    TXMLNode* root = doc.Root();
    if (!root) r.Fail(Stage::BeforeChars, "no root element; it is not a font project");
    const std::string name = root->ReadChildText("FONTNAME", "");
    TXMLNode& range = r.Need(*root, "RANGE");
    const int from = r.ReadInt(range, "FROM", 0, Stage::BeforeChars);
    const int to = r.ReadInt(range, "TO", kMaxCode, Stage::BeforeChars);
    for (const auto& [attr, v] : {std::pair{"FROM", from}, std::pair{"TO", to}})
        if (!IsValidCode(v))
            r.Fail(Stage::BeforeChars, Format("RANGE %s %d is outside 0 to 65535", attr, v));
    TXMLNode& size = r.Need(*root, "FONTSIZE");
    const bool proportional = size.ReadBoolAttribute("PROPORTIONAL", false);
    const int kind = r.ReadInt(size, "FONTKIND", 0, Stage::BeforeChars);
    const int width = r.ReadInt(size, "WIDTH", 1, Stage::BeforeChars);
    const int height = r.ReadInt(size, "HEIGHT", 1, Stage::BeforeChars);
    std::optional<int> baseline;
    if (size.AttributeByName("BASELINE")) {
        baseline = r.ReadInt(size, "BASELINE", 0, Stage::BeforeChars);
        if (*baseline < 0 || *baseline >= height)
            r.Fail(Stage::BeforeChars,
                   Format("FONTSIZE BASELINE %d is outside rows 0 to %d", *baseline, height - 1));
    }
    TXMLNode& chars = r.Need(*root, "CHARS");
    const int count = to - from + 1;
    std::vector<TSlotSize> sizes;
    if (count > 0) {
        if (width < 1 || height < 1)
            r.Fail(Stage::BeforeChars,
                   Format("FONTSIZE %d x %d: width and height must be at least 1", width, height));
        sizes = SlotSizes(chars, from, count, width, height);
        // Summed against the limit, never past it, so no product of sizes overflows.
        const long long limit = std::max(kCellFloor, 4 * textSize);
        long long cells = 0;
        for (const TSlotSize& slot : sizes) {
            const long long c = (long long)slot.Width * slot.Height;
            if (c > limit - cells)
                r.Fail(Stage::BeforeChars,
                       Format("%d characters of %d x %d are far more than the file holds", count,
                              width, height));
            cells += c;
        }
    }

    font.FontName = name;
    font.RangeFrom = from;
    font.RangeTo = to;
    font.Proportional = proportional;
    font.FontKind = std::uint8_t(kind & 0xFF);
    font.Baseline = baseline;
    font.ClearChars();
    for (int code = from; code <= to; ++code) {
        const TSlotSize& slot = sizes[std::size_t(code - from)];
        font.SetChar(code, std::make_unique<TCharClass>(code, slot.Width, slot.Height));
    }

    for (int i = 0; i < count; ++i) {
        TXMLNode* node = chars.ChildAt(i);
        if (!node)
            r.Fail(Stage::WhileFilling, Format("CHAR element %d of %d is missing", i + 1, count));
        r.FillChar(*node, i, count, width, height);
    }
}

} // namespace

void FontFromText(TGLCDFont& font, std::string text, const std::string& fileName) {
    auto keeper = std::make_shared<std::string>(std::move(text));
    ReadFontText(font, *keeper, keeper, fileName);
}

void TGLCDFont::LoadFromFile(const std::string& name) {
    if (!name.empty()) FileName = name;
    std::error_code ec;
    if (FileName.empty() || !std::filesystem::exists(FileName, ec))
        throw TFontLoadError::Missing(FileName);
    std::shared_ptr<TFileBuffer> bytes;
    if (auto reason = TFileBuffer::Read(FileName, bytes))
        throw TFontLoadError(FileName, "cannot read it: " + *reason, TFontLoadError::Stage::BeforeChars);
    if (bytes->Bytes().empty())
        throw TFontLoadError(FileName, "the file is empty", TFontLoadError::Stage::BeforeChars);
    const std::string file = FileName;
    ReadFontText(*this, bytes->Bytes(), bytes, file);
}

} // namespace dw
