#pragma once
// The Text Preview's line as codes. A character stands for its own code; a backslash writes a
// code the keyboard has no key for, as in C: \0 to \377 (up to three octal digits), \x41 (up
// to four hex digits), \\ for the backslash itself. A backslash before anything else stands for
// itself, so an ordinary text needs no escaping.

#include <QString>

#include <vector>

namespace dw {

struct TPreviewCode {
    int Code = 0;
    // Where the code is written in the line: its first character and how many it takes.
    int Start = 0;
    int Length = 1;
};

std::vector<TPreviewCode> ParsePreviewText(const QString& text);
std::vector<int> PreviewTextCodes(const QString& text);
// The line that reads back as these codes: control codes and the backslash escaped.
QString PreviewTextOf(const std::vector<int>& codes);

} // namespace dw
