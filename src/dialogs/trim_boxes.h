#pragma once
// The "Remove :" heading and the four check boxes for the common blank margins, shared by the
// optimize and the import dialogs. The boxes keep their object names, so findChild reaches them.

#include "editor/optimize.h"

#include <QWidget>

class QCheckBox;
class QLabel;

class TTrimBoxes : public QWidget {
    Q_OBJECT
public:
    explicit TTrimBoxes(QWidget* parent = nullptr);

    dw::TOptimizeChoice Choice() const;
    // Check/Uncheck All: toggles the top box and gives the other three its new state.
    void ToggleAll();

    QLabel* lblRemove;
    QCheckBox* chkBlankRowsTop;
    QCheckBox* chkBlankRowsBottom;
    QCheckBox* chkBlankColsLeft;
    QCheckBox* chkBlankColsRight;
};
