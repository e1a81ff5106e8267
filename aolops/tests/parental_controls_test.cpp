// The parental controls probe: the prompt's text as it counts, the icon pressed until a prompt
// shows, and an unrelated "_AOL_Modal" taken for the prompt.
#include "aolops/parental_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolops/tests/screens_fixture.h"
#include "aolsim/window_shape.h"

namespace {

using ParentalTest = ScreensTest;

TEST_F(ParentalTest, PromptTextWithoutItsLineBreaksMustReadExactlySetParentalControls) {
  const struct {
    std::string prompt;
    int16_t answer;
  } cases[] = {
      {"Set Parental Controls", -1},
      {"Set Parental Controls\r\n", -1},
      {"\r\nSet Parental Controls\n", -1},
      {"Set Parental \r\nControls", -1},  // the blank before the break stays
      {"Set Parental\r\nControls", 0},     // the break becomes nothing, not a blank
      {"set parental controls", 0},
      {"Set Parental Controls ", 0},
      {"Set Parental Controls.", 0},
  };
  for (const auto& c : cases) {
    client_.ClearMessages();
    screens_.SetParentalPrompt(c.prompt);
    EXPECT_EQ(ProbeParentalControls(), c.answer) << c.prompt;
    client_.WaitUntilIdle();
    EXPECT_EQ(ClosedWindows(),
              (std::vector<HWND>{screens_.LastParentalPrompt(), screens_.LastParentalControlsWindow()}))
        << c.prompt;
    EXPECT_EQ(FindWindowA("_AOL_Modal", nullptr), nullptr) << c.prompt;
  }
  const ExpectedMessage link[] = {
      {WM_SETTEXT, Delivery::kSent, 0, 0, "aol://4344:1580.prntcon.12263709.564517913"},
      {WM_CHAR, Delivery::kSent, 32},
      {WM_CHAR, Delivery::kSent, 13},
  };
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(client_.KeywordBox()), link));
}

TEST_F(ParentalTest, TheIconIsClickedOncePerPassUntilThePromptShows) {
  screens_.SetParentalPrompt("Set Parental Controls", 3);
  EXPECT_EQ(ProbeParentalControls(), -1);
  client_.WaitUntilIdle();
  // The clicks are posted, so the client may answer a pass late: at least three passes, each one
  // click, about a second apart.
  const int clicks = screens_.ParentalIconClicks();
  EXPECT_GE(clicks, 3);
  std::vector<ExpectedMessage> pairs;
  for (int i = 0; i < clicks; ++i) {
    pairs.push_back({WM_LBUTTONDOWN, Delivery::kPosted});
    pairs.push_back({WM_LBUTTONUP, Delivery::kPosted});
  }
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(screens_.LastParentalIcon()), pairs));
  EXPECT_GE(clock_.Now(), clicks * 1.0 - 0.5);
}

TEST_F(ParentalTest, AnUnrelatedModalWindowIsReadAndClosedInsteadOfThePrompt) {
  const HWND stray = client_.AddTopLevel(aolsim::WindowShape(
      "_AOL_Modal", "Member Services", {aolsim::WindowShape("_AOL_Static", "Welcome to Member Services")}));
  screens_.SetParentalPrompt("Set Parental Controls", 2);  // not before the second click
  EXPECT_EQ(ProbeParentalControls(), 0);
  client_.WaitUntilIdle();
  EXPECT_EQ(ClosedWindows(), (std::vector<HWND>{stray, screens_.LastParentalControlsWindow()}));
  EXPECT_FALSE(IsWindow(stray));
}

}  // namespace
