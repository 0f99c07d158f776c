#include "model/project_file.h"

#include "model/atomic_file.h"
#include "model/file_buffer.h"
#include "model/project_reader.h"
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

// One CHAR line: CODE, PIXELS and, for a character whose size is not the font's, its own size;
// then its own advance and its absent mark, each only when set, so that lines without them keep
// their bytes. An absent character keeps its (blank) PIXELS: older readers see a blank glyph.
void PutCharLine(TTextOut& out, const TCharClass& ch, int code, int fontW, int fontH) {
    char* p = out.Room(160 + CellCount(ch.Width(), ch.Height()) * 12);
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
    if (const auto advance = ch.Advance()) {
        p = PutText(p, " ADVANCE=\"");
        p = PutInt(p, *advance);
        *p++ = '"';
    }
    if (ch.Absent()) p = PutText(p, " ABSENT=\"1\"");
    out.Advance(PutText(p, "/>\r\n"));
}

} // namespace

// A name of a sane length, and every code of the range holding a character, before anything is
// written.
std::optional<TFailure> SaveProblem(const TGLCDFont& font) {
    if (auto problem = FontNameLengthProblem(font.FontName.size())) return TFailure{"Error saving font", problem->Reason};
    for (long long code = font.RangeFrom; code <= font.RangeTo; ++code)
        if (!font.CharByCode(code)) return TFailure{"Error saving font", Format("code %lld has no character", code)};
    return std::nullopt;
}

namespace {

std::size_t TextSizeEstimate(const TGLCDFont& font) {
    std::size_t estimate = 512 + font.FontName.size() * 6;
    for (long long code = font.RangeFrom; code <= font.RangeTo; ++code)
        if (const TCharClass* ch = font.CharByCode(code)) estimate += 64 + CellCount(ch->Width(), ch->Height()) * 9;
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
    if (font.Origin) {
        out.Put("\" ORIGIN=\"");
        out.PutNumber(*font.Origin);
    }
    if (font.Depth != 1) {
        out.Put("\" DEPTH=\"");
        out.PutNumber(font.Depth);
    }
    out.Put("\"/>\r\n     <RANGE FROM=\"");
    out.PutNumber(font.RangeFrom);
    out.Put("\" TO=\"");
    out.PutNumber(font.RangeTo);
    out.Put("\"/>\r\n");
    // Only fonts imported from a file carry properties: every other file keeps its bytes.
    if (!font.FileProperties.empty()) {
        out.Put("     <PROPERTIES>\r\n");
        for (const auto& [name, value] : font.FileProperties)
            out.Put(JoinLines("          <PROPERTY NAME=\"" + XmlEscape(name) + "\" VALUE=\"" + XmlEscape(value) + "\"/>\r\n"));
        out.Put("     </PROPERTIES>\r\n");
    }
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

std::optional<TFailure> FontNameLengthProblem(std::size_t length) {
    if (length <= kMaxFontNameLength) return std::nullopt;
    return TFailure{{}, Format("the font name is %zu characters long; a font name has at most %zu", length, kMaxFontNameLength)};
}

std::string FontToText(const TGLCDFont& font) {
    if (const auto failure = SaveProblem(font)) throw std::logic_error(failure->Line());
    std::string text;
    text.reserve(TextSizeEstimate(font));
    WriteFontText(font, [&text](std::string_view piece) { text += piece; });
    return text;
}

std::optional<TFailure> SaveProjectFile(TGLCDFont& font, const std::string& name) {
    // The font takes the new name only once the file is written.
    const std::string target = name.empty() ? font.FileName : name;
    if (target.empty()) return TFailure{"Error saving font", "no file name given"};
    if (auto failure = SaveProblem(font)) return failure;
    TAtomicFileWriter file(target);
    WriteFontText(font, [&file](std::string_view piece) { file.Write(piece); });
    // The window puts its own words above the whole message.
    if (auto failure = file.Commit()) return TFailure{{}, failure->Line()};
    font.FileName = target;
    return std::nullopt;
}

std::optional<TFailure> TGLCDFont::SaveToFile(const std::string& name) { return SaveProjectFile(*this, name); }

// ---------------------------------------------------------------- reading

void FontFromText(TGLCDFont& font, std::string text, const std::string& fileName) {
    ReadProjectText(font, text, fileName);
}

void TGLCDFont::LoadFromFile(const std::string& name) {
    if (!name.empty()) FileName = name;
    std::error_code ec;
    // Only a name that names nothing is "missing"; a loop of links or a folder we may not enter
    // gets the system's reason from the read below.
    if (FileName.empty() || (!std::filesystem::exists(FileName, ec) && !ec))
        throw TFontLoadError::Missing(FileName);
    const auto read = TFileBuffer::Read(FileName);
    if (!read)
        throw TFontLoadError(FileName, "cannot read it: " + read.Failure().Reason, TFontLoadError::Stage::BeforeChars);
    const std::shared_ptr<TFileBuffer> bytes = *read;
    if (bytes->Bytes().empty())
        throw TFontLoadError(FileName, "the file is empty", TFontLoadError::Stage::BeforeChars);
    const std::string file = FileName;
    ReadProjectText(*this, bytes->Bytes(), file, [&bytes](std::size_t upTo) { bytes->Release(upTo); });
}

} // namespace dw
