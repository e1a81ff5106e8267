// The status loop on real time: the first block comes about 64 seconds after "Start".
#include <gtest/gtest.h>

#include <chrono>

#include "idler/tests/running_program.h"

namespace {

using ProgramOnRealTime = ProgramTest;

TEST_F(ProgramOnRealTime, FirstStatusBlockComesAbout64SecondsAfterStart) {
  OpenClient();
  const HWND panel = StartProgram();
  ASSERT_TRUE(WaitForLines(2));
  const HWND idle = OpenIdleWindow(panel, "lunch");
  const auto pressed = std::chrono::steady_clock::now();
  Press(FindButton(idle, "Start"));
  ASSERT_TRUE(WaitForLines(8, 90.0));
  const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
  // The first timer event 1 s after Start, then 63 s +- 0.5 s, plus the polling here.
  EXPECT_GE(after, 63.4);
  EXPECT_LE(after, 65.5);
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
            (std::vector<std::string>{"-=LaRk Idle=-", "-=Idle Because: lunch=-", "-= Been idle for: 1 minutes=-"}));
  Press(FindButton(panel, "Exit"));
  EXPECT_EQ(program_->WaitForEnd(15000), 0);
}

}  // namespace
