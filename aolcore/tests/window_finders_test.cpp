#include "aolcore/window_finders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_fixture.h"

namespace {

using aolsim::WindowShape;

WindowShape Child(std::vector<std::string> classes, std::string caption = "") {
  WindowShape shape("AOL Child", caption);
  for (auto& c : classes) shape.children.push_back(WindowShape(c));
  return shape;
}

TEST_F(ClientTest, WithNoClientEveryFinderGivesZero) {
  EXPECT_EQ(FindAolMainFrame(), nullptr);
  EXPECT_EQ(FindChatRoomWindow(), nullptr);
  EXPECT_EQ(FindReceivedImWindow(), nullptr);
  EXPECT_EQ(FindComposeMailWindow(), nullptr);
  EXPECT_EQ(FindReadMailWindow(), nullptr);
  EXPECT_EQ(FindMailBoxWindow(), nullptr);
  EXPECT_EQ(FindMemberInfoWindow(), nullptr);
  EXPECT_EQ(ReadSignedOnScreenName(), "");
  // A child lookup under 0 must not fall back to the top-level windows.
  client_.AddTopLevel(WindowShape("AOL Child"));
  EXPECT_EQ(FindChildWindow(nullptr, nullptr, "AOL Child"), nullptr);
}

TEST_F(ClientTest, ClassNamesCompareWithoutCase) {
  client_.CreateMainFrame();
  EXPECT_EQ(FindWindowA("aol frame25", nullptr), client_.MainFrame());
  EXPECT_EQ(FindMdiClient(), client_.MdiClient());
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "aol child"), nullptr);
  HWND room = client_.OpenChatRoom();
  EXPECT_EQ(FindChildWindow(FindMdiClient(), nullptr, "aol child"), room);
}

// One table: a tree under the MDI client, and which finder (if any) must accept it.
TEST_F(ClientTest, SignaturesAcceptAndRejectTrees) {
  using Finder = HWND (*)();
  const struct {
    const char* what;
    WindowShape tree;
    Finder finder;
    bool found;
  } cases[] = {
      {"chat room", Child({"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}), FindChatRoomWindow, true},
      {"chat room in another order", Child({"_AOL_Static", "_AOL_Icon", "_AOL_Listbox", "RICHCNTL"}), FindChatRoomWindow, true},
      {"chat room without a list", Child({"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Static"}), FindChatRoomWindow, false},
      {"received IM", Child({}, "Instant Message From: Bob"), FindReceivedImWindow, true},
      {"received IM, one mark", Child({}, ">Instant Message From: Bob"), FindReceivedImWindow, true},
      {"received IM, two marks", Child({}, ">>Instant Message"), FindReceivedImWindow, true},
      {"three marks", Child({}, ">>>Instant Message"), FindReceivedImWindow, false},
      {"send-IM window", Child({}, "Send Instant Message"), FindReceivedImWindow, false},
      {"lower case", Child({}, "instant message"), FindReceivedImWindow, false},
      {"read mail", Child({"RICHCNTL", "_AOL_Icon"}), FindReadMailWindow, true},
      {"two rich-text boxes", Child({"RICHCNTL", "RICHCNTL"}), FindReadMailWindow, false},
      {"rich text and a combo box", Child({"RICHCNTL", "_AOL_Combobox"}), FindReadMailWindow, false},
      {"rich text and a font combo", Child({"RICHCNTL", "_AOL_FontCombo"}), FindReadMailWindow, false},
      {"tab control without page", Child({"_AOL_TabControl"}), FindMailBoxWindow, false},
      {"tab page directly under", Child({"_AOL_TabControl", "_AOL_TabPage"}), FindMailBoxWindow, false},
      {"member info", Child({"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph", "_AOL_Icon", "_AOL_Icon"}), FindMemberInfoWindow, true},
      {"member info with one icon", Child({"_AOL_Checkbox", "_AOL_Static", "_AOL_Glyph", "_AOL_Icon"}), FindMemberInfoWindow, false},
  };
  for (const auto& c : cases) {
    aolsim::StandInClient client;
    client.CreateMainFrame();
    HWND window = client.AddAolChild(c.tree);
    EXPECT_EQ(c.finder(), c.found ? window : nullptr) << c.what;
  }
}

TEST_F(ClientTest, MailBoxNeedsAPageUnderItsTabControl) {
  client_.CreateMainFrame();
  WindowShape box = Child({});
  box.children.push_back(WindowShape("_AOL_TabControl", "", {WindowShape("_AOL_TabPage")}));
  HWND window = client_.AddAolChild(box);
  EXPECT_EQ(FindMailBoxWindow(), window);
}

TEST_F(ClientTest, ComposeMailIsRecognisedBySendNowAlone) {
  client_.CreateMainFrame();
  WindowShape compose = Child({"RICHCNTL", "RICHCNTL", "_AOL_Combobox"});
  compose.children.push_back(WindowShape("_AOL_Static", "Send Now"));
  HWND window = client_.AddAolChild(compose);
  client_.AddAolChild(Child({"_AOL_Static"}));  // on top, but no "Send Now"
  EXPECT_EQ(FindComposeMailWindow(), window);
  HWND newer = client_.AddAolChild(compose);
  EXPECT_EQ(FindEveryComposeMailWindow(), (std::vector<HWND>{newer, window}));
}

TEST_F(ClientTest, FindersTakeTheWindowOnTop) {
  client_.CreateMainFrame();
  HWND older = client_.OpenChatRoom("Lobby 1");
  HWND newer = client_.OpenChatRoom("Lobby 2");
  EXPECT_EQ(FindChatRoomWindow(), newer);
  client_.ActivateAolChild(older);
  EXPECT_EQ(FindChatRoomWindow(), older);
}

TEST_F(ClientTest, NthSiblingNeverStartsOver) {
  client_.CreateMainFrame();
  HWND window = client_.AddAolChild(Child({"_AOL_Icon", "RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"}));
  HWND first = FindChildWindow(window, nullptr, "_AOL_Icon");
  EXPECT_EQ(FindNthChildWindow(window, "_AOL_Icon", 1), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), FindChildWindow(window, nullptr, "RICHCNTL"));
  EXPECT_NE(FindNthChildWindow(window, "_AOL_Icon", 4), nullptr);
  EXPECT_EQ(FindNthChildWindow(window, "_AOL_Icon", 5), nullptr);
  EXPECT_EQ(FindNthChildWindow(window, "_AOL_Icon", 9), nullptr);
  EXPECT_EQ(FindNthChildWindow(window, "_AOL_Icon", 0), nullptr);
}

TEST_F(ClientTest, SignedOnScreenName) {
  const struct { std::string caption, name; } cases[] = {
      {"Welcome, Lark Fan!", "Lark Fan"},
      {"Welcome, Lark Fan", ""},        // no "!"
      {"Welcome, !", ""},
      {"welcome, Lark Fan!", ""},       // passed over: exact case
      {"Welcome, A!b!", "A"},
  };
  for (const auto& c : cases) {
    aolsim::StandInClient client;
    client.CreateMainFrame();
    client.AddAolChild(Child({}, c.caption));
    EXPECT_EQ(ReadSignedOnScreenName(), c.name) << c.caption;
  }
}

TEST_F(ClientTest, SignedOnScreenNameComesFromTheFirstWelcomeWindow) {
  client_.CreateMainFrame();
  client_.OpenWelcomeWindow("Older");
  client_.AddAolChild(Child({}, "welcome, lower!"));
  client_.OpenChatRoom();
  EXPECT_EQ(ReadSignedOnScreenName(), "Older");
  client_.OpenWelcomeWindow("Newer");
  EXPECT_EQ(ReadSignedOnScreenName(), "Newer");
}

}  // namespace
