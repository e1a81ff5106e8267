// The profile request through the 10th icon's menu, and each answer the client can give.
#include "aolops/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/window_finders.h"
#include "aolops/tests/screens_fixture.h"
#include "forms/form.h"

namespace {

using aolsim::ProfileAnswer;
using ProfileTest = ScreensTest;

// The text must come back unchanged, line break included, after one menu pick and one request.
TEST_F(ProfileTest, ProfileViewIsReadAndBothWindowsClosed) {
  const std::string profile = "Screen Name: Lark Fan\r\nHobbies: idling";
  screens_.SetProfile("Lark Fan", profile);
  EXPECT_EQ(FetchMemberProfile("Lark Fan"), profile);
  client_.WaitUntilIdle();

  EXPECT_EQ(menus_.Picks(), (std::vector<aolsim::ToolbarPick>{{10, "&Get a Member's Profile"}}));
  EXPECT_EQ(screens_.ProfileRequests(), std::vector<std::string>{"Lark Fan"});
  const HWND request = screens_.LastProfileRequestWindow();
  const HWND view_window = screens_.LastProfileWindow();
  // The name into the request's edit, the click on its icon, both sent.
  const HWND toolbar_icon = FindNthChildWindow(client_.Toolbar(), "_AOL_Icon", 10);
  std::vector<aolsim::RecordedMessage> to_edit, to_icon;
  for (const auto& m : client_.Messages()) {
    // The toolbar's 10th icon has the same class as the request's icon. Its messages come from
    // opening the menu and would spoil the expected single click, so it is excluded by handle.
    if (m.window_class == "_AOL_Edit") to_edit.push_back(m);
    if (m.window_class == "_AOL_Icon" && m.window != toolbar_icon) to_icon.push_back(m);
  }
  const ExpectedMessage name[] = {{WM_SETTEXT, Delivery::kSent, 0, 0, "Lark Fan"}};
  EXPECT_TRUE(SequenceMatches(to_edit, name));
  EXPECT_TRUE(SequenceMatches(to_icon, kSentClick));
  // The order counts in this comparison: the profile view is closed before the request window.
  EXPECT_EQ(ClosedWindows(), (std::vector<HWND>{view_window, request}));
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Member Profile"), nullptr);
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Get a Member's Profile"), nullptr);
}

// The notice outweighs the profile: when both come in one pass, the result is "< No Profile >" and
// the profile window is left open. A view found while still empty yields the empty text, as the
// routine does not wait for it to fill.
TEST_F(ProfileTest, EachAnswerOfTheClient) {
  const struct {
    const char* what;
    ProfileAnswer answer;
    std::string result;
    bool notice;          // the message box came and was answered
    bool profile_closed;  // WM_CLOSE went to the profile window
  } cases[] = {
      {"message box", ProfileAnswer::kNoProfile, "< No Profile >", true, false},
      {"both in one pass: the profile window stays", ProfileAnswer::kProfileAndNotice, "< No Profile >", true, false},
      {"a view still empty when first found", ProfileAnswer::kProfileFilledLate, "", false, true},
  };
  for (const auto& c : cases) {
    // The cases share one client, so messages of the case before would otherwise be counted again.
    client_.ClearMessages();
    screens_.SetProfileAnswer(c.answer);
    EXPECT_EQ(FetchMemberProfile("Somebody"), c.result) << c.what;
    client_.WaitUntilIdle();
    std::vector<aolsim::RecordedMessage> to_button;
    for (const auto& m : client_.Messages())
      if (m.window_class == "Button") to_button.push_back(m);
    // The message box is answered by pressing and releasing the space bar on its button, not by a
    // mouse click.
    const std::vector<ExpectedMessage> space = {{WM_KEYDOWN, Delivery::kSent, VK_SPACE},
                                                {WM_KEYUP, Delivery::kSent, VK_SPACE}};
    EXPECT_TRUE(SequenceMatches(to_button, c.notice ? space : std::vector<ExpectedMessage>{})) << c.what;
    EXPECT_EQ(client_.FindMessageBox(), nullptr) << c.what;
    const HWND request = screens_.LastProfileRequestWindow();
    const HWND profile = screens_.LastProfileWindow();
    // The request window is closed whatever the answer; the profile window comes before it, and
    // only in the case that closes it.
    std::vector<HWND> closed;
    if (c.profile_closed) closed.push_back(profile);
    closed.push_back(request);
    EXPECT_EQ(ClosedWindows(), closed) << c.what;
    // The routine left this window open, so the test closes it; otherwise the next case could find
    // it in place of its own profile window.
    if (c.answer == ProfileAnswer::kProfileAndNotice) {
      EXPECT_TRUE(IsWindow(profile)) << c.what;
      client_.CloseWindow(profile);
    }
    EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "AOL Child", "Member Profile"), nullptr) << c.what;
  }
}

// The waits yield: a button of another form runs inside them, and the routine goes on after it.
TEST_F(ProfileTest, AButtonClickedDuringTheWaitRunsInsideIt) {
  // The menu item opens nothing, so the routine waits for the request window until the button's
  // handler has the client open one.
  menus_.SetToolbarMenu(10, {aolsim::MenuCommand("Member &Directory"), aolsim::MenuCommand("&Locate a Member"),
                             aolsim::MenuCommand("&Get a Member's Profile"), aolsim::MenuCommand("&Help")});
  forms::Form form("panel", {1500, 1500, 3000, 1500}, forms::BorderStyle::kFixedSingle);
  forms::CommandButton& button = form.AddButton("Open", {120, 120, 1215, 495});
  std::vector<double> clicks;
  // The handler runs on the test's thread, inside the routine's wait. It hands the opening over to
  // the client's thread because a window belongs to the thread that creates it, and that thread
  // must handle its messages.
  button.OnClick([&] {
    clicks.push_back(clock_.Now());
    client_.OnClientThread([](aolsim::ClientCore& core) { core.Profiles().OpenRequest(); });
  });
  form.Show();
  // Posted at 5 s of virtual time, while the routine is already waiting; the click is handled only
  // if that wait dispatches messages.
  clock_.At(5.0, [&] { PostMessageA(button.Handle(), BM_CLICK, 0, 0); });
  screens_.SetProfile("Pal", "Pal's profile");
  // Nothing but the handler opens a request window here, so getting the profile at all shows that
  // the routine resumed its search after the handler returned.
  EXPECT_EQ(FetchMemberProfile("Pal"), "Pal's profile");
  // Virtual time makes the exact comparison possible: one click, handled at the very moment it was
  // posted.
  EXPECT_EQ(clicks, std::vector<double>{5.0});
  EXPECT_GE(clock_.Now(), 5.0);
}

}  // namespace
