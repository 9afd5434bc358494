#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Property lists as application bundles keep them in Contents/Info.plist:
// the XML form and the binary form ("bplist00"). Dictionaries become
// QVariantMap, arrays QVariantList, strings QString, integers qint64,
// reals double, dates QDateTime (UTC), data QByteArray.
namespace Plist {

// The root object, or an invalid QVariant when the data is neither form or
// is damaged. Never raises: a broken Info.plist is a bundle without
// information, not a failed walk.
QVariant parse(const QByteArray& data);

// The value of `key` in a root dictionary as text: strings as they are,
// numbers in decimal. A null QString when there is no such text.
QString textValue(const QVariant& root, const QString& key);

} // namespace Plist
