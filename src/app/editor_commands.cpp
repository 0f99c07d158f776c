// Commands added to the window beyond its original set: Redo, Go to Code, Quick Save, Save As,
// the recent files, and the shortcuts of New, Open and Quit. They are made here, put into the
// menus and toolbars that main_actions.cpp builds, and given their enabling rules.

#include "app/main_window.h"

#include "app/project_commands.h"
#include "app/recent_files.h"
#include "app/window_action.h"
#include "editor/code_text.h"
#include "widgets/char_list_view.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

struct TNewAction {
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Theme;
    QList<QKeySequence> Keys;
};

QKeySequence Key(const char* text) { return QKeySequence(QLatin1String(text)); }

const TNewAction kNewActions[] = {
    {"actRedo", "Redo", "Redo last undone edit action", "edit-redo", {Key("Ctrl+Y"), Key("Ctrl+Shift+Z")}},
    {"actGoToCode", "Go to Code...", "Go to the character of a code", "go-jump", {Key("Ctrl+G")}},
    {"actQuickSave", "Save", "Save font project to its file", "document-save", {}},
    {"actSaveFontAs", "Save Font As...", "Save font project under another name", "document-save-as",
     {Key("Ctrl+Shift+S")}},
    {"actRecentRemoveMissing", "Remove Missing Files", "Remove the files that no longer exist from the list", "", {}},
    {"actRecentClear", "Clear List", "Forget the recent files", "", {}},
};

// Shortcuts an editor user expects on actions of the original set; none of them was taken.
const std::pair<const char*, const char*> kShortcuts[] = {
    {"actNewFontProject", "Ctrl+N"},
    {"actOpenFontProject", "Ctrl+O"},
    {"actApplicationExit", "Ctrl+Q"},
};

// The entry that follows after in a menu or toolbar; null when after is the last.
QAction* Following(const QList<QAction*>& actions, QAction* after) {
    const qsizetype i = actions.indexOf(after);
    return i >= 0 && i + 1 < actions.size() ? actions[i + 1] : nullptr;
}

void GoTo(TfrmMain& frm) {
    const dw::TGLCDFont* font = frm.CurrentFont();
    if (!font) return;
    const auto text = frm.Prompt().AskText(
        QStringLiteral("Code (65, $41, 0x41) or character (A):"), QString::number(font->CurrentCode));
    if (!text) return;
    const dw::TCodeText parsed = dw::ParseCodeText(text->toStdString());
    if (!parsed.Code) {
        frm.Prompt().Error(QString::fromStdString(parsed.Error));
        return;
    }
    if (*parsed.Code < font->RangeFrom || *parsed.Code > font->RangeTo || !frm.GoToCode(int(*parsed.Code)))
        frm.Prompt().Error(
            QString::fromStdString(dw::CodeOutsideRange(*parsed.Code, font->RangeFrom, font->RangeTo)));
}

} // namespace

void TfrmMain::CreateEditorCommands() {
    for (const TNewAction& def : kNewActions)
        NewWindowAction(*this, def.Name, def.Caption, def.Hint, def.Theme, def.Keys);
    for (const auto& [name, key] : kShortcuts)
        if (QAction* a = Action(QLatin1String(name))) a->setShortcut(Key(key));

    auto A = [this](const char* name) { return Action(QLatin1String(name)); };
    if (auto* file = menuBar()->findChild<QMenu*>("mnuFile")) {
        QAction* afterSave = Following(file->actions(), A("actSaveFontProject"));
        file->insertActions(afterSave, {A("actQuickSave"), A("actSaveFontAs")});
        // Recent files sit just above Quit, in a section of their own.
        QAction* quit = A("actApplicationExit");
        QMenu* recent = new QMenu(QStringLiteral("Recent &Files"), file);
        recent->setObjectName("mnuFileRecent");
        file->insertMenu(quit, recent);
        file->insertSeparator(quit);
        connect(recent, &QMenu::aboutToShow, this, [this] { RebuildRecentMenu(); });
    }
    if (auto* edit = menuBar()->findChild<QMenu*>("mnuEdit")) {
        edit->insertAction(Following(edit->actions(), A("actUndo")), A("actRedo"));
        edit->addSeparator();
        edit->addAction(A("actGoToCode"));
    }
    if (auto* tb = findChild<QToolBar*>("tbCharacter"))
        tb->insertAction(Following(tb->actions(), A("actUndo")), A("actRedo"));
    FRecentFiles->Changed = [this] { RebuildRecentMenu(); };
    // A project file dropped onto the window opens it (editor_files.cpp).
    setAcceptDrops(true);
}

void TfrmMain::UpdateEditorCommands() {
    const bool idle = !Busy();
    auto set = [this](const char* name, bool enabled) {
        if (QAction* a = Action(QLatin1String(name))) a->setEnabled(enabled);
    };
    set("actRedo", idle && FUndoMgr.RedoCount() > 0);
    set("actGoToCode", idle && ListRowCount() > 0);
    set("actQuickSave", idle && HasProject());
    set("actSaveFontAs", idle && HasProject());
    set("actRecentClear", idle && !FRecentFiles->Files().isEmpty());
    set("actRecentRemoveMissing", idle && !FRecentFiles->Files().isEmpty());
    if (auto* recent = findChild<QMenu*>("mnuFileRecent")) recent->setEnabled(idle);
}

bool TfrmMain::GoToCode(int code) {
    if (!FDocument.Font() || !FFontViewer->SelectCode(code)) return false;
    FFontViewer->setFocus();
    return true;
}

void InstallEditorCommands(TfrmMain& frm) {
    frm.OnTriggered("actRedo", [&frm] { frm.UndoMgr().Redo(&frm.CharEditor()); });
    frm.OnTriggered("actGoToCode", [&frm] { GoTo(frm); });
    frm.OnTriggered("actQuickSave", [&frm] { QuickSaveFontProject(frm); });
    frm.OnTriggered("actSaveFontAs", [&frm] { SaveFontProject(frm); });
    frm.OnTriggered("actRecentRemoveMissing", [&frm] { frm.RecentFiles().RemoveMissing(); });
    frm.OnTriggered("actRecentClear", [&frm] { frm.RecentFiles().Clear(); });
}
