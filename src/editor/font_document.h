#pragma once
// The open project as the window works on it, without any widget: the font, the file it came
// from or was last saved to, whether it has unsaved changes, the edited character's history, the
// one-character copy buffer and the current code. The window draws what this holds and is told
// of every change through Observe.
//
// The character editor's grid is owned by its view; the document is handed it once
// (SetEditor) and is the only place that writes it back into the font.

#include "editor/pixel_grid.h"
#include "editor/undo_manager.h"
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
    Project,  // another font took the place of the old one
    Chars,    // characters of the font changed
    Modified, // the unsaved-changes state or the file name changed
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

    void SetEditor(TPixelGrid* editor) { FEditor = editor; }
    TPixelGrid* Editor() const { return FEditor; }

    TGLCDFont* Font() const { return FFont.get(); }
    // The new project takes the place of the old one: the editor's pending edit and the
    // history are dropped. fileName is where it was read from (empty for a new project) and
    // stamp what that file looked like before it was read.
    void ReplaceFont(std::unique_ptr<TGLCDFont> font, const std::string& fileName = {},
                     std::optional<TFileStamp> stamp = std::nullopt);

    const std::string& FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    void SetModified(bool value);

    int CurrentCode() const { return FFont ? FFont->CurrentCode : 0; }
    void SetCurrentCode(int code);
    TCharClass* CurrentChar() const { return FFont ? FFont->CharByCode(FFont->CurrentCode) : nullptr; }

    TUndoRedoMgr& History() { return FHistory; }
    const TUndoRedoMgr& History() const { return FHistory; }

    // The one-character copy buffer; empty at start and after another project is read.
    TCharClass Clipboard{-1, 10, 10};
    bool ClipboardEmpty = true;

    bool HasPendingEdit() const { return FEditor && FEditor->Modified; }
    // The one way an unsaved edit is settled before the editor is reloaded or the project
    // replaced: asks SaveEdit; Save stores it (as StoreEditedChar); Discard leaves it to the
    // caller's action, which reloads the editor.
    TCommitOutcome CommitPendingEdit(const TEditQuestions& ask);
    // Save Char: the editor's picture into the current character. A picture of another size
    // than the font's is fitted or not stored, as fitToFont answers. False when nothing was
    // stored.
    bool StoreEditedChar(const std::function<bool(const TSizeMismatch&)>& fitToFont);

    // After a command rewrote every character (batch, optimize, a trimming import): the
    // history cannot be undone into the new sizes, and the project is modified.
    void CharsRewritten();

    // Writes the project to name. On success the file name and its stamp become name's and
    // the project counts as saved; on failure throws std::runtime_error with the reason and
    // nothing of the document changes.
    void SaveAs(const std::string& name);
    // The project was read whole from its file, or written to it.
    bool HasFileStamp() const { return FStamp.has_value(); }
    // name is the project's file and it is no longer as it was read or last written.
    bool ChangedOnDisk(const std::string& name) const;

    // Called after every change, with what changed.
    void Observe(std::function<void(TDocumentChange)> observer) { FObservers.push_back(std::move(observer)); }

private:
    void Notify(TDocumentChange change);
    void FollowOriginInEditor();

    std::unique_ptr<TGLCDFont> FFont;
    std::string FFileName;
    std::optional<TFileStamp> FStamp;
    bool FModified = false;
    TUndoRedoMgr FHistory;
    TPixelGrid* FEditor = nullptr;
    std::vector<std::function<void(TDocumentChange)>> FObservers;
};

// The grid's picture at width x height: cropped, or padded with blank columns at the right and
// blank rows at the bottom.
void FitGrid(TPixelGrid& grid, int width, int height);

} // namespace dw
