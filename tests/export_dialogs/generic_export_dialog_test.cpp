// The generic export dialog on its own: one form for the fixed and the target's rows, nothing
// moving when the target changes, the u8g2 mode as a list, Browse for the characters file,
// Escape from the code view, and a large font exported off the window's thread, stopped by the
// next change.

#include "dialog_fixture.h"

#include "dialogs/generic_export_dialog.h"
#include "export/export_registry.h"
#include "widgets/decoded_preview.h"
#include "widgets/source_view.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

std::unique_ptr<dw::TGLCDFont> SmallFont() {
    auto font = BlankFont("Lib Font", 5, 7, 32, 126);
    for (int code = 33; code <= 126; ++code)
        for (int y = 1 + code % 3; y < 7; ++y) font->CharByCode(code)->SetCellValue(code % 5, y, dw::clBlack);
    return font;
}

std::string CliBytes(const dw::TGLCDFont& font, const char* target, std::map<std::string, std::string> options,
                     const std::string& name) {
    dw::TExportRequest r;
    r.Name = name;
    r.Options = std::move(options);
    return dw::ExportFont(font, *dw::FindExportTarget(target), r)->Text;
}

} // namespace

class GenericExportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void formLinesUpAndNothingMovesBetweenTargets() {
        RecordedServices rec;
        const auto font = SmallFont();
        TfrmGenericExport dlg(rec.Make(), nullptr);
        dlg.Open(*font, "u8g2");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* targets = dlg.findChild<QComboBox*>("cbTarget");
        auto* source = dlg.findChild<dw::TSourceView*>("SynEditSrc");
        int top = -1;
        for (int i = 0; i < targets->count(); ++i) {
            targets->setCurrentIndex(i);
            QApplication::processEvents();
            const QString which = targets->itemData(i).toString();
            const int fieldColumn = dlg.findChild<QLineEdit*>("edtFontName")->mapTo(&dlg, QPoint()).x();
            if (auto* chars = dlg.findChild<QLineEdit*>("edtOpt_chars"))
                QCOMPARE(chars->mapTo(&dlg, QPoint()).x(), fieldColumn);
            if (!source->isVisible()) continue; // a binary format shows its summary instead
            const int y = source->mapTo(&dlg, QPoint()).y();
            if (top < 0) top = y;
            QVERIFY2(y == top, qPrintable(which));
        }
        QVERIFY(top >= 0);
    }

    void modeIsAListAndCharactersFileHasBrowse() {
        RecordedServices rec;
        QTemporaryDir dir;
        const QString chars = dir.filePath("chars.txt");
        QFile f(chars);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("AB");
        f.close();
        TExportDialogServices services = rec.Make();
        QStringList asked;
        services.ChooseOpenFile = [&](const QString& filter) {
            asked << filter;
            return chars;
        };
        const auto font = SmallFont();
        TfrmGenericExport dlg(services, nullptr);
        dlg.Open(*font, "u8g2");
        auto* mode = dlg.findChild<QComboBox*>("edtOpt_mode");
        QVERIFY(mode);
        QCOMPARE(mode->count(), 3);
        mode->setCurrentIndex(2);
        const std::string name = dlg.Request().Name.value();
        QCOMPARE(dlg.Bytes(), CliBytes(*font, "u8g2", {{"mode", "2"}}, name));
        QVERIFY(dlg.Preview());

        auto* browse = dlg.findChild<QPushButton*>("btnBrowse_chars-file");
        QVERIFY(browse);
        browse->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(dlg.findChild<QLineEdit*>("edtOpt_chars-file")->text(), chars);
        dlg.FlushRefresh();
        QCOMPARE(dlg.Bytes(), CliBytes(*font, "u8g2", {{"mode", "2"}, {"chars-file", chars.toStdString()}}, name));
    }

    void escapeInTheCodeViewClosesTheDialog() {
        RecordedServices rec;
        const auto font = SmallFont();
        TfrmGenericExport dlg(rec.Make(), nullptr);
        dlg.Open(*font, "lvgl");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* source = dlg.findChild<dw::TSourceView*>("SynEditSrc");
        source->setFocus();
        const std::string before = source->SourceText();
        QTest::keyClicks(source, "xyz");
        QCOMPARE(source->SourceText(), before); // read only
        QTest::keyClick(source, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void largeFontIsExportedOffTheWindowsThreadAndStoppedByTheNextChange() {
        RecordedServices rec;
        // 64 x 64 cells over 400 codes: more pixels than are exported on the window's thread.
        auto font = BlankFont("Big Font", 64, 64, 32, 431);
        for (int code = 32; code <= 431; ++code)
            for (int x = 0; x < 64; x += 1 + code % 7) font->CharByCode(code)->SetCellValue(x, code % 64, dw::clBlack);
        TfrmGenericExport dlg(rec.Make(), nullptr);
        dlg.Open(*font, "u8g2");
        QVERIFY(dlg.Busy());
        auto* preview = dlg.findChild<dw::TDecodedPreview*>("decodedPreview");
        QVERIFY(preview->Busy());
        // A change while it runs: the running export is stopped and the new one wins.
        dlg.findChild<QLineEdit*>("edtFontName")->setText("u8g2_font_second_tf");
        dlg.Refresh();
        QVERIFY(dlg.Busy());
        dlg.FlushRefresh();
        QVERIFY(!dlg.Busy());
        QVERIFY(!preview->Busy());
        QCOMPARE(dlg.Bytes(), CliBytes(*font, "u8g2", {}, "u8g2_font_second_tf"));
        QVERIFY(dlg.Preview());
        // The outcome arrives by itself too, through the event loop.
        dlg.findChild<QLineEdit*>("edtFontName")->setText("u8g2_font_third_tf");
        dlg.Refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.Busy(), 20000);
        QCOMPARE(dlg.Bytes(), CliBytes(*font, "u8g2", {}, "u8g2_font_third_tf"));
        // A name taken back is shown again at once, from memory.
        dlg.findChild<QLineEdit*>("edtFontName")->setText("u8g2_font_second_tf");
        dlg.Refresh();
        QVERIFY(!dlg.Busy());
        QCOMPARE(dlg.Bytes(), CliBytes(*font, "u8g2", {}, "u8g2_font_second_tf"));
        // Closing while an export runs waits for it to stop.
        dlg.findChild<QLineEdit*>("edtFontName")->setText("u8g2_font_fourth_tf");
        dlg.Refresh();
    }
};

QTEST_MAIN(GenericExportDialogTest)
#include "generic_export_dialog_test.moc"
