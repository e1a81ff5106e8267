// The real exe beside the stand-in client, driven from outside.
#include <gtest/gtest.h>

#include "idler/link_text.h"
#include "idler/tests/running_program.h"

namespace {

using Program = ProgramTest;

const std::vector<std::string> kLoadLines{"        -=LaRk Idle=-", "-=Get your copy " + LinkText() + "=-"};
const std::vector<std::string> kStartLines{"-=LaRk Idle=-", "-=Going Idle=-", "-=Reason: lunch=-"};
const std::vector<std::string> kFarewellLines{"      -=Lark Idle=-", "-=Status: UnLoaded=-",
                                              "      -=Get it " + LinkText() + "=-"};

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(Program, AnnouncesItselfGoesIdleStopsAndSaysGoodbyeWhileIdleRuns) {
  OpenClient();
  const HWND panel = StartProgram();
  ASSERT_TRUE(WaitForLines(2));
  EXPECT_EQ(Lines(), kLoadLines);
  EXPECT_TRUE(GetWindowLongPtrA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST);

  const HWND idle = OpenIdleWindow(panel, "lunch");
  const HWND start = FindButton(idle, "Start"), stop = FindButton(idle, "Stop");
  Press(start);
  ASSERT_TRUE(WaitForLines(5));
  EXPECT_FALSE(IsWindowEnabled(start));
  EXPECT_TRUE(IsWindowEnabled(stop));
  Press(stop);
  ASSERT_TRUE(WaitForLines(7));
  EXPECT_TRUE(IsWindowEnabled(start));
  EXPECT_FALSE(IsWindowEnabled(stop));
  // Idle runs again when "Exit" comes: no summary line follows the farewell. Exit waits until the
  // status loop is running (its first timer event comes 1 s after Start): pressed earlier, its
  // first pause would take that event and run the loop beneath the farewell's remaining lines.
  Press(start);
  ASSERT_TRUE(WaitForLines(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  Press(FindButton(panel, "Exit"));
  EXPECT_EQ(program_->WaitForEnd(15000), 0);
  EXPECT_EQ(Lines(), Concat({kLoadLines, kStartLines, {"-=LaRk Idle=-", "-=Was idle for 0 minutes=-"}, kStartLines,
                             kFarewellLines}));
  EXPECT_EQ(FindForm("Lark Idle"), nullptr);
}

TEST_F(Program, ImsOnSendsTheImThenPostsItsTwoLines) {
  OpenClient();
  const HWND panel = StartProgram();
  ASSERT_TRUE(WaitForLines(2));
  Press(FindButton(panel, "Ims On"));
  ASSERT_TRUE(WaitForLines(4));
  EXPECT_EQ(Lines(), Concat({kLoadLines, {"      -=Lark Idle=-", "-= My Ims are goin ON=-"}}));
  EXPECT_EQ(client_.SentIms(), (std::vector<aolsim::SentIm>{{"$IM_ON", "=)"}}));
}

TEST_F(Program, UpchatGivesADisabledMainFrameItsInputBack) {
  OpenClient();
  client_.EnableMainFrame(false);
  const HWND panel = StartProgram();
  ASSERT_TRUE(WaitForLines(2));
  Press(FindButton(panel, "Upchat"));
  EXPECT_TRUE(WaitUntil([&] { return client_.IsMainFrameEnabled(); }));
  EXPECT_EQ(FindWindowA("#32770", "LARKID~1"), nullptr);
}

TEST_F(Program, UpchatWithoutAClientShowsTheErrorBoxAndTheProgramGoesOn) {
  const HWND panel = StartProgram();
  Press(FindButton(panel, "Upchat"));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = FindWindowA("#32770", "LARKID~1")) != nullptr && IsWindowVisible(box); }));
  EXPECT_EQ(TextOf(FindWindowExA(box, nullptr, "Static", nullptr)), "Error: Cannot find window");
  // OK has the keyboard focus, and Enter answers the box, as in any message box.
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &gui));
  EXPECT_EQ(gui.hwndFocus, FindButton(box, "OK"));
  PostMessageA(gui.hwndFocus, WM_KEYDOWN, VK_RETURN, 0);
  PostMessageA(gui.hwndFocus, WM_KEYUP, VK_RETURN, 0);
  EXPECT_TRUE(WaitUntil([&] { return FindWindowA("#32770", "LARKID~1") == nullptr; }));
  Press(FindButton(panel, "Exit"));
  EXPECT_EQ(program_->WaitForEnd(15000), 0);
}

}  // namespace
