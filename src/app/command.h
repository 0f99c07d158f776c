#pragma once
// A command of the window as an object: its id (the action's object name), caption, status tip,
// shortcuts and icon, when it can run (Enabled) and what it does (Execute). Commands see the
// window only through TCommandContext: the document, the prompter and the few window services
// below, so no command knows the main window.

#include "app/prompter.h"
#include "editor/font_document.h"
#include "widgets/stroke_painter.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QProgressBar;
class QWidget;
class TRecentFiles;

// What the window lends to its commands. TfrmMain implements it.
class TCommandHost {
public:
    virtual ~TCommandHost() = default;
    // The parent of the dialogs a command opens.
    virtual QWidget* DialogParent() = 0;
    virtual bool Busy() const = 0;
    // Nested calls count: the window stays busy until the outermost SetBusy(false).
    virtual void SetBusy(bool value) = 0;
    virtual void ShowBusyMessage(const QString& text) = 0;
    virtual void HideBusyMessage() = 0;
    virtual QProgressBar* ProgressBar() = 0;
    // Lets pending window events run (repaints, the progress bar).
    virtual void ProcessEvents() = 0;
    // The selection: the list shows characters (the project has a range with a cell size).
    virtual bool HasRows() const = 0;
    // Brings the list and the editor to a code of the project; false when it has none.
    virtual bool GoToCode(int code) = 0;
    // Whether shifts roll the pixels that leave the cell over to the other side.
    virtual bool RollOver() const = 0;
    // The folder file choosers start in: the project's, else the last one used.
    virtual QString FileFolder() const = 0;
    virtual void NoteFileFolder(const QString& fileName) = 0;
    // A project just read or written: first in the recent files, its folder the last used.
    virtual void NoteRecentFile(const QString& fileName) = 0;
    virtual TRecentFiles& RecentFiles() = 0;
    // Leaves the program after the unsaved-work question.
    virtual void Quit() = 0;
    // The editor's view: steps > 0 zoom in, < 0 out; a fit shows the whole character.
    virtual void ZoomEditor(int steps) = 0;
    virtual void FitEditor() = 0;
    virtual void SetDrawTool(dw::TDrawTool tool) = 0;
    // Every panel and toolbar back in its first start's place, shown.
    virtual void ResetLayout() = 0;
    // A short note in the status bar, gone after a few seconds ("Saved ...").
    virtual void ShowStatusMessage(const QString& text) = 0;
};

struct TCommandContext {
    dw::TFontDocument& Doc;
    Prompter& Prompt;
    TCommandHost& Window;

    bool Idle() const { return !Window.Busy(); }
    bool HasProject() const { return Doc.Font() != nullptr; }
    // The editor holds a character of the project: something to edit and to save.
    bool HasCurrentChar() const { return Doc.CurrentChar() != nullptr && Window.HasRows(); }
};

struct TCommand {
    std::string Id;
    std::string Caption;
    std::string StatusTip; // also the tool tip
    std::string Shortcuts; // "" for none; several as "Ctrl+Y; Ctrl+Shift+Z"
    std::string Theme;     // freedesktop icon name; "" for our own icon (resources/icons) only
    std::function<bool(const TCommandContext&)> Enabled;
    // Empty for a check item whose state is read where it is used (Roll Over, Show Grid). A
    // check item with one runs when it is checked.
    std::function<void(TCommandContext&)> Execute;
    bool Checkable = false;
    bool Checked = false;  // a check item's state at start
    std::string Group = {}; // check items of one group: exactly one is checked (drawing tools)
    // Where a command that main_menus.cpp does not place goes: appended to the menu and the
    // toolbar of these object names ("mnuEdit", "tbCharacter"), in table order.
    std::string Menu = {};
    std::string ToolBar = {};
    bool Hidden = false; // kept out of sight (a command with nothing to talk to on this system)
};

// Sets the window busy for one scope, also when the scope ends by an exception.
class TBusyScope {
public:
    explicit TBusyScope(TCommandHost& host) : FHost(host) { host.SetBusy(true); }
    explicit TBusyScope(TCommandContext& c) : TBusyScope(c.Window) {}
    ~TBusyScope() { FHost.SetBusy(false); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    TCommandHost& FHost;
};

// Shows the busy panel with a text for one scope.
class TBusyMessage {
public:
    TBusyMessage(TCommandHost& host, const QString& text) : FHost(host) { host.ShowBusyMessage(text); }
    ~TBusyMessage() { FHost.HideBusyMessage(); }
    TBusyMessage(const TBusyMessage&) = delete;
    TBusyMessage& operator=(const TBusyMessage&) = delete;

private:
    TCommandHost& FHost;
};
