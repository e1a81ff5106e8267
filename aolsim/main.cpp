// aolsim.exe: the stand-in chat client as a program of its own, for end-to-end runs and for a
// person to watch: its windows are shown, and each chat line, keyword and IM it receives is printed.
//
//   aolsim [--no-chat-room] [--im=send|refuse|never] [--disable-main-frame] [--menus]
//          [--signed-on=NAME] [--chat-members] [--online-check=never]
//
// It opens the main frame with its toolbar, a "Welcome, Guest!" window (NAME in place of Guest)
// and one chat room on top, and ends when its main frame is closed. --menus gives the frame the
// client's menu bar and the 3rd, 6th and 10th toolbar icons their popup menus. With --chat-members
// it first reads the room's people from its standard input (chat_member_fixture.h) and prints
// "member info: NAME" whenever a member's information window opens; --online-check=never makes the
// send-IM window's 10th icon show no answer at all.
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "aolsim/chat_member_fixture.h"
#include "aolsim/client_core.h"

namespace {

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bool chat_room = true;
  bool disable_main_frame = false;
  bool menus = false;
  bool chat_members = false;
  bool online_check_never_answers = false;
  std::string signed_on = "Guest";
  aolsim::ImBehaviour im = aolsim::ImBehaviour::kSend;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-chat-room") {
      chat_room = false;
    } else if (arg == "--disable-main-frame") {
      disable_main_frame = true;
    } else if (arg == "--menus") {
      menus = true;
    } else if (arg == "--im=send") {
      im = aolsim::ImBehaviour::kSend;
    } else if (arg == "--im=refuse") {
      im = aolsim::ImBehaviour::kRefuse;
    } else if (arg == "--im=never") {
      im = aolsim::ImBehaviour::kNeverOpen;
    } else if (arg.rfind("--signed-on=", 0) == 0) {
      signed_on = arg.substr(std::string("--signed-on=").size());
    } else if (arg == "--chat-members") {
      chat_members = true;
    } else if (arg == "--online-check=never") {
      online_check_never_answers = true;
    } else {
      std::fprintf(stderr,
                   "usage: aolsim [--no-chat-room] [--im=send|refuse|never] [--disable-main-frame] [--menus]\n"
                   "              [--signed-on=NAME] [--chat-members] [--online-check=never]\n");
      return 2;
    }
  }
  std::optional<aolsim::ChatMemberFixture> people;
  if (chat_members) {
    people = aolsim::ReadFixture(std::cin);
    if (!people) {
      std::fprintf(stderr, "aolsim: cannot read the chat members on standard input\n");
      return 2;
    }
  }

  aolsim::ClientEvents events;
  events.chat_line = [](const std::string& line) { PrintLine("chat: " + line); };
  events.keyword = [](const std::string& keyword) { PrintLine("keyword: " + keyword); };
  events.im_sent = [](const aolsim::SentIm& sent) {
    PrintLine("im to " + sent.name + ": " + sent.message);
  };
  events.im_refused = [](const aolsim::SentIm& refused) {
    PrintLine("im refused to " + refused.name + ": " + refused.message);
  };
  events.main_frame_closed = [] { PostQuitMessage(0); };

  aolsim::ClientOptions options;
  options.translate_keys = true;
  options.activate_windows = true;
  aolsim::ClientCore client(options, events);
  client.Ims().SetBehaviour(im);
  client.OnlineAnswers().SetNeverAnswers(online_check_never_answers);
  client.Members().OnInfoWindowOpened([](const std::string& name) { PrintLine("member info: " + name); });
  aolsim::MainFrameOptions frame;
  frame.enabled = !disable_main_frame;
  if (menus) {
    frame.menu_bar = aolsim::ClientMenuBar();
    client.ToolbarPopups().SetClientMenus(aolsim::MenuShowing::AtOnce());
  }
  if (client.Frame().Create(frame) == nullptr) {
    std::fprintf(stderr, "aolsim: cannot create the main frame\n");
    return 1;
  }
  client.Frame().OpenWelcomeWindow(signed_on);
  if (chat_room) {
    HWND room = client.Rooms().Open("Town Square - Lobby 1");
    if (people) client.Members().Fill(room, *people);
  }
  PrintLine("aolsim: ready");
  client.RunMessageLoop();
  return 0;
}
