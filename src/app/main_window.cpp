#include "app/main_window.h"

#include "app/global_settings.h"
#include "app/recent_files.h"
#include "app/settings_file.h"
#include "dialogs/file_system_names.h"
#include "model/product_info.h"
#include "widgets/char_list_view.h"
#include "widgets/pixel_grid_view.h"
#include "widgets/single_char_viewer.h"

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
    setMinimumSize(800, 600);
    QFont uiFont = font();
    uiFont.setFamily(UIFontName());
    setFont(uiFont);

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreateEditorCommands();
    CreatePanels();
    CreateStatusBar();
    CreateBusyPanel();
    LoadSettings();
    CreateEditor();
    FDocument.SetEditor(&CharEditor());

    InstallProjectCommands(*this);
    InstallCharCommands(*this);
    InstallBatchCommands(*this);
    InstallExportCommands(*this);
    InstallHelpCommands(*this);
    InstallEditorCommands(*this);
    InstallFormatCommands(*this);

    UpdateStatusBar();
    UpdateActions();
}

TfrmMain::~TfrmMain() {
    // The list reads the font; it must let go before the font goes.
    if (FFontViewer) FFontViewer->SetFont(nullptr);
    // Only for a window destroyed without ever being closed; closing has written them.
    SaveSettings();
}

dw::TPixelGrid& TfrmMain::CharEditor() { return FCharEditorView->Grid(); }

QAction* TfrmMain::Action(const QString& name) const { return FActions.value(name, nullptr); }

void TfrmMain::RegisterAction(QAction* action) {
    addAction(action);
    FActions.insert(action->objectName(), action);
}

QString TfrmMain::ProjectFileName() const { return FileNameText(FDocument.FileName()); }

QString TfrmMain::Caption() const {
    QString caption = QString::fromLatin1(GlobalSettings.Title.c_str());
    if (!FDocument.FileName().empty()) caption += " - " + ProjectFileName();
    return caption;
}

void TfrmMain::SetCaption() {
    // "[*]" is where Qt shows the modified marker; a literal "[*]" in a file name is doubled so
    // that it stays text.
    QString caption = Caption();
    setWindowTitle(caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*]"));
    setWindowModified(FDocument.Modified());
}

void TfrmMain::DocumentChanged(dw::TDocumentChange change) {
    switch (change) {
    case dw::TDocumentChange::Modified: SetCaption(); break;
    case dw::TDocumentChange::Chars:
        if (FFontViewer && FDocument.Font()) RepaintCharList();
        break;
    case dw::TDocumentChange::Project: break;
    }
}

void TfrmMain::ProcessEvents() { QApplication::processEvents(); }

bool TfrmMain::HasCurrentChar() const {
    return FDocument.CurrentChar() != nullptr && ListRowCount() > 0;
}

int TfrmMain::ListRowCount() const { return FFontViewer ? FFontViewer->Model().rowCount() : 0; }

void TfrmMain::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        FPrompter.Error(QString::fromLocal8Bit(e.what()));
    }
    UpdateActions();
}

void TfrmMain::OnTriggered(const QString& actionName, std::function<void()> command) {
    QAction* a = Action(actionName);
    if (!a) return;
    connect(a, &QAction::triggered, this, [this, command = std::move(command)] { RunCommand(command); });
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

void TfrmMain::Quit() {
    if (Busy() || AskSaveChanges() == mrCancel) return;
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
    if (!FQuitConfirmed && AskSaveChanges() == mrCancel) {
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
