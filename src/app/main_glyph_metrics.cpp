// The edited character's metrics in the window: the origin and advance guide lines of the editor
// (the advance dragged there), the Advance field (with Auto) on the editor's toolbar, and the
// status bar's advance and ink offsets. A change of the advance is one step of the character's
// undo history, like a stroke.

#include "app/main_window.h"

#include "editor/glyph_guides.h"
#include "widgets/pixel_grid_view.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// The advance, or "Auto" (the font's rule) just below 0. A step up from Auto makes the advance the
// rule gives the character's own; a step down from 0 goes back to Auto.
class TAdvanceBox : public QSpinBox {
public:
    explicit TAdvanceBox(QWidget* parent) : QSpinBox(parent) {
        setRange(-1, dw::kMaxAdvance);
        setSpecialValueText("Auto");
        // One undo step per value taken, not per digit typed.
        setKeyboardTracking(false);
    }
    int RuleAdvance = 0;

    void stepBy(int steps) override {
        if (value() < 0 && steps > 0) {
            setValue(std::min(maximum(), RuleAdvance + steps - 1));
            return;
        }
        if (value() < 0) return;
        QSpinBox::stepBy(steps);
    }
};

class TGlyphMetricsControls : public QObject {
public:
    explicit TGlyphMetricsControls(TfrmMain& frm) : QObject(&frm), FFrm(frm), FView(*frm.CharEditorView()) {
        setObjectName("GlyphMetrics");
        FView.SetMetricsSource([this]() -> std::optional<dw::TGlyphGuides> {
            if (!Editable()) return std::nullopt;
            return dw::GlyphGuides(*FFrm.CurrentFont(), FFrm.Document().Editor());
        });
        CreateField();
        CreateStatus();
        connect(&FView, &dw::TPixelGridView::advanceDragged, this, &TGlyphMetricsControls::Dragged);
        connect(&FView, &dw::TPixelGridView::advanceDragFinished, this, [this] {
            FDragStarted = false;
            FFrm.UpdateActions();
        });
        connect(&FView, &dw::TPixelGridView::contentChanged, this, &TGlyphMetricsControls::Refresh);
        connect(&frm, &TfrmMain::projectReplaced, this, &TGlyphMetricsControls::Refresh);
        frm.Document().Observe([this](dw::TDocumentChange change) {
            if (change != dw::TDocumentChange::Closing) Refresh();
        });
        Refresh();
    }

private:
    // A character is in the editor and it has a glyph (an absent code has no metrics to set).
    bool Editable() const {
        return FFrm.CurrentFont() && FFrm.HasRows() && FFrm.Document().CurrentChar() &&
               !FFrm.Document().Editor().Absent();
    }

    void CreateField() {
        // The editor's own toolbar, beside the guides: the Character toolbar has no room left for it
        // at 800 pixels.
        auto* tb = FFrm.findChild<QToolBar*>("tbPnlEditor");
        tb->addSeparator();
        auto* label = new QLabel("Advance ", tb);
        label->setObjectName("lblAdvance");
        tb->addWidget(label);
        FField = new TAdvanceBox(tb);
        FField->setObjectName("edtAdvance");
        FField->setToolTip("Pixels the pen moves after the character, from the origin column; "
                           "Auto (below 0) is the font's rule");
        tb->addWidget(FField);
        connect(FField, &QSpinBox::valueChanged, this, [this](int v) {
            if (!FSyncing) SetAdvance(v < 0 ? std::nullopt : std::optional<int>(v));
        });
    }

    void CreateStatus() {
        QStatusBar* bar = FFrm.statusBar();
        FStatusAdvance = new QLabel(bar);
        FStatusAdvance->setObjectName("lblStatusAdvance");
        FStatusInk = new QLabel(bar);
        FStatusInk->setObjectName("lblStatusInk");
        for (QLabel* l : {FStatusAdvance, FStatusInk}) {
            l->setStyleSheet("color: #800000;");
            bar->addWidget(l);
        }
    }

    void SetAdvance(std::optional<int> value) {
        if (!Editable() || FFrm.Document().Editor().Advance() == value) return;
        FFrm.RunCommand([&] { FFrm.Document().Edit([value](dw::TPixelGrid& g) { g.SetAdvance(value); }); });
    }

    void Dragged(int boundary) {
        if (!Editable()) return;
        dw::TFontDocument& doc = FFrm.Document();
        const int advance = dw::AdvanceAtBoundary(boundary, FFrm.CurrentFont()->OriginColumn());
        if (doc.Editor().Advance() == advance) return;
        // The whole drag is one undo step, recorded when it first changes something.
        if (!FDragStarted) doc.BeginEdit();
        FDragStarted = true;
        doc.Editor().SetAdvance(advance);
        doc.EditorTouched();
        FView.update();
    }

    void Refresh() {
        const bool editable = Editable();
        FField->setEnabled(editable);
        const QSignalBlocker blocked(FField);
        FSyncing = true;
        if (!editable) {
            FField->setValue(-1);
            const bool absent = FFrm.CurrentFont() && FFrm.HasRows() && FFrm.Document().Editor().Absent();
            FStatusAdvance->setText(absent ? "No glyph" : QString());
            FStatusInk->setText(QString());
        } else {
            const dw::TGLCDFont& font = *FFrm.CurrentFont();
            const dw::TPixelGrid& grid = FFrm.Document().Editor();
            const dw::TGlyphGuides g = dw::GlyphGuides(font, grid);
            FField->RuleAdvance = g.OwnAdvance ? 0 : g.Advance;
            FField->setValue(g.OwnAdvance ? g.Advance : -1);
            FStatusAdvance->setText(QString("Advance: %1%2").arg(g.Advance).arg(g.OwnAdvance ? "" : " (auto)"));
            const dw::TInkOffsets ink = dw::InkOffsets(grid, font.OriginColumn(), font.BaselineRow());
            FStatusInk->setText(ink.Empty ? QString("Ink: none")
                                          : QString("Ink: x %1, y %2, %3 x %4")
                                                .arg(ink.X).arg(ink.Y).arg(ink.Width).arg(ink.Height));
        }
        FSyncing = false;
        FView.update();
    }

    TfrmMain& FFrm;
    dw::TPixelGridView& FView;
    TAdvanceBox* FField = nullptr;
    QLabel* FStatusAdvance = nullptr;
    QLabel* FStatusInk = nullptr;
    bool FSyncing = false;
    bool FDragStarted = false;
};

} // namespace

void InstallGlyphMetrics(TfrmMain& frm) { new TGlyphMetricsControls(frm); }
