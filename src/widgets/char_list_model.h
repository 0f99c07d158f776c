#pragma once
// The rows of the character list: one per code of the font's range, computed on demand, so a
// range of 65536 codes costs nothing when the list is filled.

#include "model/font_model.h"

#include <QAbstractTableModel>
#include <QSize>

namespace dw {

class TCharListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ColChar = 0, ColCode = 1, ColLCD = 2, ColumnCount = 3 };
    // The side of one pixel square in the GLCD column.
    static constexpr int ListDotSize = 4;

    using QAbstractTableModel::QAbstractTableModel;

    // Not owned; null or a font with no characters gives an empty list. The list keeps reading
    // the font, so call SetFont again (or null) before the font is freed.
    void SetFont(const TGLCDFont* font);
    const TGLCDFont* Font() const { return FFont; }

    int CodeAt(int row) const;
    // -1 when the code lies outside the range.
    int RowOf(int code) const;
    // Every thumbnail may have changed (after a batch command).
    void CharsChanged();

    // The thumbnail's size: ListDotSize squares a pixel with a 1-pixel gap, scaled down to at
    // most kMaxPictureHeight pixels high for a tall font, so that a row never fills the list.
    static constexpr int kMaxPictureHeight = 160;
    QSize PictureSize() const;
    // Whether the thumbnail is drawn as separate squares (else as a scaled-down picture).
    bool PictureHasDots() const;
    // Row height and GLCD column width for the font's size.
    int RowHeight() const;
    int LCDColumnWidth() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TGLCDFont* FFont = nullptr;
};

} // namespace dw
