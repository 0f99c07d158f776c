#pragma once
// The program's one top-level window: the character list, the editor with its preview, the
// menus, toolbars and panels, the status bar and the busy state. The commands live in their own
// files (project_commands, char_commands, batch_commands, export_commands, help_commands) and
// reach the window through the public services below.

#include "app/prompter.h"
#include "editor/undo_manager.h"
#include "model/font_model.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDockWidget;
class QFrame;
class QLabel;
class QProgressBar;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QWidget;
struct TToolBarItems;

namespace dw {
class TCharListView;
class TPixelGridView;
class TSingleCharViewer;
class TStrokePainter;
} // namespace dw

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // Reads the settings file at iniPath once here and writes it once when destroyed.
    TfrmMain(Prompter& prompter, const QString& iniPath, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- Services for the command groups.
    Prompter& Prompt() { return FPrompter; }
    dw::TGLCDFont* CurrentFont() const { return FCurrentFont.get(); }
    // Frees the old project and takes the new one, then brings the window up to date: editor
    // shown, its Modified flag and the undo history cleared, list refilled with the first
    // character selected, status bar. Caption, FontModified and the paste buffer are the caller's.
    void ReplaceProject(std::unique_ptr<dw::TGLCDFont> font);

    bool Busy() const { return FBusyDepth > 0; }
    // Nested calls count: the window stays busy until the outermost SetBusy(false).
    void SetBusy(bool value);
    void ShowBusyMessage(const QString& text);
    void HideBusyMessage();
    int BusyCount() const { return FBusyCount; }

    // Yes (6), No (7) or Cancel (2). Yes only when there was nothing to save or the save worked.
    TModalResult AskSaveChanges();
    void RefreshCharList();
    // Loads a character into the editor and re-centres the preview; nothing for null.
    void EditChar(dw::TCharClass* ch);
    // Repaints the thumbnails after characters of the font changed.
    void RepaintCharList();
    // After the characters changed size (batch insert and delete, optimize): rows and the GLCD
    // column measured again, the panel resized, the current row kept. The editor, its Modified
    // flag and the undo history are left alone.
    void RemeasureCharList();
    void UpdateStatusBar();
    // Window caption: the title, and " - " with the file name when one is given.
    void SetCaption(const QString& fileName = QString());
    // Lets pending window events run (repaints, the progress bar).
    void ProcessEvents();

    bool FontModified = false;
    bool GraphicFontCreated = false;
    bool RollOver = true;
    bool CharClipboardEmpty = true;
    dw::TCharClass CharClipboard{-1, 10, 10};

    dw::TUndoRedoMgr& UndoMgr() { return FUndoMgr; }
    dw::TPixelGrid& CharEditor();
    dw::TPixelGridView* CharEditorView() const { return FCharEditorView; }
    dw::TSingleCharViewer* LiveGLCSViewer() const { return FLiveGLCSViewer; }
    dw::TCharListView* grdFontViewer() const { return FFontViewer; }
    QProgressBar* progressStatus() const { return FProgressStatus; }
    QSpinBox* edtGridSize() const { return FGridSize; }
    QComboBox* cbPreviewColorScheme() const { return FColorScheme; }

    // The action with that object name; null when there is none.
    QAction* Action(const QString& name) const;
    // Connects an action to a command: exceptions become error boxes, and the enabled states
    // are re-evaluated after the command.
    void OnTriggered(const QString& actionName, std::function<void()> command);
    void RunCommand(const std::function<void()>& command);
    // Re-evaluates every enabling rule at once.
    void UpdateActions();

    bool HasProject() const { return FCurrentFont != nullptr; }
    // The project has the character at CurrentCode, so the editor holds something to save.
    bool HasCurrentChar() const;
    int ListRowCount() const;

    // The Quit command: asks, then closes without asking again.
    void Quit();
    void ApplyPreviewColorScheme(int index);
    void SetQuickHelpVisible(bool visible);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // main_actions.cpp: every action, menu and toolbar.
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    // main_layout.cpp: the panels, the status bar and the busy panel.
    void CreatePanels();
    void CreateToolsPanel();
    void CreateStatusBar();
    void CreateBusyPanel();
    void CreateEditor();
    void CenterPreview();
    // main_settings.cpp
    void LoadSettings();
    void SaveSettings();
    void ApplyWindowBounds(const TToolBarItems& items);
    // main_char_list.cpp
    void CodeSelected(int code);
    // The list's panel as wide as the scroll bar, its three columns and 5.
    void FitFontCharsPanel();

    Prompter& FPrompter;
    QHash<QString, QAction*> FActions;
    QString FIniPath;
    std::unique_ptr<dw::TGLCDFont> FCurrentFont;
    dw::TUndoRedoMgr FUndoMgr{50};
    int FBusyDepth = 0;
    int FBusyCount = 0;
    bool FQuitConfirmed = false;
    bool FSettingsWritten = false;
    // Set while the program itself moves the list's current row: no user choice to act on.
    bool FIgnoreSelection = false;

    dw::TCharListView* FFontViewer = nullptr;
    dw::TPixelGridView* FCharEditorView = nullptr;
    dw::TSingleCharViewer* FLiveGLCSViewer = nullptr;
    dw::TStrokePainter* FStrokePainter = nullptr;
    QDockWidget* FFontChars = nullptr;
    QDockWidget* FToolsPanel = nullptr;
    QDockWidget* FPreviewPanel = nullptr;
    QWidget* FPreviewArea = nullptr;
    QFrame* FQuickHelp = nullptr;
    QScrollArea* FEditorPanel = nullptr;
    QWidget* FCentre = nullptr;
    QSpinBox* FGridSize = nullptr;
    QComboBox* FColorScheme = nullptr;
    QProgressBar* FProgressStatus = nullptr;
    QLabel* FStatusFontName = nullptr;
    QLabel* FStatusFontSize = nullptr;
    QLabel* FStatusFontRange = nullptr;
    QLabel* FStatusCharsCount = nullptr;
    QFrame* FBusyPanel = nullptr;
    QLabel* FBusyText = nullptr;
    QToolBar* FFontToolBar = nullptr;
    QToolBar* FCharToolBar = nullptr;
};

// The command groups; each connects its actions to the window. Defined in their own files.
void InstallProjectCommands(TfrmMain& frm);
void InstallCharCommands(TfrmMain& frm);
void InstallBatchCommands(TfrmMain& frm);
void InstallExportCommands(TfrmMain& frm);
void InstallHelpCommands(TfrmMain& frm);
// formats_commands.cpp: font files in, the generic export dialog's targets, the baseline.
void InstallFormatCommands(TfrmMain& frm);

// Sets the window busy for one scope, also when the scope ends by an exception.
class TBusyScope {
public:
    explicit TBusyScope(TfrmMain& frm) : FFrm(frm) { frm.SetBusy(true); }
    ~TBusyScope() { FFrm.SetBusy(false); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    TfrmMain& FFrm;
};

// Shows the busy panel with a text for one scope.
class TBusyMessage {
public:
    TBusyMessage(TfrmMain& frm, const QString& text) : FFrm(frm) { frm.ShowBusyMessage(text); }
    ~TBusyMessage() { FFrm.HideBusyMessage(); }
    TBusyMessage(const TBusyMessage&) = delete;
    TBusyMessage& operator=(const TBusyMessage&) = delete;

private:
    TfrmMain& FFrm;
};
