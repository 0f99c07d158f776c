#pragma once
// TKelvoraMicrochipFilter: the self-describing table of the TFT and new GLCD library (code
// range, height, width and offset of every character, rows only as wide as each character),
// and the text of its dialog (BuildTftText).

#include "export/kelvora_filter.h"

namespace dw {

class TKelvoraMicrochipFilter : public TKelvoraFilter {
public:
    using TKelvoraFilter::TKelvoraFilter;

    void ExecuteTo(TTextSink& sink) override;
    void GenerateScanX(TLines& lines) override;
};

// The character table stores offsets in 24 bits, so the array must stay below 16 MiB.
inline constexpr long long kTftMaxArraySize = (1LL << 24) - 1;
// At least the bytes of the array for from..to, read from the characters' sizes alone.
long long TftArraySizeBound(const TGLCDFont& font, long long from, long long to);

std::string BuildTftText(const TGLCDFont& font, const TKelvoraDialogOptions& options);
void WriteTftText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink);

} // namespace dw
