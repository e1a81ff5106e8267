/*
 * Checks list and combo boxes, and a form's position, against real windows. Items must come
 * through showing and unloading the form unchanged, and a position set in twips must read back
 * exactly although the window lies on whole pixels. The expected pixel figures hold at 96 dots per
 * inch, 15 twips to the pixel.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "aolsim/private_desktop.h"
#include "forms/form.h"

namespace {

class ListControls : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop.ok()); }
  // Declared before form, so it is constructed first and destroyed last.
  aolsim::PrivateDesktop desktop;
  forms::Form form{"lists", {1200, 1200, 6000, 4000}, forms::BorderStyle::kFixedSingle};
};

template <class List>
std::vector<std::string> Items(const List& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

TEST_F(ListControls, ItemsStayInTheOrderAddedAcrossLoadAndUnload) {
  forms::ListBox& list = form.AddListBox({120, 120, 2000, 1500});
  forms::ComboBox& combo = form.AddComboBox("typed", {2400, 120, 2000, 315});
  // An empty item, a comma and two spellings differing only in case would expose skipping,
  // splitting, sorting or merging.
  const std::vector<std::string> before{"zeta", "", "alpha, beta", "Alpha"};
  for (const std::string& item : before) {
    list.AddItem(item);
    combo.AddItem(item);
  }
  EXPECT_EQ(Items(list), before);  // no window yet

  form.Show();
  ASSERT_NE(list.Handle(), nullptr);
  EXPECT_EQ(SendMessageA(list.Handle(), LB_GETCOUNT, 0, 0), 4);
  list.AddItem("b");
  combo.AddItem("b");
  std::vector<std::string> after = before;
  after.push_back("b");
  EXPECT_EQ(Items(list), after);  // never sorted
  EXPECT_EQ(Items(combo), after);
  EXPECT_EQ(combo.Text(), "typed");  // items do not change the combo's own text
  // Five items fill indexes 0 to 4; one step outside either end gives an empty string.
  EXPECT_EQ(list.List(-1), "");
  EXPECT_EQ(list.List(5), "");

  form.Unload();
  EXPECT_EQ(Items(list), after);
  EXPECT_EQ(Items(combo), after);
  form.Show();
  // Showing the form again must not add the items twice.
  EXPECT_EQ(Items(combo), after);
  combo.SetText("alpha, beta");
  EXPECT_EQ(combo.Text(), "alpha, beta");
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListControls, FormPositionKeepsTwipsAndFollowsTheWindow) {
  form.Show();
  form.SetTop(100.5f);
  EXPECT_EQ(form.Top(), 100.5f);  // the window lies at the nearest pixel, the twips stay
  RECT r{};
  GetWindowRect(form.Handle(), &r);
  // 100.5 / 15 = 6.7, which rounds to 7; seven pixels read back would be 105 twips.
  EXPECT_EQ(r.top, 7);
  form.SetLeft(-4095);
  GetWindowRect(form.Handle(), &r);
  EXPECT_EQ(r.left, -273);
  EXPECT_EQ(form.Left(), -4095.0f);

  SetWindowPos(form.Handle(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(form.Left(), 450.0f);  // moved by someone else: read back in twips
  EXPECT_EQ(form.Top(), 600.0f);
  EXPECT_EQ(form.Width(), 6000.0f);
  EXPECT_GT(forms::ScreenWidthTwips(), 0.0f);
}

}  // namespace
