// The mail routines in-process on virtual time beside a stand-in client on a desktop of the test's
// own. Under Wine an LB_GETTEXT sent to another process's list comes back as UTF-16 and overruns
// the item read's buffer, so the stand-in runs on a thread of this process, as it does for every test.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "aolsim/stand_in_mail.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"

using aolsim::Delivery;
using aolsim::ExpectedMessage;
using aolsim::MailItem;
using aolsim::SequenceMatches;
using Items = std::vector<std::string>;

class MailTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.ok());
    client_.CreateMainFrame();
  }

  // The messages of one kind that reached a window.
  std::vector<aolsim::RecordedMessage> Only(HWND window, UINT message) {
    return aolsim::OnlyMessage(client_.MessagesTo(window), message);
  }
  // Clicks a button of the program's own form from inside a yield, as a person would.
  static void Click(forms::CommandButton& button) { PostMessageA(button.Handle(), BM_CLICK, 0, 0); }
  // Runs action at the virtual time, or later once ready holds, looking again every half second.
  // Virtual time runs ahead while a wait polls for the client's thread to act on a posted message,
  // so what a test does to the client after such a step waits for the client's state, not a time.
  void AtOnceReady(double at, std::function<bool()> ready, std::function<void()> action) {
    clock_.At(at, [this, ready, action] {
      if (ready()) {
        action();
      } else {
        AtOnceReady(clock_.Now() + 0.5, ready, action);
      }
    });
  }
  // As the refused mail's error window comes up once the client has held it back.
  void ShowErrorWindowsFrom(double at, std::function<void()> before = {}) {
    AtOnceReady(at, [this] { return mail_.HeldErrorWindows() > 0; }, [this, before] {
      if (before) before();
      mail_.HoldErrorWindows(false);
    });
  }

  aolsim::PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  aolsim::StandInClient client_;
  aolsim::StandInMail mail_{client_};
  forms::VirtualClock clock_{36000.2};  // fractions below one half: zero-second pauses return at once
  forms::ScopedClock use_clock_{clock_};
};
