// The window's room on the screen: it fits the screen's available area at first start and after
// it moves to another screen, saved panel sizes that would crowd the editor out are brought back
// within the window, and Reset Layout gives the panels their first places and sizes; the status
// bar's passing notes.

#include "app/main_window.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// A title bar and borders the window system adds, for as long as the real frame is not known.
constexpr int kFrameAllowanceWidth = 8;
constexpr int kFrameAllowanceHeight = 36;

class TWindowRoom : public QObject {
public:
    explicit TWindowRoom(TfrmMain& frm) : QObject(&frm), FFrm(frm) {
        setObjectName("WindowRoom");
        frm.installEventFilter(this);
    }

    void ResetLayout() {
        FFrm.restoreState(FFrm.DefaultLayout());
        for (QDockWidget* dk : FFrm.findChildren<QDockWidget*>()) {
            dk->setFloating(false);
            dk->show();
        }
        FFrm.RemeasureCharList();
        QTimer::singleShot(0, this, [this] { ClampDocks(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FFrm && event->type() == QEvent::Show && !FShown) {
            FShown = true;
            if (QWindow* w = FFrm.windowHandle())
                connect(w, &QWindow::screenChanged, this, [this] { FitScreen(); });
            FitScreen();
            // The panels have their restored sizes once the first layout ran.
            QTimer::singleShot(0, this, [this] { ClampDocks(); });
        }
        return false;
    }

private:
    QRect Available() const {
        const QScreen* screen = FFrm.screen() ? FFrm.screen() : QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    // The window, frame included, inside the screen's available area.
    void FitScreen() {
        const QRect desk = Available();
        if (desk.isEmpty() || FFrm.isMaximized() || FFrm.isFullScreen()) return;
        QSize frame = FFrm.frameGeometry().size() - FFrm.geometry().size();
        if (frame.isEmpty()) frame = QSize(kFrameAllowanceWidth, kFrameAllowanceHeight);
        const QSize room = desk.size() - frame;
        const QSize minimum = FFrm.minimumSize().boundedTo(room);
        FFrm.setMinimumSize(minimum);
        FFrm.resize(FFrm.size().boundedTo(room).expandedTo(minimum));
        QRect outer(FFrm.frameGeometry().topLeft(), FFrm.size() + frame);
        const int left = std::clamp(outer.left(), desk.left(), std::max(desk.left(), desk.right() + 1 - outer.width()));
        const int top = std::clamp(outer.top(), desk.top(), std::max(desk.top(), desk.bottom() + 1 - outer.height()));
        if (left != outer.left() || top != outer.top()) FFrm.move(left, top);
    }

    // Panels beside the editor take at most a third of the window's width, and those above or
    // below it a third of its height; a panel stacked over others at most two thirds of them.
    void ClampDocks() {
        const int maxSide = std::max(160, FFrm.width() / 3);
        const int maxBand = std::max(100, FFrm.height() / 3);
        QList<QDockWidget*> wide, tall;
        QList<int> wideSizes, tallSizes;
        for (QDockWidget* dk : FFrm.findChildren<QDockWidget*>()) {
            if (!dk->isVisible() || dk->isFloating()) continue;
            const Qt::DockWidgetArea area = FFrm.dockWidgetArea(dk);
            const bool side = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
            if (side && dk->width() > maxSide) {
                wide << dk;
                wideSizes << maxSide;
            }
            if (!side && dk->height() > maxBand) {
                tall << dk;
                tallSizes << maxBand;
            }
            if (side) {
                // Stacked in a column: none leaves the others less than a third.
                int column = 0, count = 0;
                for (QDockWidget* other : FFrm.findChildren<QDockWidget*>())
                    if (other->isVisible() && !other->isFloating() && FFrm.dockWidgetArea(other) == area &&
                        other->x() == dk->x()) {
                        column += other->height();
                        ++count;
                    }
                if (count > 1 && dk->height() * 3 > column * 2) {
                    tall << dk;
                    tallSizes << column / count;
                }
            }
        }
        if (!wide.isEmpty()) FFrm.resizeDocks(wide, wideSizes, Qt::Horizontal);
        if (!tall.isEmpty()) FFrm.resizeDocks(tall, tallSizes, Qt::Vertical);
    }

    TfrmMain& FFrm;
    bool FShown = false;
};

} // namespace

void InstallWindowRoom(TfrmMain& frm) { new TWindowRoom(frm); }

void TfrmMain::ResetLayout() {
    if (auto* room = findChild<TWindowRoom*>("WindowRoom", Qt::FindDirectChildrenOnly)) room->ResetLayout();
}

void TfrmMain::ShowStatusMessage(const QString& text) { statusBar()->showMessage(text, 5000); }
