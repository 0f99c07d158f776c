// The display-library targets in the window's generic export dialog: the Characters box takes any
// character, the preview draws that text with the export decoded again, and Save writes the
// bytes the command line writes for the same choices.

#include "app_fixture.h"
#include "dialogs/generic_export_dialog.h"
#include "export/export_registry.h"
#include "widgets/decoded_preview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class LibraryExportDialogTest : public QObject {
    Q_OBJECT

private:
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void charactersBoxPreviewAndSave() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont({"Lib Font", 5, 7, 32, 126});
        // 'A' as a bar in column 1, rows 2..6 (the baseline is the last row, as none is set).
        for (int y = 2; y < 7; ++y) f.Char('A').SetCellValue(1, y, dw::clBlack);
        for (const char* target : {"gfx", "u8g2", "lvgl"}) {
            const QString saved = f.Path(QString("lib.") + target);
            f.Prompt.FileNames.push_back(saved);
            f.Prompt.Dialogs.push_back([target](QDialog& dlg) {
                QCOMPARE(dlg.findChild<QComboBox*>("cbTarget")->currentData().toString(), QString(target));
                auto* chars = dlg.findChild<QLineEdit*>("edtOpt_chars");
                QVERIFY(chars);
                chars->setText(QString::fromUtf8("AA \xE2\x98\x83")); // a snowman the font lacks
                auto* generic = qobject_cast<TfrmGenericExport*>(&dlg);
                QVERIFY(generic);
                generic->FlushRefresh(); // typing is coalesced; take it now
                QVERIFY(dlg.findChild<QLabel*>("lblSummary")->text().contains("U+2603"));
                auto* preview = dlg.findChild<dw::TDecodedPreview*>("decodedPreview");
                QVERIFY(preview && preview->isVisibleTo(&dlg));
                const dw::TDecodedPicture& pic = preview->Picture();
                // "AA ": the bar twice, five columns apart (a fixed font), on the baseline row.
                QCOMPARE(pic.BaselineRows.size(), std::size_t(1));
                const int base = pic.BaselineRows[0];
                for (int pen : {0, 5}) {
                    QVERIFY(pic.Lit(pen + 1, base));
                    QVERIFY(pic.Lit(pen + 1, base - 4));
                    QVERIFY(base - 5 < 0 || !pic.Lit(pen + 1, base - 5));
                    QVERIFY(!pic.Lit(pen + 2, base));
                }
                dlg.findChild<QPushButton*>("btnSave")->click();
                dlg.reject();
            });
            QAction* action = frm.findChild<QAction*>(QString("actExportAs_") + target);
            QVERIFY(action);
            action->trigger();
            QCOMPARE(f.Prompt.TakeTexts("error"), QStringList());
            dw::TExportRequest request;
            request.Name = dw::FindExportTarget(target)->ProposedName(*frm.CurrentFont());
            request.Options["chars"] = "AA \xE2\x98\x83";
            const std::string bytes = dw::ExportFont(*frm.CurrentFont(), *dw::FindExportTarget(target), request)->Text;
            QCOMPARE(ReadFile(saved), QByteArray::fromStdString(bytes));
        }
    }
};

QTEST_MAIN(LibraryExportDialogTest)
#include "library_export_dialog_test.moc"
