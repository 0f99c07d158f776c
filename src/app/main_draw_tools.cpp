// The editor's drawing tools (pencil, line, rectangle, filled rectangle, fill), one of them
// chosen at a time, and the guides over the grid: the font's baseline and the cell's edges.

#include "app/main_window.h"

#include "app/settings_file.h"
#include "app/window_action.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/stroke_painter.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <iterator>

namespace {

struct TToolDef {
    const char* Name;
    const char* Caption;
    const char* Hint;
    dw::TDrawTool Tool;
};

const TToolDef kTools[] = {
    {"actToolPencil", "Pencil", "Draw freehand (Ctrl: whole column, Shift: whole row)",
     dw::TDrawTool::Pencil},
    {"actToolLine", "Line", "Draw a straight line", dw::TDrawTool::Line},
    {"actToolRectangle", "Rectangle", "Draw a rectangle's outline", dw::TDrawTool::Rectangle},
    {"actToolFilledRectangle", "Filled Rectangle", "Draw a filled rectangle",
     dw::TDrawTool::FilledRectangle},
    {"actToolFill", "Fill", "Fill the area around the clicked pixel", dw::TDrawTool::Fill},
};

} // namespace

int ChosenDrawTool(const TfrmMain& frm) {
    for (int i = 0; i < int(std::size(kTools)); ++i)
        if (const QAction* a = frm.Action(QLatin1String(kTools[i].Name)); a && a->isChecked()) return i;
    return 0;
}

void InstallDrawTools(TfrmMain& frm) {
    static_assert(std::size(kTools) == kDrawToolCount);
    const TToolBarItems& stored = frm.StartSettings();
    auto* painter = frm.findChild<dw::TStrokePainter*>();
    auto* group = new QActionGroup(&frm);
    group->setExclusive(true);
    QList<QAction*> tools;
    for (const TToolDef& def : kTools) {
        QAction* a = NewWindowAction(frm, def.Name, def.Caption, def.Hint);
        a->setCheckable(true);
        group->addAction(a);
        const dw::TDrawTool tool = def.Tool;
        QObject::connect(a, &QAction::toggled, painter, [painter, tool](bool on) {
            if (on) painter->SetTool(tool);
        });
        tools << a;
    }
    tools.value(stored.DrawTool, tools.front())->setChecked(true);

    QAction* guides = NewWindowAction(frm, "actShowGuides", "Show Guides",
                                      "Show/Hide the baseline and the char cell's edges");
    guides->setCheckable(true);
    guides->setChecked(stored.GuidesVisible);
    dw::TPixelGridView* view = frm.CharEditorView();
    view->SetGuidesVisible(stored.GuidesVisible);
    // Read at every paint, so a baseline set in the font shows at the next repaint.
    view->SetBaselineSource([&frm] {
        const dw::TGLCDFont* font = frm.CurrentFont();
        return font ? font->BaselineRow() : -1;
    });
    QObject::connect(guides, &QAction::toggled, view, &dw::TPixelGridView::SetGuidesVisible);
    QObject::connect(&frm, &TfrmMain::projectReplaced, view, [view] { view->update(); });

    if (auto* tb = frm.findChild<QToolBar*>("tbPnlEditor")) tb->addAction(guides);
    if (auto* tb = frm.findChild<QToolBar*>("tbDrawTools")) tb->addActions(tools);
    if (auto* edit = frm.menuBar()->findChild<QMenu*>("mnuEdit")) {
        edit->addSeparator();
        QMenu* sub = edit->addMenu("&Drawing Tool");
        sub->setObjectName("mnuEditDrawingTool");
        sub->addActions(tools);
    }
    if (auto* menu = frm.menuBar()->findChild<QMenu*>("mnuTools")) menu->addAction(guides);
}
