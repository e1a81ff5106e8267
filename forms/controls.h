// The controls a form carries. Buttons and text boxes are child windows; labels and images are
// drawn by the form itself, so that a label's transparent background shows the picture beneath it
// and an image always lies behind every windowed control. Each control keeps its properties while
// its form has no window and applies them when the form creates its window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/run_handler.h"
#include "forms/twips.h"

namespace forms {

class Form;

class WindowedControl {
 public:
  virtual ~WindowedControl() = default;
  WindowedControl(const WindowedControl&) = delete;
  WindowedControl& operator=(const WindowedControl&) = delete;

  // 0 while the form has no window.
  HWND Handle() const { return window_; }
  const TwipsRect& Place() const { return place_; }

  // A button's caption, a text box's contents.
  std::string Text() const;
  void SetText(const std::string& text);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void SetFocus();

 protected:
  WindowedControl(const char* window_class, DWORD style, DWORD ex_style, std::string text,
                  TwipsRect place, bool tab_stop = true);
  // The window's height in pixels at creation (a combo box's includes its drop-down list).
  virtual int CreationHeight() const;
  // Hooks for controls that hold more than a text: fill the new window, keep what it held.
  virtual void Created() {}
  virtual void Forgetting() {}

 private:
  friend class Form;
  void Create(HWND parent, int id, HFONT font);
  void Forget();  // the form's window is going: keep the text for the next load
  bool TakesFocus() const;

  const char* window_class_;
  DWORD style_, ex_style_;
  bool tab_stop_;
  std::string text_;
  TwipsRect place_;
  bool enabled_ = true;
  bool visible_ = true;
  HWND window_ = nullptr;
};

class CommandButton final : public WindowedControl {
 public:
  CommandButton(std::string caption, TwipsRect place);
  void OnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  // Runs the click handler as a press would; exceptions stop here, at the edge of the window
  // procedure that delivered the press.
  void Click();

 private:
  std::function<void()> on_click_;
};

class TextBox final : public WindowedControl {
 public:
  TextBox(std::string text, TwipsRect place);
};

// Text in a window of its own, readable from outside as a message box's text is.
class StaticText final : public WindowedControl {
 public:
  StaticText(std::string text, TwipsRect place);
};

// A list of texts in a window, read and filled by position from 0. Items are appended at the end,
// never sorted, and kept while the form has no window.
class ListBox final : public WindowedControl {
 public:
  explicit ListBox(TwipsRect place);
  int ListCount() const;
  // Item index; "" when there is no such item.
  std::string List(int index) const;
  void AddItem(const std::string& item);
  void Clear();

 private:
  void Created() override;
  void Forgetting() override;
  std::vector<std::string> items_;  // while the form has no window
};

// A text box with a drop-down list of items under it. The text is the box's own (Text, SetText);
// the items are appended at the end, never sorted, and kept while the form has no window.
class ComboBox final : public WindowedControl {
 public:
  ComboBox(std::string text, TwipsRect place);
  int ListCount() const;
  std::string List(int index) const;
  void AddItem(const std::string& item);
  // Empties the list and the text with it, as a combo box's reset does.
  void Clear();

 private:
  int CreationHeight() const override;
  void Created() override;
  void Forgetting() override;
  std::vector<std::string> items_;
};

struct Label {
  std::string caption;
  TwipsRect place;
  COLORREF color;
};

// A bitmap resource of the program shown at a place, at its own size.
struct Image {
  int bitmap_resource;
  float left, top;
};

}  // namespace forms
