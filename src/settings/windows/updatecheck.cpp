/*
 * Asks the maker's site for the latest version number and compares it with the running one.
 * check() calls fetch() up to MaxRequests times. Each GET waits in its own event loop while two
 * timers run: one aborts the request at the time limit, and the other asks the cancel callback
 * every 50 ms. A body of five to eight characters stops the asking; isValidVersionText then checks
 * it and offeredNumber turns it into a number. _CheckforUpdates_Action wraps all of this in a
 * modal progress dialog whose Cancel button feeds the callback, and then shows the outcome.
 */
#include "settings/windows/updatecheck.h"

#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"
#include "settings/windows/website.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>

namespace UpdateCheck {
namespace {

// 0 or less means no test has set a time, so timeoutMs() gives DefaultTimeoutMs.
int g_timeoutMs = 0;

// The number a text starts with, as a real: digits, then "." and digits;
// 0 when it starts with none.
double leadingNumber(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    // A dot counts only when at least one digit follows it: "12.x" reads 12, "12.5x" reads 12.5,
    // and text with no leading digit reads 0.
    if (end < text.size() && text[end] == QLatin1Char('.')) {
        qsizetype fraction = end + 1;
        while (fraction < text.size() && text[fraction].isDigit())
            ++fraction;
        if (fraction > end + 1)
            end = fraction;
    }
    return text.left(end).toDouble();
}

// One GET: the body as text, empty when nothing came in time.
QString fetch(QNetworkAccessManager& network, const QString& url, int timeoutMs,
              const std::function<bool()>& cancelled, bool* wasCancelled)
{
    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // Aborting makes the reply finish with OperationCanceledError, and that finish also ends the
    // loop below.
    QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer watch; // the user's Cancel
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (cancelled && cancelled()) {
            *wasCancelled = true;
            reply->abort();
        }
    });
    timeout.start(timeoutMs);
    watch.start(50);
    // The loop runs only while the reply is still out, because only its finished signal quits the
    // loop.
    if (!reply->isFinished())
        loop.exec();
    // The status plays no part: only the body counts, an error page's too.
    // A request that timed out or was cancelled brought nothing.
    const QString body = reply->error() == QNetworkReply::OperationCanceledError ? QString()
                                                                               : QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return body;
}

} // namespace

void setTimeoutMs(int milliseconds)
{
    g_timeoutMs = milliseconds;
}

int timeoutMs()
{
    return g_timeoutMs > 0 ? g_timeoutMs : DefaultTimeoutMs;
}

bool isValidVersionText(const QString& text)
{
    // Positions below count from 0: the first "." at 1 or 2.
    const qsizetype first = text.indexOf(QLatin1Char('.'));
    // Example: "1.2.5" has its first dot at 1 and its second at 3. That is first + 2 and below
    // size - 1 = 4, so it passes. "1.25" fails because it has no second dot (-1), and "1.2." fails
    // because the second dot is the last character.
    if (first != 1 && first != 2)
        return false;
    const qsizetype second = text.indexOf(QLatin1Char('.'), first + 1);
    if (second < first + 2 || second >= text.size() - 1)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && c != QLatin1Char('.'))
            return false;
        if (c.unicode() > 127)
            return false; // digits of other scripts are no version
    }
    return true;
}

qint64 offeredNumber(const QString& text)
{
    const qsizetype first = text.indexOf(QLatin1Char('.'));
    // Both dots are taken as present, as isValidVersionText ensures. Example "1.10.5": 1 × 100 +
    // 10 = 110, then 110 × 100 + 5 = 11005.
    const qsizetype second = text.indexOf(QLatin1Char('.'), first + 1);
    const double major = leadingNumber(text.left(first));
    const double minor = leadingNumber(text.mid(first + 1, second - first - 1));
    const double patch = leadingNumber(text.mid(second + 1));
    const qint64 majorMinor = qint64(std::trunc(major * 100 + minor));
    return qint64(std::trunc(double(majorMinor) * 100 + patch));
}

qint64 runningNumber()
{
    return qint64(ZENDRIK_VERSION_MAJOR) * 10000 + ZENDRIK_VERSION_MINOR * 100 + ZENDRIK_VERSION_PATCH;
}

Result check(const QString& versionUrl, int timeoutMs, const std::function<bool()>& cancelled)
{
    QNetworkAccessManager network;
    Result result;
    QString body;
    // Each pass makes one request. Only a cancel, a body of fitting length, or reaching
    // MaxRequests ends the loop.
    for (;;) {
        bool wasCancelled = false;
        body = fetch(network, versionUrl, timeoutMs, cancelled, &wasCancelled);
        ++result.requests;
        if (wasCancelled) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        // Example: a body of the right length at the second request stops the loop after two
        // requests, whether or not it is valid.
        if (body.size() >= 5 && body.size() <= 8)
            break;
        if (result.requests >= MaxRequests) {
            // Only the last body decides: an empty one gives NoResponse, even after earlier bodies
            // of the wrong length.
            result.outcome = body.isEmpty() ? Outcome::NoResponse : Outcome::InvalidResponse;
            return result;
        }
    }
    result.version = body;
    if (!isValidVersionText(body)) {
        result.outcome = Outcome::InvalidResponse;
        return result;
    }
    result.outcome = offeredNumber(body) == runningNumber() ? Outcome::UpToDate : Outcome::UpdateAvailable;
    return result;
}

} // namespace UpdateCheck

namespace App {

bool _CheckforUpdates_Action(qint64)
{
    // Modal, as the check always was, but the window keeps painting and the
    // wait can be cancelled: four requests of 30 seconds are two minutes.
    QProgressDialog waiting(Locales::Menu_Check_for_Updates(), QString(), 0, 0);
    waiting.setWindowTitle(QStringLiteral("zendrik"));
    waiting.setWindowModality(Qt::ApplicationModal);
    waiting.setCancelButton(new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    // The dialog is shown at once instead of after the usual delay, and progress values never
    // close or reset it, so it stays until closed below.
    waiting.setMinimumDuration(0);
    waiting.setAutoClose(false);
    waiting.setAutoReset(false);
    waiting.show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const int timeout = UpdateCheck::timeoutMs();
    const UpdateCheck::Result result = UpdateCheck::check(WebSite::page(QStringLiteral("/zendrik/version.txt")),
                                                          timeout, [&] { return waiting.wasCanceled(); });
    // The cursor and the wait dialog are removed before any message, so no answer appears beneath
    // the wait.
    QApplication::restoreOverrideCursor();
    waiting.close();

    switch (result.outcome) {
    case UpdateCheck::Outcome::Cancelled:
        return true;
    case UpdateCheck::Outcome::NoResponse:
        Main::ShowMessage(Locales::No_response_from_the_server(), QString());
        return true;
    case UpdateCheck::Outcome::InvalidResponse:
        Main::ShowMessage(Locales::Invalid_response_from_the_server(), QString());
        return true;
    case UpdateCheck::Outcome::UpToDate: {
        // A message box cannot be shown without a button: the platform's
        // single dismiss button stands for none.
        QMessageBox box;
        box.setWindowTitle(QStringLiteral("zendrik"));
        box.setText(QStringLiteral("zendrik ") + Locales::is_up_to_date());
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return true;
    }
    case UpdateCheck::Outcome::UpdateAvailable: {
        QMessageBox box;
        box.setWindowTitle(QStringLiteral("zendrik"));
        box.setText(Locales::an_update_is_available());
        box.setInformativeText(Locales::Click_Download_to_get_version() + QLatin1Char(' ') + result.version);
        QPushButton* download = box.addButton(Locales::Button_Download(), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(download);
        box.exec();
        // Only the Download button opens the download page; Cancel or closing the box does
        // nothing.
        if (box.clickedButton() == download)
            frontend().openUrl(WebSite::page(QStringLiteral("/download/zendrik.dmg")));
        return true;
    }
    }
    return true;
}

bool _HelpSupport_Action()
{
    frontend().openUrl(QStringLiteral("mailto:") + WebSite::supportAddress() + QStringLiteral("?subject=zendrik"));
    return true;
}

bool _HelpPrivacy_Action()
{
    frontend().openUrl(WebSite::page(QStringLiteral("/privacy-policy.html")));
    return true;
}

} // namespace App
