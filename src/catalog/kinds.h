#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Kind texts: the shared-mime-info description of an item's type in the
// interface language (Locales::interfaceLanguage()), as the file manager
// shows it. Every lookup is cached, since Qt's own lookup by name costs more
// than listing and stat'ing the item.
namespace Kinds {

// The kind a file name gives, or the empty text when the name says nothing
// (no glob of the mime database matches it).
QString forName(QByteArrayView name);
// The kind of a regular file from its first bytes (the name said nothing).
QString forContent(const QByteArray& head);
// The kind of a mime type given by name, such as "inode/symlink".
QString forMimeType(const QString& mimeTypeName);
// The kind of a package folder (Main::FolderCheck false): "Application"
// for ".app" (in English; in the interface language elsewhere), the mime
// description where the database knows the extension, else a fixed text.
QString forPackage(QByteArrayView name);

// How many names went to Qt's lookup since the caches were last cleared.
int nameLookups();
void clearCaches();

} // namespace Kinds
