#pragma once
// Start-up work that what a window first shows does not need (a splash over
// it, a dialog) waits until the window has painted, so that the window
// appears first.
#include <functional>

class TForm;

// Runs `then` once, from the message loop, soon after the form's window has
// painted for the first time; soon, when the window is on the screen
// already. A form that is never shown never runs it.
void WhenPainted(TForm* form, std::function<void()> then);
