#pragma once
// The installed-font back end on Qt's text engine: QFont without anti-aliasing, QFontMetrics for
// the extent of one code unit, a QPainter on a white QImage read back as ink. Needs a
// QGuiApplication (the offscreen platform will do).

#include "model/system_font_import.h"
#include "platform/font_backend.h"

#include <QFont>
#include <QImage>
#include <QRawFont>

#include <memory>

namespace dwplatform {

// The primary screen's logical DPI, 96 without a screen.
double ScreenLogicalDpi();

class QtFontRasterizer : public dw::FontRasterizer {
public:
    explicit QtFontRasterizer(double dpi = ScreenLogicalDpi());

    void SelectFont(const std::string& fontName, int size, const dw::TFontStyles& style) override;
    dw::TTextExtent TextExtent(char16_t codeUnit) override;
    bool HasGlyph(char16_t codeUnit) override;
    void Draw(char16_t codeUnit, dw::TInkCell& cell) override;
    std::optional<int> Ascent() const override { return FAscent; }

    const QFont& Font() const { return FFont; }

private:
    double FDpi;
    QFont FFont;
    QRawFont FRaw;
    int FAscent = 0;
    int FHeight = 0;
    QImage FImage;
};

// The face the system would draw for fontName, when that is not fontName itself (compared
// without regard to case); empty when the face is installed.
QString SubstituteFace(const QString& fontName);

} // namespace dwplatform
