#pragma once
// The open project as the window works on it, without any widget: the font, the file it came
// from or was last saved to, whether it has unsaved changes, the edit buffer and its history,
// the one-character copy buffer and the current code. It is the only writer of that state: the
// window draws what this holds, is told of every change through Observe, and changes it only
// through the operations below.

#include "editor/batch_walk.h"
#include "editor/pixel_grid.h"
#include "editor/selection.h"
#include "editor/undo_manager.h"
#include "model/failure.h"
#include "model/font_model.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dw {

// What a file looked like when the project was read from it or written to it.
struct TFileStamp {
    std::filesystem::file_time_type Time{};
    std::uintmax_t Size = 0;
    bool operator==(const TFileStamp&) const = default;
};
// Nothing when the file cannot be looked at (it vanished, or is no regular file).
std::optional<TFileStamp> StampOf(const std::string& path);

enum class TDocumentChange {
    Closing,  // the font is about to be freed: let go of it
    Project,  // another font took the place of the old one
    Chars,    // characters of the font changed
    Resized,  // characters changed size (a batch insert or delete, a trim)
    Modified, // the unsaved-changes state, the pending edit or the file name changed
    Editor,   // the edit buffer was loaded with another character
};

// The editor holds a picture of another size than the font's characters.
struct TSizeMismatch {
    int EditorWidth = 0, EditorHeight = 0;
    int FontWidth = 0, FontHeight = 0;
};

// The answers to "Current Char has been changed. Save?".
enum class TEditAnswer { Save, Discard, Cancel };

// How settling an unsaved edit ended. Cancelled: nothing changed, the edit is kept and the
// action that asked must not go on.
enum class TCommitOutcome { NothingPending, Saved, Discarded, Cancelled };

struct TEditQuestions {
    // Asked only when the editor holds an unsaved edit.
    std::function<TEditAnswer()> SaveEdit;
    // Asked before a picture of another size than the font's is stored: true fits it to the
    // font's size, false cancels. Without one, such a picture is never stored.
    std::function<bool(const TSizeMismatch&)> FitToFont;
};

class TFontDocument {
public:
    explicit TFontDocument(int historySize = 50);

    // The edit buffer: the current character as it is being edited. The editor widget shows it
    // and draws into it (after BeginEdit); everything else goes through the operations below.
    TPixelGrid& Editor() { return FEditor; }
    const TPixelGrid& Editor() const { return FEditor; }

    TGLCDFont* Font() const { return FFont.get(); }
    // A project read from a file takes the place of the old one: the edit buffer's pending
    // edit, the history and the copy buffer are dropped. fileName is where it was read from (empty for a
    // new project) and stamp what that file looked like before it was read.
    void ReplaceFont(std::unique_ptr<TGLCDFont> font, const std::string& fileName = {},
                     std::optional<TFileStamp> stamp = std::nullopt);
    // A project made in this session (new, imported): it has no file and counts as modified;
    // the copy buffer is kept.
    void NewProject(std::unique_ptr<TGLCDFont> font);
    // What could be read of a damaged file: no file of its own (a save asks for one, so the
    // damaged file is not replaced by the part), shown as "(damaged) NAME", and modified.
    void OpenDamaged(std::unique_ptr<TGLCDFont> font, const std::string& fileName);

    // The file the project was read from or last written to; empty when it has none.
    const std::string& FileName() const { return FFileName; }
    // The name the caption shows: the file name, or "(damaged) NAME" for a damaged file's part.
    const std::string& DisplayName() const { return FDisplayName; }
    bool Modified() const { return FModified; }
    void SetModified(bool value);
    // A graphic font (not an HD44780 set): the TFT export applies to it.
    bool GraphicFont() const { return FFont && FFont->FontKind == 0; }

    int CurrentCode() const { return FFont ? FFont->CurrentCode : 0; }
    void SetCurrentCode(int code);
    TCharClass* CurrentChar() const { return FFont ? FFont->CharByCode(FFont->CurrentCode) : nullptr; }
    // Makes code current and loads its character into the edit buffer, with a fresh history.
    // Any pending edit is dropped: settle it first (CommitPendingEdit).
    void EditCode(int code);
    // Loads the current character into the edit buffer again, unmodified.
    void ReloadEditor();

    const TUndoRedoMgr& History() const { return FHistory; }
    // Records the edit buffer for Undo before a change to it (a stroke of the editor).
    void BeginEdit();
    // The change BeginEdit was recorded for was abandoned (a shape cancelled with Escape): the
    // edit buffer gets the recorded state back and the history forgets it.
    void CancelEdit();
    // One undoable change of the edit buffer.
    void Edit(const std::function<void(TPixelGrid&)>& change);
    void Undo();
    void Redo();

    // The select tool's rectangle of the edit buffer and its floating pixels. Loading another
    // character, undo, redo and passes over the font forget it; other edits drop floating
    // pixels first.
    TGridSelection& Selection() { return FSelection; }
    const TGridSelection& Selection() const { return FSelection; }

    // The copy buffer: one character, or the selected region when Copy had a selection. Empty
    // at start and after another project is read.
    bool ClipboardEmpty() const { return FClipboardEmpty && !FRegionCopied; }
    // Copies the selected region when there is a selection, else the whole character.
    void CopyChar();
    // The copy buffer into the edit buffer, as one undoable change; false when it is empty. A
    // copied region is pasted floating (TGridSelection::Paste); cut then says whether it was
    // larger than the character and lost what stuck out.
    bool PasteChar(bool* cut = nullptr);
    // Copy, then clear the selected cells (one undo step); nothing without a selection.
    void CutSelection();
    void DeleteSelection();
    // A grid transformation of the selected cells when there is a selection, else of the whole
    // edit buffer; one undoable change either way.
    void EditSelectionOrChar(const std::function<void(TPixelGrid&)>& change);

    bool HasPendingEdit() const { return FEditor.Modified; }
    // The one way an unsaved edit is settled before the editor is reloaded or the project
    // replaced: asks SaveEdit; Save stores it (as StoreEditedChar); Discard leaves it to the
    // caller's action, which reloads the editor.
    TCommitOutcome CommitPendingEdit(const TEditQuestions& ask);
    // Save Char: the editor's picture into the current character. A picture of another size
    // than the font's is fitted or not stored, as fitToFont answers. False when nothing was
    // stored.
    bool StoreEditedChar(const std::function<bool(const TSizeMismatch&)>& fitToFont);
    // The edit buffer changed the way the editor widget tells after a stroke: observers hear
    // that the pending-edit state may have changed.
    void EditorTouched() { Notify(TDocumentChange::Modified); }

    // One batch pass over every character; afterwards (also when the walk fails) the history
    // is emptied, the project is modified and the current character is loaded again.
    TBatchResult RunBatch(const TGridStep& step, const TBatchCallbacks& callbacks = {});
    // The baseline row (none: no baseline); modified when it changed.
    void SetBaseline(std::optional<int> row);
    // Gives the font another bits per pixel (ChangeDepth: exact upwards, quantized downwards;
    // asking first is the caller's part); empties the history and reloads the buffer.
    void SetDepth(int depth);
    // After a command rewrote every character: the history cannot be undone into the new
    // sizes, and the project is modified.
    void CharsRewritten();

    // Writes the project to name. On success the file name and its stamp become name's and
    // the project counts as saved; on failure nothing of the document changes and the answer
    // says why (model/failure.h).
    std::optional<TFailure> SaveAs(const std::string& name);
    // The project was read whole from its file, or written to it.
    bool HasFileStamp() const { return FStamp.has_value(); }
    // name is the project's file and it is no longer as it was read or last written.
    bool ChangedOnDisk(const std::string& name) const;

    // Called after every change, with what changed.
    void Observe(std::function<void(TDocumentChange)> observer) { FObservers.push_back(std::move(observer)); }

private:
    void Notify(TDocumentChange change);
    void FollowOriginInEditor();
    void Take(std::unique_ptr<TGLCDFont> font, const std::string& fileName, std::optional<TFileStamp> stamp,
              bool modified);

    std::unique_ptr<TGLCDFont> FFont;
    std::string FFileName;
    std::string FDisplayName;
    std::optional<TFileStamp> FStamp;
    bool FModified = false;
    TUndoRedoMgr FHistory;
    TPixelGrid FEditor;
    TCharClass FClipboard{-1, 10, 10};
    bool FClipboardEmpty = true;
    TGridSelection FSelection{FEditor, [this] { BeginEdit(); }, [this] { CancelEdit(); }};
    TRegion FRegionClip;
    // The last Copy took a region: Paste floats it.
    bool FRegionCopied = false;
    std::vector<std::function<void(TDocumentChange)>> FObservers;
};

// The grid's picture at width x height: cropped, or padded with blank columns at the right and
// blank rows at the bottom.
void FitGrid(TPixelGrid& grid, int width, int height);

} // namespace dw
