// The "New Font" dialog: its defaults and the checks that keep it open on a bad value.

#include "dialogs/new_font_dialog.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// Qt Test runs all slots on one object, so the two fields outlive a test; calling Dialog() first
// gives each test a fresh start.
class NewFontDialogTest : public QObject {
    Q_OBJECT

private:
    QStringList FErrors;
    std::unique_ptr<TfrmNewFont> FDlg;

    // Destroys the dialog of an earlier call, so references to that one must not be used
    // afterwards. Errors go to a list instead of a message box, and the dialog is shown so that
    // isVisible() can tell whether accept() closed it.
    TfrmNewFont& Dialog() {
        FErrors.clear();
        FDlg = std::make_unique<TfrmNewFont>([this](const QString& e) { FErrors << e; });
        FDlg->show();
        return *FDlg;
    }
    // Searches the current dialog, so Dialog() must have run before.
    QSpinBox* Spin(const char* name) { return FDlg->findChild<QSpinBox*>(name); }
    QLineEdit* Name() { return FDlg->findChild<QLineEdit*>("edtFontName"); }

private slots:
    void defaults() {
        const dw::TNewFontParams p = Dialog().Params();
        QCOMPARE(p.Name, std::string("Untitled"));
        QCOMPARE(p.RangeFrom, 32);
        QCOMPARE(p.RangeTo, 127);
        QCOMPARE(p.Width, 8);
        QCOMPARE(p.Height, 8);
        QCOMPARE(Spin("edtFontWidth")->minimum(), 1);
        QCOMPARE(Spin("edtFontWidth")->maximum(), 255);
        QCOMPARE(Spin("edtRangeTo")->maximum(), 65535);
    }

    void typingReplacesTheProposedName() {
        TfrmNewFont& dlg = Dialog();
        // Nothing is cleared first: the keys alone must replace "Untitled", not add to it.
        QTest::keyClicks(Name(), "Tiny");
        QCOMPARE(dlg.Params().Name, std::string("Tiny"));
    }

    void badValuesKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("error");
        // 128 codes of 8 x 8 are only 8192 pixels, so the name is the one thing wrong in this row.
        QTest::newRow("empty name") << "" << 127 << 8 << "You must give a NAME to the new font";
        QTest::newRow("outside Latin-1") << QString::fromUtf8("Ωmega") << 127 << 8
                                         << "The font name may hold only ISO 8859-1 (Latin-1) characters";
        // Codes 0 to 65535 at 255 x 255: 65536 * 65025 = 4261478400, more than a signed 32-bit int
        // can hold.
        QTest::newRow("too large") << "Big" << 65535 << 255
                                   << "The font would hold 4261478400 pixels; at most 268435456 are allowed";
    }
    void badValuesKeepTheDialogOpen() {
        QFETCH(QString, name);
        QFETCH(int, to);
        QFETCH(int, side);
        QFETCH(QString, error);
        TfrmNewFont& dlg = Dialog();
        Name()->setText(name);
        Spin("edtRangeFrom")->setValue(0);
        Spin("edtRangeTo")->setValue(to);
        Spin("edtFontWidth")->setValue(side);
        Spin("edtFontHeight")->setValue(side);
        dlg.accept();
        // Comparing the whole list also proves that one accept() reports one error.
        QCOMPARE(FErrors, QStringList{error});
        QVERIFY(dlg.isVisible());
        QCOMPARE(Name()->text(), name); // the values stay for correcting
        Name()->setText("Fine");
        // Enough to mend the size row with its sides left at 255: 128 * 65025 = 8323200 pixels.
        Spin("edtRangeTo")->setValue(127);
        dlg.accept();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void blankNamePassesAndCancelNeverChecks() {
        TfrmNewFont& dlg = Dialog();
        // Spaces count as a name; only an empty one is refused.
        Name()->setText("   ");
        dlg.accept();
        QVERIFY(FErrors.isEmpty());
        TfrmNewFont& other = Dialog();
        Name()->setText("");
        // Leaves with the empty name that accept() would report.
        other.reject();
        QVERIFY(FErrors.isEmpty());
        QCOMPARE(other.result(), int(QDialog::Rejected));
    }

    void hd44780FixesTheSize() {
        TfrmNewFont& dlg = Dialog();
        dlg.SetParams(dw::HD44780FontParams());
        dlg.SetSizeEditable(false);
        QVERIFY(!Spin("edtFontWidth")->isEnabled());
        QVERIFY(!Spin("edtFontHeight")->isEnabled());
        QVERIFY(Spin("edtRangeTo")->isEnabled());
        // Params() must still return the size while its two boxes are disabled.
        const dw::TNewFontParams p = dlg.Params();
        QCOMPARE(p.Width, 5);
        QCOMPARE(p.Height, 8);
        QCOMPARE(p.RangeTo, 7);
        QCOMPARE(p.FontKind, std::uint8_t(1));
    }
};

QTEST_MAIN(NewFontDialogTest)
#include "new_font_dialog_test.moc"
