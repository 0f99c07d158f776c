// Dotwright.ini: read once when the window starts, written once when it goes; values that are
// missing, damaged or out of reach read as the defaults.

#include "app_fixture.h"

#include "widgets/single_char_viewer.h"
#include "widgets/stroke_painter.h"

#include <QComboBox>
#include <QFrame>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

class SettingsFileTest : public QObject {
    Q_OBJECT

private:
    // The part of the screen that windows may use, without task bars or docks.
    static QRect Desk() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A failed check here returns from this helper only, and the calling test runs on. The centre
    // may be off by one pixel because halving an odd width rounds.
    static void VerifyDesignedBounds(TfrmMain& frm) {
        QCOMPARE(frm.size(), FirstStartSize());
        QVERIFY(qAbs(frm.geometry().center().x() - Desk().center().x()) <= 1);
    }

    // The keys come as raw lines, each with its own line end, so a test can store text that
    // QSettings would never write itself.
    static QByteArray Section(const QByteArray& keys) { return "[ToolBarItems]\n" + keys; }

private slots:
    void garbageReadsAsTheDefaults() {
        AppFixture f;
        // The file has to be there before Start, since the window reads it only then. The tool
        // number 9 is a proper number but names no tool, while the other values are not numbers
        // the settings can use.
        f.WriteIni(Section("MainWinPos_Left=abc\nMainWinPos_Top=\nMainWinPos_Width=wide\n"
                           "MainWinPos_Height=1e9\nMainWinPos_WSTATE=x\nPreviewPnl_ColorScheme=red\n"
                           "QuickHelpPnl_Visible=maybe\nEditorGrid_Size=big\nEditorGrid_Visible=?\n"
                           "EditorDrawing_Tool=9\nEditorGuides_Visible=no\n"));
        TfrmMain& frm = f.Start();
        VerifyDesignedBounds(frm);
        QVERIFY(!frm.isMaximized());
        QCOMPARE(frm.cbPreviewColorScheme()->currentIndex(), 0);
        QVERIFY(frm.findChild<QFrame*>("pnlQuickHelp")->isVisible());
        QCOMPARE(frm.edtGridSize()->value(), 15);
        QVERIFY(frm.Action("actShowGrid")->isChecked());
        QVERIFY(frm.Action("actToolPencil")->isChecked());
        // The word "no" is not taken as false: the guides stay shown, as by default.
        QVERIFY(frm.Action("actShowGuides")->isChecked());
    }

    void gridSizeIsKeptWithinReach_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("used");
        // A size out of reach gives the default 15 and is not pulled to the nearest limit: 0 reads
        // as 15 although 1 is allowed.
        QTest::newRow("zero") << QByteArray("0") << 15;
        QTest::newRow("negative") << QByteArray("-4") << 15;
        QTest::newRow("huge") << QByteArray("100000") << 15;
        QTest::newRow("fine") << QByteArray("30") << 30;
        QTest::newRow("smallest") << QByteArray("1") << 1;
    }
    void gridSizeIsKeptWithinReach() {
        QFETCH(QByteArray, stored);
        QFETCH(int, used);
        AppFixture f;
        f.WriteIni(Section("EditorGrid_Size=" + stored + "\n"));
        TfrmMain& frm = f.Start();
        QCOMPARE(frm.edtGridSize()->value(), used);
        f.NewFont();
        // The new project starts fitted, and the size to store stays the one chosen by hand.
        QVERIFY(f.View().CellWidth() >= 1 && f.View().CellWidth() <= 64);
        // Fitting changes the width of the cells on the screen but not the chosen size, so a
        // fitted zoom is not stored as the user's choice.
        QCOMPARE(ChosenGridSize(frm), used);
        // The spin box cannot step the editor below 1.
        frm.edtGridSize()->setValue(0);
        QVERIFY(f.View().CellWidth() >= 1);
        QCOMPARE(frm.edtGridSize()->minimum(), 1);
    }

    void boundsOffEveryScreenFallBackToTheDesign() {
        AppFixture f;
        // The size alone would be usable, but the window would end near -19100, left of the
        // desktop. The stored size is then dropped together with the position.
        f.WriteIni(Section("MainWinPos_Left=-20000\nMainWinPos_Top=-20000\n"
                           "MainWinPos_Width=900\nMainWinPos_Height=700\n"));
        VerifyDesignedBounds(f.Start());
    }

    void storedBoundsAndStateAreRestored() {
        AppFixture f;
        f.WriteIni(Section("MainWinPos_Left=10\nMainWinPos_Top=30\nMainWinPos_Width=780\n"
                           "MainWinPos_Height=600\nMainWinPos_WSTATE=0\n"));
        TfrmMain& frm = f.Start();
        QCOMPARE(frm.size(), QSize(780, 600));
        // In Qt pos() includes the window frame while size() leaves it out, so the two checks do
        // not measure the same rectangle.
        QCOMPARE(frm.pos(), QPoint(10, 30));

        AppFixture g;
        // State 2 is stored without any bounds, so the window must be able to start maximized from
        // the state alone.
        g.WriteIni(Section("MainWinPos_WSTATE=2\n"));
        QVERIFY(g.Start().windowState() & Qt::WindowMaximized);
    }

    void unknownSchemeLeavesTheInitialColours() {
        AppFixture f;
        f.WriteIni(Section("PreviewPnl_ColorScheme=7\n"));
        TfrmMain& frm = f.Start();
        // A number without a scheme sets no colours at all, so the viewer keeps those it started
        // with.
        const dw::TSingleCharViewer* v = frm.LiveGLCSViewer();
        QCOMPARE(v->BackGroundColor(), dw::TColor(0));
        QCOMPARE(v->ActiveDotColor(), dw::TColor(16777011));
        QCOMPARE(v->InactiveDotColor(), dw::TColor(6710784));
    }

    void choicesSurviveARestart() {
        AppFixture f;
        {
            TfrmMain& frm = f.Start();
            frm.cbPreviewColorScheme()->setCurrentIndex(3); // "Red"
            // The low byte of a TColor is red: 0x0000FF is full red for lit dots and 0x000080 a
            // darker red for the others.
            QCOMPARE(frm.LiveGLCSViewer()->ActiveDotColor(), dw::TColor(0x0000FF));
            QCOMPARE(frm.LiveGLCSViewer()->InactiveDotColor(), dw::TColor(0x000080));
            frm.SetQuickHelpVisible(false);
            frm.Action("actShowGrid")->setChecked(false);
            // The drawing tools wait for a project.
            f.NewFont();
            // The new project would otherwise count as unsaved work, and closing could stop to ask
            // about it.
            frm.Document().SetModified(false);
            frm.Action("actToolRectangle")->trigger();
            frm.Action("actShowGuides")->setChecked(false);
            frm.findChild<QAction*>("mnuToolsTools")->trigger(); // hide the Tools panel
            frm.addToolBar(Qt::LeftToolBarArea, frm.findChild<QToolBar*>("tbCharacter"));
            // close() returns false when the window refuses to go, so this also shows that no
            // question held it back.
            QVERIFY(frm.close());
            // frm refers to the window destroyed here and must not be used after this line. The
            // settings have to be on disk by now, for the checks below and for the second start.
            f.Frm.reset();
        }
        // Written as the window went, in this order, booleans as 1 and 0, panels in their own
        // sections.
        QFile raw(f.Ini());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // value() gives an empty entry for an index past the end, so a file that is too short
        // fails a comparison instead of stopping the program.
        const QList<QByteArray> lines = raw.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("[ToolBarItems]"));
        QStringList keys;
        // Takes the part before the first "=" of the nine lines after the section title. The raw
        // text is used because QSettings does not tell in which order the keys stand in the file.
        for (int i = 1; i < 10; ++i) keys << QString(lines.value(i)).section('=', 0, 0);
        QCOMPARE(keys, (QStringList{"MainWinPos_Left", "MainWinPos_Top", "MainWinPos_Width",
                                    "MainWinPos_Height", "MainWinPos_WSTATE", "PreviewPnl_ColorScheme",
                                    "QuickHelpPnl_Visible", "EditorGrid_Visible", "EditorGrid_Size"}));
        QSettings ini(f.Ini(), QSettings::IniFormat);
        QCOMPARE(ini.value("ToolBarItems/PreviewPnl_ColorScheme").toInt(), 3);
        // Compared as text, since toBool() would accept "false" as well as "0".
        QCOMPARE(ini.value("ToolBarItems/QuickHelpPnl_Visible").toString(), QString("0"));
        QCOMPARE(ini.value("ToolBarItems/EditorGrid_Visible").toString(), QString("0"));
        QCOMPARE(ini.value("ToolBarItems/EditorDrawing_Tool").toString(), QString("2"));
        QCOMPARE(ini.value("ToolBarItems/EditorGuides_Visible").toString(), QString("0"));
        QCOMPARE(ini.value("ToolBarItems/MainWinPos_WSTATE").toInt(), 0);
        QCOMPARE(ini.value("TBX_pnlTools/Visible").toString(), QString("0"));
        QCOMPARE(ini.value("TBX_tbFont/Visible").toString(), QString("1"));

        // The same fixture starts a second window on the file just written. No project is opened
        // in it, so the tool and the guides must come back without one.
        TfrmMain& again = f.Start();
        QCOMPARE(again.cbPreviewColorScheme()->currentText(), QString("Red"));
        QCOMPARE(again.LiveGLCSViewer()->ActiveDotColor(), dw::TColor(0x0000FF));
        QVERIFY(!again.findChild<QFrame*>("pnlQuickHelp")->isVisible());
        QVERIFY(!again.Action("tbiQuickHelp")->isChecked());
        QVERIFY(!again.Action("actShowGrid")->isChecked());
        QVERIFY(again.Action("actToolRectangle")->isChecked());
        QVERIFY(!again.Action("actToolPencil")->isChecked());
        // The checked button alone would not prove it: the painter itself must have the tool, just
        // as the view must have the guides hidden.
        QCOMPARE(again.findChild<dw::TStrokePainter*>()->Tool(), dw::TDrawTool::Rectangle);
        QVERIFY(!again.Action("actShowGuides")->isChecked());
        QVERIFY(!again.CharEditorView()->GuidesVisible());
        QVERIFY(!again.findChild<QWidget*>("pnlTools")->isVisible());
        // The list panel and the font toolbar were left alone in the first run. They show that
        // only what was changed comes back changed.
        QVERIFY(again.findChild<QWidget*>("pnlFontChars")->isVisible());
        QCOMPARE(again.toolBarArea(again.findChild<QToolBar*>("tbCharacter")), Qt::LeftToolBarArea);
        QCOMPARE(again.toolBarArea(again.findChild<QToolBar*>("tbFont")), Qt::TopToolBarArea);
    }

    void unwritableFolderIsReportedAndStartGoesOn() {
        AppFixture f;
        // A file where the folder should be: it cannot be created.
        QDir().mkpath(QFileInfo(DataFolderPath()).absolutePath());
        QFile blocker(DataFolderPath());
        // Opening for writing creates the empty file. It has to stand there before Start, which is
        // when the window tries to make its folder.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TfrmMain& frm = f.Start();
        const QStringList errors = f.Prompt.TakeTexts("error");
        // Exactly one message: the failure is not reported again for each setting. The window then
        // runs on with the defaults, as the grid size of 15 shows.
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().startsWith("Error creating Data Folder to store INI file\r\n"));
        QCOMPARE(frm.edtGridSize()->value(), 15);
    }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
