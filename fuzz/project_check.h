#pragma once
// What must hold for any bytes read as a project file. The fuzz target runs it on generated
// inputs, the reliability tests on the inputs kept in tests/data/fuzz-regressions/project_fuzz.
// The XML layer may refuse the bytes with std::runtime_error and the project loader with
// TFontLoadError; any other exception is a finding and leaves this function.

#include "model/project_file.h"
#include "model/xml_document.h"

#include <stdexcept>
#include <string>

namespace dwfuzz {

// Empty when the bytes were handled soundly, else what went wrong.
inline std::string ProjectFinding(const std::string& text) {
    {
        dw::TXMLDocument doc("FONTFILE");
        try {
            // Not written back: a deep tree's indentation alone grows with the square of its
            // depth, and the program only writes trees it built from a font.
            doc.LoadFromString(text);
            (void)doc.FindPath("\\FONT\\CHARS");
        } catch (const std::runtime_error&) {
        }
    }
    dw::TGLCDFont font;
    try {
        dw::FontFromText(font, text, "fuzz.lcd");
    } catch (const dw::TFontLoadError& e) {
        if (std::string(e.what()).find("fuzz.lcd") == std::string::npos)
            return std::string("the load error does not name the file: ") + e.what();
        return {};
    }
    // A project that loaded saves, and what it saves reads back to the very same bytes.
    const std::string saved = dw::FontToText(font);
    dw::TGLCDFont again;
    dw::FontFromText(again, saved, "saved.lcd");
    if (dw::FontToText(again) != saved) return "saving what was read and reading it back differ";
    return {};
}

} // namespace dwfuzz
