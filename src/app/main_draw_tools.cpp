// Where the editor's drawing tools (pencil, line, rectangle, filled rectangle, fill; command
// table entries of one group) and the guides over the grid (the font's baseline and the cell's
// edges) are shown, and the settings' choice of them.

#include "app/main_window.h"

#include "app/settings_file.h"
#include "widgets/pixel_grid_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <iterator>

namespace {

// The tools in the order the settings number them.
const char* const kTools[] = {"actToolPencil", "actToolLine", "actToolRectangle", "actToolFilledRectangle",
                              "actToolFill", "actToolSelect"};

} // namespace

int ChosenDrawTool(const TfrmMain& frm) {
    for (int i = 0; i < int(std::size(kTools)); ++i)
        if (const QAction* a = frm.Action(QLatin1String(kTools[i])); a && a->isChecked()) return i;
    return 0;
}

void InstallDrawTools(TfrmMain& frm) {
    static_assert(std::size(kTools) == kDrawToolCount);
    const TToolBarItems& stored = frm.StartSettings();
    QList<QAction*> tools;
    for (const char* name : kTools) tools << frm.Action(QLatin1String(name));
    // Checking it gives the painter its tool.
    tools.value(stored.DrawTool, tools.front())->setChecked(true);

    QAction* guides = frm.Action("actShowGuides");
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
    // At 800 x 600 the editor is lower than six buttons: the last goes behind the column's
    // extension arrow, and S and the Edit menu still reach it.
    if (auto* tb = frm.findChild<QToolBar*>("tbDrawTools")) tb->addActions(tools);
    if (auto* edit = frm.menuBar()->findChild<QMenu*>("mnuEdit")) {
        edit->addSeparator();
        QMenu* sub = edit->addMenu("&Drawing Tool");
        sub->setObjectName("mnuEditDrawingTool");
        sub->addActions(tools);
    }
    if (auto* menu = frm.menuBar()->findChild<QMenu*>("mnuTools")) menu->addAction(guides);
}
