#include "widgets/quick_help_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace dw {

namespace {
// Between a rule's key and its text, and between one pair and the next on a line.
constexpr int kSpacing = 10;
} // namespace

TQuickHelpPanel::TQuickHelpPanel(const QList<QPair<QString, QString>>& rules, QWidget* parent)
    : QFrame(parent), FGrid(new QGridLayout(this)) {
    setFrameShape(QFrame::StyledPanel);
    FGrid->setHorizontalSpacing(kSpacing);
    FGrid->setVerticalSpacing(0);
    for (const auto& [key, text] : rules) {
        auto* k = new QLabel(key, this);
        QFont bold = k->font();
        bold.setBold(true);
        k->setFont(bold);
        FKeys << k;
        FTexts << new QLabel(text, this);
    }
    // Its width is whatever the window gives; the character list's panel comes first.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Arrange(3);
}

int TQuickHelpPanel::PairWidth() const {
    int key = 0;
    int text = 0;
    for (const QLabel* l : FKeys) key = std::max(key, l->sizeHint().width());
    for (const QLabel* l : FTexts) text = std::max(text, l->sizeHint().width());
    return key + kSpacing + text + kSpacing;
}

void TQuickHelpPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QMargins m = FGrid->contentsMargins();
    const int room = event->size().width() - m.left() - m.right() - 2 * frameWidth() + kSpacing;
    const int fits = room / std::max(1, PairWidth());
    Arrange(fits >= 3 ? 3 : fits == 2 ? 2 : 1);
}

void TQuickHelpPanel::Arrange(int perLine) {
    if (perLine == FPerLine) return;
    FPerLine = perLine;
    for (QLabel* l : FKeys) FGrid->removeWidget(l);
    for (QLabel* l : FTexts) FGrid->removeWidget(l);
    for (int c = 0; c <= 2 * 3; ++c) FGrid->setColumnStretch(c, 0);
    for (int i = 0; i < int(FKeys.size()); ++i) {
        // Three per line: a column per modifier, left button above right. Two: a line per
        // modifier. One: the rules in their order.
        const int line = perLine == 3 ? i % 2 : perLine == 2 ? i / 2 : i;
        const int pair = perLine == 3 ? i / 2 : perLine == 2 ? i % 2 : 0;
        FGrid->addWidget(FKeys[i], line, 2 * pair);
        FGrid->addWidget(FTexts[i], line, 2 * pair + 1);
    }
    FGrid->setColumnStretch(2 * perLine, 1);
}

} // namespace dw
