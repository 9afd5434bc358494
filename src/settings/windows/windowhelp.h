#pragma once

#include "settings/windows/onewindow.h"

#include <QWidget>

class HelpView;
class QPushButton;

// The Help window: the help page in the language of the sort pop-ups, in
// a web view with Back and Forward. Not modal. One at a time: shared()
// makes it on first use and afresh once closed. Only its place is
// remembered, never its size.
class WindowHelp : public QWidget {
    Q_OBJECT
public:
    static WindowHelp* shared();
    // The open one, or null.
    static WindowHelp* whenOpen();

    HelpView* HTMLViewer1 = nullptr;
    QPushButton* Button1 = nullptr; // back
    QPushButton* Button2 = nullptr; // forward

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class OneWindow<WindowHelp>;
    WindowHelp();
    void Event_Opening();
    void Event_Closing();
    bool m_open = false;
};

namespace App {
// Shows the Help window, or brings it to the front; returns at once.
bool _HelpzendrikHelp_Action();
} // namespace App
