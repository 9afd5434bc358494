#include "settings/windows/windowhelp.h"

#include "settings/windows/onewindow.h"

#include "catalog/mainstate.h"
#include "settings/locales.h"
#include "settings/nsuserdefaults.h"
#include "settings/windows/website.h"
#include "settings/windows/windowplacement.h"

#include "settings/windows/helpviews.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// The web view fills the window but for a strip at the bottom, where the
// two buttons keep their left offsets, 4 points below the view.
constexpr int ButtonStrip = 30;

} // namespace

WindowHelp* WindowHelp::shared()
{
    return OneWindow<WindowHelp>::shared();
}

WindowHelp* WindowHelp::whenOpen()
{
    return OneWindow<WindowHelp>::whenOpen();
}

WindowHelp::WindowHelp()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowHelp"));
    setWindowTitle(Locales::Menu_Zendrik_Help());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(400, 500);
    setMaximumSize(800, 1000);
    resize(400, 500);

    HTMLViewer1 = createHelpView(this);
    Button1 = new QPushButton(QStringLiteral("<"), this);
    Button2 = new QPushButton(QStringLiteral(">"), this);
    connect(Button1, &QPushButton::clicked, this, [this] { HTMLViewer1->back(); });
    connect(Button2, &QPushButton::clicked, this, [this] { HTMLViewer1->forward(); });
    // The buttons can be pressed when there is somewhere to go.
    HTMLViewer1->onHistoryChanged = [this] {
        Button1->setEnabled(HTMLViewer1->canGoBack());
        Button2->setEnabled(HTMLViewer1->canGoForward());
    };
    HTMLViewer1->onHistoryChanged();

    // Closed from the keyboard as other help windows are: Escape and
    // Ctrl+W. Window-wide, so that the page keeps neither.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void WindowHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    HTMLViewer1->setGeometry(0, 0, width(), height() - ButtonStrip);
    Button1->setGeometry(165, height() - 26, 30, 20);
    Button2->setGeometry(205, height() - 26, 30, 20);
}

void WindowHelp::showEvent(QShowEvent* event)
{
    if (!m_open)
        Event_Opening();
    QWidget::showEvent(event);
}

void WindowHelp::Event_Opening()
{
    // Moves made while it is placed are not the user's.
    WindowPlacement::restore(this, Main::state().app.windowHelpXY);
    m_open = true;
    // What a failed load shows is the web view's own page.
    HTMLViewer1->load(QUrl(WebSite::helpPage(Main::state().languageCode)));
}

void WindowHelp::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_open)
        WindowPlacement::remember(this, Main::state().app.windowHelpXY);
}

void WindowHelp::closeEvent(QCloseEvent* event)
{
    if (m_open)
        Event_Closing();
    QWidget::closeEvent(event);
}

void WindowHelp::Event_Closing()
{
    m_open = false;
    OneWindow<WindowHelp>::closed();
    // Reports its own failure.
    NSUserDefaults::SaveString(QStringLiteral("windowHelpXY"), Main::state().app.windowHelpXY);
}

namespace App {

bool _HelpzendrikHelp_Action()
{
    WindowHelp* window = WindowHelp::shared();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace App
