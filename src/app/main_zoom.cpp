// Zoom of the character editor: Ctrl+wheel and Ctrl+plus/minus change the grid size around the
// pointer, Fit shows the whole character as large as the editor's area allows, and every new or
// opened project starts fitted (and stays fitted to the area until the user zooms). The "Grid
// Size" spin box always shows the size in use; the size written to the settings is the one the
// user last chose by hand (spin box or zoom), never a fit.

#include "app/main_window.h"

#include "app/settings_file.h"
#include "editor/zoom_steps.h"
#include "widgets/pixel_grid_view.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QWheelEvent>

#include <optional>

namespace {

constexpr dw::TGridSizeRange kRange{kMinGridSize, kMaxGridSize};
// The editor sits 3 pixels inside its holder on every side (CreateEditor).
constexpr int kEditorMargin = 3;
// One notch of an ordinary wheel.
constexpr int kWheelNotch = 120;

class TEditorZoom : public QObject {
public:
    explicit TEditorZoom(TfrmMain& frm)
        : QObject(&frm), FFrm(frm), FArea(frm.findChild<QScrollArea*>("pnlEditor")),
          FViewport(FArea->viewport()), FSpin(frm.edtGridSize()), FChosen(FSpin->value()) {
        setObjectName("EditorZoom");
        connect(FSpin, &QSpinBox::valueChanged, this, [this](int v) {
            if (FFitting) return;
            FChosen = v;
            FFitted = false;
        });
        // Wheel events reach the editor first; ones the program sends itself do not travel on
        // to the area's viewport, so both are watched.
        FViewport->installEventFilter(this);
        frm.CharEditorView()->installEventFilter(this);
        FSpin->installEventFilter(this);
        // Queued: the window has laid out the new project's panels by then.
        connect(&frm, &TfrmMain::projectReplaced, this, &TEditorZoom::Fit, Qt::QueuedConnection);
    }

    int Chosen() const { return FChosen; }

    // Steps > 0 zoom in, < 0 out, keeping the cell under the viewport point where it is.
    void ZoomBy(int steps, QPoint anchor) {
        int size = FSpin->value();
        for (; steps > 0; --steps) size = dw::ZoomedIn(size, kRange);
        for (; steps < 0; ++steps) size = dw::ZoomedOut(size, kRange);
        SetGridSize(size, anchor);
    }

    // Ctrl+plus/minus: around the pointer when it is over the editor's area, else its centre.
    void ZoomByKey(int steps) {
        QWidget* viewport = FArea->viewport();
        const QPoint pointer = viewport->mapFromGlobal(QCursor::pos());
        ZoomBy(steps, viewport->rect().contains(pointer) ? pointer : viewport->rect().center());
    }

    void Fit() {
        if (!FFrm.HasProject() || !FFrm.CharEditorView()->isVisible()) return;
        const dw::TPixelGrid& grid = FFrm.Document().Editor();
        const QSize area = FArea->maximumViewportSize();
        FFitting = true;
        FSpin->setValue(dw::FitGridSize(grid.HorizCellCount(), grid.VertCellCount(), area.width(),
                                        area.height(), kEditorMargin, kRange));
        FFitting = false;
        FFitted = true;
        FArea->horizontalScrollBar()->setValue(0);
        FArea->verticalScrollBar()->setValue(0);
    }

protected:
    // Only compares pointers before it knows the event is one it handles: the watched widgets
    // still send events while the window takes them down, when the area is half destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FViewport && event->type() == QEvent::Resize && FFitted) {
            // Until the user zooms, the character stays fitted to the area: the window may
            // still be growing to its stored size when the first project comes up.
            Fit();
        } else if (event->type() == QEvent::Wheel &&
                   (watched == FViewport || watched == FFrm.CharEditorView())) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
            if (FSpin->isEnabled()) {
                // Fine-grained wheels send parts of a notch; they add up to whole steps.
                FWheelRest += wheel->angleDelta().y();
                const int steps = FWheelRest / kWheelNotch;
                FWheelRest -= steps * kWheelNotch;
                const QPoint at = static_cast<QWidget*>(watched)->mapTo(FViewport,
                                                                        wheel->position().toPoint());
                if (steps != 0) ZoomBy(steps, at);
            }
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void SetGridSize(int size, QPoint anchor) {
        const dw::TPixelGridView* view = FFrm.CharEditorView();
        const int old = view->CellWidth();
        QScrollBar* h = FArea->horizontalScrollBar();
        QScrollBar* v = FArea->verticalScrollBar();
        // Zooming on around the same point, unscrolled since: from the offsets wanted then.
        double fromX = h->value(), fromY = v->value();
        if (FLast && FLast->Anchor == anchor && FLast->Size == old && FLast->TakenX == h->value() &&
            FLast->TakenY == v->value()) {
            fromX = FLast->WantedX;
            fromY = FLast->WantedY;
        }
        FSpin->setValue(size);
        const int now = view->CellWidth();
        if (now == old) return;
        const double wantX = dw::ZoomedScroll(fromX, anchor.x(), kEditorMargin, old, now);
        const double wantY = dw::ZoomedScroll(fromY, anchor.y(), kEditorMargin, old, now);
        h->setValue(qRound(wantX));
        v->setValue(qRound(wantY));
        FLast = TLastZoom{anchor, now, h->value(), v->value(), wantX, wantY};
    }

    struct TLastZoom {
        QPoint Anchor;
        int Size = 0;
        int TakenX = 0, TakenY = 0;
        double WantedX = 0, WantedY = 0;
    };
    std::optional<TLastZoom> FLast;

    TfrmMain& FFrm;
    QScrollArea* FArea;
    QWidget* FViewport;
    QSpinBox* FSpin;
    int FChosen;
    bool FFitting = false;
    // The size in use is a fit no one has zoomed away from since.
    bool FFitted = false;
    int FWheelRest = 0;
};

TEditorZoom* Zoom(TfrmMain& frm) { return frm.findChild<TEditorZoom*>("EditorZoom", Qt::FindDirectChildrenOnly); }

} // namespace

void TfrmMain::ZoomEditor(int steps) {
    if (TEditorZoom* zoom = Zoom(*this)) zoom->ZoomByKey(steps);
}

void TfrmMain::FitEditor() {
    if (TEditorZoom* zoom = Zoom(*this)) zoom->Fit();
}

void InstallZoomCommands(TfrmMain& frm) {
    new TEditorZoom(frm);
    auto A = [&frm](const char* name) { return frm.Action(QLatin1String(name)); };
    if (auto* tb = frm.findChild<QToolBar*>("tbPnlEditor")) {
        tb->addSeparator();
        tb->addActions({A("actZoomOut"), A("actZoomIn"), A("actZoomFit")});
    }
    if (auto* tools = frm.menuBar()->findChild<QMenu*>("mnuTools")) {
        tools->addSeparator();
        tools->addActions({A("actZoomIn"), A("actZoomOut"), A("actZoomFit")});
    }
}

int ChosenGridSize(const TfrmMain& frm) {
    if (const QObject* zoom = frm.findChild<QObject*>("EditorZoom", Qt::FindDirectChildrenOnly))
        return static_cast<const TEditorZoom*>(zoom)->Chosen();
    return frm.edtGridSize()->value();
}
