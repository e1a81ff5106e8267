// The line transforms with the real event-loop yield: the program's events must run inside the
// transform, between its lines, and find the caller's text not yet rewritten.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/timer.h"
#include "textfx/line_transforms.h"

namespace {

constexpr UINT kPing = WM_APP + 1;
int g_pings = 0;
bool g_transforming = false;
int g_pings_inside = 0;

LRESULT CALLBACK PingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kPing) {
    ++g_pings;
    if (g_transforming) ++g_pings_inside;
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// A message-only window of this thread, destroyed with the guard.
class PingWindow {
 public:
  PingWindow() {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = PingProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.lpszClassName = "TextfxPingWindow";
    RegisterClassA(&window_class);  // fails harmlessly when a previous test registered it
    handle_ = CreateWindowExA(0, "TextfxPingWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  }
  ~PingWindow() { DestroyWindow(handle_); }
  PingWindow(const PingWindow&) = delete;
  PingWindow& operator=(const PingWindow&) = delete;
  HWND handle() const { return handle_; }

 private:
  HWND handle_;
};

class RealYield : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(window.handle(), nullptr);
    g_pings = g_pings_inside = 0;
  }
  PingWindow window;
};

TEST_F(RealYield, APostedMessageIsDispatchedInsideTheTransform) {
  for (bool flip : {false, true}) {
    g_pings = g_pings_inside = 0;
    ASSERT_TRUE(PostMessageA(window.handle(), kPing, 0, 0));
    std::string text = "one\r\ntwo";
    g_transforming = true;
    const std::string result = flip ? FlipTextUpsideDown(text, forms::DoEvents) : IndentEachLine(text, forms::DoEvents);
    g_transforming = false;
    EXPECT_EQ(g_pings_inside, 1) << (flip ? "flip" : "indent");
    EXPECT_EQ(g_pings, 1);
    EXPECT_EQ(result, flip ? "two\r\none" : " one\r\n two");
  }
}

TEST_F(RealYield, WithoutAYieldNothingIsDispatched) {
  ASSERT_TRUE(PostMessageA(window.handle(), kPing, 0, 0));
  std::string text = "one\r\ntwo";
  IndentEachLine(text);
  EXPECT_EQ(g_pings, 0);
  forms::DoEvents();
  EXPECT_EQ(g_pings, 1);
}

TEST_F(RealYield, ATimerFiresBetweenEveryTwoLines) {
  forms::VirtualClock clock;
  forms::ScopedClock use{clock};
  for (bool flip : {false, true}) {
    forms::Timer timer;
    timer.SetInterval(1000);
    std::string text = "a\r\nb\r\nc";
    int fired = 0;
    timer.OnTimer([&] {
      ++fired;
      EXPECT_EQ(text, "a\r\nb\r\nc");  // the result is written only after the last line
    });
    timer.SetEnabled(true);
    // Each yield lets one interval pass, so the timer falls due once per line.
    const LineYield one_second = [&] {
      clock.Advance(1.0);
      forms::DoEvents();
    };
    flip ? FlipTextUpsideDown(text, one_second) : IndentEachLine(text, one_second);
    EXPECT_EQ(fired, 4) << (flip ? "flip" : "indent");  // three lines and the extra empty one
    EXPECT_EQ(text, flip ? "c\r\nb\r\na" : " a\r\n b\r\n c");
  }
}

}  // namespace
