// The idle window: the user's reason, "Start", "Stop", "Exit", and the timer whose handler runs the
// status loop. The whole state of idle lives in its controls: the reason in Text1, the minute
// count in the hidden Text2, whether idle runs in Timer1's enabled state.
#pragma once

#include "forms/form.h"
#include "forms/timer.h"

struct Form3 {
  Form3();
  Form3(const Form3&) = delete;
  Form3& operator=(const Form3&) = delete;

  forms::Form form;
  forms::TextBox& Text1;          // the reason
  forms::CommandButton& Command1;  // "Start"
  forms::CommandButton& Command2;  // "Stop"
  forms::TextBox& Text2;          // the minute count, never visible
  forms::CommandButton& Command3;  // "Exit"
  forms::Timer Timer1;
};

// The count's text read as a number, plus one, in its shortest decimal form.
std::string AddOneToCount(const std::string& count);
