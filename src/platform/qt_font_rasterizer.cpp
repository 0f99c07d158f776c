#include "platform/qt_font_rasterizer.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <stdexcept>

namespace dwplatform {

double ScreenLogicalDpi() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen()) return s->logicalDotsPerInchY();
    return 96.0;
}

QString SubstituteFace(const QString& fontName) {
    const QString used = QFontInfo(QFont(fontName)).family();
    return used.compare(fontName, Qt::CaseInsensitive) == 0 ? QString() : used;
}

QtFontRasterizer::QtFontRasterizer(double dpi) : FDpi(dpi) {}

void QtFontRasterizer::SelectFont(const std::string& fontName, int size, const dw::TFontStyles& style) {
    const QString face = QString::fromStdString(fontName);
    const QString other = SubstituteFace(face);
    if (!other.isEmpty())
        throw std::runtime_error("Font \"" + fontName + "\" is not installed (the system would use \"" +
                                 other.toStdString() + "\" instead)");
    const int pixels = PointsToPixels(size, FDpi);
    if (pixels < 1) throw std::runtime_error("Font size must be at least 1 pixel");
    QFont f(face);
    f.setPixelSize(pixels);
    f.setBold(style.Bold);
    f.setItalic(style.Italic);
    if (!style.StyleName.empty()) f.setStyleName(QString::fromStdString(style.StyleName));
    f.setUnderline(style.Underline);
    f.setStrikeOut(style.StrikeOut);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    FFont = f;
    FRaw = QRawFont::fromFont(FFont);
    const QFontMetrics fm(FFont);
    FAscent = fm.ascent();
    FHeight = fm.height();
}

dw::TTextExtent QtFontRasterizer::TextExtent(char16_t codeUnit) {
    const QFontMetrics fm(FFont);
    return {fm.horizontalAdvance(QChar(codeUnit)), FHeight};
}

void QtFontRasterizer::Draw(char16_t codeUnit, dw::TInkCell& cell) {
    if (cell.Width() < 1 || cell.Height() < 1) return;
    if (FImage.width() != cell.Width() || FImage.height() != cell.Height())
        FImage = QImage(cell.Width(), cell.Height(), QImage::Format_RGB32);
    FImage.fill(Qt::white);
    {
        QPainter p(&FImage);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(FFont);
        p.setPen(Qt::black);
        const QString text{QChar(codeUnit)};
        if (codeUnit == 9 || codeUnit == 10 || codeUnit == 13) {
            // The text layout would turn these into tab stops and line breaks; draw the glyph
            // the font maps them to instead.
            QGlyphRun run;
            run.setRawFont(FRaw);
            run.setGlyphIndexes(FRaw.glyphIndexesForString(text));
            run.setPositions({QPointF(0, 0)});
            run.setUnderline(FFont.underline());
            run.setStrikeOut(FFont.strikeOut());
            p.drawGlyphRun(QPointF(0, FAscent), run);
        } else {
            p.drawText(QPointF(0, FAscent), text);
        }
    }
    for (int y = 0; y < cell.Height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(FImage.constScanLine(y));
        std::uint8_t* ink = cell.Row(y);
        for (int x = 0; x < cell.Width(); ++x) ink[x] = qGray(line[x]) < 128 ? 1 : 0;
    }
}

} // namespace dwplatform
