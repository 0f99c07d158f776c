/*
 * Builds the list of the window's commands, each entry joining an id and its texts to a test of
 * when it may run and a function that runs it. The tests and handlers are plain functions that
 * take all they need from the TCommandContext; small templates bind a tool, a direction or a batch
 * step so that one handler serves several entries. After the fixed entries come ones generated
 * from the export registry. The list is made on the first call of CommandTable and then shared,
 * and FindCommand searches it by id.
 */
#include "app/command_table.h"

#include "app/batch_commands.h"
#include "app/char_commands.h"
#include "app/depth_commands.h"
#include "app/edit_questions.h"
#include "app/export_commands.h"
#include "app/help_commands.h"
#include "app/import_commands.h"
#include "app/project_commands.h"
#include "app/recent_files.h"
#include "app/view_commands.h"
#include "export/export_registry.h"

namespace {

// ---- When a command can run.
bool Always(const TCommandContext&) { return true; }
// For an entry that stays in the table, where its id can still be found, but may not run in any
// state.
bool Never(const TCommandContext&) { return false; }
// Replacing the project, or leaving, while a walk over the font is running would free it under
// the walk; the busy state keeps them out.
bool Idle(const TCommandContext& c) { return c.Idle(); }
// Needs a project but no characters in the list, so a font that has no range or cell size yet can
// still be saved or have its depth changed.
bool IdleProject(const TCommandContext& c) { return c.Idle() && c.HasProject(); }
// Does not look at the busy state, so the view commands and drawing tools that use it stay enabled
// while a pass runs. A command that changes or replaces the font needs one of the tests with Idle.
bool Project(const TCommandContext& c) { return c.HasProject(); }
// The base of the tests on the edited character. Those built on it call it first, and its short
// circuit keeps them from asking for the selection or the absent state when the editor holds no
// character.
bool CharReady(const TCommandContext& c) { return c.Idle() && c.HasCurrentChar(); }
// Asks for characters in the list but not for one in the editor, which suits commands that work on
// the whole font or choose a character.
bool Rows(const TCommandContext& c) { return c.Idle() && c.Window.HasRows(); }
bool HasSelection(const TCommandContext& c) { return CharReady(c) && c.Doc.Selection().Active(); }
bool CanPaste(const TCommandContext& c) { return CharReady(c) && !c.Doc.ClipboardEmpty(); }
// This and PresentChar split the CharReady state between them: with a character ready, exactly one
// of Add Glyph and Remove Glyph is enabled, and with none ready both are off.
bool AbsentChar(const TCommandContext& c) { return CharReady(c) && c.Doc.Editor().Absent(); }
bool PresentChar(const TCommandContext& c) { return CharReady(c) && !c.Doc.Editor().Absent(); }
// Looks at the history alone and not at the current character, so undo depends on there being a
// step to take back, whatever the list shows.
bool CanUndo(const TCommandContext& c) { return c.Idle() && c.Doc.History().Count() > 0; }
bool CanRedo(const TCommandContext& c) { return c.Idle() && c.Doc.History().RedoCount() > 0; }
// Narrows Rows for the TFT export, which is offered for graphic fonts only.
bool GraphicRows(const TCommandContext& c) { return Rows(c) && c.Doc.GraphicFont(); }
bool HasRecentFiles(const TCommandContext& c) { return c.Idle() && !c.Window.RecentFiles().Files().isEmpty(); }

using TRun = void (*)(TCommandContext&);

TCommand Cmd(const char* id, const char* caption, const char* tip, const char* keys, const char* theme,
             bool (*enabled)(const TCommandContext&), TRun run) {
    // The values fill TCommand by position. The first five are all strings, so swapping two of
    // them, or reordering the fields of the struct, still compiles and puts a shortcut where a tip
    // belongs. The fields after Execute keep their defaults: not checkable, no group, no menu,
    // visible.
    return TCommand{id, caption, tip, keys, theme, enabled, run};
}

TCommand Check(const char* id, const char* caption, const char* tip, bool (*enabled)(const TCommandContext&),
               bool checked) {
    // Execute stays an empty std::function, so whoever runs commands must test it first; calling
    // an empty one throws std::bad_function_call. The state of such an item is read from the
    // window where it matters, as ShiftChar does with RollOver.
    TCommand c{id, caption, tip, "", "", enabled, {}};
    c.Checkable = true;
    c.Checked = checked;
    return c;
}

// One of the drawing tools: a check item of the group "tools".
// Its single key works while the editor or another part of the window without text entry has the
// focus, and only with a project.
template <dw::TDrawTool Tool>
TCommand DrawTool(const char* id, const char* caption, const char* tip, const char* key) {
    // The tool is a template argument, so the lambda needs no capture. Its parameter c is the
    // command context and hides the TCommand of the same name outside.
    TCommand c{id, caption, tip, key, "", Project, [](TCommandContext& c) { ChooseDrawTool(c, Tool); }};
    c.Checkable = true;
    c.Group = "tools";
    return c;
}

// A command placed by its entry: appended to the menu (and toolbar) of that object name.
[[maybe_unused]] TCommand In(const char* menu, const char* toolBar, TCommand c) {
    // Takes the finished command by value and returns it changed, so it can wrap a Cmd call inside
    // the table's initializer. An empty toolbar name leaves the command on the menu alone.
    c.Menu = menu;
    c.ToolBar = toolBar;
    return c;
}

TCommand Hidden(TCommand c) {
    // Only sets the flag; the Enabled test of the wrapped command stays as it was, so hiding and
    // disabling are separate choices.
    c.Hidden = true;
    return c;
}

// Commands that write or export the font first settle an edit not yet stored with Save Char
// (Yes stores it, No goes on without it, Cancel stops), as choosing another character does.
template <auto Run>
void WithEditSettled(TCommandContext& c) {
    // The handler is a template argument, so each use becomes a function of its own with the
    // signature that Cmd expects. When SettlePendingEdit returns false, Run is not called and
    // nothing is written.
    if (SettlePendingEdit(c)) Run(c);
}

// Turns a member function of the pixel grid into a handler. Transform<&G::Invert> is a plain
// function that passes that member to TransformChar, so a further effect without arguments needs
// just a table entry.
template <void (dw::TPixelGrid::*Op)()>
void Transform(TCommandContext& c) {
    TransformChar(c, Op);
}

// Delta counts cells and its sign gives the direction: negative is up or left, positive is down or
// right. Shift<false, -1> therefore moves the character up by one row and Shift<true, 1> moves it
// right by one column.
template <bool Horizontal, int Delta>
void Shift(TCommandContext& c) {
    ShiftChar(c, Horizontal, Delta);
}

// Fixes the batch step at compile time. The Roll Over state is not fixed with it: RunBatchCommand
// reads that from the window on each run.
template <dw::TBatchCommand Command>
void Batch(TCommandContext& c) {
    RunBatchCommand(c, Command);
}

using G = dw::TPixelGrid;
using B = dw::TBatchCommand;

// Ids must be unique, because FindCommand stops at the first match and a second entry with the
// same id could not be reached through it. Order counts as well: entries placed by their own Menu
// or ToolBar name are appended in the order they have here.
std::vector<TCommand> MakeTable() {
    // clang-format off
    std::vector<TCommand> t = {
        // Project
        Cmd("actNewFontProject", "New Font From Scratch", "New font project from scratch", "Ctrl+N", "document-new", Idle, NewFontProject),
        Cmd("actNewFontImport", "Import An Existing System Font", "New font project from an existing system font", "", "", Idle, ImportSystemFont),
        Cmd("actNewAlphaLCDProject", "New HD44780 LCD Custom Characters Set", "New HD44780 LCD custom characters set", "", "", Idle, NewHd44780Project),
        Cmd("actImportFontFile", "Import a Font File...", "", "", "", Idle, ImportFontFile),
        Cmd("actOpenFontProject", "Open Font", "Open font project", "Ctrl+O", "document-open", Idle, OpenFontProject),
        Cmd("actSaveFontProject", "Save Font", "Save font project", "", "document-save", IdleProject, WithEditSettled<SaveFontProject>),
        Cmd("actQuickSave", "Save", "Save font project to its file", "", "document-save", IdleProject, WithEditSettled<QuickSaveFontProject>),
        Cmd("actSaveFontAs", "Save Font As...", "Save font project under another name", "Ctrl+Shift+S", "document-save-as", IdleProject, WithEditSettled<SaveFontProject>),
        Cmd("actRecentRemoveMissing", "Remove Missing Files", "Remove the files that no longer exist from the list", "", "", HasRecentFiles, ForgetMissingRecentFiles),
        Cmd("actRecentClear", "Clear List", "Forget the recent files", "", "", HasRecentFiles, ClearRecentFiles),
        Cmd("actApplicationExit", "&Quit", "Quit the program", "Ctrl+Q", "application-exit", Idle, [](TCommandContext& c) { c.Window.Quit(); }),
        // Single character
        Cmd("actSaveModifiedChar", "Save Char", "Save char to font", "Ctrl+S", "", CharReady, SaveChar),
        Cmd("actUndo", "Undo", "Undo last edit action", "Ctrl+Z", "edit-undo", CanUndo, UndoEdit),
        Cmd("actRedo", "Redo", "Redo last undone edit action", "Ctrl+Y; Ctrl+Shift+Z", "edit-redo", CanRedo, RedoEdit),
        Cmd("actCopyCharToClip", "Copy", "Copy char to clipboard", "Ctrl+C", "edit-copy", CharReady, CopyChar),
        Cmd("actCutSelection", "Cut", "Cut the selected pixels to the clipboard", "Ctrl+X", "edit-cut", HasSelection, CutSelection),
        Cmd("actDeleteSelection", "Delete", "Clear the selected pixels", "Del", "edit-delete", HasSelection, DeleteSelection),
        Cmd("actPasteCharFromClip", "Paste", "Paste char from clipboard", "Ctrl+V", "edit-paste", CanPaste, PasteChar),
        Cmd("actClearAllPixels", "Clear All Pixels", "Clear all pixels of current char", "", "edit-clear", CharReady, ClearAllPixels),
        Cmd("actAddGlyph", "Add Glyph", "Give the code a blank glyph of its own", "", "", AbsentChar, [](TCommandContext& c) { SetGlyphAbsent(c, false); }),
        Cmd("actRemoveGlyph", "Remove Glyph", "Leave the code without a glyph (absent from the font)", "", "", PresentChar, [](TCommandContext& c) { SetGlyphAbsent(c, true); }),
        Cmd("actGoToCode", "Go to Code...", "Go to the character of a code", "Ctrl+G", "go-jump", Rows, GoToCode),
        Cmd("actInvertGrid", "Invert", "Invert", "Ctrl+I", "", CharReady, Transform<&G::Invert>),
        Cmd("actHorizMirror", "Horizontal Mirror", "Horizontal mirror", "Ctrl+H", "object-flip-horizontal", CharReady, Transform<&G::MirrorHorizontally>),
        Cmd("actVertMirror", "Vertical Mirror", "Vertical mirror", "Ctrl+M", "object-flip-vertical", CharReady, Transform<&G::MirrorVertically>),
        Cmd("actOutlineChar", "Outline Char", "Outline char", "", "", CharReady, Transform<&G::Outline>),
        Cmd("actScrollUp", "Shift Up", "Shift up", "", "go-up", CharReady, Shift<false, -1>),
        Cmd("actScrollDown", "Shift Down", "Shift down", "", "go-down", CharReady, Shift<false, 1>),
        Cmd("actScrollLeft", "Shift Left", "Shift left", "", "go-previous", CharReady, Shift<true, -1>),
        Cmd("actScrollRight", "Shift Right", "Shift right", "", "go-next", CharReady, Shift<true, 1>),
        Check("actRollOver", "Roll Over", "Rollover", Always, true),
        Cmd("actSnapLeft", "Snap Left", "Snap char to left border", "", "go-first", CharReady, Transform<&G::SnapLeft>),
        Cmd("actSnapRight", "Snap Right", "Snap char to right border", "", "go-last", CharReady, Transform<&G::SnapRight>),
        Cmd("actSnapTop", "Snap Top", "Snap char to top border", "", "go-top", CharReady, Transform<&G::SnapTop>),
        Cmd("actSnapBottom", "Snap Bottom", "Snap char to bottom border", "", "go-bottom", CharReady, Transform<&G::SnapBottom>),
        // The editor's view
        Check("actShowGrid", "Show Grid", "Show/Hide grid", Project, true),
        Check("actShowGuides", "Show Guides", "Show/Hide the baseline and the char cell's edges", Project, false),
        // Ctrl+= too: on many keyboards "+" needs Shift.
        Cmd("actZoomIn", "Zoom In", "Larger grid (Ctrl+wheel)", "Ctrl++; Ctrl+=", "zoom-in", Project, ZoomIn),
        Cmd("actZoomOut", "Zoom Out", "Smaller grid (Ctrl+wheel)", "Ctrl+-", "zoom-out", Project, ZoomOut),
        Cmd("actZoomFit", "Fit", "Largest grid that shows the whole char", "Ctrl+0", "zoom-fit-best", Project, ZoomFit),
        DrawTool<dw::TDrawTool::Pencil>("actToolPencil", "Pencil", "Draw freehand (Ctrl: whole column, Shift: whole row)", "P"),
        DrawTool<dw::TDrawTool::Line>("actToolLine", "Line", "Draw a straight line", "L"),
        DrawTool<dw::TDrawTool::Rectangle>("actToolRectangle", "Rectangle", "Draw a rectangle's outline", "R"),
        DrawTool<dw::TDrawTool::FilledRectangle>("actToolFilledRectangle", "Filled Rectangle", "Draw a filled rectangle", "Shift+R"),
        DrawTool<dw::TDrawTool::Fill>("actToolFill", "Fill", "Fill the area around the clicked pixel", "F"),
        DrawTool<dw::TDrawTool::Select>("actToolSelect", "Select", "Select a rectangle to move, cut, copy, flip or shift (arrows move it, Shift+arrows by 8)", "S"),
        In("mnuTools", "", Cmd("actResetLayout", "Reset Layout", "Put the panels and toolbars back where they were at the first start", "", "", Always, ResetLayout)),
        // All characters
        Cmd("actBatchInvert", "Invert all chars", "Invert all font chars", "", "", Rows, Batch<B::Invert>),
        Cmd("actBatchOutline", "Outline all chars", "Outline all font chars", "", "", Rows, Batch<B::Outline>),
        Cmd("actInsetColLeft", "Ins Col Left", "Insert one column at left", "", "", Rows, Batch<B::InsertColLeft>),
        Cmd("actInsertColRight", "Ins Col Right", "Insert one column at right", "", "", Rows, Batch<B::InsertColRight>),
        Cmd("actInsertRowTop", "Ins Row Top", "Insert one row at top", "", "", Rows, Batch<B::InsertRowTop>),
        Cmd("actInsertRowBottom", "Ins Row Bottom", "Insert one row at bottom", "", "", Rows, Batch<B::InsertRowBottom>),
        Cmd("actDeleteFirstCol", "Del First Col", "Delete first column", "", "", Rows, Batch<B::DeleteFirstCol>),
        Cmd("actDeleteLastCol", "Del Last Col", "Delete last column", "", "", Rows, Batch<B::DeleteLastCol>),
        Cmd("actDeleteFirstRow", "Del First Row", "Delete first row", "", "", Rows, Batch<B::DeleteFirstRow>),
        Cmd("actDeleteLastRow", "Del Last Row", "Delete last row", "", "", Rows, Batch<B::DeleteLastRow>),
        Cmd("actBatchHMirror", "Horizontal", "Horizontal Mirror for all chars", "", "", Rows, Batch<B::MirrorHorizontally>),
        Cmd("actBatchVMirror", "Vertical", "Vertical Mirror for all chars", "", "", Rows, Batch<B::MirrorVertically>),
        Cmd("actBatchVertShiftUp", "Shift Up", "Shift all chars one row up", "", "", Rows, Batch<B::ShiftUp>),
        Cmd("actBatchVertShiftDown", "Shift Down", "Shift all chars one row down", "", "", Rows, Batch<B::ShiftDown>),
        Cmd("actBatchHorizShiftLeft", "Shift Left", "Shift all chars one column left", "", "", Rows, Batch<B::ShiftLeft>),
        Cmd("actBatchHorizShiftRight", "Shift Right", "Shift all chars one column right", "", "", Rows, Batch<B::ShiftRight>),
        Cmd("actBatchSnapTop", "Snap Top", "Snap all chars to top border", "", "", Rows, Batch<B::SnapTop>),
        Cmd("actBatchSnapBottom", "Snap Bottom", "Snap all chars to bottom border", "", "", Rows, Batch<B::SnapBottom>),
        Cmd("actBatchSnapLeft", "Snap Left", "Snap all chars to left border", "", "", Rows, Batch<B::SnapLeft>),
        Cmd("actBatchSnapRight", "Snap Right", "Snap all chars to right border", "", "", Rows, Batch<B::SnapRight>),
        Cmd("actOptimize", "Optimize", "Optimize font", "", "", Rows, Optimize),
        Cmd("actSetBaseline", "Set Baseline...", "The row of the bottom pixels of capitals", "", "", Rows, SetBaseline),
        In("mnuBatch", "", Cmd("actFontDepth", "Depth...", "Bits per pixel of the font: 1, 2, 4 or 8", "", "",
                               IdleProject, WithEditSettled<ChangeFontDepth>)),
        // Export
        Cmd("actExportKelvora", "Export for GLCD", "Export for Kelvora compilers", "", "", Rows, WithEditSettled<ExportForGlcd>),
        Cmd("actExportMicrochip", "Export for TFT and new GLCD (new library)", "Export for Kelvora TFT and GLCD (new library)", "", "", GraphicRows, WithEditSettled<ExportForTft>),
        Cmd("actExportSWFToFile", "Export for Swordfish Basic", "Export font for Swordfish Basic(TM)", "", "", Rows, WithEditSettled<ExportSwordfishToFile>),
        Cmd("actExportProtonToFile", "Export for Proton Basic", "Export font for Proton Basic(TM)", "", "", Rows, WithEditSettled<ExportProtonToFile>),
        // The custom export reads no font: it only previews number formats.
        Cmd("actExportCustom", "Custom Export Strategy", "Customized Export Strategy", "", "", Idle, ExportCustom),
        Hidden(Cmd("actExportSwordFish", "Export to Swordfish IDE", "Export font into the Swordfish IDE", "", "", Always, ExportToIde)),
        Hidden(Cmd("actExportProtonBasic", "Export to Proton IDE", "Export font into the Proton IDE", "", "", Never, ExportToIde)),
        // Help
        Cmd("actHelpFile", "Help", "Open the user manual", "F1", "help-contents", Always, ShowHelp),
        Cmd("actCheckUpdates", "Check Updates", "Check for a newer version", "", "system-software-update", Always, CheckUpdates),
        Cmd("actAbout", "About...", "About this program", "", "help-about", Always, ShowAbout),
    };
    // clang-format on
    for (TCommand& c : t)
        if (c.Id == "actImportFontFile") c.StatusTip = ImportFontFileHint();
    // A target added to the registry gets its command here without a change to the table. Targets
    // with a dialog of their own are passed over, since ExportAs is the shared path for the rest.
    for (const dw::TExportTarget* target : dw::ExportTargets()) {
        if (target->HasOwnDialog()) continue;
        // A copy, because both lambdas below capture it by value and live on in the table long
        // after this turn of the loop.
        const std::string id = target->Id();
        // The prefix keeps generated ids apart from the fixed ones: the target u8g2 becomes
        // actExportAs_u8g2. Shortcut and theme are left empty.
        TCommand c{"actExportAs_" + id,
                   target->Caption() + "...",
                   "Export the font as " + target->Caption(),
                   "",
                   "",
                   [id](const TCommandContext& c) {
                       // Looks the target up by id each time the state is asked. The order of the
                       // tests below matters: the font and the target must both be known to exist
                       // before AppliesTo dereferences them.
                       const dw::TExportTarget* t = dw::FindExportTarget(id);
                       return Rows(c) && c.Doc.Font() && t && t->AppliesTo(*c.Doc.Font());
                   },
                   [id](TCommandContext& c) {
                       // Settles the edit as WithEditSettled does, but written out, because the id
                       // is known only at run time and cannot be a template argument.
                       if (SettlePendingEdit(c)) ExportAs(c, id);
                   }};
        t.push_back(std::move(c));
    }
    return t;
}

} // namespace

const std::vector<TCommand>& CommandTable() {
    // Built on the first call and not at program start, so the export registry is not asked during
    // static initialization. The initialization of a local static is thread-safe, and the vector
    // is const afterwards, so references to it and pointers to its entries stay valid until the
    // program ends.
    static const std::vector<TCommand> kTable = MakeTable();
    return kTable;
}

// A linear search that compares the id exactly, including case. The pointer belongs to the table
// and must not be deleted; an unknown id gives nullptr, which the caller has to check.
const TCommand* FindCommand(const std::string& id) {
    for (const TCommand& c : CommandTable())
        if (c.Id == id) return &c;
    return nullptr;
}
