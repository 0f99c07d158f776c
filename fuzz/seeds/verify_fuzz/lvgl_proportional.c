/*******************************************************************************
 * Size: 9 px
 * Bpp: 1
 * Opts: exported by Dotwright from Tiny Prop
 ******************************************************************************/

#ifdef LV_LVGL_H_INCLUDE_SIMPLE
#include "lvgl.h"
#else
#include "lvgl/lvgl.h"
#endif

#ifndef LV_FONT_TINY_9
#define LV_FONT_TINY_9 1
#endif

#if LV_FONT_TINY_9

/*-----------------
 *    BITMAPS
 *----------------*/

/*Store the image of the glyphs*/
static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {
    /* U+0020 " " */

    /* U+0021 "!" */
    0xfe, 0xed, 0x40,

    /* U+0022 "\"" */
    0xfd, 0xda, 0xbd, 0xe0,

    /* U+0023 "#" */
    0xfd, 0x75, 0xba, 0xd8,

    /* U+0024 "$" */
    0xfc,

    /* U+0025 "%" */
    0xf7, 0x70,

    /* U+0026 "&" */
    0xfe, 0xad, 0xd0,

    /* U+0027 "'" */

    /* U+0028 "(" */
    0xeb, 0xec,

    /* U+0029 ")" */
    0xfa, 0xdd, 0xee,

    /* U+002A "*" */
    0xfb, 0xd0,

    /* U+002B "+" */
    0xfd, 0x6d, 0xa0,

    /* U+002C "," */
    0xfe, 0x80,

    /* U+002D "-" */
    0xf7, 0x6b, 0x40,

    /* U+002E "." */
    0x80,

    /* U+002F "/" */
    0xfe, 0xb7, 0x5b, 0x68,

    /* U+0030 "0" */
    0xf8,

    /* U+0031 "1" */
    0xfb, 0xd0,

    /* U+0032 "2" */
    0xfa, 0xdd, 0xa0,

    /* U+0033 "3" */
    0xff, 0x6b, 0xad, 0xd4,

    /* U+0034 "4" */
    0xef, 0xbc,

    /* U+0035 "5" */
    0xf6, 0xef, 0x76,

    /* U+0036 "6" */
    0xfd, 0xe0,

    /* U+0037 "7" */
    0xfd, 0xb5, 0xd0,

    /* U+0038 "8" */

    /* U+0039 "9" */
    0xfb, 0x5b, 0x80,

    /* U+003A ":" */
    0xfa, 0xbd, 0xea, 0xd0,

    /* U+003B ";" */
    0xfe, 0xeb, 0x6d, 0x74,

    /* U+003C "<" */
    0xec,

    /* U+003D "=" */
    0xfe, 0xe0,

    /* U+003E ">" */
    0xfd, 0xda, 0xb0,

    /* U+003F "?" */
    0xfd, 0x75, 0xba, 0xd8,

    /* U+0040 "@" */
    0xfe, 0xf8,

    /* U+0041 "A" */
    0x69, 0x9f, 0x99, 0x90,

    /* U+0042 "B" */
    0xfe, 0xa0,

    /* U+0043 "C" */
    0xfe, 0xbb, 0x50,

    /* U+0044 "D" */
    0xeb, 0xc0,

    /* U+0045 "E" */
    0xfa, 0xdd, 0xc0,

    /* U+0046 "F" */
    0xfb, 0xde, 0xad, 0xd0,

    /* U+0047 "G" */
    0xfd, 0x6d, 0xae, 0xd4,

    /* U+0048 "H" */
    0xfc,

    /* U+0049 "I" */

    /* U+004A "J" */
    0xfd, 0xab, 0xd0,

    /* U+004B "K" */
    0xfe, 0xb7, 0x5b, 0x68,

    /* U+004C "L" */
    0xfb, 0xe8,

    /* U+004D "M" */
    0xfb, 0xdd, 0xad,

    /* U+004E "N" */
    0xfa, 0xd0,

    /* U+004F "O" */
    0xff, 0x6b, 0xa0,

    /* U+0050 "P" */
    0xef, 0x80,

    /* U+0051 "Q" */
    0xf6, 0xef, 0x40,

    /* U+0052 "R" */
    0xfd, 0xea, 0xdd, 0xa0,

    /* U+0053 "S" */
    0xfd, 0xb5, 0xda, 0xe8,

    /* U+0054 "T" */
    0xf8,

    /* U+0055 "U" */
    0xfb, 0x50,

    /* U+0056 "V" */
    0xfa, 0xbd, 0xe0,

    /* U+0057 "W" */
    0xfe, 0xeb, 0x6d, 0x74,

    /* U+0058 "X" */
    0xef, 0xac,

    /* U+0059 "Y" */
    0xfe, 0xed, 0x6e,

    /* U+005A "Z" */

    /* U+005B "[" */
    0xfd, 0x75, 0xb0,

    /* U+005C "\\" */
    0xfe, 0xc0,

    /* U+005D "]" */
    0xf7, 0x7b, 0x80,

    /* U+005E "^" */
    0xfe, 0xad, 0xda, 0xb0,

    /* U+005F "_" */
    0xfe, 0xbb, 0x5d, 0x6c,

    /* U+0060 "`" */
    0xe8,

    /* U+0061 "a" */
    0xfa, 0xd0,

    /* U+0062 "b" */
    0xfb, 0xde, 0xa0,

    /* U+0063 "c" */
    0xfd, 0x6d, 0xae, 0xd4,

    /* U+0064 "d" */
    0xfe, 0xbc,

    /* U+0065 "e" */
    0xf7, 0x6b, 0x77,

    /* U+0066 "f" */
    0xfd, 0xa0,

    /* U+0067 "g" */
    0x79, 0x97, 0x1e,

    /* U+0068 "h" */
    0xfb, 0xc0,

    /* U+0069 "i" */
    0xfb, 0xdd, 0x80,

    /* U+006A "j" */
    0x20, 0x92, 0x4e,

    /* U+006B "k" */

    /* U+006C "l" */
    0xec,

    /* U+006D "m" */
    0xf6, 0xe0,

    /* U+006E "n" */
    0xfd, 0xea, 0xd0,

    /* U+006F "o" */
    0xfd, 0xb5, 0xda, 0xe8,

    /* U+0070 "p" */
    0xfa, 0xf8,

    /* U+0071 "q" */
    0xfb, 0x5b, 0xbd,

    /* U+0072 "r" */
    0xfa, 0xb0,

    /* U+0073 "s" */
    0xfe, 0xeb, 0x60,

    /* U+0074 "t" */
    0xef, 0x80,

    /* U+0075 "u" */
    0xfe, 0xed, 0x40,

    /* U+0076 "v" */
    0xfd, 0xda, 0xbd, 0xe0,

    /* U+0077 "w" */
    0xfd, 0x75, 0xba, 0xd8,

    /* U+0078 "x" */
    0xfc,

    /* U+0079 "y" */
    0xf7, 0x70,

    /* U+007A "z" */
    0xfe, 0xad, 0xd0,

    /* U+007B "{" */
    0xfe, 0xbb, 0x5d, 0x6c,

    /* U+007C "|" */

    /* U+007D "}" */
    0xfa, 0xdd, 0xee,

    /* U+007E "~" */
    0xfb, 0xd0
};


/*---------------------
 *  GLYPH DESCRIPTION
 *--------------------*/

static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */,
    {.bitmap_index = 0, .adv_w = 64, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 0, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 3, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 7, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 11, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 12, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 14, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 17, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 17, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 19, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 22, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 24, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 27, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 29, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 32, .adv_w = 16, .box_w = 1, .box_h = 1, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 33, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 37, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 38, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 40, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 43, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 47, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 49, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 52, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 54, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 57, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 57, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 60, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 64, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 68, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 69, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 71, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 74, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 78, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 80, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 84, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 86, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 89, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 91, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 94, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 98, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 102, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 103, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 103, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 106, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 110, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 112, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 115, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 117, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 120, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 122, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 125, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 129, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 133, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 134, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 136, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 139, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 143, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 145, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 148, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 148, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 151, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 153, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 156, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 160, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 164, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 165, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 167, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 170, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 174, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 176, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 179, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 181, .adv_w = 64, .box_w = 4, .box_h = 6, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 184, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 186, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 189, .adv_w = 48, .box_w = 3, .box_h = 8, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 192, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 192, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 193, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 195, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 198, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 202, .adv_w = 32, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 204, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 207, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 209, .adv_w = 96, .box_w = 5, .box_h = 4, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 212, .adv_w = 32, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 214, .adv_w = 64, .box_w = 3, .box_h = 6, .ofs_x = 1, .ofs_y = 0},
    {.bitmap_index = 217, .adv_w = 64, .box_w = 4, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 221, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 225, .adv_w = 32, .box_w = 2, .box_h = 3, .ofs_x = 0, .ofs_y = 4},
    {.bitmap_index = 226, .adv_w = 64, .box_w = 3, .box_h = 4, .ofs_x = 1, .ofs_y = 2},
    {.bitmap_index = 228, .adv_w = 64, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 231, .adv_w = 96, .box_w = 5, .box_h = 6, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 235, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 235, .adv_w = 64, .box_w = 3, .box_h = 8, .ofs_x = 1, .ofs_y = -2},
    {.bitmap_index = 238, .adv_w = 64, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 2}
};

/*---------------------
 *  CHARACTER MAPPING
 *--------------------*/



/*Collect the unicode lists and glyph_id offsets*/
static const lv_font_fmt_txt_cmap_t cmaps[] =
{
    {
        .range_start = 32, .range_length = 95, .glyph_id_start = 1,
        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY
    }
};



/*--------------------
 *  ALL CUSTOM DATA
 *--------------------*/

#if LVGL_VERSION_MAJOR == 8
/*Store all the custom data of the font*/
static  lv_font_fmt_txt_glyph_cache_t cache;
#endif

#if LVGL_VERSION_MAJOR >= 8
static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
    .glyph_bitmap = glyph_bitmap,
    .glyph_dsc = glyph_dsc,
    .cmaps = cmaps,
    .kern_dsc = NULL,
    .kern_scale = 0,
    .cmap_num = 1,
    .bpp = 1,
    .kern_classes = 0,
    .bitmap_format = 0,
#if LVGL_VERSION_MAJOR == 8
    .cache = &cache
#endif
};



/*-----------------
 *  PUBLIC FONT
 *----------------*/

/*Initialize a public general font descriptor*/
#if LVGL_VERSION_MAJOR >= 8
const lv_font_t lv_font_tiny_9 = {
#else
lv_font_t lv_font_tiny_9 = {
#endif
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,    /*Function pointer to get glyph's data*/
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,    /*Function pointer to get glyph's bitmap*/
    .line_height = 9,          /*The maximum line height required by the font*/
    .base_line = 2,             /*Baseline measured from the bottom of the line*/
#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)
    .subpx = LV_FONT_SUBPX_NONE,
#endif
#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8
    .underline_position = -2,
    .underline_thickness = 1,
#endif
    .dsc = &font_dsc,          /*The custom font data. Will be accessed by `get_glyph_bitmap/dsc` */
#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9
    .fallback = NULL,
#endif
    .user_data = NULL,
};



#endif /*#if LV_FONT_TINY_9*/

