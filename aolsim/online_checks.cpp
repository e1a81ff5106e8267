// The client looks a member up by name without regard to case, as it does for the IM link itself.
#include "aolsim/online_checks.h"

#include <algorithm>
#include <cctype>

#include "aolsim/client_core.h"

namespace aolsim {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void OnlineChecks::SetOnline(const std::string& name, bool online) {
  if (online) {
    online_.insert(Lower(name));
  } else {
    online_.erase(Lower(name));
  }
}

void OnlineChecks::Ask(const std::string& name) {
  questions_.push_back(name);
  if (never_answers_) return;
  std::string answer;
  if (answer_text_) {
    answer = *answer_text_;
  } else if (online_.count(Lower(name)) != 0) {
    answer = name + " is online and able to receive Instant Messages.";
  } else {
    answer = name + " is not currently signed on.";
  }
  core_.Boxes().Show(answer, {"OK"}, MessageBoxLayout{true});
}

}  // namespace aolsim
