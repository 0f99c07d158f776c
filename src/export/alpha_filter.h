#pragma once
// TKelvoraAlphaLCDFilter: HD44780 custom characters as CGRAM rows, and the dialog's text for an
// HD44780 project (BuildAlphaText) with the optional InitHD44780CustomChars routine.

#include "export/kelvora_filter.h"

namespace dw {

class TKelvoraAlphaLCDFilter : public TSwordfishBasicFilter {
public:
    using TSwordfishBasicFilter::TSwordfishBasicFilter;

    void SetLanguage(std::uint8_t value) { Language = value; }
    void ExecuteTo(TTextSink& sink) override;
    void GenerateAlphaChars(TLines& lines) override;

    std::uint8_t Language = lngNone;
};

std::string BuildAlphaText(const TGLCDFont& font, const TKelvoraDialogOptions& options);
void WriteAlphaText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink);

} // namespace dw
