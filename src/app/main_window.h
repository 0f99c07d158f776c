#pragma once
// The program's one top-level window: the character list, the editor with its preview, the
// menus, toolbars and panels, the status bar and the busy state. The open project is a
// TFontDocument the window observes and never writes. The commands are the entries of
// command_table.h; they reach the window only through TCommandHost.

#include "app/command.h"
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
class QDragMoveEvent;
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

class TfrmMain : public QMainWindow, public TCommandHost {
    Q_OBJECT

    // First, so that everything below can refer to it.
    dw::TFontDocument FDocument;

public:
    // Reads the settings file at iniPath once here and writes it once when destroyed.
    TfrmMain(Prompter& prompter, const QString& iniPath, QWidget* parent = nullptr);
    ~TfrmMain() override;

    dw::TFontDocument& Document() { return FDocument; }
    const dw::TFontDocument& Document() const { return FDocument; }
    // What the commands run on: the document, the prompter and this window.
    TCommandContext& Context() { return FContext; }
    dw::TGLCDFont* CurrentFont() const { return FDocument.Font(); }
    bool HasProject() const { return FDocument.Font() != nullptr; }

    // ---- TCommandHost
    QWidget* DialogParent() override { return this; }
    bool Busy() const override { return FBusyDepth > 0; }
    void SetBusy(bool value) override;
    void ShowBusyMessage(const QString& text) override;
    void HideBusyMessage() override;
    QProgressBar* ProgressBar() override { return FProgressStatus; }
    void ProcessEvents() override;
    bool HasRows() const override { return ListRowCount() > 0; }
    bool GoToCode(int code) override;
    bool RollOver() const override;
    QString FileFolder() const override;
    void NoteFileFolder(const QString& fileName) override;
    void NoteRecentFile(const QString& fileName) override;
    TRecentFiles& RecentFiles() override { return *FRecentFiles; }
    // The Quit command: asks, then closes without asking again.
    void Quit() override;
    // main_zoom.cpp
    void ZoomEditor(int steps) override;
    void FitEditor() override;
    void SetDrawTool(dw::TDrawTool tool) override;
    // main_room.cpp
    void ResetLayout() override;
    void ShowStatusMessage(const QString& text) override;

    int BusyCount() const { return FBusyCount; }
    int ListRowCount() const;

    dw::TPixelGridView* CharEditorView() const { return FCharEditorView; }
    dw::TSingleCharViewer* LiveGLCSViewer() const { return FLiveGLCSViewer; }
    dw::TCharListView* grdFontViewer() const { return FFontViewer; }
    QProgressBar* progressStatus() const { return FProgressStatus; }
    QSpinBox* edtGridSize() const { return FGridSize; }
    QComboBox* cbPreviewColorScheme() const { return FColorScheme; }

    // The action with that object name; null when there is none.
    QAction* Action(const QString& name) const;
    // Runs a command: exceptions become error boxes, and the enabled states are re-evaluated
    // after it.
    void RunCommand(const std::function<void()>& command);
    // Re-evaluates every enabling rule at once.
    void UpdateActions();

    // After the characters changed size (batch insert and delete, optimize): rows and the GLCD
    // column measured again, the panel resized, the current row kept.
    void RemeasureCharList();
    // Window caption: the title, and " - " with the project's name when it has one.
    QString Caption() const;
    // The project's file, as the user named it; empty when it has none.
    QString ProjectFileName() const;

    void ApplyPreviewColorScheme(int index);
    void SetQuickHelpVisible(bool visible);
    // The settings as read at start, for the parts of the window made after them (the drawing
    // tools and guides).
    const TToolBarItems& StartSettings() const { return *FStartSettings; }

    // The panels and toolbars as they were made, before the settings were read.
    const QByteArray& DefaultLayout() const { return FDefaultLayout; }

    // The File menu's recent files, greyed where the file is gone.
    void RebuildRecentMenu();

signals:
    // A new, opened or imported project is listed and its first character loaded.
    void projectReplaced();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // main_menus.cpp: one action per entry of the command table, the menus and toolbars.
    void CreateActions();
    // Makes the action one of the window's: its shortcut works while the menus are closed and
    // Action() finds it.
    void RegisterAction(QAction* action);
    void CreateMenus();
    void CreateToolBars();
    // The commands whose table entry names their menu or toolbar, after everything else.
    void PlaceTableCommands();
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
    // Gives the widget the focus now, or when the window is idle again if it is busy (a busy
    // window disables the list and the editor, and Qt moves their focus on).
    void FocusAfterBusy(QWidget* widget);
    // main_char_list.cpp
    void CodeSelected(int code);
    // Another project: the list refilled with the first character selected, status bar.
    void RefreshCharList();
    void RepaintCharList();
    void UpdateStatusBar();
    // Qt's modified marker while the project has unsaved changes or the editor an unstored edit.
    void SetCaption();
    // The document told of a change: caption, list, editor and preview follow it.
    void DocumentChanged(dw::TDocumentChange change);
    // The list's panel as wide as the scroll bar, its three columns and 5, but at most a third
    // of the window (never less than kMinListPanelWidth).
    void FitFontCharsPanel();
    static constexpr int kMinListPanelWidth = 160;

    Prompter& FPrompter;
    TCommandContext FContext{FDocument, FPrompter, *this};
    QHash<QString, QAction*> FActions;
    QString FIniPath;
    std::unique_ptr<TRecentFiles> FRecentFiles;
    std::unique_ptr<TToolBarItems> FStartSettings;
    QByteArray FDefaultLayout;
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

// Zoom and fit (main_zoom.cpp), the drawing tools and guides (main_draw_tools.cpp), the Text
// Preview panel (text_preview_dock.cpp: the panel exists before the settings are read, so its
// place is restored; it is wired once the editor exists).
void InstallZoomCommands(TfrmMain& frm);
void InstallDrawTools(TfrmMain& frm);
void CreateTextPreviewPanel(TfrmMain& frm);
void InstallTextPreview(TfrmMain& frm);
// The level picker beside the drawing tools and the status bar's level (main_levels.cpp).
void InstallLevelPicker(TfrmMain& frm);
// The edited character's origin and advance guides, its Advance field and its status (main_glyph_metrics.cpp).
void InstallGlyphMetrics(TfrmMain& frm);
// The reference glyph's check box and code field under the editor (main_reference.cpp).
void InstallReferenceGlyph(TfrmMain& frm);
// Fitting the screen, panel sizes kept within the window, Reset Layout (main_room.cpp).
void InstallWindowRoom(TfrmMain& frm);
// The grid size the user last chose by hand (the spin box or a zoom); a fit is not one.
int ChosenGridSize(const TfrmMain& frm);
// The index of the checked drawing tool (main_draw_tools.cpp), as the settings keep it.
int ChosenDrawTool(const TfrmMain& frm);
