#include "settings/windows/windowplacement.h"

#include "settings/nsuserdefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {
namespace {

// Where this windowing system lets a program place its windows at all.
bool windowsArePlaceable()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Whether any part of the rectangle is on a screen that is present now.
bool onSomeScreen(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame))
            return true;
    }
    return false;
}

} // namespace

void centre(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

void restore(QWidget* window, QString& stored)
{
    // Read before the window moves: a window that remembers its moves
    // would overwrite it.
    int left = 0, top = 0;
    const bool readable = WindowPosition::parse(stored, &left, &top);
    centre(window);
    if (!readable)
        stored = WindowPosition::text(window->x(), window->y());
    else if (windowsArePlaceable() && onSomeScreen(QRect(QPoint(left, top), window->frameGeometry().size())))
        window->move(left, top);
}

void remember(const QWidget* window, QString& stored)
{
    if (windowsArePlaceable())
        stored = WindowPosition::text(window->x(), window->y());
}

} // namespace WindowPlacement
