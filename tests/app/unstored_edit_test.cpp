// An edit not yet stored with Save Char is unsaved work: the caption shows it, and Save, Save As
// and the exports ask about it first. Files dropped onto the window are read, never moved, and a
// font file of a kind the import registry reads is imported.

#include "app_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

class UnstoredEditTest : public QObject {
    Q_OBJECT

private:
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A new project saved to name, then one pixel drawn and not stored.
    static void SavedWithUnstoredEdit(AppFixture& f, const QString& name) {
        f.Start();
        f.NewFont();
        f.Prompt.FileNames = {name};
        f.Trigger("actSaveFontAs");
        QVERIFY(!f.Frm->isWindowModified());
        f.Press(1, 1);
        f.Release(1, 1);
    }

private slots:
    void theCaptionMarksAnUnstoredEdit() {
        AppFixture f;
        SavedWithUnstoredEdit(f, f.Path("a.lcd"));
        QVERIFY(!f.Frm->Document().Modified());
        QVERIFY(f.Frm->isWindowModified());
        f.Trigger("actUndo");
        QVERIFY(!f.Frm->isWindowModified());
        f.Trigger("actRedo");
        QVERIFY(f.Frm->isWindowModified());
        f.Trigger("actSaveModifiedChar");
        QVERIFY(f.Frm->Document().Modified() && f.Frm->isWindowModified());
    }

    // Yes stores the edit and writes it, No writes the file without it, Cancel writes nothing.
    void saveAsksAboutAnUnstoredEdit_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char* command : {"actQuickSave", "actSaveFontProject", "actSaveFontAs"}) {
            QTest::newRow(qPrintable(QString(command) + " yes")) << command << int(mrYes);
            QTest::newRow(qPrintable(QString(command) + " no")) << command << int(mrNo);
            QTest::newRow(qPrintable(QString(command) + " cancel")) << command << int(mrCancel);
        }
    }
    void saveAsksAboutAnUnstoredEdit() {
        QFETCH(QString, command);
        QFETCH(int, answer);
        AppFixture f;
        const QString file = f.Path("a.lcd");
        SavedWithUnstoredEdit(f, file);
        const QDateTime before = QFileInfo(file).lastModified();
        f.Prompt.Answers = {TModalResult(answer)};
        if (command != "actQuickSave") f.Prompt.FileNames = {file};
        QTest::qWait(20); // a later write gets a later time
        f.Trigger(command.toLatin1().constData());
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        dw::TGLCDFont back;
        back.LoadFromFile(file.toStdString());
        QCOMPARE(back.CharByCode(32)->GetCellValue(1, 1), answer == mrYes ? dw::clBlack : dw::clWhite);
        QCOMPARE(QFileInfo(file).lastModified() == before, answer == mrCancel);
        // No leaves the edit in the editor, still unstored.
        QCOMPARE(f.Frm->isWindowModified(), answer != mrYes);
    }

    void exportsAskAboutAnUnstoredEdit() {
        AppFixture f;
        SavedWithUnstoredEdit(f, f.Path("a.lcd"));
        // Cancel: the dialog never opens.
        bool opened = false;
        f.Prompt.Dialogs.push_back([&opened](QDialog& dlg) {
            opened = true;
            dlg.reject();
        });
        f.Prompt.Answers = {mrCancel};
        f.Trigger("actExportKelvora");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        QVERIFY(!opened);
        // Yes: the dialog exports the stored character.
        dw::TColor seen = dw::clWhite;
        f.Prompt.Dialogs.clear();
        f.Prompt.Dialogs.push_back([&f, &seen](QDialog& dlg) {
            seen = f.Char(32).GetCellValue(1, 1);
            dlg.reject();
        });
        f.Prompt.Answers = {mrYes};
        f.Trigger("actExportAs_bdf");
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kCharChanged});
        QCOMPARE(seen, dw::clBlack);
    }

    // Yes at the quit question writes the project's own file, without a chooser.
    void yesAtQuitSavesToTheProjectsFile() {
        AppFixture f;
        const QString file = f.Path("a.lcd");
        SavedWithUnstoredEdit(f, file);
        f.Prompt.SuggestedNames.clear();
        f.Prompt.Answers = {mrYes, mrYes};
        f.Trigger("actApplicationExit");
        QCOMPARE(f.Prompt.TakeTexts("ask"), (QStringList{kCharChanged, kProjectChanged}));
        QVERIFY(f.Prompt.SuggestedNames.isEmpty());
        QVERIFY(!f.Frm->isVisible());
        dw::TGLCDFont back;
        back.LoadFromFile(file.toStdString());
        QCOMPARE(back.CharByCode(32)->GetCellValue(1, 1), dw::clBlack);
    }

    void aDroppedFontFileIsImportedAndNeverMoved() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        const dw::TGLCDFont* open = frm.CurrentFont();
        const QString bdf = f.Path("toy.BDF");
        WriteFile(bdf, "STARTFONT 2.1\nFONT toy\nSIZE 2 72 72\nFONTBOUNDINGBOX 2 2 0 0\nSTARTPROPERTIES 1\n"
                       "FAMILY_NAME \"Toy\"\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nDWIDTH 2 0\n"
                       "BBX 2 2 0 0\nBITMAP\n80\n40\nENDCHAR\nENDFONT\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(bdf)});
        // The source offers Move and proposes it: the window takes a copy.
        auto drop = [&frm, &data] {
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frm, &enter);
            QVERIFY(enter.isAccepted());
            QCOMPARE(enter.dropAction(), Qt::CopyAction);
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&frm, &dropped);
            QCOMPARE(dropped.dropAction(), Qt::CopyAction);
        };
        // The unsaved-work question first; Cancel keeps the open project.
        f.Prompt.Answers = {mrCancel};
        drop();
        QCOMPARE(f.Prompt.TakeTexts("ask"), QStringList{kProjectChanged});
        QCOMPARE(frm.CurrentFont(), open);
        // No: the import dialog, then the font file's project.
        f.Prompt.Answers = {mrNo, mrOk};
        f.Prompt.Dialogs.push_back([](QDialog& dlg) {
            QCOMPARE(dlg.objectName(), QString("frmImportFontFile"));
            dlg.accept();
        });
        drop();
        QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
        QCOMPARE(frm.CurrentFont()->RangeFrom, 65);
        QCOMPARE(f.Char(65).GetCellValue(0, 0), dw::clBlack);
        QVERIFY(QFile::exists(bdf));
    }
};

QTEST_MAIN(UnstoredEditTest)
#include "unstored_edit_test.moc"
