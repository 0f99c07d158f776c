#pragma once
// The installed-font back end straight on FreeType, with fontconfig to find the face's file:
// the same measure and bi-level drawing as QtFontRasterizer without Qt's text layout per code,
// for imports of whole code tables, or at 2, 4 or 8 bits per pixel FreeType's anti-aliased
// coverage as a font file's import keeps it. Needs no QGuiApplication.

#include "model/system_font_import.h"

#include <memory>
#include <string>

namespace dwplatform {

class FreeTypeFontRasterizer : public dw::FontRasterizer {
public:
    // bpp: 1, 2, 4 or 8.
    explicit FreeTypeFontRasterizer(double dpi = 96.0, int bpp = 1);
    ~FreeTypeFontRasterizer() override;

    void SelectFont(const std::string& fontName, int size, const dw::TFontStyles& style) override;
    dw::TTextExtent TextExtent(char16_t codeUnit) override;
    bool HasGlyph(char16_t codeUnit) override;
    void Draw(char16_t codeUnit, dw::TInkCell& cell) override;
    std::optional<int> Ascent() const override;
    int Depth() const override;

    // The file fontconfig chose for the last SelectFont.
    const std::string& FontFile() const;

private:
    void Open(const std::string& file, int index, int pixels, const dw::TFontStyles& style, int weight, int slant,
              const std::string& label);
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace dwplatform
