#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QPageSize>

// The paper a report is printed on when nothing was set up: the paper of
// the user's locale for paper, not the interface language (one may read
// English and print on A4).
namespace PaperLocale {

// The locale name that rules paper, by the POSIX order of precedence: a
// non-empty LC_ALL overrides LC_PAPER, which overrides LANG. Empty when
// none of them is set.
QByteArray localeNameForPaper(QByteArrayView lcAll, QByteArrayView lcPaper, QByteArrayView lang);
// The same, from this process's environment.
QByteArray localeNameForPaper();

// The territory of a locale name language[_TERRITORY][.codeset][@modifier],
// read from the name's text since the locale need not be installed
// ("de_DE.UTF-8" -> "DE"); empty for "C", "POSIX", "C.UTF-8" and the like.
QByteArray territoryOf(QByteArrayView localeName);

// Letter for the territories whose locales print on it, A4 for every other
// and for none.
QPageSize::PageSizeId paperForTerritory(QByteArrayView territory);

// paperForTerritory(territoryOf(localeNameForPaper())).
QPageSize::PageSizeId paperFromEnvironment();

} // namespace PaperLocale
