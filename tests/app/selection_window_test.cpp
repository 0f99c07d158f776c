// The select tool in the window: choosing, moving, the clipboard of regions, and the commands
// that work on the selected cells.
#include "app_fixture.h"

#include <QStatusBar>

namespace {

// Both ends are cell coordinates and both belong to the drag: a selection from (0, 0) to (2, 2)
// covers three cells each way.
void Drag(AppFixture& f, QPoint from, QPoint to) {
    f.Press(from.x(), from.y());
    f.MoveTo(to.x(), to.y());
    f.Release(to.x(), to.y());
}

// A 10 x 10 font at code 65 with the select tool, and a 2 x 2 block lit at (1, 1).
TfrmMain& StartWithBlock(AppFixture& f) {
    // The order counts: there has to be a project and a chosen character before cells can be set,
    // and the view takes the focus before it gets the S key. The first test checks that S did
    // choose the select tool.
    TfrmMain& frm = f.Start();
    f.NewFont({"Untitled", 10, 10});
    f.Select(65);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) f.Editor().SetCellValue(x, y, dw::clBlack);
    f.View().setFocus();
    QTest::keyClick(&f.View(), Qt::Key_S);
    return frm;
}

// Counts the whole character, so a block that was copied instead of moved, or lost at an edge,
// changes the number.
int Lit(AppFixture& f) { return int(f.EditorPicture().count('x')); }

} // namespace

class SelectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aDragSelectsAndADragFromInsideMovesInOneStep() {
        AppFixture f;
        TfrmMain& frm = StartWithBlock(f);
        QVERIFY(frm.Action("actToolSelect")->isChecked());
        QVERIFY(!f.Enabled("actDeleteSelection"));
        Drag(f, {0, 0}, {2, 2});
        // The rectangle reads left, top, width, height.
        QCOMPARE(*frm.Document().Selection().Rect(), (dw::TCellRect{0, 0, 3, 3}));
        QVERIFY(f.Enabled("actDeleteSelection"));
        const int steps = frm.Document().History().Count();
        // The press is inside the selection, so this drag moves it by (5, 3): the block's corners
        // (1, 1) and (2, 2) land on (6, 4) and (7, 5).
        Drag(f, {1, 1}, {6, 4});
        QCOMPARE(f.Editor().GetCellBit(6, 4), 1);
        QCOMPARE(f.Editor().GetCellBit(7, 5), 1);
        QCOMPARE(f.Editor().GetCellBit(1, 1), 0);
        QCOMPARE(Lit(f), 4);
        QCOMPARE(frm.Document().History().Count(), steps + 1);
        f.Trigger("actUndo");
        QCOMPARE(f.Editor().GetCellBit(1, 1), 1);
        QCOMPARE(Lit(f), 4);
        QVERIFY(!frm.Document().Selection().Active());
        // An undo in the middle of a move ends it; the drag goes on harmlessly.
        Drag(f, {0, 0}, {2, 2});
        // The undo above dropped the selection, so the drag before this line selected anew and
        // this press takes hold of the block. Had the move gone on after the undo, the block would
        // end at (4, 4) and (1, 1) would be dark.
        f.Press(1, 1);
        f.MoveTo(3, 3);
        f.Trigger("actUndo");
        f.MoveTo(4, 4);
        f.Release(4, 4);
        QCOMPARE(f.Editor().GetCellBit(1, 1), 1);
        QCOMPARE(Lit(f), 4);
    }

    void arrowsMoveTheSelectionAndShiftArrowsByEight() {
        AppFixture f;
        TfrmMain& frm = StartWithBlock(f);
        Drag(f, {1, 1}, {2, 2});
        const int steps = frm.Document().History().Count();
        // Right takes the left edge from 1 to 2. Shift+Down takes the top from 1 to 9, and the
        // second row would be row 10, outside the character, so the height shrinks to 1 and two
        // pixels are lost. Each key is a history step of its own.
        QTest::keyClick(&f.View(), Qt::Key_Right);
        QTest::keyClick(&f.View(), Qt::Key_Down, Qt::ShiftModifier);
        // Eight down stops at the last row: the block's top row there.
        QCOMPARE(*frm.Document().Selection().Rect(), (dw::TCellRect{2, 9, 2, 1}));
        QCOMPARE(f.Editor().GetCellBit(2, 9), 1);
        QCOMPARE(Lit(f), 2);
        QCOMPARE(frm.Document().History().Count(), steps + 2);
        QTest::keyClick(&f.View(), Qt::Key_Escape);
        QVERIFY(!frm.Document().Selection().Active());
    }

    void aPasteFloatsUntilEnterAndEscapeCancelsIt() {
        AppFixture f;
        TfrmMain& frm = StartWithBlock(f);
        Drag(f, {1, 1}, {2, 2});
        f.Trigger("actCopyCharToClip");
        const QString before = f.EditorPicture();
        const int steps = frm.Document().History().Count();
        f.Trigger("actPasteCharFromClip");
        QVERIFY(frm.Document().Selection().Floating());
        QTest::keyClick(&f.View(), Qt::Key_Right, Qt::ShiftModifier);
        // Escape drops the floating pixels without leaving a history step, even after they were
        // moved.
        QTest::keyClick(&f.View(), Qt::Key_Escape);
        QCOMPARE(f.EditorPicture(), before);
        QCOMPARE(frm.Document().History().Count(), steps);

        f.Trigger("actPasteCharFromClip");
        // The floating pixels go where the mouse takes them, over the block and off it again.
        Drag(f, {1, 1}, {5, 1});
        // The paste starts at (0, 0), so the first drag holds it by its lower right cell. Four
        // right and then five down put it on (4, 5) to (5, 6). The original block keeps its four
        // pixels, which makes eight, and the paste, both drags and Enter count as one step.
        Drag(f, {5, 1}, {5, 6});
        QVERIFY(frm.Document().Selection().Floating());
        QTest::keyClick(&f.View(), Qt::Key_Return);
        QVERIFY(!frm.Document().Selection().Floating());
        QCOMPARE(Lit(f), 8);
        QCOMPARE(f.Editor().GetCellBit(4, 5), 1);
        QCOMPARE(f.Editor().GetCellBit(5, 6), 1);
        QCOMPARE(frm.Document().History().Count(), steps + 1);
    }

    void cutDeleteAndFlipsWorkOnTheSelectedCells() {
        AppFixture f;
        StartWithBlock(f);
        // A pixel outside the selection, to show that the commands below leave the rest of the
        // character alone.
        f.Editor().SetCellValue(9, 9, dw::clBlack);
        Drag(f, {0, 0}, {3, 3});
        // Within the four selected columns x becomes 3 - x, so columns 1 and 2 swap and the block
        // looks the same. Mirrored over all ten columns it would land on 7 and 8.
        f.Trigger("actHorizMirror");
        QCOMPARE(f.Editor().GetCellBit(1, 1), 1); // the block mirrors within columns 0 .. 3
        QCOMPARE(f.Editor().GetCellBit(2, 1), 1);
        f.Trigger("actScrollLeft");
        QCOMPARE(f.Editor().GetCellBit(0, 1), 1);
        QCOMPARE(f.Editor().GetCellBit(2, 1), 0);
        QCOMPARE(f.Editor().GetCellBit(9, 9), 1);
        f.Trigger("actCutSelection");
        QCOMPARE(Lit(f), 1);
        // The selection outlives the cut: the delete clears this new pixel without another drag.
        f.Editor().SetCellValue(0, 0, dw::clBlack);
        f.Trigger("actDeleteSelection");
        QCOMPARE(Lit(f), 1);
        QCOMPARE(f.Editor().GetCellBit(9, 9), 1);
        // Each command was one step.
        f.Trigger("actUndo");
        // The second undo takes back the cut: four block pixels and the one at (9, 9). The pixel
        // set directly at (0, 0) is no step of its own, or this undo would stop at one lit pixel.
        f.Trigger("actUndo");
        QCOMPARE(Lit(f), 5);
    }

    void aRegionPastedIntoASmallerCharacterIsCutAndSaysSo() {
        AppFixture f;
        TfrmMain& frm = StartWithBlock(f);
        Drag(f, {0, 0}, {9, 9});
        f.Trigger("actCopyCharToClip");
        dw::TNewFontParams p;
        p.Width = 4;
        p.Height = 3;
        // Answers for the questions about unsaved work, since the new project replaces one with an
        // edited character.
        f.Prompt.Answers = {mrNo, mrNo};
        f.NewFont(p);
        f.Select(65);
        f.Trigger("actPasteCharFromClip");
        QCOMPARE(*frm.Document().Selection().Rect(), (dw::TCellRect{0, 0, 4, 3}));
        QVERIFY2(frm.statusBar()->currentMessage().contains("cut to the character's 4 x 3"),
                 qPrintable(frm.statusBar()->currentMessage()));
        // The keypad's Enter settles a paste just as Return does in the test above.
        QTest::keyClick(&f.View(), Qt::Key_Enter);
        // Only the upper left 4 x 3 cells of the copied 10 x 10 remain. The block at columns and
        // rows 1 to 2 just fits.
        QCOMPARE(f.EditorPicture(), QString("....\n.xx.\n.xx.\n"));
    }
};

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
