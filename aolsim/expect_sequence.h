// Expected message sequences written as tables and compared with what the stand-in client
// recorded; a mismatch names the first position that differs and prints both sequences.
//
//   const aolsim::ExpectedMessage kSubmit[] = {
//       {WM_SETTEXT, aolsim::Delivery::kSent, 0, 0, "aol://9293:$IM_ON"},
//       {WM_CHAR, aolsim::Delivery::kSent, 32},
//       {WM_CHAR, aolsim::Delivery::kSent, 13},
//   };
//   EXPECT_TRUE(aolsim::SequenceMatches(client.MessagesTo(box), kSubmit));
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "aolsim/message_log.h"

namespace aolsim {

struct ExpectedMessage {
  ExpectedMessage(UINT msg, Delivery how, WPARAM w = 0, LPARAM l = 0)
      : message(msg), delivery(how), wparam(w), lparam(l) {}
  ExpectedMessage(UINT msg, Delivery how, WPARAM w, LPARAM l, std::string set_text)
      : message(msg), delivery(how), wparam(w), lparam(l), text(std::move(set_text)) {}
  static ExpectedMessage AnyParams(UINT msg, Delivery how) {
    ExpectedMessage expected(msg, how);
    expected.any_params = true;
    return expected;
  }

  UINT message = 0;
  Delivery delivery = Delivery::kSent;
  WPARAM wparam = 0;
  LPARAM lparam = 0;  // not compared when text is given (WM_SETTEXT carries a pointer)
  std::optional<std::string> text;
  bool any_params = false;  // wParam, lParam and text are not compared
};

// "WM_CHAR" for the messages the product sends, "0x1234" for others.
std::string MessageName(UINT message);
std::string Describe(const RecordedMessage& message);
std::string Describe(const ExpectedMessage& message);

testing::AssertionResult SequenceMatches(const std::vector<RecordedMessage>& actual,
                                         std::span<const ExpectedMessage> expected);
inline testing::AssertionResult SequenceMatches(const std::vector<RecordedMessage>& actual,
                                                const std::vector<ExpectedMessage>& expected) {
  return SequenceMatches(actual, std::span<const ExpectedMessage>(expected));
}

// Only the messages of one kind, for tests that care about one message among Windows' traffic.
std::vector<RecordedMessage> OnlyMessage(const std::vector<RecordedMessage>& messages, UINT message);

}  // namespace aolsim
