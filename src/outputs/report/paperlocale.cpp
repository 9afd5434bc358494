/*
 * Picks the default paper from the locale environment alone, without asking the system for any
 * locale. The first non-empty of LC_ALL, LC_PAPER and LANG is taken. Its territory is cut from the
 * name's text, and a fixed list of territories decides Letter; anything else gives A4.
 */
#include "outputs/report/paperlocale.h"

#include <array>
#include <cstdlib>

namespace PaperLocale {

namespace {
QByteArrayView environment(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives a null view, which counts as empty below, so unset and empty
    // variables both fall through to the next one.
    return value ? QByteArrayView(value) : QByteArrayView();
}

// The territories whose glibc locales set LC_PAPER to Letter (216 x 279 mm);
// every other locale there uses A4.
constexpr std::array<const char*, 14> letterTerritories = {
    "BO", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE",
};
} // namespace

QByteArray localeNameForPaper(QByteArrayView lcAll, QByteArrayView lcPaper, QByteArrayView lang)
{
    for (const QByteArrayView name : {lcAll, lcPaper, lang})
        if (!name.isEmpty())
            return name.toByteArray();
    return QByteArray();
}

QByteArray localeNameForPaper()
{
    return localeNameForPaper(environment("LC_ALL"), environment("LC_PAPER"), environment("LANG"));
}

QByteArray territoryOf(QByteArrayView localeName)
{
    // The codeset and the modifier may hold an underscore of their own.
    qsizetype end = localeName.size();
    // Cut at the earlier of '.' and '@' before looking for '_': "sr_RS@latin" gives "RS", while
    // "C.UTF-8" leaves "C", which has no territory.
    for (const char stop : {'.', '@'}) {
        const qsizetype at = localeName.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    const QByteArrayView head = localeName.first(end);
    const qsizetype underscore = head.indexOf('_');
    if (underscore < 0)
        return QByteArray();
    // Uppercased so "en_us" still matches "US"; paperForTerritory compares exactly.
    return head.sliced(underscore + 1).toByteArray().toUpper();
}

QPageSize::PageSizeId paperForTerritory(QByteArrayView territory)
{
    for (const char* letter : letterTerritories)
        if (territory == QByteArrayView(letter))
            return QPageSize::Letter;
    return QPageSize::A4;
}

QPageSize::PageSizeId paperFromEnvironment()
{
    return paperForTerritory(territoryOf(localeNameForPaper()));
}

} // namespace PaperLocale
