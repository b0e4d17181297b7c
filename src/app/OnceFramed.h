#pragma once

#include <functional>

class QWidget;

// Runs `framed` once, when the shown window first appears on the screen. A window manager frames
// a window before it maps it (and without one there is no frame): from then on the window's
// frame is known, where before it Qt would only guess it, and keep the guess.
void OnceFramed(QWidget* window, std::function<void()> framed);
