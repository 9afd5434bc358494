#pragma once

#include "settings/windows/onewindow.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The Settings window: whether cataloguing /Applications brings the
// system's own applications along (macOSApps); below it, whether folder
// rows show totals, whether hidden items are catalogued, and the patterns
// of the names left out, one a line. A change takes effect at
// once and is saved when the window closes; there is no Cancel. One at a
// time: shared() makes it on first use and afresh once closed.
class WindowPreferences : public QDialog {
    Q_OBJECT
public:
    static WindowPreferences* shared();
    // The open one, or null.
    static WindowPreferences* whenOpen();

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBoxTotals = nullptr;
    QCheckBox* CheckBoxHidden = nullptr;
    QLabel* LabelExclusions = nullptr;
    QPlainTextEdit* EditExclusions = nullptr;
    // Names the first pattern of the list that cannot be used; hidden
    // while every one can.
    QLabel* LabelPatternProblem = nullptr;
    QPushButton* Button1 = nullptr;
    // A setting changed while the window was open.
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
    void addOptionalChoices();
    void ExclusionsChanged();
    bool m_open = false;
};

namespace App {
// Shows the Settings window and returns when it has closed.
bool _Preferences_Action();
} // namespace App
