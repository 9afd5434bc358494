#pragma once

#include <QPointer>

// One window of a kind at a time: made on first use, and made afresh once
// the last one has closed (it deletes itself then). A window class lets
// OneWindow<itself> make it and see its m_open (true from its opening to
// its closing), and calls closed() as it closes.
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
    // The one there is while it is open, or null.
    static Window* whenOpen()
    {
        Window* window = slot();
        return window && window->m_open ? window : nullptr;
    }
    static void closed() { slot() = nullptr; }

private:
    static QPointer<Window>& slot()
    {
        static QPointer<Window> window;
        return window;
    }
};
