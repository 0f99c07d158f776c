#pragma once
// Any bytes through the decoder of every format `dotwright-cli verify` reads (the registry's), as
// it meets them. A file they cannot read must end in a dw::TDecodeError (or, from the BDF reader,
// a dw::TFontFileError); any other exception leaves VerifyCheck, and a crash or an out-of-bounds
// read is a finding of the sanitizers.

#include "export/c_source_reader.h"
#include "export/decoded_render.h"
#include "export/export_registry.h"
#include "export/font_file_decode.h"
#include "export/u8g2_decode.h"
#include "model/font_file_types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dwfuzz {

inline void DrawSample(const dw::TDecodedFont& font) {
    std::vector<int> missing;
    (void)dw::RenderDecoded(font, {'A', 'g', ' ', 0x100, '\n', 'j'}, &missing);
}

// The format a first byte picks among those verify reads.
inline std::string ChosenFormat(std::uint8_t first) {
    const std::vector<std::string> formats = dw::DecodableFormats();
    return formats.at(first % formats.size());
}

// The first byte picks the format; the rest is the file (for u8g2 also taken as the font's bytes).
inline void VerifyCheck(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string format = ChosenFormat(data[0]);
    try {
        DrawSample(dw::FindExportTarget(format)->Decode(text, "the file"));
    } catch (const dw::TDecodeError&) {
    } catch (const dw::TFontFileError&) {
    }
    if (format == "u8g2") {
        try {
            DrawSample(dw::DecodeU8g2Bytes(std::vector<std::uint8_t>(text.begin(), text.end())));
        } catch (const dw::TDecodeError&) {
        }
    }
}

} // namespace dwfuzz
