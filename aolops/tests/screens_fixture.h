// The client with its toolbar menus and screens, on virtual time, for the routines that work a
// screen through: the profile, the mail preferences and the parental controls.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "aolcore/tests/client_fixture.h"
#include "aolsim/stand_in_menus.h"
#include "aolsim/stand_in_screens.h"
#include "forms/clock.h"

class ScreensTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    client_.CreateMainFrame();
    menus_.SetClientToolbarMenus();
  }
  // What reached one window, in order.
  std::vector<aolsim::RecordedMessage> To(HWND window) { return client_.MessagesTo(window); }
  // The WM_CLOSE messages, each as the window it went to.
  std::vector<HWND> ClosedWindows() {
    std::vector<HWND> closed;
    for (const auto& m : aolsim::OnlyMessage(client_.Messages(), WM_CLOSE)) {
      EXPECT_EQ(m.delivery, Delivery::kPosted);
      closed.push_back(m.window);
    }
    return closed;
  }

  forms::VirtualClock clock_{1000.0};
  forms::ScopedClock use_clock_{clock_};
  aolsim::StandInMenus menus_{client_};
  aolsim::StandInScreens screens_{client_};
};

inline const ExpectedMessage kSentClick[] = {{WM_LBUTTONDOWN, Delivery::kSent},
                                             {WM_LBUTTONUP, Delivery::kSent}};
