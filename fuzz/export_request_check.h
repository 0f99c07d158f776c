#pragma once
// Any export request the command line can make (target, language, range, name, module and
// switches, present or absent) on a random font, through the very function the CLI calls. A
// refusal is a std::runtime_error; a text that comes out must be clean: one line end throughout,
// no other control character (a binary file aside), and writing it piecewise gives the same bytes. A
// violation throws std::logic_error, which the fuzzer reports like a crash. The fuzz target runs
// it on generated inputs, the reliability tests on the inputs kept in
// tests/data/fuzz-regressions/export_request_fuzz.

#include "export/export_registry.h"
#include "random_font.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace dwfuzz {

// Empty when the text is clean, else what is wrong with it: one line end throughout (CR LF for
// the source targets, LF for the library and BDF files; the first line sets it), no other
// control character.
inline std::string TextFault(const std::string& text) {
    const std::size_t firstEnd = text.find('\n');
    const bool crlf = firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = (unsigned char)text[i];
        if (c == '\r') {
            if (!crlf || i + 1 >= text.size() || text[i + 1] != '\n') return "bare CR at byte " + std::to_string(i);
            ++i;
        } else if (c == '\n') {
            if (crlf) return "bare LF at byte " + std::to_string(i);
        } else if (c < 32 || c == 127) {
            return "control character " + std::to_string(c) + " at byte " + std::to_string(i);
        }
    }
    return {};
}

// A sink that takes the text in the pieces the exporter hands out.
class TPieceSink : public dw::TTextSink {
public:
    void Write(std::string_view bytes) override { Text.append(bytes); }
    std::string Text;
};

inline std::optional<int> MaybeCode(FuzzedDataProvider& in, const dw::TGLCDFont& font) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::nullopt;
    case 1: return in.ConsumeIntegral<int>();
    default: return std::clamp(font.RangeFrom + in.ConsumeIntegralInRange(-3, 300), 0, dw::kMaxCode);
    }
}

inline std::optional<std::string> MaybeName(FuzzedDataProvider& in) {
    if (!in.ConsumeBool()) return std::nullopt;
    // Now and then a name at the length limit or one past it.
    return in.ConsumeBool() ? in.ConsumeRandomLengthString(24) : std::string(in.ConsumeBool() ? 255 : 256, 'n');
}

// Any target of the registry, so that a format added later is fuzzed as well.
inline const dw::TExportTarget* ChosenTarget(FuzzedDataProvider& in) {
    const auto& targets = dw::ExportTargets();
    return targets.at(in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1));
}

inline void ExportRequestCheck(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    dw::TExportRequest r;
    const dw::TExportTarget* target = ChosenTarget(in);
    const std::uint8_t language = in.ConsumeIntegralInRange<std::uint8_t>(0, 4);
    // As the command line gives it: a language only where the target has tabs, never 0.
    if (language != dw::lngNone && !target->Languages().empty()) r.Language = dw::TExportLanguage(language);
    // Its own switches, each set or not (valued options are the export fuzzer's).
    for (const dw::TTargetOption& o : target->Options())
        if (o.ValueName.empty() && in.ConsumeBool()) r.Options[o.Word] = "";
    r.Name = MaybeName(in);
    r.Module = MaybeName(in);
    const std::unique_ptr<dw::TGLCDFont> font = RandomFont(in);
    r.RangeFrom = MaybeCode(in, *font);
    r.RangeTo = MaybeCode(in, *font);
    if (target->Id() == "proton" && r.RangeTo.value_or(font->RangeTo) > kMaxProtonRangeTo) target = dw::FindExportTarget("swordfish");

    const auto whole = dw::ExportFont(*font, *target, r);
    if (!whole) return;
    if (!target->IsBinary())
        if (const std::string fault = TextFault(whole->Text); !fault.empty()) throw std::logic_error(fault);
    TPieceSink pieces;
    if (!dw::ExportFontTo(*font, *target, r, pieces)) throw std::logic_error("the streamed export was refused");
    if (pieces.Text != whole->Text) throw std::logic_error("the streamed text differs from the whole one");
}

} // namespace dwfuzz
