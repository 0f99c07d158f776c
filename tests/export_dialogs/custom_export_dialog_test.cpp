// The custom export dialog as it is laid out on screen.

#include "dialogs/custom_export_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

class CustomExportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void theLongestPreviewFitsItsBox() {
        TfrmExportCustom dlg("Sans");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.findChild<QRadioButton*>("rbDataSize32Bits")->click();
        dlg.findChild<QDoubleSpinBox*>("edtSampleData")->setValue(4294967295.0);
        dlg.findChild<QComboBox*>("cbRadix")->setCurrentText("Binary");
        auto* result = dlg.findChild<QLineEdit*>("edtResultFormat");
        QCOMPARE(result->text(), "$" + QString(32, '1'));
        // The whole text shows, not a scrolled tail of it.
        QVERIFY(result->contentsRect().width() > result->fontMetrics().horizontalAdvance(result->text()));
    }
};

QTEST_MAIN(CustomExportDialogTest)
#include "custom_export_dialog_test.moc"
