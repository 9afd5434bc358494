#include "settings/windows/windowabout.h"

#include "settings/windows/onewindow.h"

#include "catalog/mainstate.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/windows/windowplacement.h"
#include "settings/windows/windowpreferences.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The label's text at the given size, or smaller where the fonts of this
// desktop are wider than the box was drawn for.
void fitText(QLabel* label, int pointSize)
{
    QFont font = label->font();
    // Steps down one point at a time from pointSize and keeps the first size that fits; when no
    // size fits, it stops at 6.
    for (font.setPointSize(pointSize); font.pointSize() > 6; font.setPointSize(font.pointSize() - 1)) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // The height needed is one line height plus one line spacing per newline; for example,
        // Label3's two lines must fit in 28 pixels.
        if (widest <= label->width() && metrics.lineSpacing() * label->text().count(QLatin1Char('\n')) + metrics.height()
                                              <= label->height())
            break;
    }
    label->setFont(font);
}

} // namespace

WindowAbout* WindowAbout::shared()
{
    return OneWindow<WindowAbout>::shared();
}

WindowAbout* WindowAbout::whenOpen()
{
    return OneWindow<WindowAbout>::whenOpen();
}

QString WindowAbout::copyrightNotice()
{
    return QStringLiteral(ZENDRIK_COPYRIGHT);
}

QString WindowAbout::copyrightLine(const QString& notice)
{
    return notice.left(35);
}

WindowAbout::WindowAbout()
{
    // The dialog is deleted when closed, so each opening builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WindowAbout"));
    setWindowTitle(Locales::Menu_About_Zendrik());
    setWindowModality(Qt::ApplicationModal);
    // A close button and nothing else: no minimising, zooming or help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(480, 210);

    Canvas1 = new QLabel(this);
    Canvas1->setGeometry(60, 27, 128, 128);
    Canvas1->setPixmap(QIcon(QStringLiteral(":/zendrik_icon.svg")).pixmap(128, 128));
    Canvas1->setAttribute(Qt::WA_TranslucentBackground);
    Canvas1->setFocusPolicy(Qt::NoFocus);

    Label1 = new QLabel(QStringLiteral("zendrik"), this);
    Label1->setGeometry(210, 22, 220, 69);
    Label1->setAlignment(Qt::AlignCenter);
    // Label1's text never changes, so it is fitted once here. Label3 is fitted on opening, when
    // its text is set.
    fitText(Label1, 48);

    Label2 = new QLabel(this);
    Label2->setGeometry(210, 86, 220, 20);
    Label2->setAlignment(Qt::AlignCenter);

    Label3 = new QLabel(this);
    Label3->setGeometry(210, 118, 220, 28);
    Label3->setAlignment(Qt::AlignCenter);

    Button1 = new QPushButton(Locales::Button_Close(), this);
    Button1->setGeometry(272, 170, 100, 20);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    WindowPlacement::centre(this);
}

void WindowAbout::showEvent(QShowEvent* event)
{
    // m_open stops a second show during the same opening from running the opening steps again.
    if (!m_open)
        Event_Opening();
    QDialog::showEvent(event);
}

void WindowAbout::done(int result)
{
    // The closing steps run only for a dialog that actually opened.
    if (m_open)
        Event_Closing();
    QDialog::done(result);
}

void WindowAbout::Event_Opening()
{
    m_open = true;
    Label2->setText(Locales::Report1_Version() + QLatin1Char(' ') + QStringLiteral(ZENDRIK_VERSION));
    Label3->setText(copyrightLine(copyrightNotice()) + QLatin1Char('\n') + Locales::Menu_About_All_rights_reserved());
    fitText(Label3, 10);
    if (WindowPreferences* settings = WindowPreferences::whenOpen())
        settings->close();
    App::frontend().titleChanged(Locales::Menu_About_Zendrik());
    Main::state().windows.flagWindowAbout = true;
}

void WindowAbout::Event_Closing()
{
    m_open = false;
    OneWindow<WindowAbout>::closed();
    App::frontend().titleChanged(Locales::Window_Main());
    Main::state().windows.flagWindowAbout = false;
}

namespace App {

bool _About_Action()
{
    // exec blocks until the dialog is done; the dialog is application modal.
    WindowAbout::shared()->exec();
    return true;
}

} // namespace App
