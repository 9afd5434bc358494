#pragma once

#include <QToolBar>

class QAction;

// The main window's toolbar: the buttons Folder, CSV and SQLite between two
// items that are no buttons ("ToolItem8", "ToolItem9"), which stretch so
// that the buttons stand in the middle. Items are named as the program
// knows them (objectName), and a press reports the item.
class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget* parent = nullptr);

    QAction* item(const QString& name) const;

signals:
    void pressed(QAction* item);
};
