#include "settings/windows/windowpreferences.h"

#include "settings/windows/onewindow.h"

#include "catalog/mainstate.h"
#include "catalog/preferences.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/windows/windowabout.h"
#include "settings/windows/windowplacement.h"

#include <QCheckBox>
#include <QPushButton>

WindowPreferences* WindowPreferences::shared()
{
    return OneWindow<WindowPreferences>::shared();
}

WindowPreferences* WindowPreferences::whenOpen()
{
    return OneWindow<WindowPreferences>::whenOpen();
}

WindowPreferences::WindowPreferences()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowPreferences"));
    setWindowTitle(Locales::Window_Preferences());
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(480, 210);

    CheckBox1 = new QCheckBox(Locales::CheckBox1_Caption(), this);
    CheckBox1->setGeometry(40, 40, 400, 20);
    CheckBox1->setToolTip(Locales::Tooltip_System_Applications_folder_contents());
    // Set from the setting as it opens: that is no change of the user's.
    CheckBox1->setChecked(Main::state().choices.macOSApps);
    connect(CheckBox1, &QCheckBox::toggled, this, &WindowPreferences::CheckBox1_ValueChanged);

    Button1 = new QPushButton(Locales::Button_Close(), this);
    Button1->setGeometry(190, 170, 100, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    WindowPlacement::centre(this);
}

void WindowPreferences::showEvent(QShowEvent* event)
{
    if (!m_open)
        Event_Opening();
    QDialog::showEvent(event);
}

void WindowPreferences::done(int result)
{
    if (m_open)
        Event_Closing();
    QDialog::done(result);
}

void WindowPreferences::Event_Opening()
{
    m_open = true;
    if (WindowAbout* about = WindowAbout::whenOpen())
        about->close();
    App::frontend().titleChanged(Locales::Window_Settings());
    Main::state().windows.flagWindowPreferences = true;
}

void WindowPreferences::CheckBox1_ValueChanged(bool checked)
{
    Main::state().choices.macOSApps = checked;
    PreferencesChangeFlag = true;
}

void WindowPreferences::Event_Closing()
{
    m_open = false;
    OneWindow<WindowPreferences>::closed();
    if (PreferencesChangeFlag)
        Main::SavePreferences();
    App::frontend().titleChanged(Locales::Window_Main());
    Main::state().windows.flagWindowPreferences = false;
}

namespace App {

bool _Preferences_Action()
{
    WindowPreferences::shared()->exec();
    return true;
}

} // namespace App
