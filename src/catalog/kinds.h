#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>

class QMimeType;

// Kind texts: the shared-mime-info description of an item's type in one
// language, as the file manager shows it.
namespace Kinds {

// The language that the kind texts of a walk speak: its code, for the mime
// database's descriptions, and zendrik's own texts for the packages the
// database does not describe. The translations may only be read on the
// interface thread, so a walk gets its language made there, with its
// choices; copies are cheap and safe to hand to another thread.
class Language {
public:
    // English, which needs no translation: made anywhere.
    Language();
    // A supported language code such as "de" or "zh_CN". Reads the
    // translations: on the interface thread only.
    static Language of(const QString& code);

    const QString& code() const { return m_code; }
    // The text of a package kind by the package's extension in lower case
    // (".app"); the generic package text for any other.
    QString packageText(QByteArrayView extension) const;

private:
    struct NoTexts {};
    explicit Language(NoTexts) {}

    QString m_code;
    QHash<QByteArray, QString> m_packages;
    QString m_package;
};

// The kind texts of one walk. Every lookup is cached, since Qt's own lookup
// by name costs more than listing and stat'ing the item; the caches belong
// to the walk, so walks on different threads share nothing that changes.
class KindTexts {
public:
    explicit KindTexts(Language language);

    // The kind a file name gives, or the empty text when the name says
    // nothing (no glob of the mime database matches it).
    QString forName(QByteArrayView name);
    // The kind of a regular file from its first bytes (the name said nothing).
    QString forContent(const QByteArray& head);
    // The kind of a mime type given by name, such as "inode/symlink".
    QString forMimeType(const QString& mimeTypeName);
    // The kind of a package folder (Main::FolderCheck false): "Application"
    // for ".app", the mime description where the database knows the
    // extension, else the language's text for the package's extension.
    QString forPackage(QByteArrayView name);

    // How many names went to Qt's lookup so far.
    int nameLookups() const { return m_lookups; }

private:
    QString describeCached(const QMimeType& type);
    QString lookupName(QByteArrayView name);

    Language m_language;
    std::string m_lowered; // the name being typed, in lower case
    std::unordered_map<std::string, QString> m_byExtension; // exact bytes: "*.C" and "*.c" differ
    QHash<QByteArray, QString> m_bySpecialName;
    QHash<QString, QString> m_byMimeType; // by the type's own name
    QHash<QString, QString> m_byRequestedType; // by the name asked for, an alias maybe
    QHash<quint64, QString> m_byContent;
    int m_lookups = 0;
};

// What the kind texts need of shared-mime-info and cannot have. Without
// its database every kind would be blank, so a run checks it first.
struct MissingDatabase {
    QString what;  // the folders looked in, or the file that cannot be opened
    QString cause; // the system's reason, where there is one
};
// Nothing when the database answers and its descriptions can be read.
std::optional<MissingDatabase> missingDatabase();

// The description of a type in a language, as QMimeType::comment() gives it
// when that language's locale is the default one; safe on any thread.
QString describeType(const QMimeType& type, const QString& language);

// The kind texts of one language turned into another's through what they
// stand for (a mime type, a kind of package, a folder): a catalog saved in
// one language and read in another gets the kinds a walk in the other would
// give. Made on the interface thread (it reads the translations).
class KindTranslation {
public:
    KindTranslation(const QString& from, const QString& to);
    // The text in `to` of a kind text of `from`; the text itself where no
    // type has it (a kind made by another program, or another version).
    QString translate(const QString& kind) const { return m_texts.value(kind, kind); }

private:
    QHash<QString, QString> m_texts;
};

} // namespace Kinds
