// Readable failures matter more than anything here: a sequence test that fails should say where and
// show the whole traffic, as Wine's message tests do.
#include "aolsim/expect_sequence.h"

#include <cstdio>
#include <sstream>

namespace aolsim {
namespace {

// Compares recorded messages with an expected table and words the result for a test failure.
// SequenceMatches walks both lists in step, using Matches on each pair, and stops at the first
// difference. On failure it prints that position and then both full lists, each entry worded by
// Describe with names from MessageName. Nothing here keeps state, so the functions can be called
// in any order.
bool Matches(const RecordedMessage& actual, const ExpectedMessage& expected) {
  if (actual.message != expected.message || actual.delivery != expected.delivery) return false;
  // Message and delivery have already been compared, so AnyParams entries still tell a sent
  // message from a posted one.
  if (expected.any_params) return true;
  if (actual.wparam != expected.wparam) return false;
  // An expected text replaces only the lParam comparison; wParam has to match even then.
  if (expected.text) return actual.text == *expected.text;
  return actual.lparam == expected.lparam;
}

const char* DeliveryName(Delivery delivery) {
  return delivery == Delivery::kSent ? "sent" : "posted";
}

}  // namespace

std::string MessageName(UINT message) {
  switch (message) {
    case WM_SETTEXT: return "WM_SETTEXT";
    case WM_GETTEXT: return "WM_GETTEXT";
    case WM_GETTEXTLENGTH: return "WM_GETTEXTLENGTH";
    case WM_CLOSE: return "WM_CLOSE";
    case WM_CHAR: return "WM_CHAR";
    case WM_KEYDOWN: return "WM_KEYDOWN";
    case WM_KEYUP: return "WM_KEYUP";
    case WM_LBUTTONDOWN: return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP: return "WM_LBUTTONUP";
    case WM_COMMAND: return "WM_COMMAND";
    case WM_ENABLE: return "WM_ENABLE";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case LB_GETTEXT: return "LB_GETTEXT";
    case LB_GETTEXTLEN: return "LB_GETTEXTLEN";
    case LB_GETCOUNT: return "LB_GETCOUNT";
    case LB_SETCURSEL: return "LB_SETCURSEL";
    case LB_GETITEMDATA: return "LB_GETITEMDATA";
    case WM_LBUTTONDBLCLK: return "WM_LBUTTONDBLCLK";
    case BM_SETCHECK: return "BM_SETCHECK";
    case BM_GETCHECK: return "BM_GETCHECK";
    default: {
      // The longest result is "0x", eight digits and the terminator, 11 characters, so 16 is
      // enough. Short values are padded to four digits: 0x118 becomes "0x0118".
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%04x", message);
      return hex;
    }
  }
}

std::string Describe(const RecordedMessage& message) {
  std::ostringstream out;
  out << MessageName(message.message) << " " << DeliveryName(message.delivery) << " wParam "
      << message.wparam;
  // The lParam of WM_SETTEXT is a pointer, meaningless to a reader, so the text copied when the
  // message was recorded is printed instead.
  if (message.message == WM_SETTEXT) {
    out << " text \"" << message.text << "\"";
  } else {
    out << " lParam " << message.lparam;
  }
  out << " to " << message.window_class;
  return out.str();
}

// Prints just the fields Matches would compare for this entry, so a failure doesn't show
// parameters that played no part.
std::string Describe(const ExpectedMessage& message) {
  std::ostringstream out;
  out << MessageName(message.message) << " " << DeliveryName(message.delivery);
  if (message.any_params) {
    out << " (any parameters)";
  } else {
    out << " wParam " << message.wparam;
    if (message.text) {
      out << " text \"" << *message.text << "\"";
    } else {
      out << " lParam " << message.lparam;
    }
  }
  return out.str();
}

testing::AssertionResult SequenceMatches(const std::vector<RecordedMessage>& actual,
                                         std::span<const ExpectedMessage> expected) {
  size_t position = 0;
  // Both bounds are tested before Matches indexes either list, so an empty or shorter list ends
  // the walk safely.
  while (position < actual.size() && position < expected.size() &&
         Matches(actual[position], expected[position])) {
    ++position;
  }
  // Success needs both lists used up. With three expected messages and only the first two
  // recorded, position stops at 2 and the report says it got "nothing more"; an extra recorded
  // message fails the same way on the other side.
  if (position == actual.size() && position == expected.size()) return testing::AssertionSuccess();
  std::ostringstream out;
  out << "sequences differ at position " << position << ": expected ";
  out << (position < expected.size() ? Describe(expected[position]) : std::string("nothing more"));
  out << ", got ";
  out << (position < actual.size() ? Describe(actual[position]) : std::string("nothing more"));
  out << "\nexpected:\n";
  for (size_t i = 0; i < expected.size(); ++i) out << "  " << i << ": " << Describe(expected[i]) << "\n";
  out << "recorded:\n";
  for (size_t i = 0; i < actual.size(); ++i) out << "  " << i << ": " << Describe(actual[i]) << "\n";
  return testing::AssertionFailure() << out.str();
}

// Returns copies in their recorded order, or an empty vector when none match. Sent and posted
// messages are both kept.
std::vector<RecordedMessage> OnlyMessage(const std::vector<RecordedMessage>& messages, UINT message) {
  std::vector<RecordedMessage> result;
  for (const RecordedMessage& m : messages) {
    if (m.message == message) result.push_back(m);
  }
  return result;
}

}  // namespace aolsim
