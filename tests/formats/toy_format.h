#pragma once
// A format the program is not built with, as small as a format can be, to show that one file per
// side plus one registry word is all a new format takes: the export target (toy_target.cpp) and
// the import source (toy_source.cpp) register themselves when the test program starts.
//
// "toy font NAME W H FROM TO", then one line per code: its W x H pixels row by row, '#' lit.

#include "model/font_model.h"

#include <memory>
#include <string>

namespace dwtest {

// Throws dw::TFontFileError naming the file for a text that is no toy font.
std::unique_ptr<dw::TGLCDFont> ReadToyFont(const std::string& text, const std::string& name);

} // namespace dwtest
