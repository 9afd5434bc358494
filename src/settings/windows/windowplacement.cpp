#include "settings/windows/windowplacement.h"

#include "settings/nsuserdefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {
namespace {

// Where this windowing system lets a program place its windows at all.
bool windowsArePlaceable()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int titleBarHeightOf(const QWidget* window)
{
    const int drawn = window->geometry().top() - window->frameGeometry().top();
    return drawn > 0 ? drawn : AssumedTitleBarHeight;
}

// The screen that shows the most of the window's title bar, else the main
// one: where the user would grab it.
const QScreen* screenOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleBarHeightOf(window)));
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The position that keeps a span of `length` within [low, high], its start
// first where it cannot fit.
int keptWithin(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

bool titleBarGrabbable(const QRect& frame, int titleBarHeight)
{
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleBarHeight));
    const int needed = std::min(GrabbableWidth, titleBar.width());
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        if (shown.height() == titleBar.height() && shown.width() >= needed)
            return true;
    }
    return false;
}

void fitToScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frameExtra;
    // A minimum size that no screen of this size could show is lowered:
    // a window whose buttons are out of reach cannot be used.
    const QSize minimum = window->minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        window->setMinimumSize(minimum.boundedTo(room));
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QRect frame = window->frameGeometry();
    const int left = keptWithin(frame.left(), frame.width(), available.left(), available.right());
    const int top = keptWithin(frame.top(), frame.height(), available.top(), available.bottom());
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

void centre(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    fitToScreen(window);
}

void restore(QWidget* window, QString& stored)
{
    // Read before the window moves: a window that remembers its moves
    // would overwrite it.
    int left = 0, top = 0;
    const bool readable = WindowPosition::parse(stored, &left, &top);
    centre(window);
    if (!readable) {
        stored = WindowPosition::text(window->x(), window->y());
        return;
    }
    left = std::clamp(left, -FarthestCoordinate, FarthestCoordinate);
    top = std::clamp(top, -FarthestCoordinate, FarthestCoordinate);
    if (windowsArePlaceable()
        && titleBarGrabbable(QRect(QPoint(left, top), window->frameGeometry().size()), titleBarHeightOf(window))) {
        window->move(left, top);
        fitToScreen(window);
    }
}

void remember(const QWidget* window, QString& stored)
{
    if (windowsArePlaceable())
        stored = WindowPosition::text(window->x(), window->y());
}

} // namespace WindowPlacement
