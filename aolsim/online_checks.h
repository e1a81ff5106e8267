// What the client answers when the 10th icon of a send-IM window asks whether its member can receive
// IMs: the "America Online" message box with an "OK" button, an icon and the answer as its second
// "Static". The answer follows the members marked online unless a test fixes its text (an empty one
// to fill in later, a short one, an odd one), and a client that never answers shows no box at all.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aolsim/client_feature.h"

namespace aolsim {

class ClientCore;

class OnlineChecks : public ClientFeature {
 public:
  explicit OnlineChecks(ClientCore& core) : core_(core) {}

  void SetOnline(const std::string& name, bool online);
  // Every later answer shows this text; nullopt goes back to answering by name.
  void SetAnswerText(std::optional<std::string> text) { answer_text_ = std::move(text); }
  void SetNeverAnswers(bool never) { never_answers_ = never; }
  // The names asked about, in order, answered or not.
  const std::vector<std::string>& Questions() const { return questions_; }

  // The 10th icon of the send-IM window addressed to name was clicked.
  void Ask(const std::string& name);

 private:
  ClientCore& core_;
  std::set<std::string> online_;
  std::optional<std::string> answer_text_;
  bool never_answers_ = false;
  std::vector<std::string> questions_;
};

}  // namespace aolsim
