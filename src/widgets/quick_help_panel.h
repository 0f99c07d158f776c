#pragma once
// The quick-help panel: the editor's mouse rules as label pairs ("Left Click" ": Set Pixel"),
// laid out in as many pairs per line as its width holds (three, two or one), so the words are
// never cut while the window leaves room for them.

#include <QFrame>
#include <QList>
#include <QPair>

class QGridLayout;
class QLabel;

namespace dw {

class TQuickHelpPanel : public QFrame {
    Q_OBJECT

public:
    // The rules come in pairs of buttons: left then right, for no modifier, Ctrl and Shift.
    explicit TQuickHelpPanel(const QList<QPair<QString, QString>>& rules, QWidget* parent = nullptr);

    int PairsPerLine() const { return FPerLine; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange(int perLine);
    int PairWidth() const;

    QGridLayout* FGrid;
    QList<QLabel*> FKeys;
    QList<QLabel*> FTexts;
    int FPerLine = 0;
};

} // namespace dw
