/*
 * Keeps the font, the edit buffer, its history, the selection and the file state in step as a
 * project is opened, edited and saved. An edit starts in the buffer after BeginEdit has recorded
 * it, StoreEditedChar copies the picture into the font, and SaveAs writes the font to disk.
 * Unsaved work is therefore tracked twice: FEditor.Modified for the character being edited,
 * FModified for the project. Loading another font or character forgets the selection and clears
 * the history before the new content comes in. Observers are told through Notify.
 */
#include "editor/font_document.h"

#include "editor/baseline_rules.h"
#include "editor/grid_step.h"
#include "model/grey_levels.h"
#include "model/project_file.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace dw {

std::optional<TFileStamp> StampOf(const std::string& path) {
    // With an error code the file calls report failure instead of throwing, so a file that
    // vanishes between two of them simply has no stamp.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    TFileStamp s;
    s.Time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    s.Size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return s;
}

void FitGrid(TPixelGrid& grid, int width, int height) {
    // The picture is kept here because the resize comes before the copy. Only the overlap is
    // copied back: from 8 x 8 to 6 x 10, that is 6 columns of 8 rows.
    TCharClass old;
    grid.SaveToChar(&old);
    const TPaintLock lock(grid);
    grid.SetGridSize(width, height);
    for (int x = 0; x < std::min(width, old.Width()); ++x)
        for (int y = 0; y < std::min(height, old.Height()); ++y) grid.SetCellValue(x, y, old.GetCellValue(x, y));
}

TFontDocument::TFontDocument(int historySize) : FHistory(historySize) {}

void TFontDocument::Notify(TDocumentChange change) {
    // Observers run at once, inside the operation that notifies. One of them must not call
    // Observe: growing the vector can invalidate this loop.
    for (const auto& observer : FObservers) observer(change);
}

void TFontDocument::Take(std::unique_ptr<TGLCDFont> font, const std::string& fileName,
                         std::optional<TFileStamp> stamp, bool modified) {
    // Has to come first: FFont still holds the old font here, and the assignment below destroys
    // it.
    Notify(TDocumentChange::Closing);
    FSelection.Forget();
    FEditor.Modified = false;
    FHistory.Clear();
    FFont = std::move(font);
    FollowOriginInEditor();
    FFileName = fileName;
    FDisplayName = fileName;
    // Without a stamp ChangedOnDisk answers false, which suits a project that has no file.
    FStamp = fileName.empty() ? std::nullopt : stamp;
    FModified = modified;
    // A project without characters leaves the buffer as it was: there is nothing to load.
    if (FFont && FFont->CharCount() > 0 && FFont->FontWidth() > 0 && FFont->FontHeight() > 0)
        FEditor.SetGridSize(FFont->FontWidth(), FFont->FontHeight());
    Notify(TDocumentChange::Project);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::ReplaceFont(std::unique_ptr<TGLCDFont> font, const std::string& fileName,
                                std::optional<TFileStamp> stamp) {
    // A character copied from another file is not offered for pasting into this one.
    FClipboardEmpty = true;
    FRegionCopied = false;
    Take(std::move(font), fileName, stamp, false);
}

void TFontDocument::NewProject(std::unique_ptr<TGLCDFont> font) { Take(std::move(font), {}, std::nullopt, true); }

void TFontDocument::OpenDamaged(std::unique_ptr<TGLCDFont> font, const std::string& fileName) {
    FClipboardEmpty = true;
    FRegionCopied = false;
    Take(std::move(font), {}, std::nullopt, true);
    // Take has just set the display name to the empty file name and told the observers, so the
    // label goes in afterwards and Modified is sent once more.
    FDisplayName = "(damaged) " + fileName;
    Notify(TDocumentChange::Modified);
}

// The editor mirrors a glyph around its advance from the font's origin, which a new project or
// a pass over every character may have moved.
void TFontDocument::FollowOriginInEditor() {
    if (FFont) FEditor.SetOrigin(FFont->OriginColumn());
}

void TFontDocument::SetModified(bool value) {
    if (FModified == value) return;
    FModified = value;
    Notify(TDocumentChange::Modified);
}

// Moves only the font's current code. The buffer keeps its picture and no observer is told;
// EditCode adds the reload.
void TFontDocument::SetCurrentCode(int code) {
    if (FFont) FFont->SetCurrentCode(code);
}

void TFontDocument::EditCode(int code) {
    SetCurrentCode(code);
    ReloadEditor();
}

void TFontDocument::ReloadEditor() {
    FSelection.Forget();
    FEditor.Modified = false;
    FHistory.Clear();
    // Without a character at the current code the previous picture stays in the buffer, now
    // counted as unmodified and with no history.
    if (const TCharClass* ch = CurrentChar()) FEditor.LoadFromChar(*ch);
    Notify(TDocumentChange::Editor);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::BeginEdit() { FHistory.PushState(&FEditor); }

void TFontDocument::CancelEdit() {
    FHistory.Withdraw(&FEditor);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::Edit(const std::function<void(TPixelGrid&)>& change) {
    // Comes before BeginEdit, so that the recorded state already has the floating pixels set down.
    FSelection.Drop();
    BeginEdit();
    change(FEditor);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::Undo() {
    FSelection.Forget();
    FHistory.Undo(&FEditor);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::Redo() {
    FSelection.Forget();
    FHistory.Redo(&FEditor);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::CopyChar() {
    if (FSelection.Active()) {
        FRegionClip = FSelection.Copy();
        // PasteChar tests this flag first, so the region wins over a character copied earlier.
        FRegionCopied = true;
        return;
    }
    FEditor.SaveToChar(&FClipboard);
    FClipboardEmpty = false;
    FRegionCopied = false;
}

void TFontDocument::CutSelection() {
    if (!FSelection.Active()) return;
    // The copy must come first, since the deletion clears the cells it reads.
    CopyChar();
    DeleteSelection();
}

void TFontDocument::DeleteSelection() {
    if (!FSelection.Active()) return;
    FSelection.Clear();
    Notify(TDocumentChange::Modified);
}

void TFontDocument::EditSelectionOrChar(const std::function<void(TPixelGrid&)>& change) {
    if (!FSelection.Active()) {
        Edit(change);
        return;
    }
    // Not passed through Edit, which would drop the selection first. The selection was given
    // BeginEdit as a callback for recording the undo step.
    FSelection.Transform(change);
    Notify(TDocumentChange::Modified);
}

bool TFontDocument::PasteChar(bool* cut) {
    if (FRegionCopied) {
        const bool wasCut = FSelection.Paste(FRegionClip);
        // Written only for a region; pasting a whole character leaves the caller's variable as it
        // was, so it should be initialised.
        if (cut) *cut = wasCut;
        Notify(TDocumentChange::Modified);
        return true;
    }
    if (FClipboardEmpty) return false;
    // Otherwise Edit would first drop floating pixels into a picture that is about to be replaced.
    FSelection.Forget();
    Edit([this](TPixelGrid& grid) {
        grid.LoadFromChar(FClipboard);
        // HasPendingEdit reads this flag, so the paste counts as an unsaved edit.
        grid.Modified = true;
    });
    return true;
}

bool TFontDocument::StoreEditedChar(const std::function<bool(const TSizeMismatch&)>& fitToFont) {
    TCharClass* ch = CurrentChar();
    if (!ch) return false;
    FSelection.Drop();
    const TSizeMismatch sizes{FEditor.HorizCellCount(), FEditor.VertCellCount(), FFont->FontWidth(),
                              FFont->FontHeight()};
    // A font without a size gives nothing to compare with, and the picture is stored as it is.
    if (sizes.FontWidth > 0 && sizes.FontHeight > 0 &&
        (sizes.EditorWidth != sizes.FontWidth || sizes.EditorHeight != sizes.FontHeight)) {
        // A picture of another size would give the project characters of two sizes.
        if (!fitToFont || !fitToFont(sizes)) return false;
        // Fitting may crop, so the picture at its old size is recorded for Undo first.
        FHistory.PushState(&FEditor);
        FitGrid(FEditor, sizes.FontWidth, sizes.FontHeight);
    }
    FEditor.SaveToChar(ch);
    // From here the change belongs to the project: the buffer and the history count as clean, and
    // FModified carries the unsaved state until SaveAs.
    FEditor.Modified = false;
    FHistory.MarkClean();
    FModified = true;
    Notify(TDocumentChange::Chars);
    Notify(TDocumentChange::Modified);
    return true;
}

TCommitOutcome TFontDocument::CommitPendingEdit(const TEditQuestions& ask) {
    if (!HasPendingEdit()) return TCommitOutcome::NothingPending;
    // A missing question counts as Cancel, which keeps the edit rather than dropping it unasked.
    const TEditAnswer answer = ask.SaveEdit ? ask.SaveEdit() : TEditAnswer::Cancel;
    if (answer == TEditAnswer::Cancel) return TCommitOutcome::Cancelled;
    // A discarded edit stays in the editor until the action that asked reloads it, so that a
    // later Cancel of that action (at the project question) still finds it. A character the
    // project does not have cannot take the edit either.
    if (answer == TEditAnswer::Discard || !CurrentChar()) return TCommitOutcome::Discarded;
    // The character was found just above, so false here means the size question was refused, and
    // the action that asked must stop.
    return StoreEditedChar(ask.FitToFont) ? TCommitOutcome::Saved : TCommitOutcome::Cancelled;
}

TBatchResult TFontDocument::RunBatch(const TGridStep& step, const TBatchCallbacks& callbacks) {
    if (!FFont) return {};
    // The finish runs also when the walk fails: the characters walked so far are changed.
    struct TFinish {
        TFontDocument& Doc;
        bool Resized;
        ~TFinish() {
            // Goes before the reload because it passes the font's origin, which the walk may have
            // moved, to the editor. Resized follows the reload.
            Doc.CharsRewritten();
            try {
                Doc.ReloadEditor();
                if (Resized) Doc.Notify(TDocumentChange::Resized);
            } catch (...) {
                // The walk's own failure is the one reported.
            }
        }
    } finish{*this, ChangesSize(step.Op)};
    // The result is built before finish is destroyed, so the caller receives it with the document
    // already brought up to date.
    return dw::RunBatch(*FFont, step, callbacks);
}

void TFontDocument::SetBaseline(std::optional<int> row) {
    if (!FFont || row == FFont->Baseline) return;
    if (row) {
        // The baseline dialog offers only the font's rows.
        if (auto refused = dw::SetBaseline(*FFont, *row)) throw std::invalid_argument(refused->Reason);
    } else
        FFont->Baseline.reset();
    // Not reached when the row is refused: the exception leaves the modified state alone.
    FModified = true;
    Notify(TDocumentChange::Chars);
    Notify(TDocumentChange::Modified);
}

void TFontDocument::SetDepth(int depth) {
    // An unchanged or invalid depth is ignored silently, and the pending edit and history survive.
    if (!FFont || depth == FFont->Depth || !IsValidDepth(depth)) return;
    ChangeDepth(*FFont, depth);
    FModified = true;
    Notify(TDocumentChange::Chars);
    // Also clears the history and sends Modified, so neither is done here.
    ReloadEditor();
}

// Does not load the buffer again; ReloadEditor has to follow, as in RunBatch, before the editor
// holds the rewritten character.
void TFontDocument::CharsRewritten() {
    FSelection.Forget();
    FollowOriginInEditor();
    FHistory.Clear();
    FModified = true;
    Notify(TDocumentChange::Chars);
    Notify(TDocumentChange::Modified);
}

std::optional<TFailure> TFontDocument::SaveAs(const std::string& name) {
    if (!FFont) return TFailure{"Error saving font", "no font project to save"};
    if (auto failure = SaveProjectFile(*FFont, name)) return failure;
    FFileName = name;
    FDisplayName = name;
    // Taken after the write, so that the project's own save does not look like a change from
    // outside.
    FStamp = StampOf(name);
    FModified = false;
    Notify(TDocumentChange::Modified);
    return std::nullopt;
}

bool TFontDocument::ChangedOnDisk(const std::string& name) const {
    if (FFileName.empty() || !FStamp) return false;
    std::error_code ec;
    // Two spellings of one path count as the same file; if the comparison fails, they count as
    // different.
    const bool same = name == FFileName || std::filesystem::equivalent(name, FFileName, ec);
    if (!same) return false;
    const auto now = StampOf(name);
    // A file that has vanished has no stamp and is not reported as changed.
    return now && *now != *FStamp;
}

} // namespace dw
