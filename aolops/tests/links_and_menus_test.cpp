// The links' exact texts, and which menu command the frame is sent for a position or a caption.
// Wine: menu functions on another process's menu fail (GetMenuItemCount gives -1), so the stand-in
// runs on a thread of this process, where they work as on Windows across processes.
#include "aolops/links_and_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolcore/tests/client_fixture.h"
#include "aolsim/stand_in_menus.h"

namespace {

using aolsim::MenuCommand;
using aolsim::MenuPopup;
using aolsim::MenuShape;
using Texts = std::vector<std::string>;

constexpr WPARAM kNoCommand = 0xFFFFFFFF;  // GetMenuItemID's -1, all 32 bits set

// What the frame was sent, as recorded: the WM_COMMAND wParams in order.
std::vector<WPARAM> CommandsSent(aolsim::StandInClient& client) {
  std::vector<WPARAM> sent;
  for (const auto& m : aolsim::OnlyMessage(client.MessagesTo(client.MainFrame()), WM_COMMAND)) {
    EXPECT_EQ(m.delivery, Delivery::kSent);
    EXPECT_EQ(m.lparam, 0);
    sent.push_back(m.wparam);
  }
  return sent;
}

TEST_F(ClientTest, LinksSubmitTheirPrefixFollowedByTheTextUnchanged) {
  client_.CreateMainFrame();
  const struct {
    void (*open)(const std::string&);
    std::string text, submitted;
  } cases[] = {
      {OpenLink2719Kind21, "123", "aol://2719:21-2-123"},
      {OpenLink2719Kind21, "", "aol://2719:21-2-"},
      {OpenLink2719Kind2, "Lark Fan ", "aol://2719:2-2-Lark Fan "},
      {OpenLink2719Kind61, "a:b/c", "aol://2719:61-2-a:b/c"},
  };
  for (const auto& c : cases) {
    client_.ClearMessages();
    const std::string text = c.text;
    c.open(text);
    EXPECT_EQ(text, c.text);
    const ExpectedMessage expected[] = {
        {WM_SETTEXT, Delivery::kSent, 0, 0, c.submitted},
        {WM_CHAR, Delivery::kSent, 32},
        {WM_CHAR, Delivery::kSent, 13},
    };
    EXPECT_TRUE(SequenceMatches(client_.MessagesTo(client_.KeywordBox()), expected)) << c.submitted;
  }
}

TEST_F(ClientTest, MenuOperationsWithoutAClientOrMenuBar) {
  InvokeMainMenuByPosition(0, 0);
  InvokeMainMenuByCaption("");
  // A frame without a menu bar: by position the id of nothing, -1, goes out; no caption matches.
  client_.CreateMainFrame();
  InvokeMainMenuByCaption("");
  InvokeMainMenuByPosition(0, 0);
  EXPECT_EQ(CommandsSent(client_), std::vector<WPARAM>{kNoCommand});
}

TEST_F(ClientTest, MenuByPositionSendsWhateverIdTheMenuGives) {
  const struct {
    int32_t submenu, item;
    Texts run;  // "" for an id no item has
    bool minus_one = false;
  } cases[] = {
      {0, 0, {"&New"}},
      {1, 2, {"&Copy"}},
      {0, 3, {""}},  // the separator: its id is 0
      {2, 3, {""}, true},  // "&More" opens a submenu
      {0, 99, {""}, true},  // no such item
      {9, 0, {""}, true},  // no such submenu
      {-1, 0, {""}, true},
  };
  for (const auto& c : cases) {
    aolsim::StandInClient client;
    aolsim::MainFrameOptions options;
    options.menu_bar = aolsim::ClientMenuBar();
    client.CreateMainFrame(options);
    HMENU sub = GetSubMenu(GetMenu(client.MainFrame()), c.submenu);
    const WPARAM id = GetMenuItemID(sub, c.item);
    InvokeMainMenuByPosition(c.submenu, c.item);
    EXPECT_EQ(CommandsSent(client), std::vector<WPARAM>{id}) << c.submenu << "," << c.item;
    EXPECT_EQ(aolsim::StandInMenus(client).CommandsRun(), c.run) << c.submenu << "," << c.item;
    if (c.minus_one) {
      EXPECT_EQ(id, kNoCommand) << c.submenu << "," << c.item;
    }
  }
}

TEST_F(ClientTest, MenuByCaptionRunsTheFirstItemWhoseTextHoldsIt) {
  const std::string ninety_nine = std::string(89, 'n') + "0123456789";
  const MenuShape plain_exit = {MenuPopup("&File", {MenuCommand("&Open"), MenuCommand("Exit")})};
  const MenuShape marked_exit = {MenuPopup("&File", {MenuCommand("&Open"), MenuCommand("E&xit")})};
  const MenuShape two_submenus = {
      MenuPopup("&First", {MenuCommand("One"), MenuCommand("Two"), MenuCommand("Shared Last")}),
      MenuPopup("&Second", {MenuCommand("Shared Top"), MenuCommand("Only Here")}),
  };
  const MenuShape nested = {
      MenuPopup("&First", {MenuCommand("One"), MenuPopup("&Deeper", {MenuCommand("Hidden Item")})}),
      MenuPopup("&Second", {MenuCommand("Hidden Item Too")}),
  };
  // 99 characters and then more: only the first 99 reach the buffer. (Wine writes the 100th
  // character where Windows puts the NUL; no case below depends on it.)
  const MenuShape long_text = {MenuPopup("&Long", {MenuCommand(ninety_nine + "TAIL")})};
  const MenuShape accented = {MenuPopup("&Edit", {MenuCommand("&Undo"), MenuCommand("Édition")})};
  const MenuShape client = aolsim::ClientMenuBar();
  const struct {
    const char* what;
    const MenuShape& bar;
    std::string caption;
    Texts run;
  } cases[] = {
      {"upper case finds plain text", plain_exit, "EXIT", {"Exit"}},
      {"an & inside the word stops it", marked_exit, "Exit", {}},
      {"the text after the &", marked_exit, "xit", {"E&xit"}},
      {"the & itself", marked_exit, "&o", {"&Open"}},
      {"empty caption", client, "", {"&New"}},
      {"blanks only: the blanks behind the text", client, "   ", {"&New"}},
      {"a later submenu, any case", client, "PASTE", {"&Paste"}},
      {"nothing matches", client, "Sign Off", {}},
      {"first submenu wins, whatever the position", two_submenus, "shared", {"Shared Last"}},
      {"second submenu when the first has none", two_submenus, "only", {"Only Here"}},
      {"a nested popup is never visited", nested, "hidden item", {"Hidden Item Too"}},
      {"nor is its own text read", nested, "eeper", {}},
      {"the end of the first 99 characters", long_text, "0123456789", {ninety_nine + "TAIL"}},
      {"beyond them", long_text, "tail", {}},
      {"the client's long item, beyond 99", client, "signed on here", {}},
      {"Windows-1252 capitals", accented, "ÉDITION", {"Édition"}},
  };
  for (const auto& c : cases) {
    aolsim::StandInClient client_with_bar;
    aolsim::MainFrameOptions options;
    options.menu_bar = c.bar;
    client_with_bar.CreateMainFrame(options);
    InvokeMainMenuByCaption(c.caption);
    EXPECT_EQ(aolsim::StandInMenus(client_with_bar).CommandsRun(), c.run) << c.what;
    EXPECT_EQ(CommandsSent(client_with_bar).size(), c.run.size()) << c.what;
  }
}

TEST_F(ClientTest, MenuByCaptionSendsTheItemsCommandIdToTheFrame) {
  aolsim::MainFrameOptions options;
  options.menu_bar = aolsim::ClientMenuBar();
  client_.CreateMainFrame(options);
  const UINT exit_id = GetMenuItemID(GetSubMenu(GetMenu(client_.MainFrame()), 0), 5);
  InvokeMainMenuByCaption("e&x");
  const ExpectedMessage expected[] = {{WM_COMMAND, Delivery::kSent, exit_id, 0}};
  EXPECT_TRUE(SequenceMatches(client_.MessagesTo(client_.MainFrame()), expected));
  EXPECT_EQ(aolsim::StandInMenus(client_).CommandsRun(), Texts{"E&xit"});
}

}  // namespace
