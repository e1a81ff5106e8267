// The Windows-1252 glyphs the decorators write, one byte each, named as in the glyph legend so the
// tables read like it. Only the decorator sources include this; the names are string-literal macros
// so that a table entry can join them with plain characters ("|" GLYPH_MACRON GLYPH_MACRON) without
// a hex escape ever running into the character after it.
#pragma once

#define GLYPH_LOW_SINGLE_QUOTE "\x82"          // single low-9 quotation mark
#define GLYPH_LOW_DOUBLE_QUOTE "\x84"          // double low-9 quotation mark
#define GLYPH_CIRCUMFLEX_ACCENT "\x88"         // modifier letter circumflex accent
#define GLYPH_LEFT_SINGLE_ANGLE "\x8B"         // single left-pointing angle quotation mark
#define GLYPH_LEFT_SINGLE_QUOTE "\x91"         // left single quotation mark
#define GLYPH_RIGHT_SINGLE_QUOTE "\x92"        // right single quotation mark
#define GLYPH_LEFT_DOUBLE_QUOTE "\x93"         // left double quotation mark
#define GLYPH_RIGHT_DOUBLE_QUOTE "\x94"        // right double quotation mark
#define GLYPH_SMALL_TILDE "\x98"               // small tilde
#define GLYPH_RIGHT_SINGLE_ANGLE "\x9B"        // single right-pointing angle quotation mark
#define GLYPH_INVERTED_EXCLAMATION "\xA1"      // inverted exclamation mark
#define GLYPH_BROKEN_BAR "\xA6"                // broken bar
#define GLYPH_DIAERESIS "\xA8"                 // diaeresis
#define GLYPH_FEMININE_ORDINAL "\xAA"          // feminine ordinal indicator
#define GLYPH_LEFT_DOUBLE_ANGLE "\xAB"         // left-pointing double angle quotation mark
#define GLYPH_MACRON "\xAF"                    // macron
#define GLYPH_DEGREE "\xB0"                    // degree sign
#define GLYPH_ACUTE "\xB4"                     // acute accent
#define GLYPH_MIDDLE_DOT "\xB7"                // middle dot
#define GLYPH_CEDILLA "\xB8"                   // cedilla
#define GLYPH_MASCULINE_ORDINAL "\xBA"         // masculine ordinal indicator
#define GLYPH_RIGHT_DOUBLE_ANGLE "\xBB"        // right-pointing double angle quotation mark
#define GLYPH_I_CIRCUMFLEX "\xEE"              // small letter i with circumflex
