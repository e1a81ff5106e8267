// The control panel: the program's start-up window, borderless and topmost, whose buttons open the
// idle window, turn the user's IMs on and off, give the chat client's main window its input back
// and end the program. Its hidden Text1 holds the link of the load and unload lines.
#pragma once

#include "forms/form.h"
#include "idler/idle_window.h"

struct Form2 {
  explicit Form2(Form3& idle_window);
  Form2(const Form2&) = delete;
  Form2& operator=(const Form2&) = delete;

  forms::Form form;
  forms::CommandButton& Command1;  // "Idler"
  forms::CommandButton& Command2;  // "Ims On"
  forms::CommandButton& Command3;  // "Ims Off"
  forms::CommandButton& Command4;  // "Upchat"
  forms::CommandButton& Command5;  // "Exit"
  forms::TextBox& Text1;          // the link text, never visible
};
