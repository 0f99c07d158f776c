/*
 * Hands every caller the same mutable font, so pixels that one benchmark changes stay changed for
 * those run later in the process.
 */
#pragma once
// The font every benchmark works on: all 65536 codes at 16 x 16 with random pixels, built once.

#include "model/font_model.h"

#include <memory>
#include <random>

inline dw::TGLCDFont& BigRandomFont() {
    static const std::unique_ptr<dw::TGLCDFont> font = [] {
        auto f = std::make_unique<dw::TGLCDFont>("Big");
        f->RangeFrom = 0;
        f->RangeTo = dw::kMaxCode;
        // The fixed seed gives every run the same pixels.
        std::mt19937_64 rng(1);
        for (int code = 0; code <= dw::kMaxCode; ++code) {
            auto ch = std::make_unique<dw::TCharClass>(code, 16, 16);
            std::vector<dw::TColor> px(256);
            // One draw fills 64 pixels, a bit each, so 256 take four: k = 0, 64, 128, 192.
            for (std::size_t k = 0; k < px.size(); k += 64) {
                const std::uint64_t bits = rng();
                for (std::size_t b = 0; b < 64 && k + b < px.size(); ++b)
                    px[k + b] = ((bits >> b) & 1) ? dw::clBlack : dw::clWhite;
            }
            ch->SetValues(px);
            // The move leaves ch null, so its pixels must be set first.
            f->SetChar(code, std::move(ch));
        }
        return f;
    }();
    return *font;
}
