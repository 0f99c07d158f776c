/* A clock face for a monochrome display, drawn from the font table Dotwright exports for the
 * TFT library. On the target the frame would go to the display; here it is printed, one
 * character a pixel, so the build can be checked on any machine.
 *
 * The table: first code at bytes 2..3, last code at 4..5, height at 6, then per code its width
 * and the 24-bit offset of its rows; each row is (width + 7) / 8 bytes, leftmost pixel in bit 0. */
#include <stdio.h>
#include <string.h>

#include "digits_font.h"

#define FRAME_W 64
#define FRAME_H 16

static unsigned char frame[FRAME_H][FRAME_W];

static unsigned table_byte(unsigned i) { return (unsigned)Digits[i] & 0xFFu; }

/* Draws one character with its top left corner at x, y; answers its width (0 when the font
 * has no such code). */
static unsigned draw_char(unsigned x, unsigned y, unsigned code) {
    const unsigned first = table_byte(2) | table_byte(3) << 8;
    const unsigned last = table_byte(4) | table_byte(5) << 8;
    const unsigned height = table_byte(6);
    if (code < first || code > last) return 0;
    const unsigned entry = 8 + 4 * (code - first);
    const unsigned width = table_byte(entry);
    const unsigned offset = table_byte(entry + 1) | table_byte(entry + 2) << 8 | table_byte(entry + 3) << 16;
    const unsigned row_bytes = (width + 7) / 8;
    for (unsigned r = 0; r < height && y + r < FRAME_H; ++r)
        for (unsigned c = 0; c < width && x + c < FRAME_W; ++c)
            if (table_byte(offset + r * row_bytes + c / 8) >> (c % 8) & 1u) frame[y + r][x + c] = 1;
    return width;
}

int main(int argc, char** argv) {
    const char* text = argc > 1 ? argv[1] : "12:45";
    unsigned x = 0;
    for (const char* p = text; *p; ++p) x += draw_char(x, 0, (unsigned char)*p) + 1;
    for (unsigned r = 0; r < table_byte(6) && r < FRAME_H; ++r) {
        char line[FRAME_W + 1];
        for (unsigned c = 0; c < FRAME_W; ++c) line[c] = frame[r][c] ? '#' : '.';
        unsigned end = x < FRAME_W ? x : FRAME_W;
        line[end] = '\0';
        puts(line);
    }
    return 0;
}
