#include "forms/twips.h"

#include <windows.h>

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
    if (x <= 0) x = 96;
    if (y <= 0) y = 96;
  }
};

const ScreenDpi& Dpi() {
  static const ScreenDpi dpi;
  return dpi;
}

int ToPixels(float twips, int dpi) { return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0)); }

}  // namespace

int TwipsToPixelsX(float twips) { return ToPixels(twips, Dpi().x); }
int TwipsToPixelsY(float twips) { return ToPixels(twips, Dpi().y); }
float PixelsToTwipsX(int pixels) { return static_cast<float>(pixels * 1440.0 / Dpi().x); }
float PixelsToTwipsY(int pixels) { return static_cast<float>(pixels * 1440.0 / Dpi().y); }

}  // namespace forms
