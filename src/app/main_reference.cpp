// The reference glyph, under the editor: a check box that shows another character faintly
// under the editor's cells, and the field of its code ("Previous": the code before the current
// one). The field's range is the project's, so a code outside it cannot be entered.

#include "app/main_window.h"

#include "editor/reference_glyph.h"
#include "widgets/pixel_grid_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

class TReferenceGlyph : public QObject {
public:
    explicit TReferenceGlyph(TfrmMain& frm) : QObject(&frm), FFrm(frm) {
        setObjectName("ReferenceGlyph");
        // Under the editor, one low row: the Tools panel has no height to spare at 800 x 600.
        auto* box = frm.centralWidget() ? qobject_cast<QVBoxLayout*>(frm.centralWidget()->layout()) : nullptr;
        auto* g = new QWidget(frm.centralWidget());
        g->setObjectName("pnlReference");
        auto* row = new QHBoxLayout(g);
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(6);
        FShow = new QCheckBox("Reference glyph:", g);
        FShow->setObjectName("chkReference");
        FShow->setToolTip("Draw another character faintly under the edited one");
        FCode = new QSpinBox(g);
        FCode->setObjectName("edtReferenceCode");
        FCode->setSpecialValueText("Previous");
        FCode->setToolTip("The code of the character drawn under the edited one; Previous: the code before it");
        FCode->setRange(-1, -1);
        row->addWidget(FShow);
        row->addWidget(FCode);
        row->addStretch(1);
        if (box) box->addWidget(g);

        dw::TPixelGridView* view = frm.CharEditorView();
        view->SetReferenceSource([this]() -> const dw::TCharClass* {
            if (!FShow->isChecked() || !FFrm.HasRows()) return nullptr;
            return dw::ReferenceChar(FFrm.CurrentFont(), Chosen());
        });
        connect(FShow, &QCheckBox::toggled, view, [view] { view->update(); });
        connect(FCode, &QSpinBox::valueChanged, view, [view] { view->update(); });
        connect(&frm, &TfrmMain::projectReplaced, this, &TReferenceGlyph::FitRange);
        frm.Document().Observe([this, view](dw::TDocumentChange change) {
            if (change == dw::TDocumentChange::Project) FitRange();
            if (change == dw::TDocumentChange::Editor || change == dw::TDocumentChange::Chars) view->update();
        });
        FitRange();
    }

private:
    std::optional<int> Chosen() const {
        if (FCode->value() == FCode->minimum()) return std::nullopt;
        return FCode->value();
    }

    void FitRange() {
        const dw::TGLCDFont* font = FFrm.CurrentFont();
        const std::optional<int> kept = Chosen();
        if (!font || font->CharCount() <= 0) {
            FCode->setRange(-1, -1);
            FCode->setEnabled(false);
            return;
        }
        FCode->setEnabled(true);
        FCode->setRange(font->RangeFrom - 1, font->RangeTo);
        // A code of the old project that this one lacks falls back to Previous.
        FCode->setValue(kept && *kept >= font->RangeFrom && *kept <= font->RangeTo ? *kept : FCode->minimum());
    }

    TfrmMain& FFrm;
    QCheckBox* FShow = nullptr;
    QSpinBox* FCode = nullptr;
};

} // namespace

void InstallReferenceGlyph(TfrmMain& frm) { new TReferenceGlyph(frm); }
