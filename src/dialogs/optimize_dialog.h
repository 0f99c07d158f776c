#pragma once
// "Optimize font": which of the common blank margins to remove from every character.

#include "dialogs/trim_boxes.h"

#include <QDialog>

class QPushButton;

class TfrmOptimizeFont : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptimizeFont(QWidget* parent = nullptr);

    dw::TOptimizeChoice Choice() const { return FBoxes->Choice(); }
    TTrimBoxes* Boxes() const { return FBoxes; }

private:
    TTrimBoxes* FBoxes;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
