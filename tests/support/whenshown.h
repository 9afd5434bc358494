#pragma once

// Header only: test_support links no widgets; the test programs that
// include this do.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

// Runs `act` on the modal dialog of type Dialog once it shows, while the
// code under test waits in the dialog's event loop. A dialog that never
// shows must fail the test at once, not hang it until CTest's timeout:
//  - when no such dialog has shown within `limitMs`, the test fails and
//    whatever modal window is up instead is closed, so the code returns;
//  - when `act` leaves the dialog open for `limitMs`, the test fails and
//    the dialog is rejected;
//  - when the watch ends (the code returned) before the dialog showed,
//    the test fails.
template <class Dialog>
class WhenShown {
public:
    explicit WhenShown(std::function<void(Dialog&)> act, int limitMs = 5000)
        : m_act(std::move(act)), m_limitMs(limitMs)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_clock.start();
        m_poll.start(10);
    }
    ~WhenShown()
    {
        if (!m_acted && !m_failed)
            ADD_FAILURE() << name() << " never showed";
    }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

private:
    static const char* name() { return Dialog::staticMetaObject.className(); }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!m_acted) {
            if (auto* dialog = qobject_cast<Dialog*>(modal); dialog && dialog->isVisible()) {
                m_acted = true;
                m_dialog = dialog;
                m_clock.restart();
                m_act(*dialog);
                return;
            }
            if (m_clock.elapsed() < m_limitMs)
                return;
            m_failed = true;
            m_poll.stop();
            ADD_FAILURE() << "no " << name() << " showed within " << m_limitMs << " ms"
                          << (modal ? " (closed the modal window that showed instead)" : "");
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            else if (modal)
                modal->close();
            return;
        }
        if (!m_dialog || !m_dialog->isVisible()) {
            m_poll.stop();
            return;
        }
        if (m_clock.elapsed() < m_limitMs)
            return;
        m_failed = true;
        m_poll.stop();
        ADD_FAILURE() << name() << " still open " << m_limitMs << " ms after the test acted on it";
        m_dialog->reject();
    }

    std::function<void(Dialog&)> m_act;
    int m_limitMs;
    QTimer m_poll;
    QElapsedTimer m_clock;
    QPointer<Dialog> m_dialog;
    bool m_acted = false;
    bool m_failed = false;
};
