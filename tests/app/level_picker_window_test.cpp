// Grey levels in the window: Depth... gives the font another bits per pixel (asking before it
// merges levels), the picker beside the drawing tools offers that depth's levels, every tool
// paints the chosen one, and the status bar shows the level under the pointer.
#include "app_fixture.h"

#include "model/grey_levels.h"
#include "widgets/level_dots.h"
#include "widgets/level_picker.h"
#include "widgets/qt_color.h"
#include "widgets/single_char_viewer.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

QToolButton* Swatch(TfrmMain& frm, int level) {
    return frm.findChild<QToolButton*>(QString("levelSwatch%1").arg(level));
}

int Swatches(TfrmMain& frm) {
    int n = 0;
    for (QToolButton* b : frm.findChildren<QToolButton*>())
        if (b->objectName().startsWith("levelSwatch")) ++n;
    return n;
}

} // namespace

class LevelPickerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void toolsPaintTheChosenLevelAndDepthChangesAsk() {
        AppFixture f;
        TfrmMain& frm = f.Start();
        f.NewFont();
        QCOMPARE(frm.CurrentFont()->Depth, 1);
        QCOMPARE(Swatches(frm), 2);

        f.Prompt.TextAnswers.push_back(QString("4"));
        f.Trigger("actFontDepth");
        QCOMPARE(frm.CurrentFont()->Depth, 4);
        QTRY_COMPARE(Swatches(frm), 16);

        Swatch(frm, 8)->click();
        f.Press(1, 1);
        f.Release(1, 1);
        QCOMPARE(f.Editor().GetCellValue(1, 1), dw::LevelColor(8, 4));
        // The fill tool fills the region of one level: the level-8 pixel stays.
        f.Trigger("actToolFill");
        Swatch(frm, 3)->click();
        f.Press(0, 0);
        f.Release(0, 0);
        QCOMPARE(f.Editor().GetCellValue(0, 0), dw::LevelColor(3, 4));
        QCOMPARE(f.Editor().GetCellValue(2, 2), dw::LevelColor(3, 4));
        QCOMPARE(f.Editor().GetCellValue(1, 1), dw::LevelColor(8, 4));
        // The right button paints level 0.
        f.Trigger("actToolPencil");
        f.Press(2, 2, {}, Qt::RightButton);
        f.Release(2, 2, Qt::RightButton);
        QCOMPARE(f.Editor().GetCellValue(2, 2), dw::LevelColor(0, 4));

        // The preview shows the level between the scheme's unlit and lit dots.
        auto* viewer = frm.findChild<dw::TSingleCharViewer*>("LiveGLCSViewer");
        QVERIFY(viewer);
        const QColor mixed = dw::LevelDot(dw::LevelColor(8, 4), dw::ToQColor(viewer->InactiveDotColor()),
                                          dw::ToQColor(viewer->ActiveDotColor()));
        QVERIFY(mixed != dw::ToQColor(viewer->InactiveDotColor()) && mixed != dw::ToQColor(viewer->ActiveDotColor()));
        const QImage picture = viewer->Picture();
        bool shown = false;
        for (int y = 0; y < picture.height() && !shown; ++y)
            for (int x = 0; x < picture.width() && !shown; ++x) shown = picture.pixelColor(x, y) == mixed;
        QVERIFY(shown);

        auto* level = frm.findChild<QLabel*>("lblStatusLevel");
        QVERIFY(level);
        f.MoveTo(1, 1, {}, Qt::NoButton);
        QCOMPARE(level->text(), QString("8/15"));
        f.MoveTo(0, 0, {}, Qt::NoButton);
        QCOMPARE(level->text(), QString("3/15"));

        f.Trigger("actSaveModifiedChar");
        const int code = frm.Document().CurrentCode();
        // Upwards is exact; the 256 levels get a slider.
        f.Prompt.TextAnswers.push_back(QString("8"));
        f.Trigger("actFontDepth");
        QCOMPARE(frm.CurrentFont()->Depth, 8);
        QTRY_VERIFY(frm.findChild<QSlider*>("levelSlider")->isVisibleTo(&frm));
        QCOMPARE(dw::LevelAt(f.Char(code), 1, 1, 8), 8 * 17);

        // Downwards asks; No keeps every level.
        f.Prompt.TextAnswers.push_back(QString("1"));
        f.Prompt.Answers.push_back(mrNo);
        f.Trigger("actFontDepth");
        QCOMPARE(f.Prompt.Log.back().Kind, QString("ask"));
        QVERIFY(f.Prompt.Log.back().Text.contains("Going from 8 to 1 bits per pixel keeps 2 of the 256 levels"));
        QCOMPARE(frm.CurrentFont()->Depth, 8);
        f.Prompt.TextAnswers.push_back(QString("1"));
        f.Prompt.Answers.push_back(mrYes);
        f.Trigger("actFontDepth");
        QCOMPARE(frm.CurrentFont()->Depth, 1);
        QCOMPARE(dw::LevelAt(f.Char(code), 1, 1, 1), 1); // 136 >> 7
        QCOMPARE(dw::LevelAt(f.Char(code), 0, 0, 1), 0); // 51 >> 7
        QVERIFY(frm.Document().Modified());

        // A depth that is none is refused without a change.
        f.Prompt.TextAnswers.push_back(QString("3"));
        f.Trigger("actFontDepth");
        QCOMPARE(frm.CurrentFont()->Depth, 1);
        QCOMPARE(f.Prompt.Log.back().Kind, QString("error"));
        QVERIFY(f.Prompt.Log.back().Text.contains("1, 2, 4 or 8"));
    }
};

QTEST_MAIN(LevelPickerWindowTest)
#include "level_picker_window_test.moc"
