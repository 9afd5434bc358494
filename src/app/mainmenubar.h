#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

// The menu bar of the application and its main window: File, Edit and
// Help. Every item is an action named as the program knows it (its
// objectName: "FileSelect", "CSV", "Preferences" …), so that the commands
// are bound to items, and items found, by name. The items that other
// desktops put in an application menu stay in the menu that declares them.
// Menus and items carry mnemonics in every language (Mnemonics).
class MainMenuBar : public QMenuBar {
public:
    // A text of Locales, looked up in the interface language and in English.
    using LocalesText = QString (*)(const QString& languageCode);

    explicit MainMenuBar(QWidget* parent = nullptr);

    // The item or menu of this name ("FileMenu", "EditMenu", "HelpMenu" for
    // the menus), or null.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildHelpMenu();
    QAction* addItem(QMenu* menu, const char* name, LocalesText text, const QKeySequence& shortcut = {});
    QAction* addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {});
    // A menu of the bar (parent null) or a submenu.
    QMenu* addMenu(QMenu* parent, const char* name, LocalesText title);
    void addSeparator(QMenu* menu, const char* name);
};
