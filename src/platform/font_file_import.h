#pragma once
// A font file into a new project, whatever kind it is (import_source.h lists the kinds): BDF
// through the core's tolerant reader; TTF, OTF, PCF, OTB and the rest through FreeType; PSF
// console fonts through the core's reader; a .lcd as it is. BDF, PSF and PCF may be gzipped.
// Each glyph keeps its advance and its place relative to the pen and the baseline (outlines
// hinted at the asked size); codes the file lacks are absent.

#include "model/font_file_types.h"
#include "model/system_font_import.h"

#include <optional>
#include <string>
#include <vector>

namespace dwplatform {

struct TFontFileRequest {
    std::string Path;
    dw::TFontFileRange Range; // scalable faces: 32 - 127 when absent; bitmap faces: all their codes
    std::optional<int> Points; // the size in points at Dpi, or
    std::optional<int> Pixels; // in pixels: for a bitmap face, the strike to take
    double Dpi = 96.0;
    // Bits per pixel of the project: at 2, 4 or 8 an outline face is drawn anti-aliased and each
    // pixel's 8-bit coverage kept as level coverage >> (8 - Bpp); a bitmap face keeps its pixels
    // at full ink.
    int Bpp = 1;
};

struct TFontFileImport : dw::TFontFileResult {
    // Drawn from outlines: the caller trims the shared blank margins as after a system font import.
    bool Scalable = false;
    // A bitmap font's own size in pixels (the strike taken), which a size asked for must match;
    // 0 when the source checked the size itself.
    int PixelSize = 0;
};

// Throws dw::TFontFileError naming the file (and the line, for a BDF) when it cannot be read:
// missing, a folder or no regular file, not a font, cut off, no strike of the asked size, more
// than the file can back, out of memory.
TFontFileImport ImportFontFile(const TFontFileRequest& request, const dw::TImportProgressEvent& progress = {},
                               const dw::TImportYield& yield = {});

// What a font file is, for the dialog that asks how to import it. Throws as ImportFontFile does.
struct TFontFileFacts {
    std::string Family;
    bool Scalable = false;
    std::vector<int> Strikes; // a bitmap face's sizes in pixels
    int FirstCode = 32;       // the codes it has (at most 65535); 32 - 127 for a scalable face
    int LastCode = 127;
};
TFontFileFacts ProbeFontFile(const std::string& path);

// The file chooser's filter for the files ImportFontFile opens.
std::string FontFileFilter();

} // namespace dwplatform
