#include "widgets/char_list_model.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace dw {

void TCharListModel::SetFont(const TGLCDFont* font) {
    beginResetModel();
    FFont = font;
    endResetModel();
}

int TCharListModel::CodeAt(int row) const { return FFont ? FFont->RangeFrom + row : -1; }

int TCharListModel::RowOf(int code) const {
    if (!FFont || code < FFont->RangeFrom || code > FFont->RangeTo) return -1;
    return code - FFont->RangeFrom;
}

void TCharListModel::CharsChanged() {
    if (rowCount() == 0) return;
    emit dataChanged(index(0, ColLCD), index(rowCount() - 1, ColLCD));
}

bool TCharListModel::PictureHasDots() const {
    const int h = FFont ? std::max(0, FFont->FontHeight()) : 0;
    return h * (ListDotSize + 1) <= kMaxPictureHeight;
}

QSize TCharListModel::PictureSize() const {
    const long long w = FFont ? std::max(0, FFont->FontWidth()) : 0;
    const long long h = FFont ? std::max(0, FFont->FontHeight()) : 0;
    if (PictureHasDots()) return QSize(int(w * (ListDotSize + 1)), int(h * (ListDotSize + 1)));
    // Kept in proportion; a very wide font still gets a column it scrolls sideways in.
    const long long width = std::max(1LL, (w * kMaxPictureHeight + h / 2) / h);
    return QSize(int(std::min<long long>(width, 1 << 20)), kMaxPictureHeight);
}

int TCharListModel::RowHeight() const { return PictureSize().height() + 8; }

int TCharListModel::LCDColumnWidth() const { return PictureSize().width() + 8; }

int TCharListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !FFont) return 0;
    // From above To means no characters, not a negative count.
    return std::max(0, FFont->CharCount());
}

int TCharListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The character of a code as one UTF-16 unit; a lone surrogate half is no character at all. The
// layout codes (tab, line feed, vertical tab, form feed, carriage return) would draw nothing, so
// they show their control pictures (U+2409 ...).
static QString CharText(int code) {
    if (code >= 9 && code <= 13) return QString(QChar(char16_t(0x2400 + code)));
    const QChar ch{char16_t(code)};
    return ch.isSurrogate() ? QString() : QString(ch);
}

QVariant TCharListModel::data(const QModelIndex& index, int role) const {
    if (!FFont || !index.isValid() || index.row() >= rowCount()) return {};
    const int code = CodeAt(index.row());
    // A code without a glyph is greyed (its picture is left out by the delegate).
    if (role == Qt::ForegroundRole) {
        const TCharClass* ch = FFont->CharByCode(code);
        if (ch && ch->Absent()) return QColor(Qt::gray);
        return {};
    }
    switch (index.column()) {
    case ColChar:
        if (role == Qt::DisplayRole)
            return FFont->FontKind == 1 ? QString() : CharText(code);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (role == Qt::FontRole) return QFont(QStringLiteral("Arial"), 12);
        break;
    case ColCode:
        if (role == Qt::DisplayRole) return QStringLiteral(" %1").arg(code);
        break;
    default:
        break;
    }
    return {};
}

QVariant TCharListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case ColChar: return QStringLiteral("Char");
    case ColCode: return QStringLiteral("Code");
    case ColLCD: return QStringLiteral("GLCD");
    default: return {};
    }
}

} // namespace dw
