#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Property lists as application bundles keep them in Contents/Info.plist:
// the XML form and the binary form ("bplist00"). Dictionaries become
// QVariantMap, arrays QVariantList, strings QString, integers qint64,
// reals double, dates QDateTime (UTC), data QByteArray.
//
// A list comes from whatever folder is being cataloged, so it may be built
// to hurt: the binary form lets one object be referred to from any number of
// places, and a few kilobytes can describe a tree of billions of objects.
// The caps below bound the memory and time of one parse; a list beyond any
// of them is treated exactly like damaged data.
namespace Plist {

// Largest list accepted, in bytes. Info.plist files are a few kilobytes, and
// even bundles that declare hundreds of document types stay well under
// 100 KiB. Bounding the input also bounds the text a parse can decode.
constexpr qsizetype MaxBytes = 1024 * 1024;

// Most objects one parse produces, counting a shared object again for every
// reference to it, and counting dictionary keys. A real Info.plist has some
// hundreds, the largest a few thousand; at this cap the tree takes at most
// a few tens of megabytes whatever the list shares.
constexpr qint64 MaxObjects = 100000;

// Deepest nesting of arrays and dictionaries, the root one counting as one.
// Real lists nest five or six deep; the cap keeps the recursive readers'
// stack small, and a binary list whose references form a cycle is
// infinitely deep, so it always meets this cap.
constexpr int MaxDepth = 64;

// The root object, or an invalid QVariant when the data is neither form, is
// damaged or exceeds a cap above. Never raises: a broken Info.plist is a
// bundle without information, not a failed walk.
QVariant parse(const QByteArray& data);

// The value of `key` in a root dictionary as text: strings as they are,
// numbers in decimal. A null QString when there is no such text.
QString textValue(const QVariant& root, const QString& key);

// The version of the bundle the list describes: CFBundleShortVersionString,
// else CFBundleVersion, taking only a non-empty string held directly by the
// root dictionary (a number, array or dictionary there is no version). A
// null QString when there is none, when the data is damaged where it is
// read, or when it is larger than MaxBytes. Only the root dictionary is
// read: its keys and the two values, so a damaged or oversized value under
// another key does not hide the version, and nothing else is built.
QString bundleVersion(const QByteArray& data);

} // namespace Plist
