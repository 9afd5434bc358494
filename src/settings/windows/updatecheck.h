#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// Whether a newer zendrik is out: the maker's site keeps the number of the
// latest release in /zendrik/version.txt, five to eight characters such as
// "1.2.5". Only when the user asks; nothing is stored.
namespace UpdateCheck {

// At most this many requests; only a body of the wrong length asks again.
constexpr int MaxRequests = 4;
// How long one request may wait for its answer.
constexpr int DefaultTimeoutMs = 30000;

// A version text by the site's rules: the first "." at position 2 or 3
// (counting from 1), a second "." at least two further on and before the
// last character, nothing but digits and dots.
bool isValidVersionText(const QString& text);
// The version number of a valid text: major × 100 + minor, cut to an
// integer, then × 100 + patch, cut again; each part read as the number it
// starts with ("3.4" reads 3.4, so "1.2.3.4" gives 10203).
qint64 offeredNumber(const QString& text);
// The running version's: major × 10000 + minor × 100 + patch (10204).
qint64 runningNumber();

enum class Outcome {
    UpToDate,
    UpdateAvailable, // newer or older: any difference counts
    NoResponse,      // every body was empty
    InvalidResponse, // a body of the wrong length four times, or one against the rules
    Cancelled,       // the user gave up waiting
};
struct Result {
    Outcome outcome = Outcome::NoResponse;
    QString version; // the text as received
    int requests = 0;
};

// Asks `versionUrl` as the rules say, waiting in a local event loop so the
// window keeps painting; `cancelled` is asked while waiting.
Result check(const QString& versionUrl, int timeoutMs, const std::function<bool()>& cancelled = {});

// How long a request may wait: DefaultTimeoutMs unless a test shortened it
// (0 puts it back).
int timeoutMs();
void setTimeoutMs(int milliseconds);

} // namespace UpdateCheck

namespace App {
// Check for Updates: asks the site, with a modal wait the user can cancel,
// then says whether this version is current or offers the download.
bool _CheckforUpdates_Action(qint64 index);
// Support: a new mail to the support address, subject "zendrik".
bool _HelpSupport_Action();
// Privacy Policy: the site's privacy page in the browser.
bool _HelpPrivacy_Action();
} // namespace App
