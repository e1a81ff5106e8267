// A form of the program: a top-level window at a place and size in twips with its controls, created
// by its first Show, which runs the load handler before the window appears. Show never blocks;
// the program's events run in the event-loop yield. Forms live on the user-interface thread.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/gdi_owners.h"
#include "forms/twips.h"

namespace forms {

enum class BorderStyle {
  kNone,         // no title bar, no frame, no taskbar button
  kFixedSingle,  // a title bar with a close box only; not resizable
};

class Form {
 public:
  // place is the outer rectangle, relative to the screen.
  Form(std::string caption, TwipsRect place, BorderStyle border);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Controls, added in tab order. References stay valid for the form's lifetime.
  CommandButton& AddButton(std::string caption, TwipsRect place);
  TextBox& AddTextBox(std::string text, TwipsRect place);
  StaticText& AddStaticText(std::string text, TwipsRect place);
  ListBox& AddListBox(TwipsRect place);
  ComboBox& AddComboBox(std::string text, TwipsRect place);
  void AddLabel(std::string caption, TwipsRect place, COLORREF color);
  void AddImage(int bitmap_resource, float left, float top);
  // The icon resource shown for the window; the picture resource drawn at the client area's origin.
  void SetIcon(int icon_resource) { icon_resource_ = icon_resource; }
  void SetPicture(int bitmap_resource) { picture_resource_ = bitmap_resource; }
  // The buttons that Enter and Escape press.
  void SetDefaultButton(CommandButton* button) { default_button_ = button; }
  void SetCancelButton(CommandButton* button) { cancel_button_ = button; }

  void OnLoad(std::function<void()> handler) { on_load_ = std::move(handler); }
  // What the close box (or WM_CLOSE from anywhere) does; without a handler it unloads the form.
  void OnClose(std::function<void()> handler) { on_close_ = std::move(handler); }

  // Creates the window and runs the load handler on the first show (and the first after Unload),
  // then shows the window, or brings it to the front when it is shown already, and activates it.
  void Show();
  void Hide();
  // Destroys the window; the controls keep their texts and states for a later Show.
  void Unload();

  HWND Handle() const { return window_; }
  bool Loaded() const { return window_ != nullptr; }
  const std::string& Caption() const { return caption_; }
  // Kept while the form has no window, and given to the window when there is one.
  void SetCaption(const std::string& caption);
  // The outer rectangle in twips. Setting Left or Top moves the window (when there is one) to the
  // nearest pixel and keeps the twips as given, so steps of any size add up exactly; a move by the
  // user or by Windows is read back from the window.
  const TwipsRect& Place() const { return place_; }
  float Left() const { return place_.left; }
  float Top() const { return place_.top; }
  float Width() const { return place_.width; }
  float Height() const { return place_.height; }
  void SetLeft(float left);
  void SetTop(float top);

  // Every form that has a window, in creation order.
  static std::vector<Form*> LoadedForms();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void Load();
  void Paint();
  void PressButtonOfCommand(WPARAM wparam, LPARAM lparam);
  WindowedControl* FirstFocusable() const;
  CommandButton* FocusedButton() const;
  template <class Control, class... Args>
  Control& Add(Args&&... args);
  void MoveToPlace();
  void TakePlaceFromWindow();

  std::string caption_;
  TwipsRect place_;
  BorderStyle border_;
  int icon_resource_ = 0, picture_resource_ = 0;
  std::vector<std::unique_ptr<WindowedControl>> controls_;
  std::vector<Label> labels_;
  std::vector<Image> images_;
  CommandButton* default_button_ = nullptr;
  CommandButton* cancel_button_ = nullptr;
  std::function<void()> on_load_, on_close_;

  HWND window_ = nullptr;
  HWND last_focus_ = nullptr;
  bool moving_ = false;  // our own move: the window's pixels are a rounding of place_
  OwnedBitmap picture_;
  std::vector<OwnedBitmap> image_bitmaps_;
  HICON icon_ = nullptr;  // shared resource icon: never destroyed
};

}  // namespace forms
