#pragma once
// The Characters box of the exports that can store a chosen set of characters: its options
// (--chars TEXT, --chars-file F) and the codes a request asks for.

#include "export/export_target.h"

#include <string>
#include <vector>

namespace dw {

const TTargetOption& CharsOption();
const TTargetOption& CharsFileOption();

// The request's sample text (UTF-8): the Characters text, the file's, or nothing; or the
// failure to read the file ("Cannot read the characters file F: REASON").
TResult<std::optional<std::string>> RequestedChars(const TExportRequest& request);

// The codes of from..to that hold a character, or only those the sample text holds; the
// text's codes the font lacks become one warning. Throws the refusal of text that is not UTF-8,
// and RequestedChars' failure, as TExportRefused.
std::vector<int> RequestedCodes(const TGLCDFont& font, const TExportRequest& request, int from, int to,
                                std::vector<std::string>& warnings);

// Refuses "chars" together with "chars-file"; nothing when the request is fine.
std::vector<std::string> CheckCharsOptions(const TExportRequest& request);

} // namespace dw
