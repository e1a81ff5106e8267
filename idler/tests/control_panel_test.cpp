// The control panel and the layout of both windows, on virtual time beside the stand-in client.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "idler/link_text.h"
#include "idler/tests/announcer_fixture.h"

namespace {

using ControlPanel = AnnouncerTest;

// A control as it stands on screen, in pixels of its window's client area (15 twips each).
struct Shown {
  std::string window_class, text;
  int x, y, width, height;
  bool enabled, visible;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.window_class << " \"" << s.text << "\" at " << s.x << "," << s.y << " " << s.width << "x"
             << s.height << (s.enabled ? "" : " disabled") << (s.visible ? "" : " hidden");
}

// The form's child windows in their order, which is the tab order.
std::vector<Shown> ChildrenOf(HWND form) {
  std::vector<Shown> shown;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char window_class[64] = {}, text[256] = {};
    GetClassNameA(child, window_class, sizeof window_class);
    GetWindowTextA(child, text, sizeof text);
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    shown.push_back({window_class, text, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     IsWindowEnabled(child) != FALSE, (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) != 0});
  }
  return shown;
}

RECT OuterRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The message box is a Windows dialog box, captioned with the program's title.
HWND ErrorBox() { return FindWindowA("#32770", "LARKID~1"); }

int CountIdleWindows() {
  int count = 0;
  for (HWND w = FindWindowExA(nullptr, nullptr, "LarkIdleForm", "Lark Idle"); w;
       w = FindWindowExA(nullptr, w, "LarkIdleForm", "Lark Idle"))
    ++count;
  return count;
}

TEST_F(ControlPanel, BothWindowsStandAsLaidOutWithTheirStylesCaptionsAndTabOrder) {
  OpenClient();
  Launch();
  ClickAt(5.0, Panel().Command1);
  RunUntil(6.0);

  const HWND panel = Panel().form.Handle();
  const RECT p = OuterRect(panel);
  EXPECT_EQ((std::vector<LONG>{p.left, p.top, p.right - p.left, p.bottom - p.top}), (std::vector<LONG>{387, 144, 268, 91}));
  const LONG_PTR panel_style = GetWindowLongPtrA(panel, GWL_STYLE), panel_ex = GetWindowLongPtrA(panel, GWL_EXSTYLE);
  EXPECT_FALSE(panel_style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
  EXPECT_TRUE(panel_ex & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(panel_ex & WS_EX_TOPMOST);
  EXPECT_NE(SendMessageA(panel, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_EQ(ChildrenOf(panel), (std::vector<Shown>{
                                   {"Button", "Idler", 8, 8, 81, 33, true, true},
                                   {"Button", "Ims On", 96, 48, 81, 33, true, true},
                                   {"Button", "Ims Off", 96, 8, 81, 33, true, true},
                                   {"Button", "Upchat", 8, 48, 81, 33, true, true},
                                   {"Button", "Exit", 200, 8, 49, 73, true, true},
                                   {"Edit", LinkText(), 64, 96, 81, 33, true, false},
                               }));

  const HWND idle = Idle().form.Handle();
  const RECT i = OuterRect(idle);
  EXPECT_EQ((std::vector<LONG>{i.left, i.top, i.right - i.left, i.bottom - i.top}), (std::vector<LONG>{125, 98, 355, 85}));
  const LONG_PTR idle_style = GetWindowLongPtrA(idle, GWL_STYLE);
  EXPECT_EQ(idle_style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(idle_style & WS_SYSMENU);
  EXPECT_FALSE(idle_style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
  EXPECT_TRUE(GetWindowLongPtrA(idle, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(ChildrenOf(idle), (std::vector<Shown>{
                                  {"Edit", "", 56, 8, 265, 25, true, true},
                                  {"Button", "Start", 56, 40, 81, 25, true, true},
                                  {"Button", "Stop", 264, 40, 81, 25, false, true},
                                  {"Edit", "0", 152, 56, 49, 19, false, false},
                                  {"Button", "Exit", 160, 40, 81, 25, true, true},
                              }));
  EXPECT_EQ(GetFocus(), Idle().Text1.Handle());  // the reason box has the focus when the window opens
  EXPECT_FALSE(Idle().Timer1.Enabled());
  EXPECT_EQ(Idle().Timer1.Interval(), 1000);
}

TEST_F(ControlPanel, LoadPostsExactlyTheTwoLoadLinesWithTheLink) {
  OpenClient();
  Launch();
  RunUntil(5.0);
  EXPECT_EQ(lines_, (TimedLines{{0.25, "        -=LaRk Idle=-"}, {0.25, "-=Get your copy " + LinkText() + "=-"}}));
  // The anchor: tag name A, one blank, the address in double quotes, "Here", a lower-case end tag.
  const std::string link = LinkText();
  EXPECT_EQ(link.rfind("<A href=\"", 0), 0u);
  EXPECT_EQ(link.substr(link.size() - 10), "\">Here</a>");
  EXPECT_EQ(link.find(' '), 2u);
  EXPECT_EQ(link.find(' ', 3), std::string::npos);
  EXPECT_EQ(link.find("://"), std::string::npos);
}

struct ImToggle {
  int button;  // 2: "Ims On", 3: "Ims Off"
  const char* recipient;
  const char* second_line;
};

class ImToggles : public AnnouncerTest, public testing::WithParamInterface<ImToggle> {};

TEST_P(ImToggles, SendTheImThenPostTwoLinesAboutASecondApart) {
  OpenClient();
  Launch();
  forms::CommandButton& button = GetParam().button == 2 ? Panel().Command2 : Panel().Command3;
  ClickAt(10.0, button);
  RunUntil(20.0);
  // The IM goes out first; the lines are 0.8 s apart here (10.04 to the whole second 11.0).
  EXPECT_EQ(client_.Keywords(), std::vector<std::string>{std::string("aol://9293:") + GetParam().recipient});
  EXPECT_EQ(client_.SentIms(), (std::vector<aolsim::SentIm>{{GetParam().recipient, "=)"}}));
  EXPECT_EQ(LinesAfter(1.0), (TimedLines{{10.25, "      -=Lark Idle=-"}, {11.0, GetParam().second_line}}));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, ImToggles,
                         testing::Values(ImToggle{2, "$IM_ON", "-= My Ims are goin ON=-"},
                                         ImToggle{3, "$IM_OFF", "-= My Ims are goin OFF=-"}));

TEST_F(ControlPanel, UpchatEnablesADisabledMainFrameAndShowsNoMessage) {
  OpenClient();
  client_.EnableMainFrame(false);
  Launch();
  bool box_seen = true;
  ClickAt(10.0, Panel().Command4);
  At(10.5, [&] { box_seen = ErrorBox() != nullptr; });
  RunUntil(20.0);
  EXPECT_TRUE(client_.IsMainFrameEnabled());
  EXPECT_FALSE(box_seen);
  EXPECT_EQ(LinesAfter(1.0), TimedLines{});
}

TEST_F(ControlPanel, UpchatWithoutAClientShowsTheErrorBoxUntilItIsClosed) {
  Launch();
  std::string text;
  std::vector<std::string> buttons;
  bool panel_enabled_meanwhile = true;
  double returned_at = -1;
  // The handler's return shows in the next click's handler running at all.
  Panel().Command1.OnClick([&] { returned_at = clock_.Now(); });
  ClickAt(10.0, Panel().Command4);
  At(20.0, [&] {
    const HWND box = ErrorBox();
    ASSERT_NE(box, nullptr);
    char shown[64] = {};
    GetWindowTextA(FindWindowExA(box, nullptr, "Static", nullptr), shown, sizeof shown);
    text = shown;
    for (HWND b = FindWindowExA(box, nullptr, "Button", nullptr); b; b = FindWindowExA(box, b, "Button", nullptr)) {
      GetWindowTextA(b, shown, sizeof shown);
      buttons.push_back(shown);
    }
    panel_enabled_meanwhile = IsWindowEnabled(Panel().form.Handle()) != FALSE;
    PostMessageA(FindWindowExA(box, nullptr, "Button", "OK"), BM_CLICK, 0, 0);
  });
  ClickAt(25.0, Panel().Command1);
  RunUntil(30.0);
  EXPECT_EQ(text, "Error: Cannot find window");
  EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
  EXPECT_FALSE(panel_enabled_meanwhile);
  EXPECT_EQ(returned_at, 25.0);
  EXPECT_EQ(ErrorBox(), nullptr);
}

TEST_F(ControlPanel, IdlerShowsOneIdleWindowHoweverOftenPressed) {
  OpenClient();
  Launch();
  int loads = 0;
  Idle().form.OnLoad([&] { ++loads; });
  for (double at : {5.0, 6.0, 7.0}) ClickAt(at, Panel().Command1);
  RunUntil(10.0);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(CountIdleWindows(), 1);
  EXPECT_TRUE(IsWindowVisible(Idle().form.Handle()));
}

// Both windows are topmost and overlap where they stand: "Stop" lies wholly under the panel. Once
// the user has clicked the panel, "Idler" brings the idle window back over it.
TEST_F(ControlPanel, IdlerBringsTheIdleWindowBackOverThePanel) {
  OpenClient();
  Launch();
  HWND under_stop_before = nullptr, under_stop_after = nullptr, active_after = nullptr;
  const auto top_level_under_stop = [this] {
    RECT stop{};
    GetWindowRect(Idle().Command2.Handle(), &stop);
    return GetAncestor(WindowFromPoint({(stop.left + stop.right) / 2, (stop.top + stop.bottom) / 2}), GA_ROOT);
  };
  ClickAt(5.0, Panel().Command1);
  At(6.0, [&] {
    // A click on the panel activates and raises it; under the null driver activation alone does not
    // raise, so the raise is done here as Windows would do it.
    SetForegroundWindow(Panel().form.Handle());
    SetWindowPos(Panel().form.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    under_stop_before = top_level_under_stop();
  });
  ClickAt(7.0, Panel().Command1);
  At(8.0, [&] {
    under_stop_after = top_level_under_stop();
    active_after = GetActiveWindow();
  });
  RunUntil(10.0);
  EXPECT_EQ(under_stop_before, Panel().form.Handle());
  EXPECT_EQ(under_stop_after, Idle().form.Handle());
  EXPECT_EQ(active_after, Idle().form.Handle());
}

TEST_F(ControlPanel, WithoutAnyClientIdleStillCountsAndNothingHangs) {
  Launch();
  StartIdleAt(10.0, "lunch");
  ClickAt(80.0, Idle().Command2);
  ClickAt(90.0, Panel().Command4);  // the error box, closed a second later
  At(91.0, [] { PostMessageA(FindWindowExA(ErrorBox(), nullptr, "Button", "OK"), BM_CLICK, 0, 0); });
  RunUntil(300.0);
  EXPECT_EQ(Idle().Text2.Text(), "1");  // the block after Stop counted on from "0"
  EXPECT_FALSE(Idle().Timer1.Enabled());
  EXPECT_TRUE(Idle().Command1.Enabled());
}

TEST_F(ControlPanel, AnOpenErrorBoxHoldsTheStatusLoopBackUntilItIsClosed) {
  Launch();
  std::string count_while_open, count_after;
  StartIdleAt(10.0, "lunch");
  ClickAt(70.0, Panel().Command4);  // no client: the error box, inside the first pass's pause
  At(90.0, [&] {
    count_while_open = Idle().Text2.Text();  // the pause ran out at 73.8, but the box is open
    PostMessageA(FindWindowExA(ErrorBox(), nullptr, "Button", "OK"), BM_CLICK, 0, 0);
  });
  At(90.5, [&] { count_after = Idle().Text2.Text(); });
  ClickAt(100.0, Idle().Command2);
  RunUntil(300.0);
  EXPECT_EQ(count_while_open, "0");
  EXPECT_EQ(count_after, "1");
}

// The first timer event can fall due inside the error box's own yield (Upchat pressed within a second
// of Start): the status loop then runs beneath the box. Closing the box must give the other forms
// back at once, or Stop could never be pressed and the loop would run for ever.
TEST_F(ControlPanel, ClosingTheErrorBoxFreesTheFormsEvenWithTheStatusLoopRunningBeneathIt) {
  Launch();
  bool box_gone = false, idle_window_usable = false;
  StartIdleAt(10.0, "lunch");
  ClickAt(10.5, Panel().Command4);  // no client: the error box, before the first timer event
  At(12.0, [] {
    PostMessageA(FindWindowExA(ErrorBox(), nullptr, "Button", "OK"), BM_CLICK, 0, 0);
  });
  At(13.0, [&] {
    box_gone = ErrorBox() == nullptr;
    idle_window_usable = IsWindowEnabled(Idle().form.Handle()) && IsWindowEnabled(Panel().form.Handle());
  });
  ClickAt(20.0, Idle().Command2);
  RunUntil(200.0);
  EXPECT_TRUE(box_gone);
  EXPECT_TRUE(idle_window_usable);
  EXPECT_FALSE(Idle().Timer1.Enabled());
}

TEST_F(ControlPanel, ExitEndsTheProgram) {
  OpenClient();
  // The farewell lines come a second apart: the child reports how many it has posted at half
  // seconds between them (the third is due at 11.8 and the process ends right after it).
  EXPECT_EXIT(
      {
        Launch();
        const size_t load_lines = client_.ChatLines(room_).size();
        ClickAt(10.0, Panel().Command5);
        for (double at : {10.5, 11.5})
          At(at, [this, at, load_lines] {
            std::fprintf(stderr, "at %.1f: %zu farewell lines\n", at, client_.ChatLines(room_).size() - load_lines);
          });
        RunUntil(100.0);
      },
      testing::ExitedWithCode(0), "at 10.5: 1 farewell lines\n.*at 11.5: 2 farewell lines\n");
}

TEST_F(ControlPanel, ImsOnWithoutAClientWaitsWhileTheWindowsStayUsableAndExitStillEnds) {
  EXPECT_EXIT(
      {
        Launch();
        ClickAt(10.0, Panel().Command2);
        ClickAt(20.0, Panel().Command1);
        At(21.0, [&] {
          if (IsWindowVisible(Idle().form.Handle())) std::fprintf(stderr, "idle window shown while Ims On waits\n");
        });
        ClickAt(30.0, Panel().Command5);
        RunUntil(100.0);
      },
      testing::ExitedWithCode(0), "idle window shown while Ims On waits");
}

}  // namespace
