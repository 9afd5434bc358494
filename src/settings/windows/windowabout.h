#pragma once

#include "settings/windows/onewindow.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The About window: the icon, the name, the version and the copyright.
// One at a time: shared() makes it on first use and afresh once closed.
class WindowAbout : public QDialog {
    Q_OBJECT
public:
    static WindowAbout* shared();
    // The open one, or null.
    static WindowAbout* whenOpen();

    QLabel* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;

    // The notice as the build gives it, and the first 35 characters of it
    // that the window shows (they end with the holder's name).
    static QString copyrightNotice();
    static QString copyrightLine(const QString& notice);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    friend class OneWindow<WindowAbout>;
    WindowAbout();
    void Event_Opening();
    void Event_Closing();
    bool m_open = false;
};

namespace App {
// Shows the About window and returns when it has closed.
bool _About_Action();
} // namespace App
