// The product's operations in-process on virtual time beside a stand-in chat client, on a desktop of
// this test's own. The stand-in runs on a thread of its own; before each of the product's idle waits
// it is left to handle everything posted to it, as a client on real time would within the poll
// interval, so counts of posted clicks do not depend on the threads' timing.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"
#include "forms/program.h"

// 10:00:00.2 in the morning: a fraction below one half makes a zero-second pause return at once
// and a first one-second pause last 0.8 s.
inline constexpr double kStartOfDay = 36000.2;

// Virtual time (forms::VirtualClock) that lets the stand-in settle before every idle wait, and lets a
// test look at the client there too, at the exact virtual time of the wait.
class SettledClock final : public forms::Clock {
 public:
  SettledClock(double time_of_day, aolsim::StandInClient& client) : time_(time_of_day), client_(client) {}
  double TimeOfDay() override { return time_.TimeOfDay(); }
  double Steady() override { return time_.Steady(); }
  void WaitForInputUntil(double steady_deadline) override {
    client_.WaitUntilIdle();
    if (look_) look_();
    time_.WaitForInputUntil(steady_deadline);
  }
  void At(double at, std::function<void()> action) { time_.At(at, std::move(action)); }
  double Now() const { return time_.Now(); }
  void BeforeEachWait(std::function<void()> look) { look_ = std::move(look); }

 private:
  forms::VirtualClock time_;
  aolsim::StandInClient& client_;
  std::function<void()> look_;
};

class OpsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }

  // Runs operation with another form of the program standing by: its "Other" button is clicked at
  // 5 s and its "Exit" at 10 s, as a person would while the operation waits. Exit ends the program.
  void RunBesideAnotherForm(const std::function<void()>& operation) {
    forms::Form form("Other form", {0, 0, 3000, 1500}, forms::BorderStyle::kNone);
    forms::CommandButton& other = form.AddButton("Other", {0, 0, 1200, 400});
    forms::CommandButton& exit = form.AddButton("Exit", {0, 500, 1200, 400});
    other.OnClick([this] {
      std::fprintf(stderr, "Other ran at %.1f s\n", clock_.Now());
      std::fflush(stderr);
    });
    exit.OnClick([] { forms::EndProgram(0); });
    form.Show();
    clock_.At(5.0, [&other] { PostMessageA(other.Handle(), BM_CLICK, 0, 0); });
    clock_.At(10.0, [&exit] { PostMessageA(exit.Handle(), BM_CLICK, 0, 0); });
    operation();
    std::fprintf(stderr, "the operation returned at %.1f s\n", clock_.Now());
  }

  aolsim::PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  aolsim::StandInClient client_;
  SettledClock clock_{kStartOfDay, client_};
  forms::ScopedClock use_clock_{clock_};
};

using aolsim::Delivery;
using aolsim::ExpectedMessage;
using aolsim::SequenceMatches;
using Lines = std::vector<std::string>;

// The messages of a window of the given class, whatever its handle (it may have closed since).
inline std::vector<aolsim::RecordedMessage> MessagesToClass(const std::vector<aolsim::RecordedMessage>& all,
                                                           const std::string& window_class) {
  std::vector<aolsim::RecordedMessage> of_class;
  for (const auto& m : all)
    if (m.window_class == window_class) of_class.push_back(m);
  return of_class;
}

// Leaves out the text reads, which the product makes as often as its waits look.
inline std::vector<aolsim::RecordedMessage> WithoutReads(const std::vector<aolsim::RecordedMessage>& all) {
  std::vector<aolsim::RecordedMessage> kept;
  for (const auto& m : all)
    if (m.message != WM_GETTEXT && m.message != WM_GETTEXTLENGTH) kept.push_back(m);
  return kept;
}
