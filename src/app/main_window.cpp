#include "app/main_window.h"

#include "app/edit_questions.h"
#include "app/global_settings.h"
#include "app/import_commands.h"
#include "app/recent_files.h"
#include "app/settings_file.h"
#include "dialogs/file_system_names.h"
#include "model/product_info.h"
#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/single_char_viewer.h"
#include "widgets/stroke_painter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>

#include <exception>

TfrmMain::TfrmMain(Prompter& prompter, const QString& iniPath, QWidget* parent)
    : QMainWindow(parent), FPrompter(prompter), FIniPath(iniPath), FRecentFiles(std::make_unique<TRecentFiles>()) {
    setObjectName("frmMain");
    FDocument.Observe([this](dw::TDocumentChange change) { DocumentChanged(change); });
    GlobalSettings.Title = dw::kProductTitle;
    // No application display name: Qt would append it to every caption that does not end with
    // it, and the caption after Open and Save would read the title twice. The caption itself
    // carries the title.
    SetCaption();
    // Room for every toolbar button and panel, and with a title bar still inside an 800 x 600
    // screen.
    setMinimumSize(780, 520);
    QFont uiFont = font();
    uiFont.setFamily(UIFontName());
    setFont(uiFont);

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePanels();
    CreateStatusBar();
    CreateBusyPanel();
    FDefaultLayout = saveState();
    LoadSettings();
    CreateEditor();
    PlaceTableCommands();
    MakeFontChooser(this);
    FRecentFiles->Changed = [this] { RebuildRecentMenu(); };
    // A project or font file dropped onto the window opens it (main_files.cpp).
    setAcceptDrops(true);

    UpdateStatusBar();
    UpdateActions();
}

TfrmMain::~TfrmMain() {
    // The list reads the font; it must let go before the font goes.
    if (FFontViewer) FFontViewer->SetFont(nullptr);
    // The editor shows the document's buffer, which goes before the widgets do.
    if (FCharEditorView) FCharEditorView->ShowGrid(nullptr);
    // Only for a window destroyed without ever being closed; closing has written them.
    SaveSettings();
}

QAction* TfrmMain::Action(const QString& name) const { return FActions.value(name, nullptr); }

void TfrmMain::RegisterAction(QAction* action) {
    addAction(action);
    FActions.insert(action->objectName(), action);
}

QString TfrmMain::ProjectFileName() const { return FileNameText(FDocument.FileName()); }

QString TfrmMain::Caption() const {
    QString caption = QString::fromLatin1(GlobalSettings.Title.c_str());
    if (!FDocument.DisplayName().empty()) caption += " - " + FileNameText(FDocument.DisplayName());
    return caption;
}

void TfrmMain::SetCaption() {
    // "[*]" is where Qt shows the modified marker; a literal "[*]" in a file name is doubled so
    // that it stays text.
    QString caption = Caption();
    setWindowTitle(caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
    // An edit not yet stored with Save Char is unsaved work too.
    setWindowModified(FDocument.Modified() || FDocument.HasPendingEdit());
}

void TfrmMain::DocumentChanged(dw::TDocumentChange change) {
    switch (change) {
    case dw::TDocumentChange::Modified:
        SetCaption();
        // The selection's frame may have moved with the change.
        if (FCharEditorView) FCharEditorView->update();
        break;
    case dw::TDocumentChange::Chars:
        if (FFontViewer && FDocument.Font()) RepaintCharList();
        // The grid and the preview draw the baseline as a guide line.
        if (FCharEditorView) FCharEditorView->update();
        if (FLiveGLCSViewer) FLiveGLCSViewer->update();
        UpdateStatusBar();
        break;
    case dw::TDocumentChange::Resized: RemeasureCharList(); break;
    case dw::TDocumentChange::Closing:
        if (FFontViewer) FFontViewer->SetFont(nullptr);
        break;
    case dw::TDocumentChange::Project:
        if (!FFontViewer) break;
        RefreshCharList();
        // A new project starts in its list, so the arrow keys and typing walk its characters.
        FocusAfterBusy(FFontViewer);
        break;
    case dw::TDocumentChange::Editor: CenterPreview(); break;
    }
}

void TfrmMain::ProcessEvents() { QApplication::processEvents(); }

int TfrmMain::ListRowCount() const { return FFontViewer ? FFontViewer->Model().rowCount() : 0; }

void TfrmMain::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        FPrompter.Error(QString::fromLocal8Bit(e.what()));
    }
    UpdateActions();
}

void TfrmMain::SetBusy(bool value) {
    const bool was = Busy();
    FBusyDepth = value ? FBusyDepth + 1 : qMax(0, FBusyDepth - 1);
    if (was == Busy()) return;
    if (Busy()) {
        QWidget* focus = QApplication::focusWidget();
        FFocusBeforeBusy = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    UpdateActions();
    FEditorPanel->setEnabled(!Busy());
    if (!Busy() && FFocusBeforeBusy && FFocusBeforeBusy->isEnabled() && FFocusBeforeBusy->isVisible())
        FFocusBeforeBusy->setFocus();
    // The override cursor stacks, so it is set once per busy period.
    if (Busy())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    ProcessEvents();
}

void TfrmMain::FocusAfterBusy(QWidget* widget) {
    if (Busy())
        FFocusBeforeBusy = widget;
    else
        widget->setFocus();
}

void TfrmMain::ShowBusyMessage(const QString& text) {
    ++FBusyCount;
    FBusyText->setText(text);
    FBusyPanel->move((FEditorPanel->width() - FBusyPanel->width()) / 2 + FEditorPanel->x(),
                     FEditorPanel->y() + 40);
    FBusyPanel->raise();
    if (FBusyPanel->isHidden()) FBusyPanel->show();
    ProcessEvents();
}

void TfrmMain::HideBusyMessage() {
    if (FBusyCount > 0 && --FBusyCount == 0) FBusyPanel->hide();
    ProcessEvents();
}

void TfrmMain::UpdateStatusBar() {
    FStatusFontName->setText("No Font Loaded");
    FStatusFontSize->setText("?? x ??");
    FStatusFontRange->setText("??");
    FStatusCharsCount->setText("0");
    const dw::TGLCDFont* font = FDocument.Font();
    if (!font) return;
    FStatusFontName->setText(QString::fromLatin1(font->FontName.c_str()));
    FStatusFontSize->setText(QString::fromLatin1(font->SizeText().c_str()));
    FStatusFontRange->setText(QString("%1 - %2").arg(font->RangeFrom).arg(font->RangeTo));
    FStatusCharsCount->setText(QString::number(font->CharCount()));
    if (font->RangeFrom <= font->RangeTo) FProgressStatus->setRange(font->RangeFrom, font->RangeTo);
}

bool TfrmMain::RollOver() const {
    const QAction* a = Action("actRollOver");
    return !a || a->isChecked();
}

void TfrmMain::SetDrawTool(dw::TDrawTool tool) {
    if (FStrokePainter) FStrokePainter->SetTool(tool);
}

void TfrmMain::Quit() {
    if (Busy() || AskSaveChanges(FContext) == mrCancel) return;
    FQuitConfirmed = true;
    close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // A walk over the font is running and lets events through: leaving now would free the font
    // under it.
    if (Busy()) {
        event->ignore();
        return;
    }
    if (!FQuitConfirmed && AskSaveChanges(FContext) == mrCancel) {
        event->ignore();
        return;
    }
    FQuitConfirmed = false;
    // Written while the window is still there to carry a failure box; the event loop may end
    // as soon as the window has gone.
    SaveSettings();
    event->accept();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitToolBarRows();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == FCharEditorView && FCharEditorView->parentWidget())
            FCharEditorView->parentWidget()->resize(FCharEditorView->size() + QSize(6, 6));
        else if (watched == FPreviewArea || watched == FLiveGLCSViewer)
            CenterPreview();
    }
    return QMainWindow::eventFilter(watched, event);
}
