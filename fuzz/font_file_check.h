#pragma once
// What must hold for any bytes imported as a font file through the registry (PSF, PCF, OTB,
// BDF, gzipped or not): a refusal names the file; a font holds every glyph inside its cell,
// keeps absent codes blank and advances a project can store. The fuzz target runs it on
// generated inputs, the reliability tests on the inputs kept in
// tests/data/fuzz-regressions/font_file_fuzz. The first byte picks how the rest is handed over:
// odd, gzipped by the check (so that the readers behind the decompressor are reached); even, as it is.

#include "model/font_file_types.h"
#include "platform/font_file_import.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dwfuzz {

// Empty when the font read is sound, else what is wrong with it.
inline std::string FontFinding(const dw::TGLCDFont& f) {
    if (f.CharCount() < 1) return "a font without characters";
    if (f.Baseline && (*f.Baseline < 0 || *f.Baseline >= f.FontHeight())) return "a baseline outside the cell";
    if (f.Origin && (*f.Origin < 0 || *f.Origin >= f.FontWidth())) return "an origin outside the cell";
    for (int code = f.RangeFrom; code <= f.RangeTo; ++code) {
        const dw::TCharClass* ch = f.CharByCode(code);
        if (!ch) return "no character for code " + std::to_string(code);
        if (ch->Width() != f.FontWidth() || ch->Height() != f.FontHeight()) return "a character of its own size at code " + std::to_string(code);
        if (ch->Advance() && (*ch->Advance() < 0 || *ch->Advance() > dw::kMaxAdvance)) return "an advance a project cannot hold";
        if (ch->Absent())
            for (int x = 0; x < ch->Width(); ++x)
                for (int y = 0; y < ch->Height(); ++y)
                    if (ch->Lit(x, y)) return "an absent code with ink at " + std::to_string(code);
    }
    return {};
}

inline std::string FontFileFinding(const std::string& input) {
    if (input.empty()) return {};
    static const std::string path = "/tmp/dw-font-file-fuzz-" + std::to_string(::getpid()) + ".font";
    const std::string body = input.substr(1);
    if (input[0] & 1) {
        gzFile gz = gzopen(path.c_str(), "wb1");
        if (!gz) return {};
        if (!body.empty()) gzwrite(gz, body.data(), unsigned(body.size()));
        gzclose(gz);
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << body;
    }
    dwplatform::TFontFileRequest request;
    request.Path = path;
    dwplatform::TFontFileImport r;
    try {
        r = dwplatform::ImportFontFile(request);
    } catch (const dw::TFontFileError& e) {
        if (std::string(e.what()).find(path) == std::string::npos) return std::string("the error does not name the file: ") + e.what();
        return {};
    }
    if (!r.Font) return "no font and no error";
    return FontFinding(*r.Font);
}

} // namespace dwfuzz
