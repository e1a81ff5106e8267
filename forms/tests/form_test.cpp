#include <gtest/gtest.h>

#include <windows.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "aolsim/private_desktop.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/message_box.h"
#include "forms/program.h"

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// A control's rectangle relative to its form's client area.
RECT ChildRect(HWND child) {
  RECT r = WindowRect(child);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class Forms : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop.ok()); }

  // Test processes run in parallel under one Wine server; on a desktop of its own a test's windows
  // are not activated away or found by another test.
  aolsim::PrivateDesktop desktop;  // before any window of this thread
  forms::VirtualClock clock{1000.0};
  forms::ScopedClock use{clock};

  void RunUntil(const bool& done) {
    while (!done) forms::YieldUntil(kForever);
  }
};

TEST_F(Forms, PlacesAndSizesInTwipsWithTheirBorderStyles) {
  forms::Form panel("panel", {5805, 2160, 4020, 1365}, forms::BorderStyle::kNone);
  forms::CommandButton& button = panel.AddButton("Idler", {120, 120, 1215, 495});
  forms::Form fixed("fixed", {1875, 1470, 5325, 1275}, forms::BorderStyle::kFixedSingle);
  panel.Show();
  fixed.Show();

  const RECT p = WindowRect(panel.Handle());
  EXPECT_EQ(p.left, 387);
  EXPECT_EQ(p.top, 144);
  EXPECT_EQ(p.right - p.left, 268);
  EXPECT_EQ(p.bottom - p.top, 91);
  const LONG_PTR panel_style = GetWindowLongPtrA(panel.Handle(), GWL_STYLE);
  EXPECT_FALSE(panel_style & WS_CAPTION);
  EXPECT_FALSE(panel_style & WS_SYSMENU);
  EXPECT_TRUE(GetWindowLongPtrA(panel.Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);  // no taskbar button

  const RECT b = ChildRect(button.Handle());
  EXPECT_EQ(b.left, 8);
  EXPECT_EQ(b.top, 8);
  EXPECT_EQ(b.right - b.left, 81);
  EXPECT_EQ(b.bottom - b.top, 33);

  const RECT f = WindowRect(fixed.Handle());
  EXPECT_EQ(f.left, 125);
  EXPECT_EQ(f.top, 98);
  EXPECT_EQ(f.right - f.left, 355);  // outer size
  EXPECT_EQ(f.bottom - f.top, 85);
  const LONG_PTR fixed_style = GetWindowLongPtrA(fixed.Handle(), GWL_STYLE);
  EXPECT_EQ(fixed_style & WS_CAPTION, WS_CAPTION);
  EXPECT_TRUE(fixed_style & WS_SYSMENU);
  EXPECT_FALSE(fixed_style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
}

TEST_F(Forms, FirstShowCreatesTheWindowAndRunsLoadBeforeItAppears) {
  forms::Form form("f", {0, 0, 3000, 1500}, forms::BorderStyle::kFixedSingle);
  int loads = 0;
  bool visible_during_load = true;
  HWND handle_during_load = nullptr;
  form.OnLoad([&] {
    ++loads;
    handle_during_load = form.Handle();
    visible_during_load = IsWindowVisible(form.Handle()) != FALSE;
  });
  EXPECT_FALSE(form.Loaded());
  form.Show();
  form.Show();
  EXPECT_EQ(loads, 1);
  EXPECT_NE(handle_during_load, nullptr);
  EXPECT_FALSE(visible_during_load);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
  form.Hide();
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  form.Show();
  EXPECT_EQ(loads, 1);  // showing a hidden form again is not a load
  form.Unload();
  EXPECT_FALSE(form.Loaded());
  form.Show();
  EXPECT_EQ(loads, 2);
}

// Both forms topmost and overlapping, as the program's two windows are: showing the one beneath
// again brings it to the front and activates it.
TEST_F(Forms, ShowingAShownFormBringsItToTheFrontAndActivatesIt) {
  forms::Form first("first", {1500, 1500, 3000, 1500}, forms::BorderStyle::kFixedSingle);
  forms::Form second("second", {2250, 1875, 3000, 1500}, forms::BorderStyle::kNone);
  first.Show();
  second.Show();
  for (forms::Form* form : {&first, &second})
    SetWindowPos(form->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const POINT overlap{200, 160};  // inside both
  ASSERT_EQ(GetAncestor(WindowFromPoint(overlap), GA_ROOT), second.Handle());

  first.Show();
  EXPECT_EQ(GetAncestor(WindowFromPoint(overlap), GA_ROOT), first.Handle());
  EXPECT_EQ(GetActiveWindow(), first.Handle());
  EXPECT_TRUE(GetWindowLongPtrA(first.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);  // still topmost

  // A hidden form shown again comes to the front as well.
  first.Hide();
  SetWindowPos(second.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  first.Show();
  EXPECT_EQ(GetAncestor(WindowFromPoint(overlap), GA_ROOT), first.Handle());
  EXPECT_EQ(GetActiveWindow(), first.Handle());
}

// Callers show progress in a form's caption; the window shows what was set, before and after load.
TEST_F(Forms, CaptionIsKeptAcrossUnloadAndShownByTheWindow) {
  forms::Form form("first", {0, 0, 3000, 1500}, forms::BorderStyle::kFixedSingle);
  const auto shown = [&] {
    char text[64] = {};
    GetWindowTextA(form.Handle(), text, sizeof text);
    return std::string(text);
  };
  form.SetCaption("before load");
  form.Show();
  EXPECT_EQ(shown(), "before load");
  form.SetCaption("Checking #0 with #1");
  EXPECT_EQ(shown(), "Checking #0 with #1");
  EXPECT_EQ(form.Caption(), "Checking #0 with #1");
  form.Unload();
  form.SetCaption("unloaded");
  form.Show();
  EXPECT_EQ(shown(), "unloaded");
}

TEST_F(Forms, ControlsKeepTheirStateAcrossUnloadAndFollowTabOrder) {
  forms::Form form("f", {0, 0, 5325, 1275}, forms::BorderStyle::kFixedSingle);
  forms::TextBox& reason = form.AddTextBox("", {840, 120, 3975, 375});
  forms::CommandButton& start = form.AddButton("Start", {840, 600, 1215, 375});
  forms::TextBox& count = form.AddTextBox("0", {2280, 840, 735, 285});
  count.SetVisible(false);
  count.SetEnabled(false);
  forms::CommandButton& exit = form.AddButton("Exit", {2400, 600, 1215, 375});
  form.Show();

  EXPECT_EQ(GetFocus(), reason.Handle());  // the first control that can take the focus
  EXPECT_FALSE(IsWindowVisible(count.Handle()));
  EXPECT_FALSE(IsWindowEnabled(count.Handle()));
  EXPECT_EQ(GetNextDlgTabItem(form.Handle(), reason.Handle(), FALSE), start.Handle());
  EXPECT_EQ(GetNextDlgTabItem(form.Handle(), start.Handle(), FALSE), exit.Handle());  // hidden one skipped
  // The Tab key moves along that order inside the yield.
  PostMessageA(reason.Handle(), WM_KEYDOWN, VK_TAB, 0);
  forms::DoEvents();
  EXPECT_EQ(GetFocus(), start.Handle());

  SetWindowTextA(reason.Handle(), "lunch");
  EXPECT_EQ(reason.Text(), "lunch");
  count.SetText("12");
  form.Unload();
  EXPECT_EQ(reason.Text(), "lunch");
  EXPECT_EQ(count.Text(), "12");
  form.Show();
  char buffer[16] = {};
  GetWindowTextA(count.Handle(), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "12");
}

TEST_F(Forms, PostedClicksRunInTheYieldAndOnlyOnEnabledButtons) {
  forms::Form form("f", {0, 0, 3000, 1500}, forms::BorderStyle::kNone);
  forms::CommandButton& go = form.AddButton("Go", {0, 0, 1200, 400});
  forms::CommandButton& fails = form.AddButton("Fails", {0, 500, 1200, 400});
  int clicks = 0;
  bool after_throw = false;
  go.OnClick([&] { ++clicks; });
  fails.OnClick([&] { throw std::runtime_error("handler fault"); });
  form.Show();

  PostMessageA(go.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 0);  // nothing runs outside the yield
  forms::DoEvents();
  EXPECT_EQ(clicks, 1);

  go.SetEnabled(false);
  PostMessageA(go.Handle(), BM_CLICK, 0, 0);
  forms::DoEvents();
  EXPECT_EQ(clicks, 1);

  // A handler's exception stops at the window procedure; the loop goes on.
  PostMessageA(fails.Handle(), BM_CLICK, 0, 0);
  forms::DoEvents();
  after_throw = true;
  EXPECT_TRUE(after_throw);
  go.SetEnabled(true);
  PostMessageA(go.Handle(), BM_CLICK, 0, 0);
  forms::DoEvents();
  EXPECT_EQ(clicks, 2);
}

// Enter presses the focused button as a dialog's does; with the focus elsewhere, the default one.
TEST_F(Forms, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  forms::Form form("f", {0, 0, 5325, 1275}, forms::BorderStyle::kFixedSingle);
  forms::TextBox& reason = form.AddTextBox("", {840, 120, 3975, 375});
  forms::CommandButton& start = form.AddButton("Start", {840, 600, 1215, 375});
  forms::CommandButton& stop = form.AddButton("Stop", {2400, 600, 1215, 375});
  std::string pressed;
  start.OnClick([&] { pressed += "start "; });
  stop.OnClick([&] { pressed += "stop "; });
  form.Show();
  const auto enter_on = [](HWND window) {
    SetFocus(window);
    PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(window, WM_KEYUP, VK_RETURN, 0);
    forms::DoEvents();
  };
  enter_on(stop.Handle());
  enter_on(reason.Handle());  // no default button: nothing
  form.SetDefaultButton(&start);
  enter_on(reason.Handle());
  enter_on(stop.Handle());
  EXPECT_EQ(pressed, "stop start stop ");
}

// The box is a Windows dialog box ("#32770") as any program's message box is, which assistive
// software and automation look for; its loop is the program's yield, on the injected clock.
TEST_F(Forms, MessageBoxIsAModalDialogCaptionedWithTheTitleAboveTheTopmostForms) {
  forms::SetProgramTitle("LARKID~1");
  forms::Form owner("owner", {0, 0, 3000, 1500}, forms::BorderStyle::kNone);
  forms::CommandButton& button = owner.AddButton("Upchat", {0, 0, 1200, 400});
  bool owner_enabled_while_open = true, above_owner = false, topmost = false;
  std::string text_seen;
  std::vector<std::string> buttons;
  HWND focus = nullptr, ok = nullptr;
  LONG_PTR ok_style = 0;
  int ok_id = 0;
  bool returned = false;
  button.OnClick([&] {
    forms::ShowMessageBox("Error: Cannot find window");
    returned = true;
  });
  owner.Show();
  SetWindowPos(owner.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  clock.At(30.0, [&] {
    const HWND box = FindWindowA("#32770", "LARKID~1");
    ASSERT_NE(box, nullptr);
    owner_enabled_while_open = IsWindowEnabled(owner.Handle()) != FALSE;
    topmost = (GetWindowLongPtrA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    for (HWND w = GetWindow(box, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) above_owner |= w == owner.Handle();
    char shown[64] = {};
    GetWindowTextA(FindWindowExA(box, nullptr, "Static", nullptr), shown, sizeof shown);
    text_seen = shown;
    for (HWND b = FindWindowExA(box, nullptr, "Button", nullptr); b; b = FindWindowExA(box, b, "Button", nullptr)) {
      GetWindowTextA(b, shown, sizeof shown);
      buttons.push_back(shown);
    }
    ok = FindWindowExA(box, nullptr, "Button", "OK");
    ok_style = GetWindowLongPtrA(ok, GWL_STYLE);
    ok_id = GetDlgCtrlID(ok);
    focus = GetFocus();
    PostMessageA(ok, BM_CLICK, 0, 0);
  });
  PostMessageA(button.Handle(), BM_CLICK, 0, 0);
  RunUntil(returned);
  EXPECT_DOUBLE_EQ(clock.Now(), 30.0);  // the box stayed open until the click, on virtual time
  EXPECT_FALSE(owner_enabled_while_open);
  EXPECT_TRUE(topmost);
  EXPECT_TRUE(above_owner);
  EXPECT_EQ(text_seen, "Error: Cannot find window");
  EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(ok_id, IDOK);
  EXPECT_EQ(ok_style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(focus, ok);
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
  EXPECT_EQ(FindWindowA("#32770", "LARKID~1"), nullptr);
}

// Enter, Escape and Space on OK answer the box as in any message box, and so does its close box.
TEST_F(Forms, MessageBoxClosesOnEnterEscapeSpaceAndItsCloseBox) {
  forms::SetProgramTitle("LARKID~1");
  forms::Form owner("owner", {0, 0, 3000, 1500}, forms::BorderStyle::kNone);
  forms::CommandButton& button = owner.AddButton("Upchat", {0, 0, 1200, 400});
  int returns = 0;
  button.OnClick([&] {
    forms::ShowMessageBox("Error: Cannot find window");
    ++returns;
  });
  owner.Show();

  struct Answer {
    const char* what;
    UINT message;
    WPARAM wparam;
  };
  const Answer answers[] = {{"Enter", WM_KEYDOWN, VK_RETURN},
                            {"Escape", WM_KEYDOWN, VK_ESCAPE},
                            {"Space", WM_KEYDOWN, VK_SPACE},
                            {"close box", WM_SYSCOMMAND, SC_CLOSE}};
  double at = 10.0;
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.what);
    const int before = returns;
    bool open = false;
    clock.At(at, [&] { PostMessageA(button.Handle(), BM_CLICK, 0, 0); });
    clock.At(at + 1.0, [&] {
      const HWND box = FindWindowA("#32770", "LARKID~1");
      open = box != nullptr;
      if (answer.message == WM_SYSCOMMAND) {
        PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else {
        PostMessageA(GetFocus(), WM_KEYDOWN, answer.wparam, 0);
        PostMessageA(GetFocus(), WM_KEYUP, answer.wparam, 0);
      }
    });
    bool done = false;
    clock.At(at + 2.0, [&] { done = true; });
    RunUntil(done);
    EXPECT_TRUE(open);
    EXPECT_EQ(returns, before + 1);
    EXPECT_EQ(FindWindowA("#32770", "LARKID~1"), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    at += 10.0;
  }
}

TEST_F(Forms, EndProgramEndsAtOnceFromNestedHandlers) {
  EXPECT_EXIT(
      {
        forms::Form form("f", {0, 0, 3000, 1500}, forms::BorderStyle::kNone);
        forms::CommandButton& outer = form.AddButton("Outer", {0, 0, 1200, 400});
        forms::CommandButton& end = form.AddButton("End", {0, 500, 1200, 400});
        outer.OnClick([&] {
          // A handler that waits, as the status loop does; the end comes from inside its yield.
          for (;;) forms::YieldUntil(kForever);
        });
        end.OnClick([&] { forms::EndProgram(3); });
        form.Show();
        clock.At(5.0, [&] { PostMessageA(end.Handle(), BM_CLICK, 0, 0); });
        PostMessageA(outer.Handle(), BM_CLICK, 0, 0);
        for (;;) forms::YieldUntil(kForever);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
