// The program in-process on virtual time beside a stand-in chat client on a desktop of this test's
// own. Everything a test does to the program (clicks, typing) is scheduled on the virtual clock and
// happens inside the program's yields, as a person's input would; chat lines are stamped with the
// virtual time at which a probe first saw them (probes every quarter second).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "idler/announcer.h"

// 10:00:00.2 in the morning: time-of-day fractions below one half make zero-second pauses return
// at once, so that line times are plain sums.
inline constexpr double kStartOfDay = 36000.2;
inline constexpr double kForever = std::numeric_limits<double>::infinity();

using Timed = std::pair<double, std::string>;
using TimedLines = std::vector<Timed>;

class AnnouncerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }
  void TearDown() override { announcer_.reset(); }

  void OpenClient() {
    client_.CreateMainFrame();
    room_ = client_.OpenChatRoom();
  }
  // Starts the program at virtual time 0: the panel loads and posts its lines.
  Announcer& Launch() {
    announcer_ = std::make_unique<Announcer>();
    StartAnnouncer(*announcer_);
    return *announcer_;
  }
  Form2& Panel() { return announcer_->control_panel; }
  Form3& Idle() { return announcer_->idle_window; }

  static void Click(forms::CommandButton& button) { PostMessageA(button.Handle(), BM_CLICK, 0, 0); }
  void ClickAt(double at, forms::CommandButton& button) {
    clock_.At(at, [&button] { Click(button); });
  }
  void At(double at, std::function<void()> action) { clock_.At(at, std::move(action)); }
  // Opens the idle window and starts idle with a reason at the given time.
  void StartIdleAt(double at, const std::string& reason) {
    At(at - 1.0, [this] { Click(Panel().Command1); });
    At(at - 0.5, [this, reason] { SetWindowTextA(Idle().Text1.Handle(), reason.c_str()); });
    ClickAt(at, Idle().Command1);
  }

  // Runs the program's events until the virtual time; the status loop, once running, returns only
  // after idle has been stopped and its pass has ended, so tests end by stopping idle.
  void RunUntil(double until) {
    for (int k = 1; k * 0.25 <= until; ++k) {
      const double at = k * 0.25;
      clock_.At(at, [this, at] { Probe(at); });
    }
    bool done = false;
    clock_.At(until, [&done] { done = true; });
    while (!done) forms::YieldUntil(kForever);
    Probe(clock_.Now());
  }
  void Probe(double at) {
    if (!room_) return;
    const std::vector<std::string> all = client_.ChatLines(room_);
    for (size_t i = lines_.size(); i < all.size(); ++i) lines_.push_back({at, all[i]});
  }
  // The chat lines seen since the given time.
  TimedLines LinesAfter(double from) const {
    TimedLines after;
    for (const Timed& line : lines_)
      if (line.first > from) after.push_back(line);
    return after;
  }

  aolsim::PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  aolsim::StandInClient client_;
  forms::VirtualClock clock_{kStartOfDay};
  forms::ScopedClock use_clock_{clock_};
  HWND room_ = nullptr;
  TimedLines lines_;
  std::unique_ptr<Announcer> announcer_;
};

inline TimedLines StartLines(double at, const std::string& reason) {
  return {{at, "-=LaRk Idle=-"}, {at, "-=Going Idle=-"}, {at, "-=Reason: " + reason + "=-"}};
}
inline TimedLines StatusBlock(double at, const std::string& reason, int count) {
  return {{at, "-=LaRk Idle=-"},
          {at, "-=Idle Because: " + reason + "=-"},
          {at, "-= Been idle for: " + std::to_string(count) + " minutes=-"}};
}
inline TimedLines StopLines(double at, int count) {
  return {{at, "-=LaRk Idle=-"}, {at, "-=Was idle for " + std::to_string(count) + " minutes=-"}};
}
inline TimedLines Join(std::initializer_list<TimedLines> parts) {
  TimedLines all;
  for (const TimedLines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
