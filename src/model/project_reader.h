#pragma once
// Reading a project's text straight into a font, in one pass over the bytes: no document tree,
// no scan ahead. It takes the file the way the XML layer's reader does (same rules, same
// defaults) and fails with TFontLoadError at the same stages as reading a tree would, plus two
// guards a tree never had: the root element must be closed, and only white space may follow it.

#include "model/font_model.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dw {

// fileName only names the source in messages. release(offset), when given, is told from time to
// time that the bytes before offset will not be read again, so that their memory can go.
void ReadProjectText(TGLCDFont& font, std::string_view text, const std::string& fileName,
                     const std::function<void(std::size_t)>& release = {});

} // namespace dw
