/*
 * Walks the live window tree to find the client's screens and the signed-on name. A screen is
 * described by a WindowSignature: an optional caption test plus child paths that must or must not
 * exist. The searches go through the AOL Child windows under the MDI client in z-order, topmost
 * first, and Holds judges each candidate by trying its paths with Follow. Since FindChildWindow
 * turns a parent of 0 into 0, a nested lookup yields 0 when an outer window is absent.
 */
#include "aolcore/window_finders.h"

#include <initializer_list>
#include <vector>

#include "aolcore/window_primitives.h"

namespace {

// One step down the tree: the occurrence-th child of a class, or the first with a caption.
struct ChildStep {
  const char* window_class;
  // When set, occurrence is ignored: Follow takes the first child with this class and caption.
  const char* caption = nullptr;
  int occurrence = 1;
};
using ChildPath = std::vector<ChildStep>;

// How one kind of screen is recognised among the client's child windows.
struct WindowSignature {
  bool (*caption_test)(const std::string& caption) = nullptr;
  std::vector<ChildPath> required;
  std::vector<ChildPath> forbidden;
};

// Each step takes one match and never backtracks: if the first child of a class lacks the next
// step, its later siblings are not tried. An empty path gives the window itself.
HWND Follow(HWND window, const ChildPath& path) {
  for (const ChildStep& step : path) {
    window = step.caption ? FindChildWindow(window, nullptr, step.window_class, step.caption)
                          : FindNthChildWindow(window, step.window_class, step.occurrence);
    if (!window) return nullptr;
  }
  return window;
}

// A signature without a caption test or paths would accept every window, so each one needs at
// least one condition.
bool Holds(HWND window, const WindowSignature& signature) {
  if (signature.caption_test && !signature.caption_test(ReadWindowCaption(window))) return false;
  for (const ChildPath& path : signature.required)
    if (!Follow(window, path)) return false;
  for (const ChildPath& path : signature.forbidden)
    if (Follow(window, path)) return false;
  return true;
}

HWND FindAolChildWindow(const WindowSignature& signature) {
  const HWND mdi = FindMdiClient();
  for (HWND child = FindChildWindow(mdi, nullptr, "AOL Child"); child;
       child = FindChildWindow(mdi, child, "AOL Child"))
    if (Holds(child, signature)) return child;
  return nullptr;
}

std::vector<HWND> FindEveryAolChildWindow(const WindowSignature& signature) {
  std::vector<HWND> found;
  const HWND mdi = FindMdiClient();
  for (HWND child = FindChildWindow(mdi, nullptr, "AOL Child"); child;
       child = FindChildWindow(mdi, child, "AOL Child"))
    if (Holds(child, signature)) found.push_back(child);
  return found;
}

bool IsReceivedImCaption(const std::string& caption) {
  // The client puts up to two marks before the words ("Send Instant Message" has five).
  const size_t at = caption.find("Instant Message");
  return at != std::string::npos && at <= 2;
}

const WindowSignature kChatRoom{nullptr, {{{"RICHCNTL"}}, {{"_AOL_Listbox"}}, {{"_AOL_Icon"}}, {{"_AOL_Static"}}}, {}};
const WindowSignature kReceivedIm{IsReceivedImCaption, {}, {}};
const WindowSignature kComposeMail{nullptr, {{{"_AOL_Static", "Send Now"}}}, {}};
// Requiring a RICHCNTL and forbidding a second means exactly one among the direct children; a
// window with two is refused.
const WindowSignature kReadMail{nullptr, {{{"RICHCNTL"}}},
                                {{{"RICHCNTL", nullptr, 2}}, {{"_AOL_Combobox"}}, {{"_AOL_FontCombo"}}}};
// A two-step path: the page must sit inside the tab control, not beside it.
const WindowSignature kMailBox{nullptr, {{{"_AOL_TabControl"}, {"_AOL_TabPage"}}}, {}};
const WindowSignature kMemberInfo{
    nullptr, {{{"_AOL_Checkbox"}}, {{"_AOL_Static"}}, {{"_AOL_Glyph"}}, {{"_AOL_Icon", nullptr, 2}}}, {}};

}  // namespace

HWND FindChildWindow(HWND parent, HWND after, const char* window_class, const char* caption) {
  if (!parent) return nullptr;
  return FindWindowExA(parent, after, window_class, caption);
}

HWND FindNthChildWindow(HWND parent, const char* window_class, int n) {
  if (n < 1) return nullptr;
  HWND child = nullptr;
  for (int i = 0; i < n; ++i) {
    child = FindChildWindow(parent, child, window_class);
    // Going on with a null child would restart at the first sibling: with two children A and B, n
    // = 4 would step A, B, null, A and wrongly give A.
    if (!child) return nullptr;
  }
  return child;
}

HWND FindAolMainFrame() { return FindWindowA("AOL Frame25", nullptr); }
HWND FindMdiClient() { return FindChildWindow(FindAolMainFrame(), nullptr, "MDIClient"); }
HWND FindAolToolbar() {
  return FindChildWindow(FindChildWindow(FindAolMainFrame(), nullptr, "AOL Toolbar"), nullptr, "_AOL_Toolbar");
}
HWND FindAolMessageBox() { return FindWindowA("#32770", "America Online"); }

HWND FindChatRoomWindow() { return FindAolChildWindow(kChatRoom); }
HWND FindReceivedImWindow() { return FindAolChildWindow(kReceivedIm); }
HWND FindComposeMailWindow() { return FindAolChildWindow(kComposeMail); }
std::vector<HWND> FindEveryComposeMailWindow() { return FindEveryAolChildWindow(kComposeMail); }
HWND FindReadMailWindow() { return FindAolChildWindow(kReadMail); }
HWND FindMailBoxWindow() { return FindAolChildWindow(kMailBox); }
HWND FindMemberInfoWindow() { return FindAolChildWindow(kMemberInfo); }

std::string ReadSignedOnScreenName() {
  static const std::string kWelcome = "Welcome, ";
  const HWND mdi = FindMdiClient();
  for (HWND child = FindChildWindow(mdi, nullptr, "AOL Child"); child;
       child = FindChildWindow(mdi, child, "AOL Child")) {
    const std::string caption = ReadWindowCaption(child);
    // compare clips to the caption's length, so a caption shorter than the prefix simply differs.
    if (caption.compare(0, kWelcome.size(), kWelcome) != 0) continue;
    const size_t bang = caption.find('!');
    // "Welcome, Bob!" has its "!" at 12 and the prefix is 9 long, so 3 characters, "Bob", are
    // taken. The prefix holds no "!", so the subtraction cannot go below zero. The first welcome
    // window decides, even when it gives "".
    return bang == std::string::npos ? "" : caption.substr(kWelcome.size(), bang - kWelcome.size());
  }
  return "";
}
