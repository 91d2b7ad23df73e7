#pragma once

#include <functional>

class QWidget;

// Handlers of a box's getting and losing the focus.

// When `box` gets the focus, `redirect` names the control that should have it instead, or
// nullptr to keep it; the focus then goes there directly, so the box never takes it.
void whenEntering(QWidget* box, std::function<QWidget*()> redirect);

// Runs `check` after the focus has left `box` for another control, once the change of focus is
// complete, so the check may move the focus back. Nothing runs when the focus went to a popup
// or another window (a check's own message box among them), when `window` is hidden by then,
// or while another leaving check is still running.
void whenLeaving(QWidget* box, const QWidget* window, std::function<void()> check);
