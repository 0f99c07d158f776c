/* A clock face for a monochrome display, drawn with the GFX font Dotwright exports from
 * fonts/digits.lcd. On the target the frame would go to the display; here it is printed, one
 * character a pixel, so the build can be checked on any machine. */
#include <stdio.h>

#include "gfxfont.h"
#include "digits_font.h"

#define FRAME_W 64
#define FRAME_H 16

static unsigned char frame[FRAME_H][FRAME_W];

static void plot(int x, int y) {
    if (x >= 0 && x < FRAME_W && y >= 0 && y < FRAME_H) frame[y][x] = 1;
}

/* Draws one character with the pen at x on the baseline row; answers its advance (0 when the
 * font has no such code). Each glyph's pixels are packed row by row, first pixel in the top bit. */
static int draw_char(int x, int baseline, unsigned code) {
    if (code < Digits.first || code > Digits.last) return 0;
    const GFXglyph* g = &Digits.glyph[code - Digits.first];
    const uint8_t* bits = Digits.bitmap + g->bitmapOffset;
    unsigned bit = 0;
    for (int yy = 0; yy < g->height; ++yy)
        for (int xx = 0; xx < g->width; ++xx, ++bit)
            if (bits[bit / 8] & (0x80u >> (bit % 8))) plot(x + g->xOffset + xx, baseline + g->yOffset + yy);
    return g->xAdvance;
}

int main(int argc, char** argv) {
    const char* text = argc > 1 ? argv[1] : "12:45";
    /* The baseline sits as far down as the tallest glyph reaches up. */
    int baseline = 0;
    for (unsigned c = Digits.first; c <= Digits.last; ++c)
        if (-Digits.glyph[c - Digits.first].yOffset > baseline) baseline = -Digits.glyph[c - Digits.first].yOffset;
    int x = 0;
    for (const char* p = text; *p; ++p) x += draw_char(x, baseline, (unsigned char)*p);
    for (int r = 0; r < Digits.yAdvance && r < FRAME_H; ++r) {
        char line[FRAME_W + 1];
        int end = x < FRAME_W ? x : FRAME_W;
        for (int c = 0; c < end; ++c) line[c] = frame[r][c] ? '#' : '.';
        line[end] = '\0';
        puts(line);
    }
    return 0;
}
