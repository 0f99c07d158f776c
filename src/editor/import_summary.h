#pragma once
// What an imported font keeps, told before it replaces the open project: how many glyphs and
// how many codes of its range have none, its cell, origin column and baseline row.

#include "model/font_model.h"

#include <string>

namespace dw {

// Lines separated by "\r\n", ending with the question whether to take it.
std::string ImportSummary(const TGLCDFont& font);

} // namespace dw
