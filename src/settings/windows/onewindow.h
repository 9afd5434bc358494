#pragma once

#include <QPointer>

// One window of a kind at a time: made on first use, and made afresh once
// the last one has closed (it deletes itself then). A window class lets
// OneWindow<itself> make it and calls closed() as it closes.
template <class Window>
class OneWindow {
public:
    static Window* shared()
    {
        QPointer<Window>& window = slot();
        if (!window)
            window = new Window;
        return window;
    }
    // The one there is, open or closing, or null.
    static Window* current() { return slot(); }
    static void closed() { slot() = nullptr; }

private:
    static QPointer<Window>& slot()
    {
        static QPointer<Window> window;
        return window;
    }
};
