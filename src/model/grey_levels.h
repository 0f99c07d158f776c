#pragma once
// Grey levels. A font has a depth of 1, 2, 4 or 8 bits per pixel; a pixel holds a level
// 0 .. MaxLevel(depth), 0 the background and the maximum full ink.
//
// Levels live in the pixels' colours, as neutral greys: level L of a depth with maximum M is the
// grey 255 - L * 255 / M (exact, since M divides 255), so level 0 is white and M black. A 1-bpp
// project therefore holds exactly the colours it always held, its file keeps its bytes, and the
// same level has the same colour at every depth (raising the depth changes no pixel).

#include "model/font_model.h"

#include <memory>
#include <optional>
#include <string>

namespace dw {

inline constexpr bool IsValidDepth(long long depth) { return depth == 1 || depth == 2 || depth == 4 || depth == 8; }
inline constexpr int MaxLevel(int depth) { return (1 << depth) - 1; }

// The colour of level (0 .. MaxLevel(depth)).
inline constexpr TColor LevelColor(int level, int depth) {
    const TColor grey = TColor(255 - level * (255 / MaxLevel(depth)));
    return grey * 0x010101u;
}
// The level a colour stands for at depth, or nothing for a colour that is no level of it.
std::optional<int> ColorLevel(TColor color, int depth);
// The level of pixel (x, y) at depth: a colour that is no level (a 1-bpp project may hold odd
// colours, which count as set) reads as full ink.
int LevelAt(const TCharClass& ch, int x, int y, int depth);
void SetLevel(TCharClass& ch, int x, int y, int level, int depth);

// The first pixel of ch, in storage order, whose colour is no level of depth, or nothing.
std::optional<std::size_t> FirstNonLevel(const TCharClass& ch, int depth);

// Gives the font another depth: upwards every level keeps its grey (1 becomes the maximum);
// downwards each level is quantized (level >> (from - to)). Colours that are no level become
// full ink first. Asking the user before losing levels is the caller's part.
void ChangeDepth(TGLCDFont& font, int depth);

// A copy of the font at depth, its levels moved as ChangeDepth moves them.
std::unique_ptr<TGLCDFont> FontAtDepth(const TGLCDFont& font, int depth);

// The lowest level a 1-bit reader sees as lit: half of the maximum, rounded up.
inline constexpr int LitThreshold(int depth) { return (MaxLevel(depth) + 1) / 2; }

// What a format of one bit per pixel gets from a grey font: a copy at depth 1, a pixel lit where
// its level is at least LitThreshold (the same as FontAtDepth(font, 1)). Null for a font already of depth 1 (use it as it is).
std::unique_ptr<TGLCDFont> OneBitView(const TGLCDFont& font);
// "4-bpp font written as 1 bit: levels 8..15 lit".
std::string OneBitNote(int depth);

} // namespace dw
