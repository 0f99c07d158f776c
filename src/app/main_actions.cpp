// Every action of the window with its caption, hint, shortcut and icon, the menus and toolbars
// that hold them, and the one place where their enabled states are decided.

#include "app/main_window.h"

#include "widgets/char_list_view.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the window's commands from one table, then places the same QAction objects in menus and
// toolbars, so that a change to an action shows wherever it sits. CreateActions has to run first,
// because CreateMenus and CreateToolBars look their actions up by name. An entry that needs a
// caption of its own gets a proxy, which copies the state of its target and passes clicks back to
// it. UpdateActions later works out the enabled states afresh from the window's state, and
// FitToolBarRows decides whether the two toolbars fit in one row.
struct TActionDef {
    // The key for Action() and also the object name. Its first three letters are cut off to form
    // other names: "actUndo" gives the icon file Undo.svg, and "actInvertGrid" gives the proxy
    // name mnuInvertGrid. Keep the "act" prefix and give each entry a different name, since a
    // second entry of the same name would take the first one's place in the lookup.
    const char* Name;
    // Used unchanged in menus and as button text, so an "&" here sets an access letter, as in
    // "&Quit".
    const char* Caption;
    // Serves as both the tooltip and the status bar text.
    const char* Hint;
    // Text that QKeySequence can parse, such as "Ctrl+S". Two entries with the same keys would be
    // ambiguous to Qt, and then neither would fire.
    const char* Shortcut; // "" for none
    const char* Theme;    // freedesktop icon name, "" for our own icon only
    // True for the on/off modes, actRollOver and actShowGrid, which CreateActions also switches on
    // at the start.
    bool Checkable;
};

// clang-format off
const TActionDef kActions[] = {
    // Project
    {"actNewFontProject", "New Font From Scratch", "New font project from scratch", "", "document-new", false},
    {"actNewFontImport", "Import An Existing System Font", "New font project from an existing system font", "", "", false},
    {"actNewAlphaLCDProject", "New HD44780 LCD Custom Characters Set", "New HD44780 LCD custom characters set", "", "", false},
    {"actOpenFontProject", "Open Font", "Open font project", "", "document-open", false},
    {"actSaveFontProject", "Save Font", "Save font project", "", "document-save", false},
    {"actApplicationExit", "&Quit", "Quit the program", "", "application-exit", false},
    // Single character
    {"actSaveModifiedChar", "Save Char", "Save char to font", "Ctrl+S", "", false},
    {"actUndo", "Undo", "Undo last edit action", "Ctrl+Z", "edit-undo", false},
    {"actCopyCharToClip", "Copy", "Copy char to clipboard", "Ctrl+C", "edit-copy", false},
    {"actPasteCharFromClip", "Paste", "Paste char from clipboard", "Ctrl+V", "edit-paste", false},
    {"actClearAllPixels", "Clear All Pixels", "Clear all pixels of current char", "", "edit-clear", false},
    {"actInvertGrid", "Invert", "Invert", "Ctrl+I", "", false},
    {"actHorizMirror", "Horizontal Mirror", "Horizontal mirror", "Ctrl+H", "object-flip-horizontal", false},
    {"actVertMirror", "Vertical Mirror", "Vertical mirror", "Ctrl+M", "object-flip-vertical", false},
    {"actOutlineChar", "Outline Char", "Outline char", "", "", false},
    {"actScrollUp", "Shift Up", "Shift up", "", "go-up", false},
    {"actScrollDown", "Shift Down", "Shift down", "", "go-down", false},
    {"actScrollLeft", "Shift Left", "Shift left", "", "go-previous", false},
    {"actScrollRight", "Shift Right", "Shift right", "", "go-next", false},
    {"actRollOver", "Roll Over", "Rollover", "", "", true},
    {"actSnapLeft", "Snap Left", "Snap char to left border", "", "go-first", false},
    {"actSnapRight", "Snap Right", "Snap char to right border", "", "go-last", false},
    {"actSnapTop", "Snap Top", "Snap char to top border", "", "go-top", false},
    {"actSnapBottom", "Snap Bottom", "Snap char to bottom border", "", "go-bottom", false},
    {"actShowGrid", "Show Grid", "Show/Hide grid", "", "", true},
    // All characters
    {"actBatchInvert", "Invert all chars", "Invert all font chars", "", "", false},
    {"actBatchOutline", "Outline all chars", "Outline all font chars", "", "", false},
    {"actInsetColLeft", "Ins Col Left", "Insert one column at left", "", "", false},
    {"actInsertColRight", "Ins Col Right", "Insert one column at right", "", "", false},
    {"actInsertRowTop", "Ins Row Top", "Insert one row at top", "", "", false},
    {"actInsertRowBottom", "Ins Row Bottom", "Insert one row at bottom", "", "", false},
    {"actDeleteFirstCol", "Del First Col", "Delete first column", "", "", false},
    {"actDeleteLastCol", "Del Last Col", "Delete last column", "", "", false},
    {"actDeleteFirstRow", "Del First Row", "Delete first row", "", "", false},
    {"actDeleteLastRow", "Del Last Row", "Delete last row", "", "", false},
    {"actBatchHMirror", "Horizontal", "Horizontal Mirror for all chars", "", "", false},
    {"actBatchVMirror", "Vertical", "Vertical Mirror for all chars", "", "", false},
    {"actBatchVertShiftUp", "Shift Up", "Shift all chars one row up", "", "", false},
    {"actBatchVertShiftDown", "Shift Down", "Shift all chars one row down", "", "", false},
    {"actBatchHorizShiftLeft", "Shift Left", "Shift all chars one column left", "", "", false},
    {"actBatchHorizShiftRight", "Shift Right", "Shift all chars one column right", "", "", false},
    {"actBatchSnapTop", "Snap Top", "Snap all chars to top border", "", "", false},
    {"actBatchSnapBottom", "Snap Bottom", "Snap all chars to bottom border", "", "", false},
    {"actBatchSnapLeft", "Snap Left", "Snap all chars to left border", "", "", false},
    {"actBatchSnapRight", "Snap Right", "Snap all chars to right border", "", "", false},
    {"actOptimize", "Optimize", "Optimize font", "", "", false},
    // Export
    {"actExportKelvora", "Export for GLCD", "Export for Kelvora compilers", "", "", false},
    {"actExportMicrochip", "Export for TFT and new GLCD (new library)", "Export for Kelvora TFT and GLCD (new library)", "", "", false},
    {"actExportSWFToFile", "Export for Swordfish Basic", "Export font for Swordfish Basic(TM)", "", "", false},
    {"actExportProtonToFile", "Export for Proton Basic", "Export font for Proton Basic(TM)", "", "", false},
    {"actExportCustom", "Custom Export Strategy", "Customized Export Strategy", "", "", false},
    {"actExportSwordFish", "Export to Swordfish IDE", "Export font into the Swordfish IDE", "", "", false},
    {"actExportProtonBasic", "Export to Proton IDE", "Export font into the Proton IDE", "", "", false},
    // Help
    {"actHelpFile", "Help", "Open the user manual", "F1", "help-contents", false},
    {"actCheckUpdates", "Check Updates", "Check for a newer version", "", "system-software-update", false},
    {"actAbout", "About...", "About this program", "", "help-about", false},
};
// clang-format on

QIcon ActionIcon(const TActionDef& def) { return ::ActionIcon(QLatin1String(def.Name), def.Theme); }

// A menu entry with its own caption (accelerator) that stands for an action of the window.
void AddProxy(QMenu* menu, QAction* target, const char* caption) {
    // The menu owns the proxy. The caption is left out of the sync below, so a later change to the
    // target's text does not reach this entry.
    auto* proxy = menu->addAction(QLatin1String(caption));
    proxy->setObjectName("mnu" + target->objectName().mid(3));
    // Copied once, so that the menu shows the keys; a shortcut given to the target later is not
    // followed. With the default window context, the same keys on proxy and target would be
    // ambiguous and neither would run.
    proxy->setShortcut(target->shortcut());
    proxy->setShortcutContext(Qt::WidgetShortcut); // the target's own shortcut fires
    // Copies state in one direction only, from target to proxy. Setting the check mark here emits
    // toggled but not triggered, so it cannot run the command or start a loop.
    auto sync = [proxy, target] {
        proxy->setEnabled(target->isEnabled());
        proxy->setVisible(target->isVisible());
        proxy->setIcon(target->icon());
        proxy->setToolTip(target->toolTip());
        proxy->setStatusTip(target->statusTip());
        proxy->setCheckable(target->isCheckable());
        proxy->setChecked(target->isChecked());
    };
    // The first copy is made by hand, because changed is emitted only on later changes.
    sync();
    // With the proxy as receiver, the connection ends when the proxy is destroyed, so sync never
    // runs on a dead entry.
    QObject::connect(target, &QAction::changed, proxy, sync);
    // trigger() does nothing on a disabled target. For a checkable target it flips the target's
    // own check mark, which then comes back to the proxy through sync.
    QObject::connect(proxy, &QAction::triggered, target, [target] { target->trigger(); });
}

// The parent menu owns the new submenu; callers only fill it.
QMenu* SubMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(QLatin1String(caption));
    m->setObjectName(QLatin1String(name));
    return m;
}

// A toolbar button that drops down a menu of actions and runs the first one on a click.
QToolButton* DropDown(QToolBar* tb, const char* name, const QList<QAction*>& actions) {
    // The list must hold at least one action, because front() is taken from it without a check.
    auto* button = new QToolButton(tb);
    button->setObjectName(QLatin1String(name));
    // setMenu does not take ownership, so the button is made the menu's parent and frees it.
    auto* menu = new QMenu(button);
    menu->addActions(actions);
    button->setMenu(menu);
    // The button takes its text, icon, tooltip and enabled state from this action and follows its
    // changes. The click therefore runs the first entry, while the arrow opens the whole list.
    button->setDefaultAction(actions.front());
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // A toolbar shows or hides an added widget through the action that addWidget returns, not
    // through the widget itself. That action gets the button's name plus "Item", for example
    // "tbiExportItem", so that it can be found later.
    tb->addWidget(button)->setObjectName(QLatin1String(name) + QStringLiteral("Item"));
    return button;
}

} // namespace

// For "actUndo" with the theme name "edit-undo", the desktop theme's icon is used if it has one,
// else :/icons/Undo.svg. An empty theme name goes straight to the program's own file. When neither
// exists the icon is null and the caption has to serve.
QIcon ActionIcon(const QString& actionName, const char* theme) {
    const QString file = QStringLiteral(":/icons/%1.svg").arg(actionName.mid(3));
    const QIcon own = QFile::exists(file) ? QIcon(file) : QIcon();
    // theme is dereferenced, so it must be "" rather than null when there is no theme name.
    if (*theme) return QIcon::fromTheme(QLatin1String(theme), own);
    return own;
}

// The window is the parent of each action and frees it; menus and toolbars only refer to them. Run
// this once, before anything calls Action() with one of these names.
void TfrmMain::CreateActions() {
    for (const TActionDef& def : kActions) {
        auto* a = new QAction(QLatin1String(def.Caption), this);
        a->setObjectName(QLatin1String(def.Name));
        a->setToolTip(QLatin1String(def.Hint));
        a->setStatusTip(QLatin1String(def.Hint));
        // An empty text leaves the action without a shortcut.
        if (*def.Shortcut) a->setShortcut(QKeySequence(QLatin1String(def.Shortcut)));
        a->setIcon(ActionIcon(def));
        a->setCheckable(def.Checkable);
        addAction(a); // shortcuts work while the menus are closed
        FActions.insert(a->objectName(), a);
    }
    // Both are checkable by their table entries, which the loop has already applied.
    Action("actRollOver")->setChecked(true);
    Action("actShowGrid")->setChecked(true);
    // The IDE exports have no target on this system; they stay out of sight.
    Action("actExportSwordFish")->setVisible(false);
    // Visibility is separate from the enabled state, which is what UpdateActions changes, so a
    // later update does not bring these back. They can still be placed in menus, where they take
    // no room.
    Action("actExportProtonBasic")->setVisible(false);
}

// Needs the finished action table, since the looked-up pointers go straight into the menus. An
// action can sit in several menus and toolbars at once: actRollOver is in both Shift submenus, and
// its check mark agrees in both because it is one object.
void TfrmMain::CreateMenus() {
    auto A = [this](const char* name) { return Action(QLatin1String(name)); };
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    QMenu* newFont = SubMenu(file, "mnuFileNew", "&New Font");
    newFont->addActions({A("actNewFontProject"), A("actNewFontImport"), A("actNewAlphaLCDProject")});
    file->addAction(A("actOpenFontProject"));
    file->addAction(A("actSaveFontProject"));
    file->addSeparator();
    file->addAction(A("actSaveModifiedChar"));
    file->addSeparator();
    file->addAction(A("actExportKelvora"));
    QMenu* exportMenu = SubMenu(file, "mnuFileExport", "&Export");
    exportMenu->addActions({A("actExportSWFToFile"), A("actExportProtonToFile"), A("actExportCustom"),
                            A("actExportSwordFish"), A("actExportProtonBasic")});
    // Hides the submenu's entry in the File menu together with its contents. The actions in it
    // remain, so UpdateActions can still set their states by name.
    exportMenu->menuAction()->setVisible(false);
    file->addSeparator();
    file->addAction(A("actApplicationExit"));

    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    edit->addAction(A("actUndo"));
    edit->addSeparator();
    edit->addActions({A("actCopyCharToClip"), A("actPasteCharFromClip")});
    edit->addSeparator();
    edit->addAction(A("actClearAllPixels"));

    // The access letters in the menu bar must differ: F, E, C, B, T and H. This menu uses C
    // because Edit already has E.
    QMenu* effects = bar->addMenu("Effe&cts");
    effects->setObjectName("mnuEffects");
    // Proxies give these entries access letters, while the shared actions, which the character
    // toolbar also holds, keep their plain captions.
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
    bshift->addAction(A("actRollOver"));
    QMenu* bsnap = SubMenu(batch, "mnuBatchSnap", "S&nap all chars to Border");
    bsnap->addActions({A("actBatchSnapTop"), A("actBatchSnapBottom")});
    bsnap->addSeparator();
    bsnap->addActions({A("actBatchSnapLeft"), A("actBatchSnapRight")});
    batch->addSeparator();
    AddProxy(batch, A("actOptimize"), "&Optimize");

    // The Tools menu's check items are added by CreatePanels once the panels exist.
    QMenu* tools = bar->addMenu("&Tools");
    tools->setObjectName("mnuTools");

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    help->addActions({A("actHelpFile"), A("actCheckUpdates")});
    help->addSeparator();
    help->addAction(A("actAbout"));
}

// Runs after CreateActions. Both toolbars are complete before their signals are connected at the
// end, so FitToolBarRows measures them with their full contents.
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
    // widgetForAction finds the button the toolbar made for an action, so the action must have
    // been added to this toolbar first; otherwise it returns null.
    FFontToolBar->widgetForAction(A("actExportKelvora"))->setObjectName("tbiExportKelvora");
    FFontToolBar->widgetForAction(A("actExportMicrochip"))->setObjectName("tbiExportMicrochip");
    DropDown(FFontToolBar, "tbiExport", {A("actExportCustom")});
    // This is the action DropDown named after its button. Hiding it takes the whole button out of
    // the toolbar, while the export action inside stays as it was.
    FFontToolBar->findChild<QAction*>("tbiExportItem")->setVisible(false);

    FCharToolBar = addToolBar("Character");
    FCharToolBar->setObjectName("tbCharacter");
    FCharToolBar->addAction(A("actSaveModifiedChar"));
    FCharToolBar->addSeparator();
    FCharToolBar->addAction(A("actUndo"));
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
    // Showing, hiding, floating or docking either toolbar can change whether the two still share a
    // row, so each of these events measures again.
    for (QToolBar* tb : {FFontToolBar, FCharToolBar}) {
        connect(tb, &QToolBar::visibilityChanged, this, [this] { FitToolBarRows(); });
        connect(tb, &QToolBar::topLevelChanged, this, [this] { FitToolBarRows(); });
    }
}

// Puts the character toolbar on a second row when the two do not fit side by side, and brings it
// back when they do.
void TfrmMain::FitToolBarRows() {
    if (!FFontToolBar || !FCharToolBar) return;
    // Only two docked, shown toolbars in the top area compete for width. isVisibleTo asks whether
    // a toolbar would show once the window does, so the answer is also right before the window is
    // first shown. When they do not share, wrap is false and an existing break is removed.
    const bool sharing = toolBarArea(FFontToolBar) == Qt::TopToolBarArea &&
                         toolBarArea(FCharToolBar) == Qt::TopToolBarArea &&
                         !FFontToolBar->isFloating() && !FCharToolBar->isFloating() &&
                         FFontToolBar->isVisibleTo(this) && FCharToolBar->isVisibleTo(this);
    // The row's handles and spacing come on top of the toolbars' own widths.
    constexpr int kRowSlack = 12;
    // With hints of 300 and 600 pixels the row needs 912: a window 911 wide wraps, one 912 wide
    // does not.
    const bool wrap = sharing && FFontToolBar->sizeHint().width() + FCharToolBar->sizeHint().width() +
                                         kRowSlack > width();
    // Leaves the layout alone when the break is already as wanted, so repeated calls neither
    // insert it twice nor cause needless layout work.
    if (wrap == toolBarBreak(FCharToolBar)) return;
    if (wrap)
        insertToolBarBreak(FCharToolBar);
    else
        removeToolBarBreak(FCharToolBar);
}

// Each state is computed from the current window state and not from the previous one, so calling
// this too often does no harm. Call it after changing anything it reads; TNewProjectFinish, for
// instance, sets GraphicFontCreated before the call because the actExportMicrochip state depends
// on it. Proxies and toolbar buttons follow through the actions' changed signal.
void TfrmMain::UpdateActions() {
    // The import commands let window events run during their work, so a click or shortcut can
    // arrive halfway through; a disabled action ignores both.
    const bool idle = !Busy();
    // Kept apart from project because a project can be open with an empty list. Saving and the
    // grid then stay available, while the batch commands and font exports are off.
    const bool rows = ListRowCount() > 0;
    const bool project = HasProject();
    const bool ch = idle && HasCurrentChar();
    // A name without an action is skipped. That matters for actShowGuides and tbiQuickHelp, which
    // are not in the table above and may not have been created yet.
    auto set = [this](const char* name, bool enabled) {
        if (QAction* a = Action(QLatin1String(name))) a->setEnabled(enabled);
    };
    // Replacing the project, or leaving, while a walk over the font is running would free it
    // under the walk; the busy state keeps them out.
    for (const char* n : {"actNewFontProject", "actOpenFontProject", "actNewFontImport",
                          "actNewAlphaLCDProject", "actApplicationExit"})
        set(n, idle);
    set("actSaveFontProject", idle && project);
    // These work on the one character being edited, so a filled list is not enough. Paste, set
    // just after, also needs list rows and something on the character clipboard.
    for (const char* n : {"actSaveModifiedChar", "actCopyCharToClip", "actClearAllPixels",
                          "actInvertGrid", "actHorizMirror", "actVertMirror", "actOutlineChar",
                          "actScrollUp", "actScrollDown", "actScrollLeft", "actScrollRight",
                          "actSnapLeft", "actSnapRight", "actSnapTop", "actSnapBottom"})
        set(n, ch);
    set("actPasteCharFromClip", ch && rows && !CharClipboardEmpty);
    set("actUndo", idle && FUndoMgr.Count() > 0);
    set("actShowGrid", project);
    set("actShowGuides", project);
    // These go through the characters of the font, so they need at least one row and no other work
    // in progress. A new batch command belongs in this list; left out, it would stay enabled
    // during a running walk.
    for (const char* n :
         {"actBatchInvert", "actBatchOutline", "actInsetColLeft", "actInsertColRight",
          "actInsertRowTop", "actInsertRowBottom", "actDeleteFirstCol", "actDeleteLastCol",
          "actDeleteFirstRow", "actDeleteLastRow", "actBatchHMirror", "actBatchVMirror",
          "actBatchVertShiftUp", "actBatchVertShiftDown", "actBatchHorizShiftLeft",
          "actBatchHorizShiftRight", "actBatchSnapTop", "actBatchSnapBottom", "actBatchSnapLeft",
          "actBatchSnapRight", "actOptimize", "actExportKelvora", "actExportSWFToFile",
          "actExportProtonToFile"})
        set(n, idle && rows);
    // The custom export reads no font: it only previews number formats.
    set("actExportCustom", idle);
    set("actExportMicrochip", idle && rows && GraphicFontCreated);
    // The panel controls may not exist yet when this is called, hence the null checks. The grid
    // size depends on the project alone and stays usable during long work.
    if (FGridSize) FGridSize->setEnabled(project);
    set("tbiQuickHelp", project);
    // The viewer depends on idle alone, so it is locked during long work even with a project open.
    if (FFontViewer) FFontViewer->setEnabled(idle);
    UpdateEditorCommands();
}
