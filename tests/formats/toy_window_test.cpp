// The window started with the toy format registered offers it where it offers every format: an
// Export As entry, the import command's hint and file chooser, which then reads a toy file into
// a project, and the files a drop imports.

#include "app_fixture.h"

#include "export/export_registry.h"

#include <QDialog>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

class ToyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menusAndTheFileChooserOfferIt() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        auto* exportAs = frm.findChild<QAction*>("actExportAs_toy");
        QVERIFY(exportAs);
        QCOMPARE(exportAs->text(), QString("Toy font..."));

        const QString toy = f.Path("small.toy");
        QFile file(toy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("toy font Small 2 2 65 66\n#..#\n.##.\n");
        file.close();
        f.Prompt.FileNames.push_back(toy);
        f.Prompt.Dialogs.push_back([](QDialog& dlg) { dlg.accept(); });
        f.Prompt.Answers = {mrOk}; // what the import keeps: replace the project
        frm.findChild<QAction*>("actImportFontFile")->trigger();
        QVERIFY2(f.Prompt.Filters.value(0).contains("Toy fonts (*.toy)"), qPrintable(f.Prompt.Filters.value(0)));
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        QVERIFY(frm.CurrentFont());
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Small"));
        QCOMPARE(f.Char(65).GetCellValue(0, 0), dw::clBlack);
        QCOMPARE(f.Char(65).GetCellValue(1, 0), dw::clWhite);
        QCOMPARE(f.Char(66).GetCellValue(0, 1), dw::clBlack);
        QCOMPARE(f.Char(66).GetCellValue(1, 1), dw::clWhite);
        QVERIFY2(frm.findChild<QAction*>("actImportFontFile")->statusTip().contains("TOY"),
                 qPrintable(frm.findChild<QAction*>("actImportFontFile")->statusTip()));

        // Dropped, the toy file is imported as well (after the unsaved-work question).
        f.Prompt.Answers = {mrNo, mrNo};
        f.NewFont({"Other", 8, 8, 32, 40});
        QCOMPARE(frm.CurrentFont()->FontName, std::string("Other"));
        f.Prompt.Answers = {mrNo, mrOk};
        f.Prompt.Dialogs.push_back([](QDialog& dlg) { dlg.accept(); });
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(toy)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&frm, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&frm, &dropped);
        QTRY_COMPARE(frm.CurrentFont()->FontName, std::string("Small"));
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
    }
};

QTEST_MAIN(ToyWindowTest)
#include "toy_window_test.moc"
