#pragma once
// TKelvoraFilter: the Kelvora GLCD library and Quilvex library layouts, and the text of the
// "Export for Kelvora Compilers" dialog for a graphic font (BuildGlcdText).

#include "export/swordfish_filter.h"

namespace dw {

class TKelvoraFilter : public TSwordfishBasicFilter {
public:
    using TSwordfishBasicFilter::TSwordfishBasicFilter;

    void SetLanguage(std::uint8_t value) { Language = value; }
    void ExecuteTo(TTextSink& sink) override;
    // Kelvora GLCD library: FW columns of column bytes per character.
    void GenerateScanY(TLines& lines) override;
    // Quilvex library: the same columns with the used width in front.
    void GenerateQuilvex(TLines& lines);

    std::uint8_t Language = lngNone;
    bool UseQuilvexLib = false;

private:
    void GenerateColumnTable(TLines& lines, bool withWidth);
};

// The choices of the Kelvora export dialogs (GLCD, HD44780 and TFT), as the builders read them.
struct TKelvoraDialogOptions {
    std::string FontName = "Untitled"; // edtFontName
    int RangeFrom = 32;
    int RangeTo = 127;
    std::uint8_t Language = lngBasic; // selected tab + 1
    bool UseQuilvexLib = true;        // rbQuilvexGlcdLib
    bool AddModuleDecl = false;       // chkAddModuleDecl
    std::string ModuleName;           // edtModuleName
    bool AddInitRoutines = false;     // chkAddInitRoutines (HD44780 projects)
};

// The name the dialogs propose: identifier of the font's name + W + "x" + H.
std::string ProposedKelvoraName(const TGLCDFont& font);

// The Kelvora GLCD layout needs a font of at most 8 rows; taller ones get only Quilvex.
inline bool GlcdLibAvailable(const TGLCDFont& font) { return font.FontHeight() <= 8; }

std::string BuildGlcdText(const TGLCDFont& font, const TKelvoraDialogOptions& options);
void WriteGlcdText(const TGLCDFont& font, const TKelvoraDialogOptions& options, TTextSink& sink);

// The refusals the dialogs' texts share: a range without characters, a module name too long.
void CheckDialogOptions(const TKelvoraDialogOptions& options);

// The MODULE (Basic) or UNIT (Pascal) lines around a text, when the box is ticked (C never), in
// two halves: the line before the text, and what follows it.
std::string ModuleHead(const TKelvoraDialogOptions& options);
std::string ModuleTail(const TKelvoraDialogOptions& options);
// The frame's head, what writeBody gives to the sink, the frame's tail.
template <typename WriteBody>
void WriteFramed(const TKelvoraDialogOptions& options, TTextSink& sink, WriteBody writeBody) {
    sink.Write(ModuleHead(options));
    writeBody();
    sink.Write(ModuleTail(options));
}

} // namespace dw
