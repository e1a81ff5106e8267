// The mail preferences preset: which checkboxes get which wParam, and the 3rd icon clicked once a
// pass until the mail preferences come up.
#include "aolops/preferences.h"

#include <gtest/gtest.h>

#include <vector>

#include "aolcore/window_finders.h"
#include "aolops/tests/screens_fixture.h"

namespace {

using PreferencesTest = ScreensTest;
using States = std::vector<WPARAM>;

constexpr WPARAM kAllBits = 0xFFFFFFFF;  // wParam -1

TEST_F(PreferencesTest, PresetClearsTheFirstAndSixthCheckboxAndSetsTheSecond) {
  const struct {
    int checkboxes;
    std::vector<int> touched;  // which checkboxes (from 1) get BM_SETCHECK, in order
    States saved;              // they start set, set, ... with the second cleared
  } cases[] = {
      {6, {1, 2, 6}, {0, kAllBits, 1, 1, 1, 0}},
      {5, {1, 2}, {0, kAllBits, 1, 1, 1}},  // no sixth: its message goes nowhere
      {1, {1}, {0}},
  };
  for (const auto& c : cases) {
    client_.ClearMessages();
    screens_.SetMailCheckboxCount(c.checkboxes);
    ApplyPresetMailPreferences();
    client_.WaitUntilIdle();

    const std::vector<HWND> boxes = screens_.LastMailCheckboxes();
    ASSERT_EQ(boxes.size(), static_cast<size_t>(c.checkboxes));
    const auto set_checks = aolsim::OnlyMessage(client_.Messages(), BM_SETCHECK);
    const WPARAM states[] = {0, kAllBits, 0};
    std::vector<ExpectedMessage> expected;
    for (size_t i = 0; i < c.touched.size(); ++i) expected.push_back({BM_SETCHECK, Delivery::kSent, states[i], 0});
    EXPECT_TRUE(SequenceMatches(set_checks, expected)) << c.checkboxes;
    for (size_t i = 0; i < set_checks.size() && i < c.touched.size(); ++i)
      EXPECT_EQ(set_checks[i].window, boxes[c.touched[i] - 1]) << c.checkboxes;
    EXPECT_EQ(screens_.SavedMailPreferences(), c.saved) << c.checkboxes;

    // Confirmed by its first icon; only the preferences window is closed by the routine.
    EXPECT_TRUE(SequenceMatches(client_.MessagesTo(screens_.LastMailOkIcon()), kSentClick));
    EXPECT_EQ(ClosedWindows(), std::vector<HWND>{screens_.LastPreferencesWindow()});
    EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Preferences"), nullptr);
  }
  EXPECT_EQ(menus_.Picks(), (std::vector<aolsim::ToolbarPick>(3, {6, "&Preferences"})));
}

TEST_F(PreferencesTest, TheIconIsClickedOncePerPassAboutASecondApartUntilTheMailPreferencesShow) {
  screens_.SetMailPreferencesOpenOnClick(3);
  // Read on the client's thread while the routine's sent click waits for it.
  std::vector<double> clicks;
  screens_.OnMailIconClick([&] { clicks.push_back(clock_.Now()); });
  ApplyPresetMailPreferences();
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(screens_.MailIconClicks(), 3);
  // Each pass pauses to the next whole second of the time of day: the first pause lasts 0.5 to
  // 1.5 seconds, the later ones are a whole second, the passes' yields 20 ms each.
  EXPECT_GE(clicks[1] - clicks[0], 0.5);
  EXPECT_LE(clicks[1] - clicks[0], 1.5 + 0.02);
  EXPECT_NEAR(clicks[2] - clicks[1], 1.0, 1e-9);
  // The pass that found the window paused too.
  EXPECT_GE(clock_.Now() - clicks[2], 0.98);
  EXPECT_EQ(screens_.SavedMailPreferences(), (States{0, kAllBits, 1, 1, 1, 0}));
}

}  // namespace
