#pragma once
// The program's own pictures (resources/): drawn from their SVGs at the screen's pixel density.

#include <QPixmap>
#include <QString>

// Draws the picture at resourcePath (":/about.svg") at its own size in logical pixels;
// a null pixmap when the resource is missing.
QPixmap ArtworkPixmap(const QString& resourcePath, qreal devicePixelRatio);
