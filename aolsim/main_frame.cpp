// The frame lays out its own children because its base, DefFrameProc, would stretch the MDI client
// over the toolbar.
#include "aolsim/main_frame.h"

#include <algorithm>

#include "aolsim/client_core.h"
#include "aolsim/icon_clicks.h"
#include "aolsim/text_boxes.h"

namespace aolsim {
namespace {

// Builds the main frame's window tree from the top down, keeps it fitted to the frame, and turns
// user input into offers to the core. Create makes the frame first, because the menu bar, toolbars
// and MDI client need it to exist, and LayOut runs after them and again on each WM_SIZE. Handle
// routes messages by window handle: frame, toolbar icon or keyword box. Forget clears those
// handles as windows go, so that a frame can be created afresh.
constexpr int kToolbarHeight = 40;

std::string Trimmed(const std::string& s) {
  // Just blanks are cut, not tabs, and a string of nothing but blanks becomes empty. For "  help "
  // first is 2 and the last non-blank is 5, so 4 characters are kept.
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

HWND MainFrame::Create(const MainFrameOptions& options) {
  if (frame_ != nullptr) return frame_;
  InternalWork internal(core_);
  frame_ = core_.Create(nullptr, "AOL Frame25", "America Online", WS_CLIPCHILDREN,
                        Place(40, 40, 800, 600), this);
  if (frame_ == nullptr) return nullptr;
  if (!options.menu_bar.empty()) core_.Menus().Attach(frame_, options.menu_bar);
  if (options.toolbar) CreateToolbars(options);
  if (options.mdi_client) core_.CreateMdiClient(frame_, Place(0, 40, 780, 500));
  // The sizes given at creation are provisional; this pass fits them to the frame's real client
  // area.
  LayOut();
  if (!options.enabled) EnableWindow(frame_, FALSE);
  core_.ShowTopLevel(frame_);
  return frame_;
}

void MainFrame::CreateToolbars(const MainFrameOptions& options) {
  outer_toolbar_ = core_.Create(frame_, "AOL Toolbar", "", 0, Place(0, 0, 780, 40), this);
  if (!options.inner_toolbar || outer_toolbar_ == nullptr) return;
  toolbar_ = core_.Create(outer_toolbar_, "_AOL_Toolbar", "", 0, Place(0, 0, 780, 40), this);
  if (toolbar_ == nullptr) return;
  for (int i = 1; i <= options.toolbar_icons; ++i) {
    // Icons are 30 wide on a pitch of 34: icon 1 starts at 4 and icon 12 at 378, ending at 408.
    // After 12 icons the combobox starts at 416.
    HWND icon = core_.Create(toolbar_, "_AOL_Icon", std::to_string(i), WS_BORDER,
                             Place(4 + (i - 1) * 34, 6, 30, 28), this);
    if (icon != nullptr) icons_[icon] = ToolbarIcon{i, false};
  }
  if (!options.combobox) return;
  HWND combo = core_.Create(toolbar_, "_AOL_Combobox", "", 0,
                            Place(8 + options.toolbar_icons * 34, 8, 300, 24));
  if (options.keyword_box && combo != nullptr) {
    keyword_box_ = core_.Create(combo, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, Place(0, 0, 300, 24),
                                this);
  }
}

void MainFrame::LayOut() {
  if (frame_ == nullptr) return;
  RECT area;
  GetClientRect(frame_, &area);
  if (outer_toolbar_ != nullptr) MoveWindow(outer_toolbar_, 0, 0, area.right, kToolbarHeight, TRUE);
  if (toolbar_ != nullptr) MoveWindow(toolbar_, 0, 0, area.right, kToolbarHeight, TRUE);
  if (HWND mdi_client = core_.MdiClient(); mdi_client != nullptr) {
    // The MDI client gets what the toolbar leaves: a client area 560 high gives it 520, and one
    // shorter than 40 gives 0 instead of a negative height.
    MoveWindow(mdi_client, 0, kToolbarHeight, area.right,
               std::max(0, static_cast<int>(area.bottom) - kToolbarHeight), TRUE);
  }
}

std::optional<LRESULT> MainFrame::Handle(HWND window, UINT message, WPARAM wparam, LPARAM) {
  if (window == frame_ && message == WM_SIZE) {
    LayOut();
    return 0;
  }
  if (window == frame_ && message == WM_COMMAND && core_.Menus().Attached()) {
    core_.Menus().Run(wparam);
    return 0;
  }
  if (auto icon = icons_.find(window); icon != icons_.end()) {
    const IconClick click = TakeIconClick(icon->second.button_down, message);
    if (click == IconClick::kClicked) core_.OfferToolbarIcon(window, icon->second.number);
    // A button message that completes no click is still consumed; other messages to an icon end in
    // std::nullopt.
    if (click != IconClick::kNotButton) return 0;
  }
  if (window == keyword_box_) {
    if (auto typed = TakeEnteredLine(core_, window, message, wparam)) {
      Submit(*typed);
      return 0;
    }
  }
  return std::nullopt;
}

void MainFrame::Submit(const std::string& typed) {
  // The blank the product types before Enter is not part of the keyword.
  const std::string keyword = Trimmed(typed);
  // Recorded before the callback runs, so a callback that reads Keywords() finds it; a blank line
  // is recorded as an empty keyword.
  keywords_.push_back(keyword);
  if (core_.Events().keyword) core_.Events().keyword(keyword);
  core_.OfferKeyword(keyword);
}

void MainFrame::Forget(HWND window) {
  if (icons_.erase(window) != 0) core_.ToolbarPopups().IconGone(window);
  if (window == outer_toolbar_) outer_toolbar_ = nullptr;
  if (window == toolbar_) toolbar_ = nullptr;
  if (window == keyword_box_) keyword_box_ = nullptr;
  if (window == frame_) {
    // Cleared before the callback runs, which therefore finds Window() null and no menu bar
    // attached.
    frame_ = nullptr;
    core_.Menus().FrameGone();
    if (core_.Events().main_frame_closed) core_.Events().main_frame_closed();
  }
}

HWND MainFrame::OpenWelcomeWindow(const std::string& name) {
  HWND window = core_.CreateAolChild("Welcome, " + name + "!", Place(20, 20, 400, 260));
  if (window == nullptr) return nullptr;
  for (int i = 1; i <= 4; ++i) {
    core_.Create(window, "_AOL_Icon", std::to_string(i), WS_BORDER,
                 Place(10 + (i - 1) * 90, 180, 80, 30));
  }
  core_.Create(window, "_AOL_Static", "Welcome, " + name + "!", 0, Place(10, 10, 370, 40));
  return window;
}

}  // namespace aolsim
