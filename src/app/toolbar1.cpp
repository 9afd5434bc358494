#include "app/toolbar1.h"

#include "settings/locales.h"

#include <QAction>
#include <QIcon>
#include <QSizePolicy>

namespace {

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

    const struct {
        const char* name;
        QString caption;
        bool enabled;
        QString tooltip;
        const char* icon;
    } buttons[] = {
        {"Folder", Locales::Folder_Literal(), true, Locales::Window_Main(), ":/Foldericon.svg"},
        {"CSV", QStringLiteral("CSV"), false, Locales::Toolbar_Export_CSV(), ":/CSVicon.svg"},
        {"SQLite", QStringLiteral("SQLite"), false, Locales::Toolbar_Export_SQLite(), ":/SQLiteicon.svg"},
    };
    addWidget(spacer(this))->setObjectName(QStringLiteral("ToolItem8"));
    for (const auto& b : buttons) {
        QAction* action = addAction(QIcon(QString::fromLatin1(b.icon)), b.caption);
        action->setObjectName(QString::fromLatin1(b.name));
        action->setEnabled(b.enabled);
        action->setToolTip(b.tooltip);
        connect(action, &QAction::triggered, this, [this, action] { emit pressed(action); });
        // Tool buttons take no focus by themselves: a keyboard could not
        // start a catalog.
        widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    addWidget(spacer(this))->setObjectName(QStringLiteral("ToolItem9"));
}

QAction* Toolbar1::item(const QString& name) const
{
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}
