/* The font structures of the display library's gfxfont.h, so that the exported font compiles
 * and runs on the build machine. On the target, the library's own header takes its place. */
#ifndef GFXFONT_H
#define GFXFONT_H

#include <stdint.h>

#ifndef PROGMEM
#define PROGMEM /* flash placement on AVR; plain constant data elsewhere */
#endif

typedef struct {
    uint16_t bitmapOffset; /* index into GFXfont.bitmap */
    uint8_t width;         /* ink box width, 0 for a blank glyph */
    uint8_t height;        /* ink box height */
    uint8_t xAdvance;      /* pen advance */
    int8_t xOffset;        /* pen to the ink box's left column */
    int8_t yOffset;        /* baseline to the ink box's top row, y down */
} GFXglyph;

typedef struct {
    uint8_t* bitmap;      /* all glyph bitmaps, one after the other */
    GFXglyph* glyph;      /* one entry per code first..last */
    uint16_t first, last; /* code range */
    uint8_t yAdvance;     /* line height */
} GFXfont;

#endif
