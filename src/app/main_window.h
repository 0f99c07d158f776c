#pragma once
// The program's one top-level window: the character list, the editor with its preview, the
// menus, toolbars and panels, the status bar and the busy state. The open project is a
// TFontDocument the window observes. The commands live in their own files (project_commands,
// char_commands, batch_commands, export_commands, help_commands, editor_commands, editor_files)
// and reach the window through the public services below.

#include "app/prompter.h"
#include "editor/font_document.h"
#include "model/font_model.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QResizeEvent;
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
class TRecentFiles;

namespace dw {
class TCharListView;
class TPixelGridView;
class TSingleCharViewer;
class TStrokePainter;
} // namespace dw

// FontModified reads and sets the document's unsaved-changes state, so that the window's
// caption follows every assignment.
class TModifiedFlag {
public:
    explicit TModifiedFlag(dw::TFontDocument& doc) : FDoc(doc) {}
    operator bool() const { return FDoc.Modified(); }
    TModifiedFlag& operator=(bool value) {
        FDoc.SetModified(value);
        return *this;
    }
    TModifiedFlag(const TModifiedFlag&) = delete;
    TModifiedFlag& operator=(const TModifiedFlag&) = delete;

private:
    dw::TFontDocument& FDoc;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT

    // First, so that the views of it below can refer to it.
    dw::TFontDocument FDocument;

public:
    // Reads the settings file at iniPath once here and writes it once when destroyed.
    TfrmMain(Prompter& prompter, const QString& iniPath, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- Services for the command groups.
    Prompter& Prompt() { return FPrompter; }
    dw::TFontDocument& Document() { return FDocument; }
    dw::TGLCDFont* CurrentFont() const { return FDocument.Font(); }
    // Frees the old project and takes the new one, then brings the window up to date: editor
    // shown, its Modified flag and the undo history cleared, list refilled with the first
    // character selected, status bar, caption (from fileName: empty for a project not read from
    // a file). FontModified and the paste buffer are the caller's.
    void ReplaceProject(std::unique_ptr<dw::TGLCDFont> font, const QString& fileName = QString(),
                        std::optional<dw::TFileStamp> stamp = std::nullopt);

    bool Busy() const { return FBusyDepth > 0; }
    // Nested calls count: the window stays busy until the outermost SetBusy(false).
    void SetBusy(bool value);
    // Gives the widget the focus now, or when the window is idle again if it is busy (a busy
    // window disables the list and the editor, and Qt moves their focus on).
    void FocusAfterBusy(QWidget* widget);
    void ShowBusyMessage(const QString& text);
    void HideBusyMessage();
    int BusyCount() const { return FBusyCount; }

    // Yes (6), No (7) or Cancel (2). Yes only when there was nothing to save or the save worked;
    // Cancel also when the question about the edited character was cancelled.
    TModalResult AskSaveChanges();
    // Settles an unsaved edit of the current character before an action that reloads the
    // editor: asks "Current Char has been changed. Save?" (Yes, No, Cancel; Escape is Cancel)
    // and, for a picture of another size than the font's, whether to fit it. False when the
    // user cancelled: the edit is kept and the action must not go on.
    bool SettlePendingEdit();
    // Save Char: the editor into the font's current character, asking before a picture of
    // another size than the font's is fitted. False when nothing was stored.
    bool StoreEditedChar();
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
    // Window caption: the title, and " - " with the project's file name when it has one;
    // Qt's modified marker while the project has unsaved changes.
    void SetCaption();
    // The caption's text as the user reads it, without the marker's placeholder.
    QString Caption() const;
    // The project's file, as the user named it; empty when it has none.
    QString ProjectFileName() const;
    // Lets pending window events run (repaints, the progress bar).
    void ProcessEvents();

    TModifiedFlag FontModified{FDocument};
    bool GraphicFontCreated = false;
    bool RollOver = true;
    bool& CharClipboardEmpty = FDocument.ClipboardEmpty;
    dw::TCharClass& CharClipboard = FDocument.Clipboard;

    dw::TUndoRedoMgr& UndoMgr() { return FDocument.History(); }
    dw::TPixelGrid& CharEditor();
    dw::TPixelGridView* CharEditorView() const { return FCharEditorView; }
    dw::TSingleCharViewer* LiveGLCSViewer() const { return FLiveGLCSViewer; }
    dw::TCharListView* grdFontViewer() const { return FFontViewer; }
    QProgressBar* progressStatus() const { return FProgressStatus; }
    QSpinBox* edtGridSize() const { return FGridSize; }
    QComboBox* cbPreviewColorScheme() const { return FColorScheme; }

    // The action with that object name; null when there is none.
    QAction* Action(const QString& name) const;
    // Makes an action created elsewhere one of the window's: its shortcut works while the menus
    // are closed and Action() finds it.
    void RegisterAction(QAction* action);
    // Connects an action to a command: exceptions become error boxes, and the enabled states
    // are re-evaluated after the command.
    void OnTriggered(const QString& actionName, std::function<void()> command);
    void RunCommand(const std::function<void()>& command);
    // Re-evaluates every enabling rule at once.
    void UpdateActions();

    bool HasProject() const { return FDocument.Font() != nullptr; }
    // The project has the character at CurrentCode, so the editor holds something to save.
    bool HasCurrentChar() const;
    int ListRowCount() const;

    // The Quit command: asks, then closes without asking again.
    void Quit();
    void ApplyPreviewColorScheme(int index);
    void SetQuickHelpVisible(bool visible);
    // The settings as read at start, for the parts of the window made after them (the drawing
    // tools and guides).
    const TToolBarItems& StartSettings() const { return *FStartSettings; }

    // Brings the list and the editor to a code of the project; false when it has none.
    bool GoToCode(int code);
    // The folder file choosers start in: the project's, else the last one used.
    QString FileFolder() const;
    void NoteFileFolder(const QString& fileName);
    // A project just read or written: first in the recent files, its folder the last used.
    void NoteRecentFile(const QString& fileName);
    // The recent-files list, newest first (editor_files.cpp).
    TRecentFiles& RecentFiles() { return *FRecentFiles; }
    // The File menu's recent files, greyed where the file is gone.
    void RebuildRecentMenu();
    // Files dropped onto the window: the first project among them opens (after the
    // unsaved-work question); anything else is refused with its reason.
    void OpenDroppedFiles(const QStringList& files);

signals:
    // A new, opened or imported project is listed and its first character loaded.
    void projectReplaced();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // main_actions.cpp: every action, menu and toolbar.
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    // The Character toolbar takes a row of its own when the Font toolbar's row cannot hold it,
    // so no button hides behind the toolbar's extension arrow; it comes back when there is room.
    void FitToolBarRows();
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
    // editor_commands.cpp: redo, go to code, the file commands and shortcuts added to the
    // window's actions, their menu places and enabling rules.
    void CreateEditorCommands();
    void UpdateEditorCommands();
    // The document told of a change: caption and thumbnails follow it.
    void DocumentChanged(dw::TDocumentChange change);
    // The list's panel as wide as the scroll bar, its three columns and 5, but at most a third
    // of the window (never less than kMinListPanelWidth).
    void FitFontCharsPanel();
    static constexpr int kMinListPanelWidth = 160;

    Prompter& FPrompter;
    QHash<QString, QAction*> FActions;
    QString FIniPath;
    dw::TUndoRedoMgr& FUndoMgr = FDocument.History();
    std::unique_ptr<TRecentFiles> FRecentFiles;
    std::unique_ptr<TToolBarItems> FStartSettings;
    int FBusyDepth = 0;
    int FBusyCount = 0;
    bool FQuitConfirmed = false;
    bool FSettingsWritten = false;
    // The widget that had the focus when the window became busy, to have it back afterwards.
    QPointer<QWidget> FFocusBeforeBusy;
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

// "actSaveFontProject" -> :/icons/SaveFontProject.svg; the theme icon wins where there is one.
QIcon ActionIcon(const QString& actionName, const char* theme);

// The command groups; each connects its actions to the window. Defined in their own files.
void InstallProjectCommands(TfrmMain& frm);
void InstallCharCommands(TfrmMain& frm);
void InstallBatchCommands(TfrmMain& frm);
void InstallExportCommands(TfrmMain& frm);
void InstallHelpCommands(TfrmMain& frm);
void InstallEditorCommands(TfrmMain& frm);
// Zoom and fit (main_zoom.cpp), the drawing tools and guides (main_draw_tools.cpp), the Text
// Preview panel (text_preview_dock.cpp: the panel exists before the settings are read, so its
// place is restored; it is wired once the editor exists).
void InstallZoomCommands(TfrmMain& frm);
void InstallDrawTools(TfrmMain& frm);
void CreateTextPreviewPanel(TfrmMain& frm);
void InstallTextPreview(TfrmMain& frm);
// The grid size the user last chose by hand (the spin box or a zoom); a fit is not one.
int ChosenGridSize(const TfrmMain& frm);
// The index of the checked drawing tool (main_draw_tools.cpp), as the settings keep it.
int ChosenDrawTool(const TfrmMain& frm);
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
