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

bool QtFontRasterizer::HasGlyph(char16_t codeUnit) {
    // Lone surrogates are no character of any face. Qt's text engine gives a tab the space's
    // glyph whatever the face maps it to, so a tab counts only as a glyph of its own, as the
    // FreeType back end counts it.
    if (QChar::isSurrogate(codeUnit) || !FRaw.supportsCharacter(QChar(codeUnit))) return false;
    if (codeUnit != u'\t') return true;
    const QList<quint32> tab = FRaw.glyphIndexesForString(QString(QChar(u'\t')));
    const QList<quint32> space = FRaw.glyphIndexesForString(QString(QChar(u' ')));
    return !tab.isEmpty() && tab.first() != 0 && (space.isEmpty() || tab.first() != space.first());
}

void QtFontRasterizer::Draw(char16_t codeUnit, dw::TInkCell& cell) {
    if (cell.Width() < 1 || cell.Height() < 1) return;
    const QString text{QChar(codeUnit)};
    const QList<quint32> glyphs = FRaw.glyphIndexesForString(text);
    // The drawing runs over a margin around the cell, wide enough for the glyph's box, so the
    // ink the cell cuts can be counted.
    QRectF box = glyphs.isEmpty() ? QRectF() : FRaw.boundingRect(glyphs.first());
    box.translate(0, FAscent);
    const int slack = FFont.pixelSize() / 4 + 2;
    const int left = std::max(0, int(std::ceil(-box.left())) + slack);
    const int top = std::max(0, int(std::ceil(-box.top())) + slack);
    const int right = std::max(0, int(std::ceil(box.right())) - cell.Width() + slack);
    const int bottom = std::max(0, int(std::ceil(box.bottom())) - cell.Height() + slack);
    const int w = cell.Width() + left + right, h = cell.Height() + top + bottom;
    if (FImage.width() != w || FImage.height() != h) FImage = QImage(w, h, QImage::Format_RGB32);
    FImage.fill(Qt::white);
    {
        QPainter p(&FImage);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(FFont);
        p.setPen(Qt::black);
        const QPointF origin(left, top + FAscent);
        if (codeUnit == 9 || codeUnit == 10 || codeUnit == 13 || !HasGlyph(codeUnit)) {
            // The text layout would turn these into tab stops and line breaks, and would take a
            // code the face lacks from another face; draw the glyph this face maps it to instead.
            QGlyphRun run;
            run.setRawFont(FRaw);
            run.setGlyphIndexes(glyphs);
            run.setPositions({QPointF(0, 0)});
            run.setUnderline(FFont.underline());
            run.setStrikeOut(FFont.strikeOut());
            p.drawGlyphRun(origin, run);
        } else {
            p.drawText(origin, text);
        }
    }
    long long cut = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(FImage.constScanLine(y));
        const bool inside = y >= top && y < top + cell.Height();
        std::uint8_t* ink = inside ? cell.Row(y - top) : nullptr;
        for (int x = 0; x < w; ++x) {
            const bool lit = qGray(line[x]) < 128;
            if (inside && x >= left && x < left + cell.Width()) ink[x - left] = lit ? 1 : 0;
            else cut += lit;
        }
    }
    cell.AddCut(cut);
}

} // namespace dwplatform
