#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Where a window opens and how its place is kept, as the settings store it
// ("left, top", see WindowPosition).
namespace WindowPlacement {

// Centred on the main screen, and fitted to it (fitToScreen).
void centre(QWidget* window);

// When the window opens: centred on the main screen, then moved to the
// stored place. An empty or unreadable stored text becomes the window's
// own place. A place where too little of the title bar is on a present
// screen to grab it (a monitor since unplugged, a window left in a corner
// of a smaller screen) stays stored but is not applied: an unreachable
// window is a program that cannot be used. Where the windowing system
// places windows itself (Wayland), nothing is applied either. The window
// is then fitted to the screen it opens on.
void restore(QWidget* window, QString& stored);

// How much of a title bar must be on one screen, across, to grab it.
inline constexpr int GrabbableWidth = 100;
// The title bar's height where the windowing system draws none (no window
// manager): the top of the window is what would be grabbed.
inline constexpr int AssumedTitleBarHeight = 24;
// Stored coordinates are read within this distance of the origin: far
// beyond any screen, and far from where window arithmetic overflows.
inline constexpr int FarthestCoordinate = 1 << 20;

// Whether a window whose frame would be `frame` (its title bar the top
// `titleBarHeight` of it) could be grabbed by its title bar on a present
// screen: the title bar's whole height and GrabbableWidth of its width (all
// of it when narrower) within one screen's available area.
bool titleBarGrabbable(const QRect& frame, int titleBarHeight);

// Fits the window to the screen its title bar is on (else the main one):
// a window larger than the screen's available area is made smaller, down
// to a minimum size lowered to fit where it must; one that reaches past an
// edge is moved in, its top left corner kept in view first.
void fitToScreen(QWidget* window);

// After the window moved: its new place, where places mean anything.
void remember(const QWidget* window, QString& stored);

} // namespace WindowPlacement
