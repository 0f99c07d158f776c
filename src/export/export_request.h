#pragma once
// One export as the command line asks for it: the target, the language tab, the range, the name
// and the module box, turned into the very text the matching dialog or file command produces.

#include "export/export_filters.h"

#include <optional>
#include <string>
#include <vector>

namespace dw {

enum class TExportTarget { Glcd, Quilvex, HD44780, Tft, Swordfish, Proton };

// "glcd", "quilvex", "hd44780", "tft", "swordfish", "proton"; nothing for another word.
std::optional<TExportTarget> ParseExportTarget(const std::string& word);

struct TExportRequest {
    TExportTarget Target = TExportTarget::Glcd;
    std::uint8_t Language = lngBasic;
    std::optional<int> RangeFrom; // the font's range when absent
    std::optional<int> RangeTo;
    std::optional<std::string> Name;   // what the dialog proposes when absent
    std::optional<std::string> Module; // ticks the module/unit box with this name
    bool InitRoutine = false;          // HD44780 CGRAM setup routine
    bool Fixed = false;                // Swordfish fixed-size table
};

struct TExportResult {
    std::string Text;                  // Latin-1, CR LF
    std::vector<std::string> Warnings; // shown by the GUI before exporting, e.g. Proton's height
};

// Throws std::runtime_error with the message the user sees (several dialog checks that fail
// together are joined by '\n'); nothing is produced then.
TExportResult ExportFont(const TGLCDFont& font, const TExportRequest& request);
// The same text given to sink; answers the warnings. On a refusal the sink may hold part of the
// text, which the caller drops (a file writer is then not committed).
std::vector<std::string> ExportFontTo(const TGLCDFont& font, const TExportRequest& request, TTextSink& sink);

} // namespace dw
