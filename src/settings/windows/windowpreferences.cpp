/*
 * Builds the modal Settings dialog from the run's current choices and writes each change straight
 * back into Main::state(), marking PreferencesChangeFlag. showEvent and done bracket each opening
 * with Event_Opening and Event_Closing, and m_open makes each of them run once per opening.
 * Closing saves the preferences only when something was changed, then restores the main title and
 * clears the flag that tells other code this window is up. _Preferences_Action runs the dialog
 * with exec, so its caller waits until the window closes.
 */
#include "settings/windows/windowpreferences.h"

#include "settings/windows/onewindow.h"

#include "catalog/mainstate.h"
#include "catalog/namepatterns.h"
#include "catalog/preferences.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/windows/windowabout.h"
#include "settings/windows/windowplacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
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
    // done() deletes the dialog because of this flag, as close() would, so every opening builds a
    // new window whose controls start from the current choices.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowPreferences"));
    setWindowTitle(Locales::Window_Preferences());
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed size, because every control below is placed at absolute coordinates within 480 by 360.
    setFixedSize(480, 360);

    CheckBox1 = new QCheckBox(Locales::CheckBox1_Caption(), this);
    CheckBox1->setGeometry(40, 40, 400, 20);
    CheckBox1->setToolTip(Locales::Tooltip_System_Applications_folder_contents());
    // Set from the setting as it opens: that is no change of the user's.
    CheckBox1->setChecked(Main::state().choices.macOSApps);
    connect(CheckBox1, &QCheckBox::toggled, this, &WindowPreferences::CheckBox1_ValueChanged);

    addOptionalChoices();

    Button1 = new QPushButton(Locales::Button_Close(), this);
    Button1->setGeometry(190, 320, 100, 20);
    // Default button: Enter closes the window through accept(), which ends in done() and so in
    // Event_Closing.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Always centred on opening: unlike the Help window, this one keeps no stored place.
    WindowPlacement::centre(this);
}

void WindowPreferences::showEvent(QShowEvent* event)
{
    // showEvent also comes when the window is shown again; m_open keeps the opening steps to one
    // per opening.
    if (!m_open)
        Event_Opening();
    QDialog::showEvent(event);
}

void WindowPreferences::done(int result)
{
    // m_open keeps the closing steps, and the save, to one per opening, however done() is reached.
    if (m_open)
        Event_Closing();
    QDialog::done(result);
}

void WindowPreferences::Event_Opening()
{
    m_open = true;
    // An About window left open is closed as Settings opens.
    if (WindowAbout* about = WindowAbout::whenOpen())
        about->close();
    App::frontend().titleChanged(Locales::Window_Settings());
    Main::state().windows.flagWindowPreferences = true;
}

void WindowPreferences::CheckBox1_ValueChanged(bool checked)
{
    Main::state().choices.macOSApps = checked;
    // Marks the session as changed so that Event_Closing saves; ticking a box and then unticking
    // it still counts as a change.
    PreferencesChangeFlag = true;
}

// The choices that are off unless made, below the first check box, each
// taking effect at once like it.
void WindowPreferences::addOptionalChoices()
{
    const Main::RunChoices& choices = Main::state().choices;
    CheckBoxTotals = new QCheckBox(Locales::CheckBox_Folder_totals(), this);
    CheckBoxTotals->setGeometry(40, 70, 400, 20);
    CheckBoxTotals->setToolTip(Locales::Tooltip_Folder_totals());
    CheckBoxTotals->setChecked(choices.folderTotals);
    connect(CheckBoxTotals, &QCheckBox::toggled, this, [this](bool checked) {
        Main::state().choices.folderTotals = checked;
        PreferencesChangeFlag = true;
    });

    CheckBoxHidden = new QCheckBox(Locales::CheckBox_Show_hidden_items(), this);
    CheckBoxHidden->setGeometry(40, 100, 400, 20);
    CheckBoxHidden->setChecked(choices.hiddenItems);
    connect(CheckBoxHidden, &QCheckBox::toggled, this, [this](bool checked) {
        Main::state().choices.hiddenItems = checked;
        PreferencesChangeFlag = true;
    });

    LabelExclusions = new QLabel(Locales::Label_Exclude_patterns(), this);
    LabelExclusions->setGeometry(40, 126, 400, 32);
    LabelExclusions->setWordWrap(true);
    EditExclusions = new QPlainTextEdit(this);
    EditExclusions->setGeometry(40, 160, 400, 110);
    EditExclusions->setToolTip(Locales::Tooltip_Exclude_patterns());
    // Tab moves to the next control instead of putting a tab character into a pattern.
    EditExclusions->setTabChangesFocus(true);
    // One pattern a line, the form ExclusionsChanged splits apart again. Setting the text before
    // the connect below means that opening the window neither marks a change nor rewrites the
    // list.
    EditExclusions->setPlainText(choices.exclusions.join(QLatin1Char('\n')));
    LabelExclusions->setBuddy(EditExclusions);
    LabelPatternProblem = new QLabel(this);
    LabelPatternProblem->setGeometry(40, 275, 400, 20);
    LabelPatternProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
    LabelPatternProblem->hide();
    connect(EditExclusions, &QPlainTextEdit::textChanged, this, &WindowPreferences::ExclusionsChanged);
}

// Patterns are checked as they are typed: one that cannot be used is named
// below the list and left out of the run's choices until it is mended.
void WindowPreferences::ExclusionsChanged()
{
    QStringList usable;
    QString problem;
    for (const QString& pattern : NamePatterns::fromLines(EditExclusions->toPlainText())) {
        // Only the first bad pattern is named: with lines a, b and c where b and c are unusable,
        // the choices get [a] and the label names b.
        if (NamePatterns::problem(pattern).isEmpty())
            usable << pattern;
        else if (problem.isEmpty())
            problem = Locales::Text_Not_a_pattern() + QLatin1Char(' ') + pattern;
    }
    LabelPatternProblem->setText(problem);
    LabelPatternProblem->setVisible(!problem.isEmpty());
    // The whole list is replaced on every edit, so a pattern that is still being typed is left out
    // until it becomes usable.
    Main::state().choices.exclusions = usable;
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
    // shared() makes a new window once the last one has been deleted, and exec() returns after
    // done() has closed it.
    WindowPreferences::shared()->exec();
    return true;
}

} // namespace App
