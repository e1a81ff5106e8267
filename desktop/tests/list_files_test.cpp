/*
 * Checks saving and loading of text, list and combo boxes with real controls on a shown form and
 * real files in a temporary folder. Most tests fill a control, save it, compare the file's exact
 * bytes, load it and compare what the control then holds. The fixture is built anew for each test,
 * so no items or files carry over. The last test runs a button handler in the middle of a load.
 */
#include "desktop/list_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aolsim/private_desktop.h"
#include "desktop/list_formats.h"
#include "desktop/tests/temp_folder.h"
#include "desktop/text_box_files.h"
#include "forms/clock.h"
#include "forms/event_loop.h"
#include "forms/form.h"

namespace {

using desktop_testing::ReadBytes;
using desktop_testing::TempFolder;
using desktop_testing::WriteBytes;
using Items = std::vector<std::string>;

template <class List>
Items ItemsOf(const List& list) {
  Items items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

template <class List>
void Fill(List& list, const Items& items) {
  for (const std::string& item : items) list.AddItem(item);
}

// Members are built top to bottom and destroyed in reverse, so their order matters: path needs
// folder, the control references need form, and the form goes before the clock and the desktop.
class ControlFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop.ok());
    form.Show();
    ASSERT_NE(box.Handle(), nullptr);
  }

  aolsim::PrivateDesktop desktop;  // before any window of this thread
  forms::VirtualClock clock{1000.0};
  forms::ScopedClock use{clock};
  TempFolder folder;
  const std::string path = folder.Path("kept.txt");
  forms::Form form{"files", {600, 600, 9000, 6000}, forms::BorderStyle::kFixedSingle};
  forms::TextBox& box = form.AddTextBox("", {120, 120, 4000, 375});
  forms::ListBox& first = form.AddListBox({120, 600, 2000, 2000});
  forms::ListBox& second = form.AddListBox({2400, 600, 2000, 2000});
  forms::ComboBox& combo = form.AddComboBox("typed", {4800, 600, 2000, 315});
  forms::CommandButton& button = form.AddButton("Save", {4800, 1200, 1200, 375});
};

TEST_F(ControlFiles, TextBoxGainsOneLineEndPerSaveAndLoad) {
  // Written and read in binary: a lone LF is not made CR LF and Ctrl-Z does not end the file.
  box.SetText("one\r\ntwo\nthree\x1A" "four");
  SaveTextBoxToFile(box, path);
  EXPECT_EQ(ReadBytes(path), "one\r\ntwo\nthree\x1A" "four\r\n");
  LoadTextBoxFromFile(box, path);
  EXPECT_EQ(box.Text(), "one\r\ntwo\nthree\x1A" "four\r\n");
  SaveTextBoxToFile(box, path);
  LoadTextBoxFromFile(box, path);
  EXPECT_EQ(box.Text(), "one\r\ntwo\nthree\x1A" "four\r\n\r\n");

  box.SetText("");
  SaveTextBoxToFile(box, path);  // an existing file is emptied first
  EXPECT_EQ(ReadBytes(path), "\r\n");

  LoadTextBoxFromFile(box, folder.Path("missing.txt"));
  EXPECT_EQ(box.Text(), "");
  SaveTextBoxToFile(box, folder.Path("missing\\kept.txt"));  // a folder that is not there
  EXPECT_EQ(ReadBytes(folder.Path("missing\\kept.txt")), "<missing>");
}

// Five items go out and six come back: the unquoted Smith, John splits in two and loses the blank
// after its comma, while the quoted one stays whole and loses its quotes. With "held" that makes
// seven.
TEST_F(ControlFiles, ListBoxRoundTripAppendsAndSplitsAtCommas) {
  Fill(first, {"alpha", "Smith, John", "\"Smith, John\"", "", "a*b"});
  SaveListBoxToFile(path, first);
  EXPECT_EQ(ReadBytes(path), "alpha\r\nSmith, John\r\n\"Smith, John\"\r\n\r\na*b\r\n");

  second.AddItem("held");
  LoadListBoxFromFile(path, second);
  EXPECT_EQ(ItemsOf(second), (Items{"held", "alpha", "Smith", "John", "Smith, John", "", "a*b"}));

  // A file that cannot be read adds nothing and leaves the items already there.
  LoadListBoxFromFile(folder.Path("missing.txt"), second);
  EXPECT_EQ(second.ListCount(), 7);

  first.Clear();
  SaveListBoxToFile(path, first);  // an empty list empties the file
  EXPECT_EQ(ReadBytes(path), "");
  LoadListBoxFromFile(path, second);
  EXPECT_EQ(second.ListCount(), 7);
}

TEST_F(ControlFiles, ComboBoxKeepsItsOwnText) {
  Fill(combo, {"red", "green, blue"});
  SaveComboBoxToFile(path, combo);
  EXPECT_EQ(ReadBytes(path), "red\r\ngreen, blue\r\n");
  // The load goes into the same combo box, so its two items are followed by three fields, the
  // comma having split the second line.
  LoadComboBoxFromFile(path, combo);
  EXPECT_EQ(ItemsOf(combo), (Items{"red", "green, blue", "red", "green", "blue"}));
  EXPECT_EQ(combo.Text(), "typed");
}

TEST_F(ControlFiles, ListPairsSideBySide) {
  Fill(first, {"a", "b*c", "d"});
  Fill(second, {"1", "2"});
  // The first list sets the number of lines; d has no partner and is written as d*.
  SaveListPairsToFile(path, first, second);
  EXPECT_EQ(ReadBytes(path), "a*1\r\nb*c*2\r\nd*\r\n");

  first.Clear();
  second.Clear();
  // The line plain has no asterisk and no line before it, so its first part is empty; b*c*2 splits
  // into b and c*2; only repeats the b before it; the quotes keep the comma in x, y.
  WriteBytes(path, "plain\r\na*1\r\nb*c*2\r\nonly\r\n\"x, y*z\"\r\n");
  LoadListPairsFromFile(path, first, second);
  EXPECT_EQ(ItemsOf(first), (Items{"", "a", "b", "b", "x, y"}));
  EXPECT_EQ(ItemsOf(second), (Items{"plain", "1", "c*2", "only", "z"}));

  LoadListPairsFromFile(folder.Path("missing.txt"), first, second);
  EXPECT_EQ(first.ListCount(), 5);
}

TEST_F(ControlFiles, JoinsItemsInParens) {
  EXPECT_EQ(JoinListItemsInParens(first), "");
  Fill(first, {"a", "", "c"});
  EXPECT_EQ(JoinListItemsInParens(first), "(a), (), (c)");
}

// A handler that runs inside a loader's yield and saves a file of its own must leave the load
// whole: each call has its own file, and a loader holds none open while it yields.
TEST_F(ControlFiles, AHandlerThatSavesDuringALoadLeavesTheLoadWhole) {
  Items items;
  for (int i = 0; i < 40; ++i) items.push_back("item " + std::to_string(i));
  WriteBytes(path, desktop::ListFileText(desktop::VectorList(items)));
  Fill(combo, {"saved", "by the handler"});
  const std::string other = folder.Path("other.txt");
  int saves = 0;
  // Starts at -1 to tell a handler that never ran from one that found the list still empty.
  int loaded_at_save = -1;
  button.OnClick([&] {
    ++saves;
    loaded_at_save = first.ListCount();
    SaveComboBoxToFile(other, combo);
    box.SetText("note");
    SaveTextBoxToFile(box, folder.Path("note.txt"));
    LoadListBoxFromFile(other, second);  // a nested load of its own
  });
  // Posted, not sent: the click waits in the queue until the loader yields. Sent, it would run the
  // handler before the load began.
  PostMessageA(button.Handle(), BM_CLICK, 0, 0);

  LoadListBoxFromFile(path, first);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(loaded_at_save, 0);  // the click ran in the load's first yield
  EXPECT_EQ(ItemsOf(first), items);
  EXPECT_EQ(ReadBytes(other), "saved\r\nby the handler\r\n");
  EXPECT_EQ(ReadBytes(folder.Path("note.txt")), "note\r\n");
  EXPECT_EQ(ItemsOf(second), (Items{"saved", "by the handler"}));
}

}  // namespace
