#include "model/project_reader.h"

#include "model/char_metrics.h"
#include "model/format.h"
#include "model/grey_levels.h"
#include "model/pixel_text.h"
#include "model/project_file.h"
#include "model/xml_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace dw {

namespace {

using Stage = TFontLoadError::Stage;

// Slots that no CHAR fills are made at the font's size, so what the range claims at that size
// must be backed by the file: a real file spends at least two bytes per pixel. Small files may
// still claim a modest font of set pixels (64 MB of them).
constexpr long long kCellFloor = 1LL << 26;
// How far the reading goes on before it hands back the bytes behind it.
constexpr std::size_t kReleaseStep = std::size_t(8) << 20;

// The elements the format reads; anything else is passed over without being kept.
enum class TKind { Other, FontName, FontSize, Range, Chars, Char, Properties, Property };

constexpr std::array<const char*, 7> kSizeAttrs = {"WIDTH",    "HEIGHT", "PROPORTIONAL", "FONTKIND",
                                                   "BASELINE", "ORIGIN", "DEPTH"};
constexpr std::array<const char*, 2> kRangeAttrs = {"FROM", "TO"};
constexpr std::array<const char*, 2> kPropertyAttrs = {"NAME", "VALUE"};
constexpr std::array<const char*, 6> kCharAttrs = {"CODE", "PIXELS", "WIDTH", "HEIGHT", "ADVANCE", "ABSENT"};
constexpr std::size_t kMostAttrs = std::max({kSizeAttrs.size(), kRangeAttrs.size(), kCharAttrs.size()});

// An attribute value as its start tag holds it; the last of a name wins, as in the document
// layer.
struct TRaw {
    std::string_view Text;
    bool Present = false;
    bool Closed = true; // its closing quote was read
};

using TKept = std::optional<std::string>;

class TProjectReader {
public:
    TProjectReader(TGLCDFont& font, std::string_view text, const std::string& fileName,
                   const std::function<void(std::size_t)>& release)
        : FFont(font), T(text), N(text.size()), FFileName(fileName), FRelease(release) {}

    void Run() {
        FFont.FileProperties.clear();
        SkipWhite();
        FAt = Find('<', false);
        Scan();
        Finish();
    }

private:
    [[noreturn]] void Fail(Stage stage, const std::string& problem) const {
        throw TFontLoadError(FFileName, problem, stage);
    }
    // A failure once the characters exist: the slots not reached are made as a new font has
    // them, so that the font holds what was read and can still be saved; the error names them.
    [[noreturn]] void FailFilling(const std::string& problem) {
        const auto missing = CompleteSlots();
        FitCellMetrics();
        TFontLoadError error(FFileName, problem, Stage::WhileFilling);
        error.SetMissingCodes(missing);
        throw error;
    }

    // ---- The text as the XML layer saw it: there every line break (CR LF, a lone CR or a lone
    // LF) was the two characters CR LF. FHalf: the first of those at FAt was passed over.
    bool AtBreak() const { return T[FAt] == '\r' || T[FAt] == '\n'; }
    std::size_t BreakLength() const { return T[FAt] == '\r' && FAt + 1 < N && T[FAt + 1] == '\n' ? 2 : 1; }
    void Remove(int count) {
        for (int k = 0; k < count && FAt < N; ++k) {
            if (FHalf) {
                FHalf = false;
                FAt += BreakLength();
            } else if (AtBreak()) {
                FHalf = true;
            } else {
                ++FAt;
            }
        }
    }
    void EndHalf() {
        if (!FHalf) return;
        FHalf = false;
        FAt += BreakLength();
    }
    void SkipWhite() {
        EndHalf();
        while (FAt < N && IsXmlWhite(T[FAt])) ++FAt;
    }
    bool Next(char c) const { return !FHalf && FAt < N && T[FAt] == c; }
    std::string_view ReadName() {
        if (FHalf) return {};
        const std::size_t start = FAt;
        while (FAt < N && IsXmlNameChar(T[FAt])) ++FAt;
        return T.substr(start, FAt - start);
    }
    bool CanRelease() const { return FRelease && !FDeferred; }
    void MaybeRelease() {
        if (CanRelease() && FAt - FReleased >= kReleaseStep) {
            FRelease(FAt);
            FReleased = FAt;
        }
    }
    // Where the next c is (N when there is none). Bytes that are not kept are handed back while
    // a long stretch of them is searched.
    std::size_t Find(char c, bool keep) {
        std::size_t from = FAt;
        for (;;) {
            if (from >= N) return N;
            const std::size_t len = keep || !CanRelease() ? N - from : std::min(N - from, kReleaseStep);
            if (const void* p = std::memchr(T.data() + from, c, len)) return std::size_t(static_cast<const char*>(p) - T.data());
            from += len;
            if (from >= N) return N;
            FRelease(from);
            FReleased = from;
        }
    }

    // ---- The walk over the elements, the steps of the document reader without its tree.
    void Scan() {
        while (FAt < N && !FRootDone && !FStop) {
            MaybeRelease();
            if (T[FAt] == '<') {
                ++FAt;
                if (Next('/')) {
                    ++FAt;
                    EndTag();
                } else if (Next('?') || Next('!')) {
                    FAt = Find('>', false);
                    Remove(1);
                } else {
                    StartTag();
                }
            } else {
                FAt = Find('<', false); // character data between elements is not read
            }
            if (FRootDone || FStop) break;
            SkipWhite();
        }
    }

    void EndTag() {
        const std::string_view name = ReadName();
        if (FDepth == 0) {
            Remove(1);
            Fail(Stage::BeforeChars, Format("not well-formed: End tag </%s> at offset %zu with no element open",
                                            std::string(name).c_str(), FAt));
        }
        if (FDepth == 1) {
            // The root's end is only there when its '>' is.
            FRootEndRead = Next('>');
            if (FRootEndRead) ++FAt;
        } else {
            Remove(1);
        }
        Close();
    }

    TKind Classify(std::string_view name) const {
        if (FDepth == 1) {
            if (name == "FONTNAME" && !FSeenName) return TKind::FontName;
            if (name == "FONTSIZE" && !FSeenSize) return TKind::FontSize;
            if (name == "RANGE" && !FSeenRange) return TKind::Range;
            if (name == "CHARS" && !FSeenChars) return TKind::Chars;
            if (name == "PROPERTIES" && !FSeenProperties) return TKind::Properties;
        } else if (FDepth == 2 && FInProperties && name == "PROPERTY") {
            return TKind::Property;
        } else if (FDepth == 2 && FInChars && FFilling && FCharIndex < FCount) {
            return TKind::Char; // the I-th child of CHARS, whatever its name
        }
        return TKind::Other;
    }

    TRaw* Wanted(TKind kind, std::string_view attr) {
        auto find = [&](const auto& names) -> TRaw* {
            for (std::size_t k = 0; k < names.size(); ++k)
                if (attr == names[k]) return &FRaws[k];
            return nullptr;
        };
        switch (kind) {
        case TKind::FontSize: return find(kSizeAttrs);
        case TKind::Range: return find(kRangeAttrs);
        case TKind::Char: return find(kCharAttrs);
        case TKind::Property: return find(kPropertyAttrs);
        default: return nullptr;
        }
    }

    void StartTag() {
        const std::string_view name = ReadName();
        const TKind kind = Classify(name);
        if (FDepth == 2 && FInChars) ++FCharIndex;
        ++FDepth;
        if (FDepth == 1) {
            FRootSeen = true;
            FRootName = std::string(name);
        }
        SkipWhite();
        FRaws = {};
        FUsual = 0;
        FUsualAt = 0;
        // Once a value is kept, the bytes after it are kept too until the tag is read: the kept
        // views point into them.
        bool kept = false;
        while (FAt < N && !FHalf && IsXmlLetter(T[FAt])) {
            const std::string_view attr = ReadName();
            Remove(2); // the '=' and the opening quote
            EndHalf();
            const std::size_t start = FAt;
            TRaw* keep = Wanted(kind, attr);
            kept |= keep != nullptr;
            if (keep == &FRaws[1] && kind == TKind::Char) {
                // The usual pixel values are read on the way to the closing quote, which they
                // never hold, so the value is passed over once.
                FUsual = ReadUsual(T.substr(start), 0, 0, std::max<long long>(FWidth * (long long)FHeight, 1));
                FAt = start + FUsualAt;
            }
            const std::size_t quote = Find('"', kept);
            if (keep) *keep = TRaw{T.substr(start, quote - start), true, quote < N};
            FAt = quote;
            Remove(1);
            SkipWhite();
        }
        if (Next('/')) {
            ++FAt;
            if (FDepth == 1) {
                FRootEndRead = Next('>');
                if (FRootEndRead) ++FAt;
            } else {
                Remove(1);
            }
            StartTagRead(kind, {}, true);
            Close();
        } else if (Next('>')) {
            ++FAt;
            SkipWhite();
            std::string_view text;
            if (FAt < N && T[FAt] != '<') {
                const std::size_t start = FAt;
                FAt = Find('<', kept || kind == TKind::FontName);
                text = T.substr(start, FAt - start);
            }
            StartTagRead(kind, text, false);
        } else {
            StartTagRead(kind, {}, false);
        }
    }

    template <std::size_t Count>
    void Keep(std::array<TKept, Count>& into) {
        for (std::size_t k = 0; k < Count; ++k)
            if (FRaws[k].Present) into[k] = XmlValueText(FRaws[k].Text);
    }

    void StartTagRead(TKind kind, std::string_view text, bool selfClosing) {
        switch (kind) {
        case TKind::FontName:
            FSeenName = true;
            // Checked on the raw text first (a character takes at most 10 bytes as a reference),
            // so that a huge one is never copied.
            if (text.size() > kMaxFontNameLength * 10) Fail(Stage::BeforeChars, FontNameLengthProblem(text.size())->Reason);
            FName = XmlValueText(text);
            if (auto problem = FontNameLengthProblem(FName.size())) Fail(Stage::BeforeChars, problem->Reason);
            break;
        case TKind::FontSize:
            FSeenSize = true;
            Keep(FSize);
            break;
        case TKind::Range:
            FSeenRange = true;
            Keep(FRange);
            break;
        case TKind::Chars:
            FSeenChars = true;
            FInChars = true;
            FCharIndex = 0;
            if (FSeenName && FSeenSize && FSeenRange) {
                BeginChars(true);
            } else {
                // An element the characters need comes after them: they are read once it is.
                FDeferred = true;
                FCharsAt = FAt;
                FCharsSelfClosed = selfClosing;
            }
            break;
        case TKind::Char: FillChar(FCharIndex - 1); break;
        case TKind::Properties:
            FSeenProperties = true;
            FInProperties = !selfClosing;
            break;
        case TKind::Property:
            // A property without both of its attributes says nothing.
            if (FRaws[0].Present && FRaws[1].Present)
                FFont.FileProperties.emplace_back(XmlValueText(FRaws[0].Text), XmlValueText(FRaws[1].Text));
            break;
        case TKind::Other: break;
        }
    }

    void Close() {
        if (FDepth == 2 && FInProperties) FInProperties = false;
        if (FDepth == 2 && FInChars) {
            FInChars = false;
            if (FFilling) EndChars();
            if (FStopAtCharsEnd) FStop = true;
        }
        if (--FDepth == 0) FRootDone = true;
    }

    // ---- The font.
    int ReadInt(const TKept& value, int def, const char* element, const char* attr) const {
        if (!value) return def;
        int v = 0;
        if (!ParseInt32(*value, v))
            Fail(Stage::BeforeChars, Format("%s %s: %s", element, attr, NotAnIntegerMessage(*value).c_str()));
        return v;
    }

    // What the characters need, checked before any of them exists; then the font takes the
    // project's settings and loses its characters.
    void BeginChars(bool charsPresent) {
        if (!FSeenRange) Fail(Stage::BeforeChars, "the RANGE element is missing");
        const int from = ReadInt(FRange[0], 0, "RANGE", "FROM");
        const int to = ReadInt(FRange[1], kMaxCode, "RANGE", "TO");
        for (const auto& [attr, v] : {std::pair{"FROM", from}, std::pair{"TO", to}})
            if (!IsValidCode(v)) Fail(Stage::BeforeChars, Format("RANGE %s %d is outside 0 to 65535", attr, v));
        if (!FSeenSize) Fail(Stage::BeforeChars, "the FONTSIZE element is missing");
        const bool proportional = FSize[2] && *FSize[2] == "1";
        const int kind = ReadInt(FSize[3], 0, "FONTSIZE", "FONTKIND");
        const int width = ReadInt(FSize[0], 1, "FONTSIZE", "WIDTH");
        const int height = ReadInt(FSize[1], 1, "FONTSIZE", "HEIGHT");
        std::optional<int> baseline;
        if (FSize[4]) {
            baseline = ReadInt(FSize[4], 0, "FONTSIZE", "BASELINE");
            if (*baseline < 0 || *baseline >= height)
                Fail(Stage::BeforeChars,
                     Format("FONTSIZE BASELINE %d is outside rows 0 to %d", *baseline, height - 1));
        }
        // The pen may start at either edge of the cell: a font of marks drawn wholly left of the
        // pen has it at the right edge. A font without characters has no cell to check against.
        std::optional<int> origin;
        if (FSize[5]) {
            origin = ReadInt(FSize[5], 0, "FONTSIZE", "ORIGIN");
            if (*origin < 0 || (to >= from && *origin > width))
                Fail(Stage::BeforeChars, Format("FONTSIZE ORIGIN %d is outside the cell (columns 0 to %d)", *origin,
                                                std::max(width, 0)));
        }
        const int depth = ReadInt(FSize[6], 1, "FONTSIZE", "DEPTH");
        if (!IsValidDepth(depth))
            Fail(Stage::BeforeChars, Format("FONTSIZE DEPTH %d is not 1, 2, 4 or 8 bits per pixel", depth));
        if (!charsPresent) Fail(Stage::BeforeChars, "the CHARS element is missing");
        const int count = to - from + 1;
        if (count > 0) {
            if (width < 1 || height < 1)
                Fail(Stage::BeforeChars,
                     Format("FONTSIZE %d x %d: width and height must be at least 1", width, height));
            const long long limit = std::max(kCellFloor, (long long)(N / 2));
            if ((long long)width * height > limit / count)
                Fail(Stage::BeforeChars,
                     Format("%d characters of %d x %d are far more than the file holds", count, width, height));
        }
        FFrom = from;
        FTo = to;
        FCount = std::max(count, 0);
        FWidth = width;
        FHeight = height;
        FFont.FontName = FName;
        FFont.RangeFrom = from;
        FFont.RangeTo = to;
        FFont.Proportional = proportional;
        FFont.FontKind = std::uint8_t(kind & 0xFF);
        FFont.Baseline = baseline;
        FFont.Origin = origin;
        FFont.Depth = depth;
        FFont.ClearChars();
        FFilling = true;
    }

    void EndChars() {
        FFilling = false;
        if (FCharIndex < FCount) FailFilling(Format("CHAR element %d of %d is missing", FCharIndex + 1, FCount));
        CompleteSlots();
        if (const std::string problem = FitCellMetrics(); !problem.empty()) Fail(Stage::WhileFilling, problem);
    }

    // The font's size is its first character's, which a CHAR of its own size may have changed
    // from FONTSIZE's: the baseline and origin must still lie in that cell, or the project would
    // save a file it cannot read back. They are moved inside, for a font kept after a refusal;
    // answers what was wrong, or nothing.
    std::string FitCellMetrics() {
        if (FCount == 0) return {};
        const int w = FFont.FontWidth(), h = FFont.FontHeight();
        std::string problem;
        if (FFont.Baseline && *FFont.Baseline >= h) {
            problem = Format("FONTSIZE BASELINE %d is outside rows 0 to %d of the first character, CODE %d",
                             *FFont.Baseline, h - 1, FFrom);
            FFont.Baseline = h - 1;
        }
        if (FFont.Origin && *FFont.Origin > w) {
            if (problem.empty())
                problem = Format("FONTSIZE ORIGIN %d is outside columns 0 to %d of the first character, CODE %d",
                                 *FFont.Origin, w, FFrom);
            FFont.Origin = w;
        }
        return problem;
    }

    // The codes made here, in increasing order.
    std::vector<int> CompleteSlots() {
        std::vector<int> made;
        for (int code = FFrom; code <= FTo && FCount > 0; ++code) {
            if (FFont.CharByCode(code)) continue;
            FFont.SetChar(code, std::make_unique<TCharClass>(code, FWidth, FHeight));
            made.push_back(code);
        }
        return made;
    }

    // Reads usual pixel values of text from at on into FLit from index `have` up to `count`;
    // answers how many FLit then holds, FUsualAt where they end.
    long long ReadUsual(std::string_view text, std::size_t at, long long have, long long count) {
        FLit.resize(std::size_t(std::max<long long>(have, std::min<long long>(count, (long long)text.size() + 1 + have))));
        const long long more = ReadUsualCells(text, at, FLit.data() + have, count - have);
        FUsualAt = at;
        return have + more;
    }

    // The index-th child of CHARS fills the slot its CODE names.
    void FillChar(int index) {
        // Formatted only for a message: it would cost more than the pixels of a character.
        const auto where = [&] { return Format("CHAR element %d of %d", index + 1, FCount); };
        for (std::size_t k = 0; k < kCharAttrs.size(); ++k)
            if (FRaws[k].Present && !FRaws[k].Closed)
                FailFilling(Format("%s: the file is cut off at byte %zu, inside its %s value", where().c_str(), N,
                                   kCharAttrs[k]));
        const auto readInt = [&](const TRaw& raw, int def, const char* attr) {
            if (!raw.Present) return def;
            const bool plain = IsPlainXmlValue(raw.Text);
            const std::string changed = plain ? std::string() : XmlValueText(raw.Text);
            const std::string_view value = plain ? raw.Text : std::string_view(changed);
            int v = 0;
            if (!ParseInt32(value, v))
                FailFilling(Format("%s %s: %s", where().c_str(), attr, NotAnIntegerMessage(value).c_str()));
            return v;
        };
        const int code = readInt(FRaws[0], 0, "CODE");
        if (code < FFrom || code > FTo)
            FailFilling(Format("%s: CODE %d has no character (the range is %d to %d)", where().c_str(), code,
                               FFont.RangeFrom, FFont.RangeTo));
        const std::string_view raw = FRaws[1].Text;
        // A character of its own size carries it after PIXELS.
        const int w = readInt(FRaws[2], FWidth, "WIDTH");
        const int h = readInt(FRaws[3], FHeight, "HEIGHT");
        if (w < 1 || h < 1)
            FailFilling(Format("%s (CODE %d): size %d x %d is below 1", where().c_str(), code, w, h));
        std::optional<int> advance;
        if (FRaws[4].Present) {
            advance = readInt(FRaws[4], 0, "ADVANCE");
            if (*advance < 0 || *advance > kMaxAdvance)
                FailFilling(Format("%s (CODE %d): ADVANCE %d is outside 0 to %d", where().c_str(), code, *advance,
                                   kMaxAdvance));
        }
        bool absent = false;
        if (FRaws[5].Present) {
            const std::string mark = XmlValueText(FRaws[5].Text);
            if (mark != "0" && mark != "1")
                FailFilling(Format("%s (CODE %d): ABSENT '%s' is neither 0 nor 1", where().c_str(), code,
                                   mark.substr(0, 40).c_str()));
            absent = mark == "1";
        }
        const long long needed = (long long)w * h;
        TCharClass* ch = FFont.CharByCode(code);
        const int slotW = ch ? ch->Width() : FWidth, slotH = ch ? ch->Height() : FHeight;
        if (w != slotW || h != slotH) {
            // Each item takes at least one character and a separator, so the text bounds the
            // size a character can be given before anything is allocated.
            const std::size_t length = IsPlainXmlValue(raw) ? raw.size() : XmlValueText(raw).size();
            if (needed > (long long)(length + 1) / 2)
                FailFilling(Format("%s (CODE %d): PIXELS holds fewer than the %lld values of %d x %d",
                                   where().c_str(), code, needed, w, h));
        }
        if (!ch) {
            FFont.SetChar(code, std::make_unique<TCharClass>(code, w, h));
            ch = FFont.CharByCode(code);
        } else {
            ch->SetAbsent(false); // a code read twice takes the later element's glyph
            ch->SetWidth(w);
            ch->SetHeight(h);
        }
        ch->SetCode(code);
        ch->SetAdvance(advance);
        ReadPixels(*ch, raw, needed, where);
        if (FFont.Depth != 1) {
            if (const auto at = FirstNonLevel(*ch, FFont.Depth)) {
                const int max = MaxLevel(FFont.Depth);
                FailFilling(Format("%s (CODE %d): PIXELS value %zu, %u, is no level of a %d-bpp font (the greys of "
                                   "levels 0 to %d)",
                                   where().c_str(), code, *at + 1, unsigned(ch->ValueAt(*at)), FFont.Depth, max));
            }
        }
        // Absent means no glyph, so no ink: a lit pixel says the mark is wrong, and which of the
        // two to believe cannot be told.
        if (absent) {
            if (InkBox(*ch).Empty()) ch->SetAbsent(true);
            else FailFilling(Format("%s (CODE %d): ABSENT, yet PIXELS holds lit pixels", where().c_str(), code));
        }
    }

    // The index-th CHAR's PIXELS into ch, whose size is already the element's.
    template <typename Where>
    void ReadPixels(TCharClass& ch, std::string_view raw, long long needed, const Where& where) {
        const int code = ch.Code();
        // The usual values straight from the file's bytes; the rest, if any, as the document
        // layer would have handed it over (entities back, line breaks gone: neither can occur in
        // what was read so far).
        // Read up to the font's size already; a character of its own size may need more.
        long long usual = std::min(FUsual, needed);
        std::size_t at = FUsualAt;
        if (usual < needed) {
            usual = ReadUsual(raw, at, usual, needed);
            at = FUsualAt;
        }
        ch.SetUsualRange(0, FLit.data(), std::size_t(usual));
        if (usual == needed) return;
        std::string_view rest = raw.substr(at);
        if (!IsPlainXmlValue(rest)) {
            FPixelText = XmlValueText(rest);
            rest = FPixelText;
        }
        const auto bad = ReadPixelTextAfter(usual, rest, needed, [&ch](long long first, const TColor* values, std::size_t n) {
            ch.SetRange(std::size_t(first), values, n);
        });
        if (bad) {
            if (bad->Missing)
                FailFilling(Format("%s (CODE %d): PIXELS holds %lld values, %lld needed", where().c_str(), code,
                                   bad->Index, needed));
            FailFilling(Format("%s (CODE %d): PIXELS value %lld '%s' is not an integer", where().c_str(), code,
                               bad->Index + 1, bad->Item.c_str()));
        }
    }

    // The root closed before the characters were read, and an end tag follows: the font is still
    // untouched, and the text is refused as malformed, as a reading of the whole text would.
    void EndTagAfterRoot() {
        const std::size_t at = FAt;
        const bool half = FHalf;
        if (!FRootEndRead) Remove(1);
        SkipWhite();
        if (Next('<') && FAt + 1 < N && T[FAt + 1] == '/') {
            FAt += 2;
            FDepth = 0;
            EndTag();
        }
        FAt = at;
        FHalf = half;
    }

    // At the end of the text or of the root element.
    void Finish() {
        if (!FRootSeen) Fail(Stage::BeforeChars, "no root element; it is not a font project");
        if (FRootDone && (!FSeenChars || FDeferred)) EndTagAfterRoot();
        if (!FSeenChars) BeginChars(false); // names what is missing
        if (FDeferred) {
            BeginChars(true);
            const std::size_t endAt = FAt;
            const bool rootDone = FRootDone;
            if (FCharsSelfClosed) {
                EndChars();
            } else {
                FAt = FCharsAt;
                FHalf = false;
                FDepth = 2;
                FInChars = true;
                FCharIndex = 0;
                FRootDone = false;
                FStopAtCharsEnd = true;
                Scan();
                if (FFilling) EndChars(); // the text ended inside CHARS
            }
            FAt = endAt;
            FHalf = false;
            FRootDone = rootDone;
        } else if (FFilling) {
            EndChars(); // the text ended inside CHARS
        }
        if (!FRootDone)
            FailFilling(Format("the file is cut off at byte %zu: the %s element is not closed", N, FRootName.c_str()));
        if (!FRootEndRead) {
            SkipWhite();
            if (FAt >= N)
                FailFilling(Format("the file is cut off at byte %zu: the %s element is not closed", N,
                                   FRootName.c_str()));
            FailFilling(Format("the file has trailing data at byte %zu, after the end of the %s element", FAt,
                               FRootName.c_str()));
        }
        SkipWhite();
        if (FAt < N)
            FailFilling(Format("the file has trailing data at byte %zu, after the end of the %s element", FAt,
                               FRootName.c_str()));
    }

    TGLCDFont& FFont;
    const std::string_view T;
    const std::size_t N;
    const std::string& FFileName;
    const std::function<void(std::size_t)>& FRelease;

    std::size_t FAt = 0;
    bool FHalf = false;
    std::size_t FReleased = 0;
    int FDepth = 0; // open elements
    std::array<TRaw, kMostAttrs> FRaws{};

    bool FRootSeen = false, FRootDone = false, FRootEndRead = false;
    std::string FRootName;
    bool FSeenName = false, FSeenSize = false, FSeenRange = false, FSeenChars = false;
    std::string FName;
    std::array<TKept, kSizeAttrs.size()> FSize;
    std::array<TKept, kRangeAttrs.size()> FRange;

    bool FInChars = false; // the first CHARS is the open element at depth 2
    bool FSeenProperties = false, FInProperties = false;
    bool FFilling = false;
    bool FDeferred = false, FCharsSelfClosed = false, FStopAtCharsEnd = false, FStop = false;
    std::size_t FCharsAt = 0;
    int FCharIndex = 0; // children of CHARS begun
    int FFrom = 0, FTo = -1, FCount = 0, FWidth = 1, FHeight = 1;
    std::string FPixelText; // a PIXELS value with entities or line breaks, as read
    std::vector<std::uint8_t> FLit; // the usual values of one character, as read
    long long FUsual = 0;           // how many FLit holds
    std::size_t FUsualAt = 0;       // where they end in the PIXELS value
};

} // namespace

void ReadProjectText(TGLCDFont& font, std::string_view text, const std::string& fileName,
                     const std::function<void(std::size_t)>& release) {
    TProjectReader(font, text, fileName, release).Run();
}

} // namespace dw
