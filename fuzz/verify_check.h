#pragma once
// Any bytes through the decoders of the display-library formats, as `dotwright-cli verify`
// meets them. A file they cannot read must end in a dw::TDecodeError; any other exception leaves
// VerifyCheck, and a crash or an out-of-bounds read is a finding of the sanitizers.

#include "export/c_source_reader.h"
#include "export/decoded_render.h"
#include "export/library_export.h"
#include "export/u8g2_decode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dwfuzz {

inline void DrawSample(const dw::TDecodedFont& font) {
    std::vector<int> missing;
    (void)dw::RenderDecoded(font, {'A', 'g', ' ', 0x100, '\n', 'j'}, &missing);
}

// The first byte picks the format; the rest is the file (for u8g2 also taken as the font's bytes).
inline void VerifyCheck(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const dw::TLibraryTarget target = static_cast<dw::TLibraryTarget>(data[0] % 3);
    try {
        DrawSample(dw::DecodeLibraryFont(target, text));
    } catch (const dw::TDecodeError&) {
    }
    if (target == dw::TLibraryTarget::U8g2) {
        try {
            DrawSample(dw::DecodeU8g2Bytes(std::vector<std::uint8_t>(text.begin(), text.end())));
        } catch (const dw::TDecodeError&) {
        }
    }
}

} // namespace dwfuzz
