#pragma once

#include "settings/windows/onewindow.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// The Settings window: whether cataloguing /Applications brings the
// system's own applications along (macOSApps). A change takes effect at
// once and is saved when the window closes; there is no Cancel. One at a
// time: shared() makes it on first use and afresh once closed.
class WindowPreferences : public QDialog {
    Q_OBJECT
public:
    static WindowPreferences* shared();
    // The open one, or null.
    static WindowPreferences* whenOpen();

    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    // The check box changed while the window was open.
    bool PreferencesChangeFlag = false;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    friend class OneWindow<WindowPreferences>;
    WindowPreferences();
    void Event_Opening();
    void Event_Closing();
    void CheckBox1_ValueChanged(bool checked);
    bool m_open = false;
};

namespace App {
// Shows the Settings window and returns when it has closed.
bool _Preferences_Action();
} // namespace App
