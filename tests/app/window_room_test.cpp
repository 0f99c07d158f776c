// The window's room: a huge character leaves the editor its room (also at the next start, from
// the saved layout), Reset Layout gives the default back, and the window fits a small screen.
#include "app_fixture.h"

#include "dialogs/dialog_support.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QDockWidget>
#include <QScrollArea>
#include <QStatusBar>

namespace {

// The editor's share of the room between the toolbars and the status bar, which the panels and
// the central widget share.
bool EditorHasRoom(TfrmMain& frm) {
    const QWidget* centre = frm.centralWidget();
    QRect room = centre->geometry();
    for (const QDockWidget* dk : frm.findChildren<QDockWidget*>())
        if (dk->isVisible() && !dk->isFloating()) room |= dk->geometry();
    qInfo("room %dx%d centre %dx%d", room.width(), room.height(), centre->width(), centre->height());
    return centre->width() * 2 >= room.width() && centre->height() * 2 >= room.height();
}

dw::TNewFontParams Huge() {
    dw::TNewFontParams p;
    p.Width = 200;
    p.Height = 200;
    p.RangeFrom = 65;
    p.RangeTo = 66;
    return p;
}

} // namespace

class WindowRoomTest : public QObject {
    Q_OBJECT

private slots:
    void aHugeCharacterLeavesTheEditorItsRoom() {
        AppFixture f;
        {
            TfrmMain& frm = f.Start();
            frm.resize(1024, 768);
            QTest::qWait(20);
            f.NewFont(Huge());
                QTRY_VERIFY(EditorHasRoom(frm));
            // The list's rows and the preview stay inside their panels.
            QVERIFY(frm.grdFontViewer()->Model().RowHeight() <= 170);
            const auto* preview = frm.findChild<QDockWidget*>("pnlPreview");
            QVERIFY(preview->height() * 2 <= frm.height());
            QVERIFY(frm.statusBar()->geometry().bottom() < frm.height());
            QVERIFY(!frm.statusBar()->geometry().intersects(preview->geometry()));
            frm.close();
        }
        f.Frm.reset();
        // The next start, from the layout saved by that run, with an ordinary font.
        TfrmMain& frm = f.Start();
        QTest::qWait(20);
        f.NewFont();
        QTRY_VERIFY(EditorHasRoom(frm));
        QVERIFY(frm.findChild<QDockWidget*>("pnlTools")->height() > 100);
    }

    void savedPanelSizesThatCrowdTheEditorAreClamped() {
        AppFixture f;
        {
            TfrmMain& frm = f.Start();
            frm.resize(1024, 768);
            QTest::qWait(20);
            f.NewFont();
            QTest::qWait(50);
            auto* preview = frm.findChild<QDockWidget*>("pnlPreview");
            frm.resizeDocks({preview}, {700}, Qt::Horizontal);
            frm.resizeDocks({preview}, {frm.height() - 60}, Qt::Vertical);
            QTest::qWait(50);
            QVERIFY(!EditorHasRoom(frm));
            frm.close();
        }
        f.Frm.reset();
        TfrmMain& frm = f.Start();
        QTRY_VERIFY(EditorHasRoom(frm));
        QVERIFY(frm.findChild<QDockWidget*>("pnlTools")->height() > 100);
        // Reset Layout: every panel back and in its first place.
        frm.findChild<QDockWidget*>("pnlPreview")->hide();
        frm.removeDockWidget(frm.findChild<QDockWidget*>("pnlTools"));
        frm.addDockWidget(Qt::LeftDockWidgetArea, frm.findChild<QDockWidget*>("pnlTools"));
        f.Trigger("actResetLayout");
        QTRY_VERIFY(frm.findChild<QDockWidget*>("pnlPreview")->isVisible());
        QCOMPARE(frm.dockWidgetArea(frm.findChild<QDockWidget*>("pnlTools")), Qt::RightDockWidgetArea);
        QVERIFY(EditorHasRoom(frm));
    }

    void theFirstStartFitsTheScreen() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QTest::qWait(20);
        const QRect desk = frm.screen()->availableGeometry();
        QCOMPARE(desk.size(), QSize(800, 600));
        QVERIFY2(desk.contains(frm.frameGeometry()), qPrintable(QString("%1,%2 %3x%4").arg(frm.frameGeometry().x()).arg(frm.frameGeometry().y()).arg(frm.frameGeometry().width()).arg(frm.frameGeometry().height())));
        QVERIFY(frm.minimumWidth() <= desk.width() && frm.minimumHeight() + 30 <= desk.height());
    }

    void aDialogTallerThanTheScreenScrollsInsideIt() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QDialog dlg(&frm);
        auto* box = new QVBoxLayout(&dlg);
        for (int i = 0; i < 40; ++i) box->addWidget(new QLabel(QString("Line %1").arg(i), &dlg));
        QPushButton* ok = new QPushButton("&Ok", &dlg);
        box->addWidget(ok);
        QVERIFY(dlg.sizeHint().height() > 600);
        FitDialogToScreen(dlg);
        const QRect desk = frm.screen()->availableGeometry();
        QVERIFY(dlg.findChild<QScrollArea*>("scrDialogBody"));
        QVERIFY(dlg.height() <= desk.height() - 30);
        QVERIFY(desk.contains(dlg.geometry()));
        // Its widgets are in the scrolled body, and still its own.
        QCOMPARE(ok->window(), &dlg);
        QVERIFY(dlg.findChild<QScrollArea*>("scrDialogBody")->widget()->isAncestorOf(ok));
        // A dialog that fits is only placed.
        QDialog small(&frm);
        auto* row = new QVBoxLayout(&small);
        row->addWidget(new QLabel("fits", &small));
        FitDialogToScreen(small);
        QVERIFY(!small.findChild<QScrollArea*>("scrDialogBody"));
        QVERIFY(desk.contains(small.geometry()));
    }
};

// Run on one 800 x 600 screen, the smallest the window is made for.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    WindowRoomTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_room_test.moc"
