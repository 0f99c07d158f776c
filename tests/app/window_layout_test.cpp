// What the designed window shows without the user rearranging it: every column of the character
// list and every word of the quick help.

#include "app_fixture.h"

#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void listPanelFitsItsColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("8 x 8") << 8 << 8;
        QTest::newRow("22 x 15") << 22 << 15;
        QTest::newRow("32 x 32") << 32 << 32;
    }
    void listPanelFitsItsColumns() {
        QFETCH(int, width);
        QFETCH(int, height);
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = width;
        p.Height = height;
        f.NewFont(p);
        QCoreApplication::processEvents();
        dw::TCharListView* list = frm.grdFontViewer();
        QCOMPARE(list->columnWidth(2), width * 5 + 8);
        const int columns = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
        QVERIFY2(list->viewport()->width() >= columns,
                 qPrintable(QString("viewport %1 < columns %2").arg(list->viewport()->width()).arg(columns)));
        QCOMPARE(list->horizontalScrollBar()->value(), 0);
    }

    void listPanelStartsAtTheWidthOfItsColumns() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        QCoreApplication::processEvents();
        const auto* panel = frm.findChild<QDockWidget*>("pnlFontChars");
        const int wanted = frm.grdFontViewer()->PreferredPanelWidth();
        QVERIFY2(qAbs(panel->width() - wanted) <= 8,
                 qPrintable(QString("panel %1, columns need %2").arg(panel->width()).arg(wanted)));
    }

    void previewShowsALargeCharacterWhole() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        dw::TNewFontParams p;
        p.Width = 48;
        p.Height = 32;
        f.NewFont(p);
        QCoreApplication::processEvents();
        const QWidget* preview = frm.LiveGLCSViewer();
        QCOMPARE(preview->size(), QSize(48 * 4 + 5, 32 * 4 + 5));
        QVERIFY(preview->parentWidget()->rect().contains(preview->geometry()));
        QCOMPARE(preview->y(), 40);
    }

    void toolbarsShowEveryButton() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        for (const char* name : {"tbFont", "tbCharacter"}) {
            auto* tb = frm.findChild<QToolBar*>(name);
            for (QAction* a : tb->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                QWidget* button = tb->widgetForAction(a);
                QVERIFY2(button && button->isVisible(), qPrintable(name + (" " + a->objectName())));
            }
        }
    }

    void quickHelpIsReadableInTheDesignedWindow() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCoreApplication::processEvents();
        auto* help = frm.findChild<QFrame*>("pnlQuickHelp");
        const QList<QLabel*> labels = help->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 12);
        for (const QLabel* l : labels)
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
