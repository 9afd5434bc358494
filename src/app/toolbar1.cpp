/*
 * Builds the main window's toolbar: a Folder button, then one button per export kind, with an
 * expanding spacer on each side so the buttons stay centred. Each action is named for lookup
 * through item, and any press re-emits pressed with that action, so one slot can dispatch on
 * objectName.
 */
#include "app/toolbar1.h"

#include "outputs/exports.h"
#include "settings/locales.h"

#include <QAction>
#include <QIcon>
#include <QSizePolicy>
#include <vector>

namespace {

// Horizontally expanding, so the two spacers split the spare width evenly.
QWidget* spacer(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return widget;
}

} // namespace

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(QStringLiteral("ToolbarWindowMain"), parent)
{
    setObjectName(QStringLiteral("ToolbarWindowMain"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    struct Button {
        QString name;
        QString caption;
        bool enabled;
        QString tooltip;
        QString icon;
    };
    // Folder, then one button per export, enabled while the current catalog
    // offers it.
    std::vector<Button> buttons = {
        {QStringLiteral("Folder"), Locales::Folder_Literal(), true, Locales::Window_Main(), QStringLiteral(":/Foldericon.svg")}};
    // Export buttons start disabled; caption and object name are both the kind's name.
    for (const Exports::Kind& kind : Exports::kinds())
        buttons.push_back({kind.name, kind.name, false, kind.tooltip(), QString::fromLatin1(kind.icon)});
    addWidget(spacer(this))->setObjectName(QStringLiteral("ToolItem8"));
    for (const Button& b : buttons) {
        QAction* action = addAction(QIcon(b.icon), b.caption);
        action->setObjectName(b.name);
        action->setEnabled(b.enabled);
        action->setToolTip(b.tooltip);
        // The captured action tells the receiver which button was pressed.
        connect(action, &QAction::triggered, this, [this, action] { emit pressed(action); });
        // Tool buttons take no focus by themselves: a keyboard could not
        // start a catalog.
        widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    addWidget(spacer(this))->setObjectName(QStringLiteral("ToolItem9"));
}

QAction* Toolbar1::item(const QString& name) const
{
    // Returns null when no direct child carries that name.
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}
