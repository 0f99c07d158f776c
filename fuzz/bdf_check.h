#pragma once
// What must hold for any bytes read as a BDF font. The fuzz target runs it on generated inputs,
// the reliability tests on the inputs kept in tests/data/fuzz-regressions/bdf_fuzz. The reader
// may refuse the bytes with TFontFileError naming the file; any other exception is a finding
// and leaves this function.

#include "export/export_registry.h"
#include "model/bdf_reader.h"
#include "model/char_metrics.h"

#include <sstream>
#include <string>

namespace dwfuzz {

// Two glyphs far apart make a font of every code between them: a file of a few lines reads as
// 65000 blank characters, whose BDF is megabytes that read back in seconds under the
// sanitizers, all of it linear in the codes. Only fonts up to this many codes go round.
inline constexpr int kMaxRoundTripCodes = 4096;

// Empty when the bytes were handled soundly, else what went wrong.
inline std::string BdfFinding(const std::string& bytes) {
    dw::TFontFileResult r;
    try {
        std::istringstream in(bytes);
        r = dw::ReadBdf(in, "fuzz.bdf", {});
    } catch (const dw::TFontFileError& e) {
        if (std::string(e.what()).rfind("fuzz.bdf", 0) != 0) return std::string("the error does not name the file: ") + e.what();
        return {};
    }
    if (!r.Font) return "no font and no error";
    const dw::TGLCDFont& f = *r.Font;
    if (f.CharCount() < 1) return "a font without characters";
    if (!f.Baseline || *f.Baseline < 0 || *f.Baseline >= f.FontHeight()) return "a baseline outside the cell";
    if (f.Origin && (*f.Origin < 0 || *f.Origin >= f.FontWidth())) return "an origin outside the cell";
    if ((long long)f.RangeTo - f.RangeFrom + 1 > kMaxRoundTripCodes) return {};
    // A font that was read writes a BDF that reads back to the same glyphs: the same codes
    // present, advances, and pixels from the origin and baseline.
    dw::TExportRequest request;
    request.Name = "Fuzz";
    const auto exported = dw::ExportFont(f, *dw::FindExportTarget("bdf"), request);
    if (!exported) return "the font read does not export: " + exported.Failure().Line();
    std::istringstream again(exported->Text);
    dw::TFontFileResult back;
    try {
        back = dw::ReadBdf(again, "again.bdf", {f.RangeFrom, f.RangeTo});
    } catch (const dw::TFontFileError& e) {
        return std::string("the BDF written does not read back: ") + e.what();
    }
    const dw::TGLCDFont& g = *back.Font;
    for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
        const dw::TCharClass& a = *f.CharByCode(code);
        const dw::TCharClass& b = *g.CharByCode(code);
        const std::string at = " at code " + std::to_string(code);
        if (a.Absent() != b.Absent()) return "a code changed presence on the way back" + at;
        if (a.Absent()) continue;
        if (dw::CharAdvance(f, a) != dw::CharAdvance(g, b)) return "the advance changed on the way back" + at;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                const int bx = x - f.OriginColumn() + g.OriginColumn(), by = y - f.BaselineRow() + g.BaselineRow();
                if (a.Lit(x, y) != (b.Contains(bx, by) && b.Lit(bx, by))) return "pixels changed on the way back" + at;
            }
    }
    return {};
}

} // namespace dwfuzz
