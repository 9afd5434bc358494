#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// Property lists for fixture bundles. Entries are strings (QString) or
// integers (qint64); a root dictionary only.
using PlistEntries = std::vector<std::pair<QString, QVariant>>;

// The XML form, as Xcode writes it.
QByteArray xmlPlist(const PlistEntries& entries);
// The binary form ("bplist00"): objects, offset table of `offsetSize`
// bytes per entry, trailer. Strings outside ASCII are written as UTF-16.
QByteArray binaryPlist(const PlistEntries& entries, int offsetSize = 1);
