// One action per entry of the command table (command_table.h), the menus and toolbars that hold
// them, and the one place where their enabled states are decided.

#include "app/main_window.h"

#include "app/command_table.h"
#include "app/recent_files.h"
#include "widgets/char_list_view.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

// A menu entry with its own caption (accelerator) that stands for an action of the window.
void AddProxy(QMenu* menu, QAction* target, const char* caption) {
    auto* proxy = menu->addAction(QLatin1String(caption));
    // The prefix is swapped, so actInvertGrid gets a proxy named mnuInvertGrid.
    proxy->setObjectName("mnu" + target->objectName().mid(3));
    // Here only so that the menu shows the keys. If both actions answered to them in the same
    // window, Qt would call the shortcut ambiguous and trigger neither. It is copied once and
    // isn't part of the sync below.
    proxy->setShortcut(target->shortcut());
    proxy->setShortcutContext(Qt::WidgetShortcut); // the target's own shortcut fires
    // Copies the target's state, but not its text, since the caption is the reason for having a
    // proxy.
    auto sync = [proxy, target] {
        proxy->setEnabled(target->isEnabled());
        proxy->setVisible(target->isVisible());
        proxy->setIcon(target->icon());
        proxy->setToolTip(target->toolTip());
        proxy->setStatusTip(target->statusTip());
        proxy->setCheckable(target->isCheckable());
        proxy->setChecked(target->isChecked());
    };
    // The changed signal reports only later changes, so the first copy is made by hand. After
    // that, enabling the target in UpdateActions is enough to update the proxy.
    sync();
    QObject::connect(target, &QAction::changed, proxy, sync);
    // The proxy runs nothing itself. Triggering the target sends the command through the
    // connection made in CreateActions, just as a toolbar click does.
    QObject::connect(proxy, &QAction::triggered, target, [target] { target->trigger(); });
}

// The name lets findChild reach the submenu later, as PlaceTableCommands and UpdateActions do.
QMenu* SubMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(QLatin1String(caption));
    m->setObjectName(QLatin1String(name));
    return m;
}

// A toolbar button that drops down a menu of actions and runs the first one on a click.
QToolButton* DropDown(QToolBar* tb, const char* name, const QList<QAction*>& actions) {
    auto* button = new QToolButton(tb);
    button->setObjectName(QLatin1String(name));
    auto* menu = new QMenu(button);
    menu->addActions(actions);
    button->setMenu(menu);
    // The list must not be empty. The button mirrors the first action's icon, tool tip and enabled
    // state, and that action is also the first entry of the menu.
    button->setDefaultAction(actions.front());
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // A toolbar shows and hides an embedded widget through the action that addWidget returns, not
    // through the widget. Naming that action, tbiExport giving tbiExportItem, lets CreateToolBars
    // find and hide it.
    tb->addWidget(button)->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
    return button;
}

} // namespace

// Prefers the desktop theme's icon and falls back to the program's own; with an empty theme name
// only the program's own is tried. The theme pointer must not be null, because its first character
// is read.
QIcon ActionIcon(const QString& actionName, const char* theme) {
    // "actExportAs_bdf" -> ExportAs.svg: the entries made from a registry share one icon.
    const QString file = QStringLiteral(":/icons/%1.svg").arg(actionName.mid(3).section('_', 0, 0));
    // QIcon loads a file only on demand, so a missing one wouldn't be noticed here. The check
    // yields a null icon instead.
    const QIcon own = QFile::exists(file) ? QIcon(file) : QIcon();
    if (*theme) return QIcon::fromTheme(QLatin1String(theme), own);
    return own;
}

// Makes a window-owned action for each row of the command table. It has to run before the menus,
// toolbars and panels are built, since they fetch these actions by Id.
void TfrmMain::CreateActions() {
    // Maps a group's name to its action group while the loop runs. The groups belong to the window
    // and outlive this table.
    QHash<QString, QActionGroup*> groups;
    for (const TCommand& cmd : CommandTable()) {
        auto* a = new QAction(QString::fromLatin1(cmd.Caption.c_str()), this);
        a->setObjectName(QString::fromLatin1(cmd.Id.c_str()));
        // The tool tip names the keys, as the menus do.
        const QString keys = QKeySequence::listFromString(QString::fromLatin1(cmd.Shortcuts.c_str())).value(0).toString(QKeySequence::NativeText);
        // Only the first of several shortcuts is shown, though all of them are set below. A row
        // without shortcuts yields an empty sequence, and the tip stays without brackets.
        a->setToolTip(QString::fromLatin1(cmd.StatusTip.c_str()) + (keys.isEmpty() ? QString() : " (" + keys + ")"));
        a->setStatusTip(QString::fromLatin1(cmd.StatusTip.c_str()));
        if (!cmd.Shortcuts.empty()) a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(cmd.Shortcuts.c_str())));
        a->setIcon(ActionIcon(a->objectName(), cmd.Theme.c_str()));
        a->setCheckable(cmd.Checkable);
        // Set before the command is connected, so a row that starts checked doesn't run at
        // startup.
        a->setChecked(cmd.Checked);
        a->setVisible(!cmd.Hidden);
        if (!cmd.Group.empty()) {
            // The reference points into the hash: a new name inserts a null pointer, which the
            // next line replaces with a real group. Action groups are exclusive by default, so
            // checking one member unchecks the others.
            QActionGroup*& group = groups[QString::fromStdString(cmd.Group)];
            if (!group) group = new QActionGroup(this);
            group->addAction(a);
        }
        // The lambda keeps a reference to the table row, so the rows must stay in place as long as
        // the window lives. The previous title is saved and put back, so a command started from
        // within another doesn't leave its own name behind.
        auto run = [this, &cmd] {
            // The boxes the command shows name it in their titles.
            const QString outer = FPrompter.Action;
            // Strips the accelerator mark and the dots: "&Open..." becomes "Open".
            FPrompter.Action = QString::fromLatin1(cmd.Caption.c_str()).remove('&').remove(QStringLiteral("..."));
            RunCommand([this, &cmd] { cmd.Execute(FContext); });
            FPrompter.Action = outer;
        };
        if (cmd.Execute && cmd.Checkable)
            connect(a, &QAction::toggled, this, [run](bool on) {
                // In an exclusive group the member being switched off signals too; only the one
                // switched on runs. As this hangs on toggled and not on triggered, a
                // setChecked(true) from code runs the command as well.
                if (on) run();
            });
        else if (cmd.Execute)
            connect(a, &QAction::triggered, this, run);
        RegisterAction(a); // shortcuts work while the menus are closed
    }
}

// Needs the actions from CreateActions and must come before CreatePanels, which looks for
// mnuTools. Most entries are the shared actions themselves, so their state is the same wherever
// they appear.
void TfrmMain::CreateMenus() {
    auto A = [this](const char* name) { return Action(QLatin1String(name)); };
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    QMenu* newFont = SubMenu(file, "mnuFileNew", "&New Font");
    newFont->addActions({A("actNewFontProject"), A("actNewFontImport"), A("actImportFontFile"),
                         A("actNewAlphaLCDProject")});
    file->addAction(A("actOpenFontProject"));
    file->addActions({A("actSaveFontProject"), A("actQuickSave"), A("actSaveFontAs")});
    file->addSeparator();
    file->addAction(A("actSaveModifiedChar"));
    file->addSeparator();
    file->addAction(A("actExportKelvora"));
    QMenu* exportAs = SubMenu(file, "mnuFileExportAs", "Export &As");
    // rfind with position 0 tests for the prefix, so each table row whose Id starts with
    // actExportAs_ gets an entry here, in table order.
    for (const TCommand& cmd : CommandTable())
        if (cmd.Id.rfind("actExportAs_", 0) == 0) exportAs->addAction(A(cmd.Id.c_str()));
    QMenu* exportMenu = SubMenu(file, "mnuFileExport", "&Export");
    exportMenu->addActions({A("actExportSWFToFile"), A("actExportProtonToFile"), A("actExportCustom"),
                            A("actExportSwordFish"), A("actExportProtonBasic")});
    // A submenu is hidden through its menuAction. Its actions remain registered with the window.
    exportMenu->menuAction()->setVisible(false);
    file->addSeparator();
    // Recent files sit just above Quit, in a section of their own.
    QMenu* recent = SubMenu(file, "mnuFileRecent", "Recent &Files");
    // Rebuilt each time it opens, so the list needs no upkeep while the menu is closed.
    connect(recent, &QMenu::aboutToShow, this, [this] { RebuildRecentMenu(); });
    file->addSeparator();
    file->addAction(A("actApplicationExit"));

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    edit->addActions({A("actUndo"), A("actRedo")});
    edit->addSeparator();
    edit->addActions({A("actCutSelection"), A("actCopyCharToClip"), A("actPasteCharFromClip"),
                      A("actDeleteSelection")});
    edit->addSeparator();
    edit->addAction(A("actClearAllPixels"));
    edit->addActions({A("actAddGlyph"), A("actRemoveGlyph")});
    edit->addSeparator();
    edit->addAction(A("actGoToCode"));

    QMenu* effects = bar->addMenu("Effe&cts");
    effects->setObjectName("mnuEffects");
    AddProxy(effects, A("actInvertGrid"), "&Invert");
    AddProxy(effects, A("actOutlineChar"), "Out&line Char");
    effects->addSeparator();
    AddProxy(effects, A("actHorizMirror"), "&Horizontal Mirror");
    AddProxy(effects, A("actVertMirror"), "&Vertical Mirror");
    effects->addSeparator();
    QMenu* shift = SubMenu(effects, "mnuEffectsShift", "&Shift");
    shift->addActions({A("actScrollUp"), A("actScrollDown")});
    shift->addSeparator();
    shift->addActions({A("actScrollLeft"), A("actScrollRight")});
    shift->addSeparator();
    shift->addAction(A("actRollOver"));
    effects->addSeparator();
    QMenu* snap = SubMenu(effects, "mnuEffectsSnap", "S&nap To Borders");
    snap->addActions({A("actSnapTop"), A("actSnapBottom")});
    snap->addSeparator();
    snap->addActions({A("actSnapLeft"), A("actSnapRight")});

    QMenu* batch = bar->addMenu("&Batch");
    batch->setObjectName("mnuBatch");
    batch->addActions({A("actBatchInvert"), A("actBatchOutline")});
    batch->addSeparator();
    QMenu* cols = SubMenu(batch, "mnuBatchColumns", "&Columns");
    cols->addActions({A("actInsetColLeft"), A("actInsertColRight")});
    cols->addSeparator();
    cols->addActions({A("actDeleteFirstCol"), A("actDeleteLastCol")});
    QMenu* rows = SubMenu(batch, "mnuBatchRows", "&Rows");
    rows->addActions({A("actInsertRowTop"), A("actInsertRowBottom")});
    rows->addSeparator();
    rows->addActions({A("actDeleteFirstRow"), A("actDeleteLastRow")});
    batch->addSeparator();
    QMenu* mirror = SubMenu(batch, "mnuBatchMirror", "&Mirror all chars");
    mirror->addActions({A("actBatchHMirror"), A("actBatchVMirror")});
    QMenu* bshift = SubMenu(batch, "mnuBatchShift", "&Shift all chars");
    bshift->addActions({A("actBatchVertShiftUp"), A("actBatchVertShiftDown")});
    bshift->addSeparator();
    bshift->addActions({A("actBatchHorizShiftLeft"), A("actBatchHorizShiftRight")});
    bshift->addSeparator();
    // The same action as in the Effects menu and the Tools panel, not a batch variant, so its
    // state is shared by all three places.
    bshift->addAction(A("actRollOver"));
    QMenu* bsnap = SubMenu(batch, "mnuBatchSnap", "S&nap all chars to Border");
    bsnap->addActions({A("actBatchSnapTop"), A("actBatchSnapBottom")});
    bsnap->addSeparator();
    bsnap->addActions({A("actBatchSnapLeft"), A("actBatchSnapRight")});
    batch->addSeparator();
    AddProxy(batch, A("actOptimize"), "&Optimize");
    batch->addSeparator();
    batch->addAction(A("actSetBaseline"));

    // The Tools menu's check items are added by CreatePanels once the panels exist.
    QMenu* tools = bar->addMenu("&Tools");
    tools->setObjectName("mnuTools");

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addActions({A("actHelpFile"), A("actCheckUpdates")});
    help->addSeparator();
    help->addAction(A("actAbout"));
}

// Runs after CreateActions and before CreatePanels, which puts the view toggles of both toolbars
// into the Tools menu.
void TfrmMain::CreateToolBars() {
    auto A = [this](const char* name) { return Action(QLatin1String(name)); };

    // Both toolbars share the top row; at 20 pixels their icons fit the designed window.
    setIconSize(QSize(20, 20));
    FFontToolBar = addToolBar("Font");
    FFontToolBar->setObjectName("tbFont");
    DropDown(FFontToolBar, "tbiNewFont",
             {A("actNewFontProject"), A("actNewFontImport"), A("actNewAlphaLCDProject")});
    FFontToolBar->addActions({A("actOpenFontProject"), A("actSaveFontProject")});
    FFontToolBar->addSeparator();
    FFontToolBar->addAction(A("actExportKelvora"));
    FFontToolBar->addAction(A("actExportMicrochip"));
    // The toolbar makes a button for an action only when the action is added, so this must follow
    // addAction. The name goes to the button, as the action keeps its own.
    FFontToolBar->widgetForAction(A("actExportKelvora"))->setObjectName("tbiExportKelvora");
    FFontToolBar->widgetForAction(A("actExportMicrochip"))->setObjectName("tbiExportMicrochip");
    DropDown(FFontToolBar, "tbiExport", {A("actExportCustom")});
    // Hides the drop-down through the action that DropDown named.
    FFontToolBar->findChild<QAction*>("tbiExportItem")->setVisible(false);

    FCharToolBar = addToolBar("Character");
    FCharToolBar->setObjectName("tbCharacter");
    FCharToolBar->addAction(A("actSaveModifiedChar"));
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actUndo"), A("actRedo")});
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actCopyCharToClip"), A("actPasteCharFromClip")});
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actClearAllPixels"), A("actInvertGrid"), A("actOutlineChar")});
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actHorizMirror"), A("actVertMirror")});
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actInsetColLeft"), A("actInsertColRight"), A("actInsertRowTop"),
                              A("actInsertRowBottom")});
    FCharToolBar->addActions({A("actDeleteFirstCol"), A("actDeleteLastCol"), A("actDeleteFirstRow"),
                              A("actDeleteLastRow")});
    FCharToolBar->addSeparator();
    FCharToolBar->addAction(A("actOptimize"));
    FCharToolBar->addSeparator();
    FCharToolBar->addActions({A("actScrollUp"), A("actScrollDown"), A("actRollOver"),
                              A("actScrollLeft"), A("actScrollRight")});
    for (QToolBar* tb : {FFontToolBar, FCharToolBar}) {
        // Hiding, showing or floating either toolbar changes whether they compete for the top row,
        // so the break is decided afresh.
        connect(tb, &QToolBar::visibilityChanged, this, [this] { FitToolBarRows(); });
        connect(tb, &QToolBar::topLevelChanged, this, [this] { FitToolBarRows(); });
    }
}

// Adds table actions to the menu or toolbar whose object name the row gives, so those must exist
// by now; a name that isn't found is skipped. Actions go to the end in table order, and one that
// is already in the container is moved there, not doubled.
void TfrmMain::PlaceTableCommands() {
    for (const TCommand& cmd : CommandTable()) {
        QAction* a = Action(QString::fromStdString(cmd.Id));
        if (!cmd.Menu.empty())
            if (auto* menu = findChild<QMenu*>(QString::fromStdString(cmd.Menu))) menu->addAction(a);
        if (!cmd.ToolBar.empty())
            if (auto* bar = findChild<QToolBar*>(QString::fromStdString(cmd.ToolBar))) bar->addAction(a);
    }
}

// Puts the Character toolbar on a second row when both don't fit side by side. Widths of 300 and
// 520 plus the slack make 832: a window 800 wide wraps, one exactly 832 wide doesn't.
void TfrmMain::FitToolBarRows() {
    if (!FFontToolBar || !FCharToolBar) return;
    // The widths matter only if both toolbars are docked at the top and shown; otherwise wrap is
    // false and an existing break is removed. isVisibleTo ignores whether the window itself is on
    // screen yet.
    const bool sharing = toolBarArea(FFontToolBar) == Qt::TopToolBarArea &&
                         toolBarArea(FCharToolBar) == Qt::TopToolBarArea &&
                         !FFontToolBar->isFloating() && !FCharToolBar->isFloating() &&
                         FFontToolBar->isVisibleTo(this) && FCharToolBar->isVisibleTo(this);
    // The row's handles and spacing come on top of the toolbars' own widths.
    constexpr int kRowSlack = 12;
    const bool wrap = sharing && FFontToolBar->sizeHint().width() + FCharToolBar->sizeHint().width() +
                                         kRowSlack > width();
    // Leaves the layout alone when the break is already as wanted, which spares a needless
    // relayout.
    if (wrap == toolBarBreak(FCharToolBar)) return;
    if (wrap)
        insertToolBarBreak(FCharToolBar);
    else
        removeToolBarBreak(FCharToolBar);
}

// Asks each table row whether its command is available now and sets the action to match; proxies
// and buttons follow by themselves. Call it after anything that can change the answer, as the
// editor does after a stroke or a selection change. Each row must supply Enabled, which is called
// without the check that Execute gets.
void TfrmMain::UpdateActions() {
    for (const TCommand& cmd : CommandTable())
        if (QAction* a = Action(QString::fromLatin1(cmd.Id.c_str()))) a->setEnabled(cmd.Enabled(FContext));
    // The window's own view controls wait for a project, the list for the end of a busy period.
    const bool project = HasProject();
    // The null checks on these controls let the method run before CreatePanels has made them.
    if (QAction* a = Action("tbiQuickHelp")) a->setEnabled(project);
    if (FGridSize) FGridSize->setEnabled(project);
    if (FFontViewer) FFontViewer->setEnabled(!Busy());
    // Disabling the menu also greys its entry in the File menu, so no recent file can be picked
    // from it during a busy period.
    if (auto* recent = findChild<QMenu*>("mnuFileRecent")) recent->setEnabled(!Busy());
}
