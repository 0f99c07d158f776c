#pragma once
// TProtonBasicFilter: the CDATA font table of Proton Basic, followed (through the base's
// Execute) by the Swordfish scan-along-x block; the height rules and the file command's text.

#include "export/swordfish_filter.h"

#include <optional>

namespace dw {

class TProtonBasicFilter : public TSwordfishBasicFilter {
public:
    using TSwordfishBasicFilter::TSwordfishBasicFilter;

    void GenerateScanY(TLines& lines) override;

protected:
    const char* TableName() const override { return "Proton"; }
};

// Above 32 rows the export is refused with this text (lines joined by '\n').
std::optional<TFailure> ProtonHeightError(int height);
// 25 to 32 rows: a warning, and the export goes on.
std::optional<std::string> ProtonHeightWarning(int height);

// The name the command proposes: the identifier of the font's name in upper case + its height.
std::string ProposedProtonName(const TGLCDFont& font);

struct TProtonFileOptions {
    std::string FontName;
    int RangeFrom = 32;
    int RangeTo = 126;
};

// Refuses a font higher than 32 with ProtonHeightError's text; the warning is the caller's.
std::string BuildProtonFileText(const TGLCDFont& font, const TProtonFileOptions& options);
void WriteProtonFileText(const TGLCDFont& font, const TProtonFileOptions& options, TTextSink& sink);

} // namespace dw
