#pragma once
// The character list (grdFontViewer): a table over TCharListModel with the thumbnail delegate,
// whole-row selection, fixed row heights and no per-row widgets, so 65536 codes open at once.
// The user may widen its columns; Tab leaves it for the window's next part, and typing a
// printable character selects that character's code.

#include "widgets/char_list_model.h"

#include <QTableView>

namespace dw {

class TCharListView : public QTableView {
    Q_OBJECT

public:
    explicit TCharListView(QWidget* parent = nullptr);

    TCharListModel& Model() { return FModel; }

    // Fills the list from the font (null empties it) and sizes rows and the GLCD column from the
    // font's size. Selects nothing: the caller selects the first code when it is ready.
    void SetFont(const TGLCDFont* font);
    // Selects the row of a code and scrolls it into view; false when the code is not listed.
    bool SelectCode(int code);
    // -1 when no row is current.
    int CurrentCode() const;
    // Width the panel holding the list needs: vertical scroll bar, the three columns and 5.
    int PreferredPanelWidth() const;
    // As wide as PreferredPanelWidth, so a panel that nobody sized yet fits the columns.
    QSize sizeHint() const override;
    // Wide enough for the largest code, 65535, in the list's font.
    int CodeColumnWidth() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A typed character is the list's (it goes to its code), ahead of the window's single-key
    // shortcuts (the drawing tools).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

signals:
    // The current row moved to another code (by the user or by SelectCode).
    void codeSelected(int code);

private:
    TCharListModel FModel;
};

} // namespace dw
