#include "app/mainmenubar.h"

#include "outputs/exports.h"
#include "settings/locales.h"

#include <QApplication>
#include <QMenu>
#include <QMetaObject>

namespace {

// The Edit items are the standard editing commands of whatever control has
// the focus: each is the slot of that name of a line edit, a text view or a
// web view, where the control has one.
struct EditCommand {
    const char* name;
    const char* text;
    const char* slot;
    QKeySequence::StandardKey shortcut;
};
const EditCommand EditCommands[] = {
    {"EditUndo", "&Undo", "undo", QKeySequence::Undo},
    {nullptr, nullptr, nullptr, QKeySequence::UnknownKey}, // EditSeparator1
    {"EditCut", "Cu&t", "cut", QKeySequence::Cut},
    {"EditCopy", "&Copy", "copy", QKeySequence::Copy},
    {"EditPaste", "&Paste", "paste", QKeySequence::Paste},
    {"EditClear", "&Delete", "del", QKeySequence::UnknownKey},
    {nullptr, nullptr, nullptr, QKeySequence::UnknownKey}, // EditSeparator2
    {"EditSelectAll", "Select &All", "selectAll", QKeySequence::SelectAll},
};

bool focusedControlHas(const char* slot)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->metaObject()->indexOfMethod((QByteArray(slot) + "()").constData()) >= 0;
}

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    buildFileMenu();
    buildEditMenu();
    buildHelpMenu();
}

QAction* MainMenuBar::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* MainMenuBar::menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

QAction* MainMenuBar::addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

void MainMenuBar::addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void MainMenuBar::buildFileMenu()
{
    QMenu* file = addMenu(Locales::Menu_File());
    file->setObjectName(QStringLiteral("FileMenu"));
    addItem(file, "FileSelect", Locales::Text_Select());
    addSeparator(file, "FileSeparator1");
    QMenu* exports = file->addMenu(Locales::Menu_Export());
    exports->setObjectName(QStringLiteral("Export"));
    // Enabled by the program alone: only while the current catalog offers
    // them.
    for (const Exports::Kind& kind : Exports::kinds())
        addItem(exports, kind.name.toLatin1().constData(), kind.name)->setEnabled(false);
    addSeparator(file, "ExportSeparator1");
    addItem(file, "PageSetup", Locales::Menu_Page_Setup(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addSeparator(file, "ExportSeparator2");
    QAction* quit = addItem(file, "Quit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
}

void MainMenuBar::buildEditMenu()
{
    QMenu* edit = addMenu(Locales::Menu_Edit());
    edit->setObjectName(QStringLiteral("EditMenu"));
    int separators = 0;
    for (const EditCommand& command : EditCommands) {
        if (!command.name) {
            addSeparator(edit, ++separators == 1 ? "EditSeparator1" : "EditSeparator2");
            continue;
        }
        QAction* action = addItem(edit, command.name, QString::fromLatin1(command.text), QKeySequence(command.shortcut));
        // The window's own shortcuts would take these keys from the
        // control that has the focus: the menu shows them, the control
        // keeps them.
        action->setShortcutContext(Qt::WidgetShortcut);
        const char* slot = command.slot;
        connect(action, &QAction::triggered, this, [slot] {
            if (focusedControlHas(slot))
                QMetaObject::invokeMethod(QApplication::focusWidget(), slot);
        });
    }
    // Each item applies when the focused control has its command.
    connect(edit, &QMenu::aboutToShow, this, [edit] {
        for (const EditCommand& command : EditCommands) {
            if (command.name)
                edit->findChild<QAction*>(QString::fromLatin1(command.name))->setEnabled(focusedControlHas(command.slot));
        }
    });
}

void MainMenuBar::buildHelpMenu()
{
    QMenu* help = addMenu(Locales::Menu_Help());
    help->setObjectName(QStringLiteral("HelpMenu"));
    addItem(help, "About", Locales::Menu_About_Zendrik())->setMenuRole(QAction::AboutRole);
    addSeparator(help, "ApplicationSeparator1");
    addItem(help, "Preferences", Locales::Menu_Settings(), QKeySequence(Qt::CTRL | Qt::Key_Comma))
        ->setMenuRole(QAction::PreferencesRole);
    addItem(help, "CheckforUpdates", Locales::Menu_Check_for_Updates())->setData(1);
    addSeparator(help, "ApplicationSeparator2");
    addItem(help, "HelpzendrikHelp", Locales::Menu_Zendrik_Help());
    addSeparator(help, "HelpSeparator1");
    addItem(help, "HelpSupport", Locales::Menu_Support());
    addItem(help, "HelpPrivacy", Locales::Menu_Privacy());
}
