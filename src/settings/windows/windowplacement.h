#pragma once

#include <QString>

class QWidget;

// Where a window opens and how its place is kept, as the settings store it
// ("left, top", see WindowPosition).
namespace WindowPlacement {

// Centred on the main screen.
void centre(QWidget* window);

// When the window opens: centred on the main screen, then moved to the
// stored place. An empty or unreadable stored text becomes the window's
// own place. A place that no present screen shows (a monitor since
// unplugged) stays stored but is not applied: an unreachable window is a
// program that cannot be used. Where the windowing system places windows
// itself (Wayland), nothing is applied either.
void restore(QWidget* window, QString& stored);

// After the window moved: its new place, where places mean anything.
void remember(const QWidget* window, QString& stored);

} // namespace WindowPlacement
