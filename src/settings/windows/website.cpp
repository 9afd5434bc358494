/*
 * Reads the site, help site and support address from the settings store. A stored value that is
 * empty or refused falls back to the built-in default. Page addresses are built from these values.
 */
#include "settings/windows/website.h"

#include "settings/nsuserdefaults.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace WebSite {
namespace {

const char* const DefaultSite = "https://zendrik.example";
const char* const DefaultSupportAddress = "support@zendrik.example";
// The pages built into the program (resources/help).
const char* const BuiltInHelp = "qrc:/help";

QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

} // namespace

bool isAcceptableSite(const QString& address)
{
    const QUrl url(address);
    // Example: http to localhost or a loopback IP passes; http to any other host, or any scheme
    // other than http or https, fails. Empty text fails as an invalid URL.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http")
        && (url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback());
}

QString site()
{
    const QString configured = NSUserDefaults::GetString(QStringLiteral("webSite")).trimmed();
    // Every trailing "/" is cut, so that a page path, which starts with "/", joins with exactly
    // one.
    return withoutTrailingSlash(isAcceptableSite(configured) ? configured : QString::fromLatin1(DefaultSite));
}

QString helpSite()
{
    const QString configured = NSUserDefaults::GetString(QStringLiteral("helpSite")).trimmed();
    return withoutTrailingSlash(isAcceptableSite(configured) ? configured : QString::fromLatin1(BuiltInHelp));
}

QString supportAddress()
{
    const QString configured = NSUserDefaults::GetString(QStringLiteral("supportAddress")).trimmed();
    // One address, nothing that would add headers or recipients to the mail,
    // written out or percent-encoded (the mailto: URL decodes %2C to a comma).
    const bool plain = configured.count(QLatin1Char('@')) == 1
        && !configured.contains(QRegularExpression(QStringLiteral("[\\s?&,;<>\"'%#]")));
    return plain ? configured : QString::fromLatin1(DefaultSupportAddress);
}

QString page(const QString& path)
{
    return site() + path;
}

QString helpPage(const QString& languageCode)
{
    // Example: with no helpSite set and code de, the page is qrc:/help followed by
    // /zendrik/de_zendrikHelp.html.
    return helpSite() + QStringLiteral("/zendrik/") + languageCode + QStringLiteral("_zendrikHelp.html");
}

} // namespace WebSite
