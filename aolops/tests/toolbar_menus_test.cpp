// The toolbar picks: the click and the exact keys, where they go, the pointer parked and put back,
// and the bounded wait that runs nothing of the program. The stand-in's popup menus are real ones,
// run by Windows' own menu loop on the client's thread, so a pick also shows which item the keys
// reach. Time is virtual: the wait's sleeps move it on.
#include "aolops/toolbar_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/tests/client_fixture.h"
#include "aolcore/window_finders.h"
#include "aolsim/stand_in_menus.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/timer.h"
#include "forms/timings.h"
#include "forms/twips.h"

namespace {

using aolsim::MenuShowing;
using aolsim::PointerPosition;
using aolsim::ToolbarPick;

constexpr POINT kPointerBefore{300, 200};

PointerPosition Pointer() {
  POINT at{};
  GetCursorPos(&at);
  return {at.x, at.y};
}

// Where Windows stops a pointer sent beyond the screen's bottom-right corner.
PointerPosition Corner() {
  return {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
}

std::vector<ExpectedMessage> ClickThenKeys(const KeySequence& keys) {
  std::vector<ExpectedMessage> expected = {{WM_LBUTTONDOWN, Delivery::kPosted},
                                           {WM_LBUTTONUP, Delivery::kPosted}};
  for (WPARAM key : keys) {
    expected.push_back({WM_KEYDOWN, Delivery::kPosted, key});
    expected.push_back({WM_KEYUP, Delivery::kPosted, key});
  }
  return expected;
}

class ToolbarMenuTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // The pointer of a desktop moves only once the desktop has a window: the frame comes first.
    client_.CreateMainFrame();
    SetCursorPos(kPointerBefore.x, kPointerBefore.y);
    ASSERT_EQ(Pointer(), (PointerPosition{kPointerBefore.x, kPointerBefore.y}));
  }
  HWND Icon(int n) { return FindNthChildWindow(client_.Toolbar(), "_AOL_Icon", n); }

  forms::VirtualClock clock_{1000.0};
  forms::ScopedClock use_clock_{clock_};
  aolsim::StandInMenus menus_{client_};
};

TEST_F(ToolbarMenuTest, EachPickPostsItsKeysToTheShownMenuAndReachesItsItem) {
  menus_.SetClientToolbarMenus();
  const struct {
    const char* what;
    void (*pick)();
    KeySequence keys;
    std::string item;
  } cases[] = {
      {"Down4", PickIcon3MenuDown4, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, "Screen &Four"},
      {"Down5", PickIcon3MenuDown5, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, "Screen Fi&ve"},
      {"UpRight", PickIcon3MenuUpRight, {VK_UP, VK_RIGHT, VK_RETURN}, "Inner Screen &One"},
      {"Down2", PickIcon3MenuDown2, {VK_DOWN, VK_DOWN, VK_RETURN}, "Screen &Two"},
  };
  for (const auto& c : cases) {
    client_.ClearMessages();
    c.pick();
    EXPECT_EQ(Pointer(), (PointerPosition{kPointerBefore.x, kPointerBefore.y})) << c.what;
    menus_.WaitUntilMenuClosed();
    const auto recorded = client_.Messages();
    EXPECT_TRUE(SequenceMatches(recorded, ClickThenKeys(c.keys))) << c.what;
    ASSERT_EQ(recorded.size(), 2 + 2 * c.keys.size()) << c.what;
    EXPECT_EQ(recorded[0].window, Icon(3));
    EXPECT_EQ(recorded[1].window, Icon(3));
    for (size_t i = 2; i < recorded.size(); ++i) EXPECT_EQ(recorded[i].window_class, "#32768") << c.what;
    EXPECT_EQ(menus_.Picks().back(), (ToolbarPick{3, c.item})) << c.what;
  }
  EXPECT_EQ(menus_.Picks().size(), 4u);
}

TEST_F(ToolbarMenuTest, PointerIsParkedInTheCornerFromTheClickUntilTheMenuAndPutBackAfter) {
  // The parking point is the screen's size in twips taken as pixels: far beyond the corner.
  ASSERT_GT(forms::ScreenWidthTwips(), GetSystemMetrics(SM_CXSCREEN));
  menus_.SetClientToolbarMenus();
  PickToolbarMenuItem(3, {VK_DOWN, VK_RETURN});
  EXPECT_EQ(Pointer(), (PointerPosition{kPointerBefore.x, kPointerBefore.y}));
  menus_.WaitUntilMenuClosed();
  EXPECT_EQ(menus_.PointerAtClicks(), std::vector<PointerPosition>{Corner()});
  EXPECT_EQ(menus_.PointerAtMenuShown(), std::vector<PointerPosition>{Corner()});
  EXPECT_EQ(menus_.Picks(), (std::vector<ToolbarPick>{{3, "Screen &One"}}));
}

TEST_F(ToolbarMenuTest, WithoutIconNOrClientNothingIsPostedAndThePointerStays) {
  menus_.SetClientToolbarMenus();
  for (int n : {0, -1, 13}) PickToolbarMenuItem(n, {VK_DOWN, VK_RETURN});
  aolsim::StandInClient no_toolbar;
  aolsim::MainFrameOptions options;
  options.inner_toolbar = false;
  client_.CloseWindow(client_.MainFrame());
  no_toolbar.CreateMainFrame(options);
  PickIcon3MenuDown2();
  client_.WaitUntilIdle();
  no_toolbar.WaitUntilIdle();
  EXPECT_EQ(clock_.Now(), 0.0);  // no wait at all
  EXPECT_TRUE(client_.Messages().empty());
  EXPECT_TRUE(no_toolbar.Messages().empty());
  EXPECT_TRUE(menus_.PointerAtClicks().empty());
  EXPECT_EQ(Pointer(), (PointerPosition{kPointerBefore.x, kPointerBefore.y}));
}

// The program's own windows on this thread: a form with a button clicked before the pick, and a
// timer due during it. Neither may run until the pick has returned.
TEST_F(ToolbarMenuTest, WithoutAMenuTheWaitGivesUpAtItsBoundRunningNothingAndPostingNoKey) {
  forms::Form form("panel", {1500, 1500, 3000, 1500}, forms::BorderStyle::kFixedSingle);
  forms::CommandButton& button = form.AddButton("Exit", {120, 120, 1215, 495});
  double clicked_at = -1;
  button.OnClick([&] { clicked_at = clock_.Now(); });
  form.Show();
  forms::Timer timer;
  int timer_events = 0;
  timer.SetInterval(500);
  timer.OnTimer([&] { ++timer_events; });
  timer.SetEnabled(true);
  PostMessageA(button.Handle(), BM_CLICK, 0, 0);

  menus_.SetToolbarMenu(3, aolsim::ClientToolbarMenu(3), MenuShowing::Never());
  ASSERT_EQ(FindWindowA("#32768", nullptr), nullptr);  // no menu window of the system's own here
  PickIcon3MenuDown4();

  const double waited = clock_.Now();
  EXPECT_NEAR(waited, forms::kPopupMenuWaitSeconds, 1e-9);
  EXPECT_EQ(clicked_at, -1);
  EXPECT_EQ(timer_events, 0);
  EXPECT_EQ(Pointer(), (PointerPosition{kPointerBefore.x, kPointerBefore.y}));
  client_.WaitUntilIdle();
  EXPECT_TRUE(SequenceMatches(client_.Messages(), ClickThenKeys({})));
  EXPECT_EQ(menus_.PointerAtClicks(), std::vector<PointerPosition>{Corner()});

  // Once the pick has returned, what waited runs at the next yield.
  forms::YieldUntil(clock_.Now());
  EXPECT_EQ(clicked_at, waited);
  EXPECT_EQ(timer_events, 1);
}

TEST_F(ToolbarMenuTest, AMenuThatComesUpLateIsWaitedFor) {
  menus_.SetToolbarMenu(3, aolsim::ClientToolbarMenu(3), MenuShowing::After(100));
  PickIcon3MenuDown5();
  menus_.WaitUntilMenuClosed();
  EXPECT_GT(clock_.Now(), 0.0);
  EXPECT_LT(clock_.Now(), forms::kPopupMenuWaitSeconds);
  EXPECT_TRUE(SequenceMatches(client_.Messages(),
                              ClickThenKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN})));
  EXPECT_EQ(menus_.Picks(), (std::vector<ToolbarPick>{{3, "Screen Fi&ve"}}));
}

// Some systems keep a hidden "#32768" window of their own. It is the first of its class until a
// popup menu, which is topmost, comes up over it.
TEST_F(ToolbarMenuTest, AHiddenMenuWindowNeitherEndsTheWaitNorTakesTheKeys) {
  const HWND hidden = menus_.CreateHiddenMenuWindow();
  ASSERT_NE(hidden, nullptr);
  ASSERT_EQ(FindWindowA("#32768", nullptr), hidden);

  menus_.SetToolbarMenu(3, aolsim::ClientToolbarMenu(3), MenuShowing::Never());
  PickIcon3MenuDown2();
  EXPECT_NEAR(clock_.Now(), forms::kPopupMenuWaitSeconds, 1e-9);
  client_.WaitUntilIdle();
  EXPECT_TRUE(SequenceMatches(client_.Messages(), ClickThenKeys({})));

  client_.ClearMessages();
  menus_.SetClientToolbarMenus();
  PickIcon3MenuDown2();
  menus_.WaitUntilMenuClosed();
  const auto recorded = client_.Messages();
  EXPECT_TRUE(SequenceMatches(recorded, ClickThenKeys({VK_DOWN, VK_DOWN, VK_RETURN})));
  for (const auto& m : recorded) EXPECT_NE(m.window, hidden);
  EXPECT_EQ(menus_.Picks(), (std::vector<ToolbarPick>{{3, "Screen &Two"}}));
}

}  // namespace
