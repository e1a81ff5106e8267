// Test-facing calls for the client's IM windows beyond StandInClient's: received-IM windows and
// their replies, send-IM icons that come one by one, and what the online check answers.
//
//   aolsim::StandInIms ims(client);
//   HWND im = ims.OpenReceivedIm(">Instant Message From: Bob", "Bob:\t hi!");
//   ims.SetOnline("Bob", true);  // the 10th icon of a send-IM window to Bob says he can receive IMs
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "aolsim/stand_in_client.h"

namespace aolsim {

class StandInIms {
 public:
  explicit StandInIms(StandInClient& client) : client_(client) {}

  HWND OpenReceivedIm(const std::string& caption, const std::string& conversation = "") {
    return client_.OnClientThread(
        [&](ClientCore& core) { return core.ReceivedImWindows().Open(caption, conversation); });
  }
  HWND Conversation(HWND im) {
    return client_.OnClientThread([&](ClientCore& core) { return core.ReceivedImWindows().Conversation(im); });
  }
  HWND ReplyBox(HWND im) {
    return client_.OnClientThread([&](ClientCore& core) { return core.ReceivedImWindows().ReplyBox(im); });
  }
  std::vector<std::string> Replies() {
    return client_.OnClientThread([](ClientCore& core) { return core.ReceivedImWindows().Replies(); });
  }

  // The send-IM window's next icon.
  HWND AddSendImIcon(HWND send_im_window) {
    return client_.OnClientThread([&](ClientCore& core) { return core.Ims().AddIcon(send_im_window); });
  }

  void SetOnline(const std::string& name, bool online) {
    client_.OnClientThread([&](ClientCore& core) { core.OnlineAnswers().SetOnline(name, online); });
  }
  void SetOnlineAnswerText(std::optional<std::string> text) {
    client_.OnClientThread([&](ClientCore& core) { core.OnlineAnswers().SetAnswerText(text); });
  }
  void SetOnlineCheckNeverAnswers(bool never) {
    client_.OnClientThread([&](ClientCore& core) { core.OnlineAnswers().SetNeverAnswers(never); });
  }
  std::vector<std::string> OnlineQuestions() {
    return client_.OnClientThread([](ClientCore& core) { return core.OnlineAnswers().Questions(); });
  }

 private:
  StandInClient& client_;
};

}  // namespace aolsim
