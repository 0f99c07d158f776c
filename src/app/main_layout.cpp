// The window's panels: the character list, the quick help, the editor with its toolbar, the
// Tools and Preview panels, the status bar and the busy panel.

#include "app/main_window.h"

#include "app/settings_file.h"
#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/preview_color_scheme.h"
#include "widgets/quick_help_panel.h"
#include "widgets/single_char_viewer.h"
#include "widgets/stroke_painter.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the main window's docks, central column, status bar, busy panel and editor, and keeps
// them in members of TfrmMain that later steps read. CreatePanels comes after the actions, menus
// and toolbars, because it looks actions up by name, adds check items to the Tools menu and uses
// both toolbars. It calls CreateToolsPanel itself. CreateBusyPanel and CreateEditor come later
// still, since they fill containers that CreatePanels made. Many object names double as lookup
// keys, so renaming a widget can break code that finds it by name.
QLabel* Label(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

// The six mouse rules of the editor, as label pairs.
const char* const kQuickHelp[][2] = {
    {"Left Click", ": Set Pixel"},
    {"Right Click", ": Clear Pixel"},
    {"Ctrl+Left Click", ": Set Full Column"},
    {"Ctrl+Right Click", ": Clear Full Column"},
    {"Shift+Left Click", ": Set Full Row"},
    {"Shift+Right Click", ": Clear Full Row"},
};

// The object name matters beyond lookups: QMainWindow saves and restores a dock's place under that
// name. The dock takes ownership of the content, but the caller still has to add the dock to an
// area.
QDockWidget* Dock(QMainWindow* w, const char* name, const char* title, QWidget* content,
                  Qt::DockWidgetAreas areas) {
    auto* dk = new QDockWidget(QLatin1String(title), w);
    dk->setObjectName(QLatin1String(name));
    dk->setWidget(content);
    dk->setAllowedAreas(areas);
    return dk;
}

} // namespace

// Needs CreateActions, CreateMenus and CreateToolBars to have run: it uses actShowGrid, the
// mnuTools menu and the view toggles of both toolbars. The editor panel and the preview area stay
// empty until CreateEditor fills them.
void TfrmMain::CreatePanels() {
    // Left: the character list. It cannot be closed: no menu item would bring it back.
    FFontViewer = new dw::TCharListView(this);
    FFontViewer->setObjectName("grdFontViewer");
    FFontChars = Dock(this, "pnlFontChars", "Font Char Set", FFontViewer,
                      Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    FFontChars->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    addDockWidget(Qt::LeftDockWidgetArea, FFontChars);
    connect(FFontViewer, &dw::TCharListView::codeSelected, this, &TfrmMain::CodeSelected);

    // Centre: quick help, the editor's toolbar, the editor.
    FCentre = new QWidget(this);
    FCentre->setObjectName("pnlCentre");
    auto* centre = new QVBoxLayout(FCentre);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->setSpacing(0);

    QList<QPair<QString, QString>> rules;
    for (const auto& [key, text] : kQuickHelp) rules.append({QLatin1String(key), QLatin1String(text)});
    FQuickHelp = new dw::TQuickHelpPanel(rules, FCentre);
    FQuickHelp->setObjectName("pnlQuickHelp");
    centre->addWidget(FQuickHelp);

    auto* editorDock = new QWidget(FCentre);
    editorDock->setObjectName("dkPanelEditor");
    auto* editorDockBox = new QHBoxLayout(editorDock);
    editorDockBox->setContentsMargins(0, 0, 0, 0);
    auto* tbPnlEditor = new QToolBar("Editor", editorDock);
    tbPnlEditor->setObjectName("tbPnlEditor");
    tbPnlEditor->addWidget(Label("Grid Size", tbPnlEditor, "lblGridSize"));
    FGridSize = new QSpinBox(tbPnlEditor);
    FGridSize->setObjectName("edtGridSize");
    // The range goes in before the value because a spin box clamps its value to the range in force
    // at that moment. CreateEditor later reads the result as the first cell width.
    FGridSize->setRange(kMinGridSize, kMaxGridSize);
    FGridSize->setValue(kDefaultGridSize);
    // Stepped only, never typed into: a half-typed number would reach the editor.
    if (auto* text = FGridSize->findChild<QLineEdit*>()) text->setReadOnly(true);
    tbPnlEditor->addWidget(FGridSize);
    tbPnlEditor->addAction(Action("actShowGrid"));
    auto* quickHelp = new QAction("Quick Help", this);
    quickHelp->setObjectName("tbiQuickHelp");
    quickHelp->setToolTip("Show/Hide quick help panel");
    quickHelp->setCheckable(true);
    // Checked before toggled is connected further down, so this starting state doesn't call
    // SetQuickHelpVisible.
    quickHelp->setChecked(true);
    // Without an icon the toolbar button falls back to showing its text.
    if (QFile::exists(":/icons/QuickHelp.svg")) quickHelp->setIcon(QIcon(":/icons/QuickHelp.svg"));
    // This action isn't in the command table, so it is registered by hand under the name that
    // SetQuickHelpVisible and UpdateActions ask for.
    FActions.insert(quickHelp->objectName(), quickHelp);
    tbPnlEditor->addAction(quickHelp);
    editorDockBox->addWidget(tbPnlEditor);
    // The stretch takes the spare width, so the toolbar stays at the left at its natural size.
    editorDockBox->addStretch();
    centre->addWidget(editorDock);

    // The drawing tools stand in a column at the editor's left (filled by InstallDrawTools).
    auto* editorRow = new QHBoxLayout;
    editorRow->setSpacing(0);
    auto* drawTools = new QToolBar("Drawing Tools", FCentre);
    // InstallLevelPicker finds the toolbar by this name and replaces it, in the layout of its
    // parent FCentre, with a column that holds the toolbar and the level picker. Both the name and
    // the parent must stay as they are for that to work.
    drawTools->setObjectName("tbDrawTools");
    drawTools->setOrientation(Qt::Vertical);
    editorRow->addWidget(drawTools);
    FEditorPanel = new QScrollArea(FCentre);
    FEditorPanel->setObjectName("pnlEditor");
    // Stretch 1 here and on the row below hands the spare width and height to the editor; the
    // quick help and the toolbars keep their own sizes.
    editorRow->addWidget(FEditorPanel, 1);
    centre->addLayout(editorRow, 1);
    setCentralWidget(FCentre);

    // Right: Tools and Preview.
    CreateToolsPanel();
    // This area has no layout. The colour scheme box is placed here at 8, 8, and CenterPreview
    // places the character viewer under it, so a new child must be positioned by hand too.
    FPreviewArea = new QWidget(this);
    FPreviewArea->setObjectName("pnlPreviewArea");
    FColorScheme = new QComboBox(FPreviewArea);
    FColorScheme->setObjectName("cbPreviewColorScheme");
    FColorScheme->addItems(dw::PreviewColorSchemeNames());
    FColorScheme->move(8, 8);
    // A character larger than the panel scrolls inside it: the panel never grows with the font,
    // so the editor keeps its room.
    auto* previewScroll = new QScrollArea(this);
    previewScroll->setObjectName("scrPreview");
    previewScroll->setWidget(FPreviewArea);
    // The area fills the panel while it fits, but never shrinks below the minimum size that
    // CenterPreview sets; beyond that the scroll bars appear.
    previewScroll->setWidgetResizable(true);
    previewScroll->setFrameShape(QFrame::NoFrame);
    FPreviewPanel = Dock(this, "pnlPreview", "Preview", previewScroll, Qt::AllDockWidgetAreas);
    addDockWidget(Qt::RightDockWidgetArea, FPreviewPanel);
    FPreviewArea->installEventFilter(this);
    // Connected after addItems, since filling an empty combo box already changes its index.
    // CreateEditor applies the starting scheme once there is a viewer to colour.
    connect(FColorScheme, &QComboBox::currentIndexChanged, this,
            [this](int index) { ApplyPreviewColorScheme(index); });

    // Tools menu: show or hide the panels and toolbars.
    QMenu* tools = menuBar()->findChild<QMenu*>("mnuTools");
    auto* quickHelpItem = tools->addAction("Quick Help Panel");
    quickHelpItem->setObjectName("mnuToolsQuickHelp");
    quickHelpItem->setStatusTip("Show/Hide quick help panel");
    quickHelpItem->setCheckable(true);
    quickHelpItem->setChecked(true);
    FActions.insert(quickHelpItem->objectName(), quickHelpItem);
    // The menu item and the toolbar button share one slot, which also brings the other one's check
    // mark into line.
    connect(quickHelpItem, &QAction::toggled, this, &TfrmMain::SetQuickHelpVisible);
    connect(quickHelp, &QAction::toggled, this, &TfrmMain::SetQuickHelpVisible);
    // Qt keeps a view toggle's check mark in step with its panel or toolbar, so these entries need
    // no slot of their own, unlike the quick help pair. Only the caption, name and status tip are
    // replaced here.
    auto addToggle = [tools](QAction* toggle, const char* name, const char* caption, const char* tip) {
        toggle->setText(QLatin1String(caption));
        toggle->setObjectName(QLatin1String(name));
        toggle->setStatusTip(QLatin1String(tip));
        tools->addAction(toggle);
    };
    addToggle(FPreviewPanel->toggleViewAction(), "mnuToolsPreview", "Preview Panel", "Show/Hide the preview panel");
    addToggle(FToolsPanel->toggleViewAction(), "mnuToolsTools", "Tools Panel", "Show/Hide the tools panel");
    addToggle(FFontToolBar->toggleViewAction(), "mnuToolsFontToolbar", "Font Project Toolbar",
              "Show/Hide the font project toolbar");
    addToggle(FCharToolBar->toggleViewAction(), "mnuToolsCharToolbar", "Char Editing Toolbar",
              "Show/Hide the char editing toolbar");
    CreateTextPreviewPanel(*this);
}

// CreatePanels calls this before it adds the Preview dock; both go to the right area, and that
// order puts Tools above Preview. The actions named in the groups must already be registered.
void TfrmMain::CreateToolsPanel() {
    auto* content = new QWidget(this);
    content->setObjectName("pnlToolsContent");
    auto* box = new QVBoxLayout(content);
    // Tight spacing: the five groups and the preview below share the window's height.
    box->setContentsMargins(4, 2, 4, 2);
    box->setSpacing(2);
    // Buttons at grid positions; the shifts and snaps repeat while held.
    auto group = [&](const char* title, std::initializer_list<std::tuple<const char*, int, int>> items,
                     bool repeat) {
        auto* g = new QGroupBox(QLatin1String(title), content);
        auto* grid = new QGridLayout(g);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setSpacing(2);
        for (const auto& [name, row, col] : items) {
            auto* b = new QToolButton(g);
            QAction* a = Action(QLatin1String(name));
            // The prefix is swapped: actScrollUp gives btnScrollUp.
            b->setObjectName("btn" + a->objectName().mid(3));
            // The button takes its icon, tool tip and enabled state from the action, so
            // UpdateActions reaches it without knowing about it.
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            // actRollOver sits among the repeating shift buttons but must act once per press, so
            // it is left out of the repeat.
            b->setAutoRepeat(repeat && a != Action("actRollOver"));
            grid->addWidget(b, row, col);
        }
        box->addWidget(g);
    };
    // The positions form a cross: up at row 0 and down at row 2, both in column 1, with left and
    // right on row 1 either side of actRollOver.
    group("Shift / Move ",
          {{"actScrollUp", 0, 1}, {"actScrollLeft", 1, 0}, {"actRollOver", 1, 1},
           {"actScrollRight", 1, 2}, {"actScrollDown", 2, 1}},
          true);
    // One row, like the groups below: at 800 x 600 the Character toolbar takes a second row and
    // the panel has that much less height.
    group("Snap To Borders",
          {{"actSnapLeft", 0, 0}, {"actSnapTop", 0, 1}, {"actSnapBottom", 0, 2}, {"actSnapRight", 0, 3}},
          true);
    group("Effects",
          {{"actInvertGrid", 0, 0}, {"actOutlineChar", 0, 1}, {"actHorizMirror", 0, 2},
           {"actVertMirror", 0, 3}},
          false);
    group("Columns",
          {{"actInsetColLeft", 0, 0}, {"actInsertColRight", 0, 1}, {"actDeleteFirstCol", 0, 2},
           {"actDeleteLastCol", 0, 3}},
          false);
    group("Rows",
          {{"actInsertRowTop", 0, 0}, {"actInsertRowBottom", 0, 1}, {"actDeleteFirstRow", 0, 2},
           {"actDeleteLastRow", 0, 3}},
          false);
    // Spare height collects below the groups instead of spreading them apart.
    box->addStretch();
    // Scrolled rather than squeezed: in a low window the panel below (Preview) would otherwise
    // be laid over the last groups.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scrTools");
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, anything too wide would be out of reach, so the
    // minimum leaves room for the content and the vertical bar together: content of 180 and a bar
    // of 16 give 196. It is computed after the groups are added, because the content's size hint
    // depends on them.
    scroll->setMinimumWidth(content->minimumSizeHint().width() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    FToolsPanel = Dock(this, "pnlTools", "Tools", scroll, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, FToolsPanel);
}

void TfrmMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("tbStatus");
    // Adds a caption and an empty, named value label, and returns the value label for the caller
    // to keep and fill later.
    auto pair = [bar](const char* caption, const char* name) {
        bar->addWidget(Label(QLatin1String(caption), bar));
        QLabel* value = Label(QString(), bar, name);
        value->setStyleSheet("color: #800000;");
        bar->addWidget(value);
        return value;
    };
    FStatusFontName = pair("Font Name:", "lblStatusFontName2");
    FStatusFontSize = pair("Font Size:", "lblStatusFontSize2");
    FStatusFontRange = pair("Font Range:", "lblStatusFontRange2");
    FStatusCharsCount = pair("Chars Count:", "lblStatusFontCharsCount2");
    FProgressStatus = new QProgressBar(bar);
    FProgressStatus->setObjectName("progressStatus");
    FProgressStatus->setMaximumWidth(200);
    FProgressStatus->hide();
    // A temporary message, such as a menu entry's status tip, hides the labels added with
    // addWidget. A permanent widget stays in view, so progress isn't covered.
    bar->addPermanentWidget(FProgressStatus);
}

// The panel is a child of FCentre but in none of its layouts, so it floats above the editor and
// has to be positioned by hand. CreatePanels must have made FCentre first.
void TfrmMain::CreateBusyPanel() {
    FBusyPanel = new QFrame(FCentre);
    FBusyPanel->setObjectName("pnlBusy");
    FBusyPanel->setFrameShape(QFrame::Box);
    // A child widget doesn't paint a background by default; without this the editor would show
    // through.
    FBusyPanel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(FBusyPanel);
    auto* image = new QLabel(FBusyPanel);
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    grid->addWidget(image, 0, 0, 2, 1);
    QLabel* title = Label("Processing. Please wait !", FBusyPanel, "lblBusyTitle");
    // Starting from the label's own font keeps its family and size and changes only the weight.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 1);
    FBusyText = Label(QString(), FBusyPanel, "lblBusyText");
    grid->addWidget(FBusyText, 1, 1);
    FBusyPanel->setFixedSize(320, 72);
    FBusyPanel->hide();
}

// Joins the document, the editor view, the stroke painter and the live preview. It relies on
// FEditorPanel, FPreviewArea, FGridSize and FColorScheme from CreatePanels.
void TfrmMain::CreateEditor() {
    // Made without a parent because setWidget below hands it to the scroll area.
    auto* holder = new QWidget;
    holder->setObjectName("pnlEditorCells");
    FCharEditorView = new dw::TPixelGridView(holder);
    FCharEditorView->setObjectName("CharEditor");
    // The editor is a view of the document's edit buffer.
    FCharEditorView->ShowGrid(&FDocument.Editor());
    FCharEditorView->move(3, 3);
    FCharEditorView->installEventFilter(this);
    // A click gives it the keys: the selection's and the pixel cursor's arrows.
    FCharEditorView->setFocusPolicy(Qt::ClickFocus);
    FEditorPanel->setWidget(holder);
    // The painter gets the start and the cancelling of an edit as callbacks and reports changed
    // pixels through charModified. The slot then tells the document and refreshes the actions.
    FStrokePainter = new dw::TStrokePainter(
        *FCharEditorView, [this] { FDocument.BeginEdit(); }, this, [this] { FDocument.CancelEdit(); });
    connect(FStrokePainter, &dw::TStrokePainter::charModified, this, [this] {
        FDocument.EditorTouched();
        UpdateActions();
    });
    connect(FCharEditorView, &dw::TPixelGridView::cellMouseDown, this, [this] { UpdateActions(); });
    // Painter and view both work from the document's one selection: the painter through a pointer,
    // the view by asking for the rectangle. A change therefore needs only a repaint, with nothing
    // to copy across.
    FStrokePainter->SetSelection(&FDocument.Selection());
    FCharEditorView->SetSelectionSource([this] { return FDocument.Selection().Rect(); });
    connect(FStrokePainter, &dw::TStrokePainter::selectionChanged, this, [this] {
        FCharEditorView->update();
        UpdateActions();
    });

    FLiveGLCSViewer = new dw::TSingleCharViewer(FPreviewArea);
    FLiveGLCSViewer->setObjectName("LiveGLCSViewer");
    FLiveGLCSViewer->installEventFilter(this);
    FCharEditorView->SetCharViewer(FLiveGLCSViewer);
    dw::ApplyLivePreviewLook(*FLiveGLCSViewer);
    // The combo box signals only changes, and the null check in ApplyPreviewColorScheme drops
    // those made before the viewer existed, so the current choice is applied here.
    ApplyPreviewColorScheme(FColorScheme->currentIndex());
    FLiveGLCSViewer->show();
    CenterPreview();

    // The spin box is connected further down and reports only changes, so its starting value is
    // passed on by hand. The same goes for the grid's check state below.
    FCharEditorView->SetCellWidth(FGridSize->value());
    FCharEditorView->hide();
    FCharEditorView->SetGridVisible(Action("actShowGrid")->isChecked());
    connect(FGridSize, &QSpinBox::valueChanged, this, [this](int v) {
        if (FCharEditorView && v >= kMinGridSize) FCharEditorView->SetCellWidth(v);
    });
    connect(Action("actShowGrid"), &QAction::toggled, this,
            [this](bool on) { FCharEditorView->SetGridVisible(on); });
    // The installers come last because they build on what stands above: InstallLevelPicker, for
    // one, searches the window for the stroke painter and connects to the editor view.
    InstallZoomCommands(*this);
    InstallDrawTools(*this);
    InstallLevelPicker(*this);
    InstallTextPreview(*this);
    InstallGlyphMetrics(*this);
    InstallReferenceGlyph(*this);
    InstallWindowRoom(*this);
}

// Sizes the preview area to the viewer, centres the viewer and stretches the scheme box. A 100 x
// 60 viewer needs 116 x 108, raised to 120 x 108; in an area 200 wide it lands at x 50, y 40, and
// the box becomes 184 wide. The top 40 pixels are kept for the box. Before CreateEditor there is
// no viewer and nothing happens.
void TfrmMain::CenterPreview() {
    if (!FLiveGLCSViewer) return;
    // The area grows with a large character and scrolls inside its panel.
    const QSize need(FLiveGLCSViewer->width() + 16, 40 + FLiveGLCSViewer->height() + 8);
    // Set before the width is read below, because Qt enlarges a widget at once when its new
    // minimum exceeds its size.
    FPreviewArea->setMinimumSize(need.expandedTo(QSize(120, 0)));
    FLiveGLCSViewer->move((FPreviewArea->width() - FLiveGLCSViewer->width()) / 2, 40);
    FColorScheme->resize(qMax(80, FPreviewArea->width() - 16), FColorScheme->sizeHint().height());
}

// The dw:: prefix is needed: without it the name would find this method and not the function that
// colours the viewer.
void TfrmMain::ApplyPreviewColorScheme(int index) {
    if (FLiveGLCSViewer) dw::ApplyPreviewColorScheme(*FLiveGLCSViewer, index);
}

// Shows or hides the panel and evens out both check marks. If the menu item is switched off, the
// toolbar button is still on and gets unchecked; its toggled signal calls this again, but now both
// match and the recursion ends. Without the comparison's guard the intent would be harder to see.
void TfrmMain::SetQuickHelpVisible(bool visible) {
    FQuickHelp->setVisible(visible);
    for (const char* n : {"tbiQuickHelp", "mnuToolsQuickHelp"})
        if (QAction* a = Action(QLatin1String(n)); a && a->isChecked() != visible) a->setChecked(visible);
}
