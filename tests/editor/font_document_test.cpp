/*
 * Checks TFontDocument, which holds a font together with the editor grid for its current
 * character, the undo history, the selection, the copied region and the link to the file on disk.
 * Edits change the grid first and reach the font when StoreEditedChar or CommitPendingEdit stores
 * them; the tests pass callbacks that answer in place of a user. The fixture starts each test with
 * a blank font of 8 by 8 cells and code 32 in the grid, and records the change notices the
 * document sends.
 */
#include "editor/font_document.h"

#include "model/new_font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dw;

namespace {

struct DocumentFixture : ::testing::Test {
    void SetUp() override {
        // The test's name is part of the directory name, so different tests of this fixture do not
        // share files even when they run side by side.
        dir = std::filesystem::temp_directory_path() /
              ("font_document_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // The observer is in place before the font goes in, so the list may already hold notices
        // when a test begins; a test that compares it clears it first.
        doc.Observe([this](TDocumentChange c) { changes.push_back(c); });
        doc.ReplaceFont(CreateBlankFont(TNewFontParams{}));
        doc.SetCurrentCode(32);
        editor.LoadFromChar(*doc.CurrentChar());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
    TFontDocument doc;
    // Refers to the grid inside doc and must be declared after it, since members are initialised
    // in the order of declaration.
    TPixelGrid& editor = doc.Editor();
    std::vector<TDocumentChange> changes;
};

} // namespace

TEST_F(DocumentFixture, TheFileNameChangesOnlyAfterASaveSucceeded) {
    doc.SaveAs(Path("a.lcd"));
    EXPECT_EQ(doc.FileName(), Path("a.lcd"));
    EXPECT_FALSE(doc.Modified());
    EXPECT_TRUE(doc.HasFileStamp());
    doc.SetModified(true);
    // The directory "missing" does not exist, so the write fails. SaveAs returns a failure in that
    // case and nothing on success.
    const auto failure = doc.SaveAs(Path("missing/b.lcd"));
    ASSERT_TRUE(failure);
    // Only the start of the message is compared; what follows the colon is left open.
    EXPECT_EQ(failure->Reason.rfind("Cannot write " + Path("missing/b.lcd") + ": ", 0), 0u) << failure->Reason;
    EXPECT_EQ(doc.FileName(), Path("a.lcd"));
    EXPECT_EQ(doc.Font()->FileName, Path("a.lcd"));
    EXPECT_TRUE(doc.Modified());
}

TEST_F(DocumentFixture, AFileChangedByAnotherProgramIsNoticed) {
    doc.SaveAs(Path("a.lcd"));
    EXPECT_FALSE(doc.ChangedOnDisk(Path("a.lcd")));
    EXPECT_FALSE(doc.ChangedOnDisk(Path("other.lcd")));
    std::ofstream(Path("a.lcd"), std::ios::app) << "more";
    EXPECT_TRUE(doc.ChangedOnDisk(Path("a.lcd")));
    // Saving again makes the file on disk the known one, so the change made from outside no longer
    // counts.
    doc.SaveAs(Path("a.lcd"));
    EXPECT_FALSE(doc.ChangedOnDisk(Path("a.lcd")));
    // A file that is gone replaces nothing: no question.
    std::filesystem::remove(Path("a.lcd"));
    EXPECT_FALSE(doc.ChangedOnDisk(Path("a.lcd")));
}

TEST_F(DocumentFixture, OnePlaceSettlesAnUnsavedEdit) {
    TEditQuestions ask;
    int asked = 0;
    TEditAnswer answer = TEditAnswer::Cancel;
    ask.SaveEdit = [&] {
        ++asked;
        return answer;
    };
    // With nothing pending the question must not be asked at all.
    EXPECT_EQ(doc.CommitPendingEdit(ask), TCommitOutcome::NothingPending);
    EXPECT_EQ(asked, 0);
    editor.SetCellValue(1, 1, clBlack);
    // The flag marks the grid as holding an unsaved edit; cancelling has to leave it raised.
    editor.Modified = true;
    EXPECT_EQ(doc.CommitPendingEdit(ask), TCommitOutcome::Cancelled);
    EXPECT_TRUE(editor.Modified);
    answer = TEditAnswer::Discard;
    EXPECT_EQ(doc.CommitPendingEdit(ask), TCommitOutcome::Discarded);
    EXPECT_EQ(doc.CurrentChar()->GetCellValue(1, 1), clWhite);
    changes.clear();
    answer = TEditAnswer::Save;
    // Discarding left the grid and its flag as they were, so the same edit is still pending here
    // and can be saved.
    EXPECT_EQ(doc.CommitPendingEdit(ask), TCommitOutcome::Saved);
    EXPECT_EQ(doc.CurrentChar()->GetCellValue(1, 1), clBlack);
    EXPECT_FALSE(editor.Modified);
    EXPECT_TRUE(doc.Modified());
    // The order matters too: the characters are announced before the modified state.
    EXPECT_EQ(changes, (std::vector<TDocumentChange>{TDocumentChange::Chars, TDocumentChange::Modified}));
}

TEST_F(DocumentFixture, APictureOfAnotherSizeIsStoredOnlyFitted) {
    editor.SetGridSize(10, 6);
    editor.SetCellValue(9, 5, clBlack);
    // Fitting 10 by 6 to 8 by 8 cuts columns 8 and 9 and adds rows 6 and 7, so this cell survives
    // and the one at column 9 is lost.
    editor.SetCellValue(0, 5, clBlack);
    // Without a callback, or with one that declines, a picture of the wrong size is not stored and
    // the character keeps its size.
    EXPECT_FALSE(doc.StoreEditedChar(nullptr));
    EXPECT_FALSE(doc.StoreEditedChar([](const TSizeMismatch&) { return false; }));
    EXPECT_EQ(doc.CurrentChar()->Width(), 8);
    TSizeMismatch seen;
    EXPECT_TRUE(doc.StoreEditedChar([&](const TSizeMismatch& m) {
        seen = m;
        return true;
    }));
    EXPECT_EQ(seen.EditorWidth, 10);
    EXPECT_EQ(seen.EditorHeight, 6);
    EXPECT_EQ(seen.FontWidth, 8);
    EXPECT_EQ(seen.FontHeight, 8);
    const TCharClass& ch = *doc.CurrentChar();
    EXPECT_EQ(ch.Width(), 8);
    EXPECT_EQ(ch.Height(), 8);
    EXPECT_EQ(ch.GetCellValue(0, 5), clBlack);
    EXPECT_EQ(ch.GetCellValue(0, 6), clWhite); // padded below
    // The picture before fitting can be undone to.
    EXPECT_EQ(doc.History().Count(), 1);
}

// Save Char stores the glyph's metrics with its picture, also when the picture is fitted; an
// absent code stays absent until ink or the add-glyph command makes it a glyph.
TEST_F(DocumentFixture, StoringAnEditKeepsTheGlyphMetrics) {
    doc.CurrentChar()->SetAbsent(true);
    editor.LoadFromChar(*doc.CurrentChar());
    editor.SetAdvance(5);
    // The sizes agree, so no callback is needed. An advance alone is no ink, so the code stays
    // absent.
    ASSERT_TRUE(doc.StoreEditedChar(nullptr));
    EXPECT_TRUE(doc.CurrentChar()->Absent());
    EXPECT_EQ(doc.CurrentChar()->Advance(), 5);
    editor.SetGridSize(9, 8);
    // Column 8 is cut off by the fitting; the black cell at column 0 is the ink that remains and
    // ends the absence.
    editor.SetCellValue(8, 0, clBlack);
    editor.SetCellValue(0, 0, clBlack);
    ASSERT_TRUE(doc.StoreEditedChar([](const TSizeMismatch&) { return true; }));
    EXPECT_FALSE(doc.CurrentChar()->Absent());
    EXPECT_EQ(doc.CurrentChar()->Advance(), 5);
    EXPECT_EQ(doc.CurrentChar()->GetCellValue(0, 0), clBlack);
    editor.SetAbsent(true); // the remove-glyph command
    ASSERT_TRUE(doc.StoreEditedChar(nullptr));
    EXPECT_TRUE(doc.CurrentChar()->Absent());
    // Removing the glyph takes its advance and its ink with it.
    EXPECT_FALSE(doc.CurrentChar()->Advance());
    EXPECT_EQ(doc.CurrentChar()->GetCellValue(0, 0), clWhite);
}

TEST_F(DocumentFixture, TheEditorTurnsMirrorsAroundTheFontsOrigin) {
    auto font = CreateBlankFont(TNewFontParams{});
    font->Origin = 3;
    doc.ReplaceFont(std::move(font));
    EXPECT_EQ(editor.Origin(), 3);
    doc.Font()->Origin = 1; // a pass over every character moved it
    // The origin was changed in the font directly; this call has to bring it to the editor grid.
    doc.CharsRewritten();
    EXPECT_EQ(editor.Origin(), 1);
}

TEST_F(DocumentFixture, RewritingEveryCharacterClearsTheHistory) {
    doc.BeginEdit();
    doc.CharsRewritten();
    EXPECT_EQ(doc.History().Count(), 0);
    EXPECT_TRUE(doc.Modified());
}

TEST_F(DocumentFixture, TheSelectionLivesWithTheBufferAndItsRegionWithTheProject) {
    doc.EditCode(65);
    editor.SetCellValue(1, 1, clBlack);
    doc.Selection().Select({0, 0, 3, 3});
    doc.CopyChar(); // the region, not the character
    EXPECT_FALSE(doc.ClipboardEmpty());
    // Starts as true so that the false below must have been written by PasteChar.
    bool cut = true;
    EXPECT_TRUE(doc.PasteChar(&cut));
    EXPECT_FALSE(cut);
    EXPECT_TRUE(doc.Selection().Floating());
    // Another edit puts floating pixels down first, in their own step.
    const int steps = doc.History().Count();
    doc.Edit([](TPixelGrid& g) { g.SetCellValue(5, 5, clBlack); });
    EXPECT_FALSE(doc.Selection().Floating());
    EXPECT_EQ(doc.History().Count(), steps + 1);
    // A transformation with a selection changes only the selected cells.
    doc.Selection().Select({0, 0, 3, 3});
    doc.EditSelectionOrChar([](TPixelGrid& g) { g.Invert(); });
    // Cell (1, 1) was black and turns white, (0, 0) turns black, and (5, 5) lies outside the
    // selection and stays black.
    EXPECT_EQ(editor.GetCellBit(1, 1), 0);
    EXPECT_EQ(editor.GetCellBit(0, 0), 1);
    EXPECT_EQ(editor.GetCellBit(5, 5), 1);
    // Another character forgets the selection; another file forgets the copied region.
    doc.EditCode(66);
    EXPECT_FALSE(doc.Selection().Active());
    EXPECT_FALSE(doc.ClipboardEmpty());
    doc.ReplaceFont(CreateBlankFont(TNewFontParams{}));
    EXPECT_TRUE(doc.ClipboardEmpty());
}
