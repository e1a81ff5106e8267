/*
 * Converts between twips and pixels with the screen's dots per inch, taken separately for each
 * axis. The resolution is read once, on first use, and kept until the process ends.
 */
#include "forms/twips.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

struct ScreenDpi {
  int x = 96, y = 96;
  ScreenDpi() {
    if (HDC screen = GetDC(nullptr)) {
      x = GetDeviceCaps(screen, LOGPIXELSX);
      y = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
    }
    // Both values are divisors on the way back to twips, so zero must not remain.
    if (x <= 0) x = 96;
    if (y <= 0) y = 96;
  }
};

const ScreenDpi& Dpi() {
  static const ScreenDpi dpi;
  return dpi;
}

int ToPixels(float twips, int dpi) {
  // Far beyond any screen: kept inside int so a form slid or set out there still converts.
  const double pixels = std::clamp(static_cast<double>(twips) * dpi / 1440.0, -1e9, 1e9);
  // Halves round away from zero: at 96 dpi, 7.5 twips give 1 pixel and -7.5 give -1.
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

int TwipsToPixelsX(float twips) { return ToPixels(twips, Dpi().x); }
int TwipsToPixelsY(float twips) { return ToPixels(twips, Dpi().y); }
float PixelsToTwipsX(int pixels) { return static_cast<float>(pixels * 1440.0 / Dpi().x); }
float PixelsToTwipsY(int pixels) { return static_cast<float>(pixels * 1440.0 / Dpi().y); }

float ScreenWidthTwips() { return PixelsToTwipsX(GetSystemMetrics(SM_CXSCREEN)); }
float ScreenHeightTwips() { return PixelsToTwipsY(GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace forms
