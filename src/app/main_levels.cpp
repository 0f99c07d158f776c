// The level picker beside the drawing tools: it follows the project's depth and gives the
// painter its ink; the status bar shows the level of the pixel under the pointer.

#include "app/main_window.h"

#include "editor/font_document.h"
#include "model/grey_levels.h"
#include "widgets/level_picker.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/stroke_painter.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

void InstallLevelPicker(TfrmMain& frm) {
    auto* picker = new dw::TLevelPicker(&frm);
    // Under the column of drawing tools, not in it: a full toolbar would hide it in its overflow.
    if (auto* tb = frm.findChild<QToolBar*>("tbDrawTools"); tb && tb->parentWidget() && tb->parentWidget()->layout()) {
        auto* column = new QWidget(tb->parentWidget());
        column->setObjectName("pnlDrawToolsColumn");
        delete tb->parentWidget()->layout()->replaceWidget(tb, column);
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        stack->addWidget(tb);
        stack->addWidget(picker);
        stack->addStretch();
    }
    dw::TStrokePainter* painter = frm.findChild<dw::TStrokePainter*>();
    dw::TPixelGridView* view = frm.CharEditorView();
    const auto ink = [picker, painter] {
        if (painter) painter->SetInk(dw::LevelColor(picker->Level(), picker->Depth()));
    };
    QObject::connect(picker, &dw::TLevelPicker::levelChosen, picker, ink);

    QStatusBar* bar = frm.statusBar();
    bar->addWidget(new QLabel("Level:", bar));
    auto* level = new QLabel(bar);
    level->setObjectName("lblStatusLevel");
    level->setStyleSheet("color: #800000;");
    level->setMinimumWidth(56);
    bar->addWidget(level);
    QObject::connect(view, &dw::TPixelGridView::cellMouseMove, level,
                     [level, view, &frm](Qt::KeyboardModifiers, int col, int row) {
                         const dw::TGLCDFont* font = frm.CurrentFont();
                         const dw::TPixelGrid& grid = view->Grid();
                         if (!font || !grid.Contains(col, row)) return level->clear();
                         const dw::TColor c = grid.GetCellValue(col, row);
                         const auto l = dw::ColorLevel(c, font->Depth);
                         level->setText(l ? QString("%1/%2").arg(*l).arg(dw::MaxLevel(font->Depth)) : QString("?"));
                     });

    // A project of another depth gives the picker its levels (the chosen one kept where it exists).
    dw::TFontDocument& doc = frm.Document();
    doc.Observe([picker, ink, &doc](dw::TDocumentChange change) {
        if (change != dw::TDocumentChange::Project && change != dw::TDocumentChange::Chars) return;
        picker->SetDepth(doc.Font() ? doc.Font()->Depth : 1);
        ink();
    });
    ink();
}
