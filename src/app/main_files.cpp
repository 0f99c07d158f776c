// Where the window's file choosers start, the recent-files menu, and files dropped onto the
// window.

#include "app/main_window.h"

#include "app/project_commands.h"
#include "app/recent_files.h"
#include "dialogs/file_system_names.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << LocalFileText(url);
    return files;
}

} // namespace

QString TfrmMain::FileFolder() const {
    if (!FDocument.FileName().empty()) return QFileInfo(ProjectFileName()).absolutePath();
    return FRecentFiles->LastFolder;
}

void TfrmMain::NoteFileFolder(const QString& fileName) {
    if (!fileName.isEmpty()) FRecentFiles->LastFolder = QFileInfo(fileName).absolutePath();
}

void TfrmMain::NoteRecentFile(const QString& fileName) {
    NoteFileFolder(fileName);
    FRecentFiles->Add(fileName);
}

void TfrmMain::RebuildRecentMenu() {
    auto* menu = findChild<QMenu*>("mnuFileRecent");
    if (!menu) return;
    menu->clear();
    const QStringList& files = FRecentFiles->Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        // An "&" of the name is shown as itself, not taken for the entry's accelerator.
        const QString shown = QDir::toNativeSeparators(file).replace('&', QStringLiteral("&&"));
        QAction* a = menu->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
        a->setObjectName(QString("mnuRecentFile%1").arg(i + 1));
        a->setData(file);
        // A file that is gone is shown greyed until it is removed from the list.
        a->setEnabled(IsRegularFile(file));
        connect(a, &QAction::triggered, this, [this, file] { RunCommand([this, file] { OpenRecentFile(FContext, file); }); });
    }
    if (!files.isEmpty()) menu->addSeparator();
    menu->addActions({Action("actRecentRemoveMissing"), Action("actRecentClear")});
    UpdateActions();
}

// A dropped file is read, never taken: the source is told Copy, so that it keeps its file even
// if it honours Move.
static void AcceptAsCopy(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    // Every local file is let in, so that what cannot be opened is refused with a reason.
    if (!Busy() && !LocalFiles(event->mimeData()).isEmpty() && (event->possibleActions() & Qt::CopyAction))
        AcceptAsCopy(event);
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!Busy() && !LocalFiles(event->mimeData()).isEmpty() && (event->possibleActions() & Qt::CopyAction))
        AcceptAsCopy(event);
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty() || Busy() || !(event->possibleActions() & Qt::CopyAction)) return;
    AcceptAsCopy(event);
    RunCommand([this, files] { OpenDroppedFiles(FContext, files); });
}
