#include "app/mainmenubar.h"

#include "outputs/exports.h"
#include "app/mnemonics.h"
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
    MainMenuBar::LocalesText text;
    const char* slot;
    QKeySequence::StandardKey shortcut;
};
const EditCommand EditCommands[] = {
    {"EditUndo", Locales::Menu_Undo, "undo", QKeySequence::Undo},
    {nullptr, nullptr, nullptr, QKeySequence::UnknownKey}, // EditSeparator1
    {"EditCut", Locales::Menu_Cut, "cut", QKeySequence::Cut},
    {"EditCopy", Locales::Menu_Copy, "copy", QKeySequence::Copy},
    {"EditPaste", Locales::Menu_Paste, "paste", QKeySequence::Paste},
    {"EditClear", Locales::Menu_Delete, "del", QKeySequence::UnknownKey},
    {nullptr, nullptr, nullptr, QKeySequence::UnknownKey}, // EditSeparator2
    {"EditSelectAll", Locales::Menu_Select_All, "selectAll", QKeySequence::SelectAll},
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
    Mnemonics::assignTo(this);
}

QAction* MainMenuBar::item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QMenu* MainMenuBar::menu(const QString& name) const
{
    return findChild<QMenu*>(name);
}

QAction* MainMenuBar::addItem(QMenu* menu, const char* name, LocalesText text, const QKeySequence& shortcut)
{
    QAction* action = addItem(menu, name, text(QString()), shortcut);
    // Where the translation has no letter to type, the mnemonic is the
    // English text's.
    action->setProperty("englishText", text(QStringLiteral("en")));
    return action;
}

QAction* MainMenuBar::addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QMenu* MainMenuBar::addMenu(QMenu* parent, const char* name, LocalesText title)
{
    QMenu* menu = parent ? parent->addMenu(title(QString())) : QMenuBar::addMenu(title(QString()));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setProperty("englishText", title(QStringLiteral("en")));
    return menu;
}

void MainMenuBar::addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

void MainMenuBar::buildFileMenu()
{
    QMenu* file = addMenu(nullptr, "FileMenu", Locales::Menu_File);
    // Ctrl+N: a new catalog, of a folder.
    addItem(file, "FileSelect", Locales::Text_Select, QKeySequence(Qt::CTRL | Qt::Key_N));
    // A catalog saved before, read back; and finding in the one open.
    addItem(file, "FileOpenCatalog", Locales::Menu_Open_Catalog, QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, "FileFind", Locales::Menu_Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    // What changed from the current catalog to another, saved or walked now.
    QMenu* compare = addMenu(file, "CompareWith", Locales::Menu_Compare_With);
    addItem(compare, "CompareWithCatalog", Locales::Menu_Compare_Saved_Catalog);
    addItem(compare, "CompareWithFolder", Locales::Menu_Compare_Folder);
    addSeparator(file, "FileSeparator1");
    QMenu* exports = addMenu(file, "Export", Locales::Menu_Export);
    // Enabled by the program alone: only while the current catalog offers
    // them.
    for (const Exports::Kind& kind : Exports::kinds())
        addItem(exports, kind.name.toLatin1().constData(), kind.name)->setEnabled(false);
    addSeparator(file, "ExportSeparator1");
    addItem(file, "PageSetup", Locales::Menu_Page_Setup, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addSeparator(file, "ExportSeparator2");
    QAction* quit = addItem(file, "Quit", Locales::Menu_Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
}

void MainMenuBar::buildEditMenu()
{
    QMenu* edit = addMenu(nullptr, "EditMenu", Locales::Menu_Edit);
    int separators = 0;
    for (const EditCommand& command : EditCommands) {
        if (!command.name) {
            addSeparator(edit, ++separators == 1 ? "EditSeparator1" : "EditSeparator2");
            continue;
        }
        QAction* action = addItem(edit, command.name, command.text, QKeySequence(command.shortcut));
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
    QMenu* help = addMenu(nullptr, "HelpMenu", Locales::Menu_Help);
    addItem(help, "About", Locales::Menu_About_Zendrik)->setMenuRole(QAction::AboutRole);
    addSeparator(help, "ApplicationSeparator1");
    addItem(help, "Preferences", Locales::Menu_Settings, QKeySequence(Qt::CTRL | Qt::Key_Comma))
        ->setMenuRole(QAction::PreferencesRole);
    addItem(help, "CheckforUpdates", Locales::Menu_Check_for_Updates)->setData(1);
    addSeparator(help, "ApplicationSeparator2");
    addItem(help, "HelpzendrikHelp", Locales::Menu_Zendrik_Help);
    addSeparator(help, "HelpSeparator1");
    addItem(help, "HelpSupport", Locales::Menu_Support);
    addItem(help, "HelpPrivacy", Locales::Menu_Privacy);
}
