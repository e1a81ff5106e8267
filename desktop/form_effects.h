// Moving the program's own forms: dragging a form without a title bar, and sliding a form off the
// screen in steps of 300 twips, one step per pass of the event loop.
#pragma once

#include "desktop/slide_steps.h"
#include "forms/event_loop.h"
#include "forms/form.h"

// From the form's mouse-button-down handler: Windows moves the form with the mouse until the button
// is released, as if its caption were dragged. Returns when the move has ended.
void BeginFormDrag(forms::Form& form);

// Each slide yields before every step (forms::DoEvents unless a test passes its own) and ends when
// the form has left the screen: down until its Top lies beyond 7200 twips, left until Left is below
// -Width, up until Top is below -Height, right until Left is beyond the screen's width. It also
// ends when the form's window is gone or a step can no longer move it.
void SlideFormDown(forms::Form& form, const desktop::SlideYield& yield = forms::DoEvents);
void SlideFormLeft(forms::Form& form, const desktop::SlideYield& yield = forms::DoEvents);
void SlideFormUp(forms::Form& form, const desktop::SlideYield& yield = forms::DoEvents);
void SlideFormRight(forms::Form& form, const desktop::SlideYield& yield = forms::DoEvents);
