#pragma once

#include <QString>

// Where the maker is on the web: settings of the settings store, each with
// a documented default, so that another host or address needs no new build.
//   webSite        the maker's site: version file, download, privacy page
//                  (default https://zendrik.example)
//   helpSite       where the help pages come from; empty (the default)
//                  serves the pages built into the program, so Help works
//                  without a network
//   supportAddress the support mail address (default support@zendrik.example)
namespace WebSite {

// The maker's site without a trailing "/". Only https, or http to this
// machine itself (tests serve it on 127.0.0.1): an update check over
// plain http elsewhere could be answered by anyone on the way.
QString site();
QString helpSite();
QString supportAddress();

// The address of a page of the site ("/privacy-policy.html").
QString page(const QString& path);
// The help page in a language: helpSite + "/zendrik/" + code + "_zendrikHelp.html".
QString helpPage(const QString& languageCode);

// Whether an address may serve as the site.
bool isAcceptableSite(const QString& address);

} // namespace WebSite
