// Places and sizes of forms and controls are in twips, 1440 to the inch, so that a layout keeps its
// proportions on screens of any resolution: 15 twips are one pixel at 96 dots per inch.
#pragma once

namespace forms {

struct TwipsRect {
  float left, top, width, height;
};

int TwipsToPixelsX(float twips);
int TwipsToPixelsY(float twips);
float PixelsToTwipsX(int pixels);
float PixelsToTwipsY(int pixels);

// The primary screen's size.
float ScreenWidthTwips();
float ScreenHeightTwips();

}  // namespace forms
