#include "catalog/kinds.h"

#include "settings/locales.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <bitset>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <deque>
#include <fnmatch.h>
#include <string_view>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kinds {
namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string lowered(QByteArrayView text)
{
    std::string result(text.data(), size_t(text.size()));
    for (char& c : result)
        c = lower(c);
    return result;
}

// The glob patterns that a name's last extension does not decide: literal
// names ("Makefile"), suffixes of several extensions ("*.tar.gz") or none
// ("*~"), and patterns with wildcards elsewhere ("README*", "*.so.[0-9]*").
// A name that none of them can match is typed by its last extension alone
// (or by its "multi-extension" such as ".tar.gz"), so one lookup per
// distinct extension serves a whole walk.
class SpecialGlobs {
public:
    SpecialGlobs()
    {
        QStringList patterns;
        const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                            QStringLiteral("mime/globs2"));
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // weight:type:pattern[:flags]
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (line.isEmpty() || line.startsWith('#'))
                    continue;
                const QList<QByteArray> fields = line.split(':');
                if (fields.size() >= 3)
                    patterns << QString::fromUtf8(fields[2]);
            }
        }
        if (files.isEmpty()) {
            // No system database: Qt uses its own, so ask it (slow, once).
            const QMimeDatabase db;
            for (const QMimeType& type : db.allMimeTypes())
                patterns << type.globPatterns();
        }
        for (const QString& pattern : patterns)
            add(lowered(pattern.toUtf8()));
    }

    // How a name is typed: by a special glob (Special), by the suffix from
    // the leftmost "." that starts a glob of several extensions (at
    // `suffixAt`), or by its last extension (Simple).
    enum class Rule { Simple, Suffix, Special };
    // Runs for every item of a walk: the caller's reused buffer, views for
    // the look-ups, no allocation. Shared by every walk, so it changes
    // nothing of its own.
    Rule ruleFor(QByteArrayView name, std::string& low, qsizetype* suffixAt) const
    {
        low.assign(name.data(), size_t(name.size()));
        for (char& c : low)
            c = lower(c);
        if (qsizetype(low.size()) <= m_longestLiteral && m_literals.count(std::string_view(low)))
            return Rule::Special;
        for (const std::string& suffix : m_otherSuffixes) {
            if (low.size() >= suffix.size() && low.compare(low.size() - suffix.size(), suffix.size(), suffix) == 0)
                return Rule::Special;
        }
        for (const Wildcard& wildcard : m_wildcards) {
            if (!wildcard.anyLast && (low.empty() || !wildcard.lastChars[static_cast<unsigned char>(low.back())]))
                continue;
            if (low.find(wildcard.literal) != std::string::npos
                && ::fnmatch(wildcard.pattern.c_str(), low.c_str(), 0) == 0)
                return Rule::Special;
        }
        // Every glob that can still match is a suffix starting with "."; the
        // longest one that matches decides, and all of them are suffixes of
        // the text from the leftmost match on.
        if (!m_dotSuffixes.empty()) {
            for (size_t i = 0; i < low.size(); ++i) {
                if (low[i] == '.' && m_dotSuffixes.count(std::string_view(low).substr(i))) {
                    *suffixAt = qsizetype(i);
                    return Rule::Suffix;
                }
            }
        }
        return Rule::Simple;
    }

private:
    static bool hasWildcard(const std::string& text)
    {
        return text.find_first_of("*?[") != std::string::npos;
    }

    void add(const std::string& pattern)
    {
        if (pattern.empty() || pattern == "__noglobs__")
            return;
        if (!hasWildcard(pattern)) {
            m_literals.insert(stored(pattern));
            m_longestLiteral = std::max(m_longestLiteral, qsizetype(pattern.size()));
            return;
        }
        if (pattern[0] == '*' && !hasWildcard(pattern.substr(1))) {
            const std::string suffix = pattern.substr(1);
            if (suffix.size() > 1 && suffix[0] == '.' && suffix.find('.', 1) == std::string::npos)
                return; // "*.ext": the last extension decides
            if (suffix[0] == '.')
                m_dotSuffixes.insert(stored(suffix));
            else
                m_otherSuffixes.push_back(suffix);
            return;
        }
        Wildcard wildcard;
        wildcard.pattern = pattern;
        wildcard.literal = longestLiteral(pattern);
        lastCharacters(pattern, wildcard);
        m_wildcards.push_back(wildcard);
    }

    // The characters a matching name can end with, so that "*.[1-9]" (whose
    // plain text is just ".") is matched only against names ending in a
    // digit.
    struct Wildcard;
    static void lastCharacters(const std::string& pattern, Wildcard& wildcard)
    {
        const char last = pattern.back();
        if (last == '*' || last == '?') {
            wildcard.anyLast = true;
            return;
        }
        if (last != ']') {
            wildcard.lastChars.set(static_cast<unsigned char>(last));
            return;
        }
        const size_t open = pattern.rfind('[');
        if (open == std::string::npos || open + 1 >= pattern.size() - 1 || pattern[open + 1] == '!'
            || pattern[open + 1] == '^') {
            wildcard.anyLast = true;
            return;
        }
        const std::string set = pattern.substr(open + 1, pattern.size() - open - 2);
        for (size_t i = 0; i < set.size(); ++i) {
            if (i + 2 < set.size() && set[i + 1] == '-') {
                for (int c = static_cast<unsigned char>(set[i]); c <= static_cast<unsigned char>(set[i + 2]); ++c)
                    wildcard.lastChars.set(size_t(c));
                i += 2;
            } else {
                wildcard.lastChars.set(static_cast<unsigned char>(set[i]));
            }
        }
    }

    // The longest run of plain characters: a name without it cannot match,
    // which spares most names the pattern match.
    static std::string longestLiteral(const std::string& pattern)
    {
        std::string best, run;
        bool inBracket = false;
        for (const char c : pattern) {
            if (inBracket) {
                inBracket = c != ']';
                continue;
            }
            if (c == '*' || c == '?' || c == '[') {
                inBracket = c == '[';
                if (run.size() > best.size())
                    best = run;
                run.clear();
                continue;
            }
            run += c;
        }
        return run.size() > best.size() ? run : best;
    }

    struct Wildcard {
        std::string pattern; // lower case
        std::string literal;
        std::bitset<256> lastChars;
        bool anyLast = false;
    };

    // Keeps the texts that the sets of views point into (a deque never
    // moves its elements).
    std::string_view stored(const std::string& text)
    {
        m_storage.push_back(text);
        return m_storage.back();
    }

    std::deque<std::string> m_storage;
    std::unordered_set<std::string_view> m_literals;
    qsizetype m_longestLiteral = 0;
    std::unordered_set<std::string_view> m_dotSuffixes;
    std::vector<std::string> m_otherSuffixes;
    std::vector<Wildcard> m_wildcards;
};

const SpecialGlobs& specialGlobs()
{
    static const SpecialGlobs globs;
    return globs;
}

// Qt's mime database is safe to share between threads.
QMimeDatabase& database()
{
    static QMimeDatabase db;
    return db;
}

// The shared-mime-info file of a type, which holds its descriptions in
// every language. The database names the files in lower case.
QString typeFile(const QString& typeName)
{
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("mime/") + typeName + QStringLiteral(".xml"));
    if (!file.isEmpty() || typeName == typeName.toLower())
        return file;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("mime/") + typeName.toLower() + QStringLiteral(".xml"));
}

// The description of a type in a language, chosen as QMimeType::comment()
// chooses it for the default locale: the locale's name, its UI languages,
// each also without its region, then the untranslated text. QMimeType
// itself reads the default locale, which only the interface thread may set,
// and kinds are looked up on the walk's thread.
QString describe(const QMimeType& type, const QString& language)
{
    QFile file(typeFile(type.name()));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // Qt's built-in database: its own language rule. With no
        // descriptor left to read the type's file, the comment can be
        // empty too: the type's name then stands in, never a blank.
        const QString comment = type.comment();
        return comment.isEmpty() ? type.name() : comment;
    }
    QHash<QString, QString> comments;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("comment"))
            continue;
        QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (lang.isEmpty())
            lang = QStringLiteral("default");
        comments.insert(lang, xml.readElementText());
    }
    const QLocale locale(language);
    QStringList candidates;
    candidates << locale.name() << locale.uiLanguages() << QStringLiteral("default");
    for (QString candidate : std::as_const(candidates)) {
        if (candidate == QLatin1String("C"))
            candidate = QStringLiteral("en_US");
        const QString text = comments.value(candidate);
        if (!text.isEmpty())
            return text;
        const qsizetype underscore = candidate.indexOf(QLatin1Char('_'));
        if (underscore != -1) {
            const QString general = comments.value(candidate.left(underscore));
            if (!general.isEmpty())
                return general;
        }
    }
    return type.name();
}

// zendrik's own kind texts by package extension, in the table order of
// the translations.
struct PackageKind {
    const char* extension;
    QString (*text)(const QString& languageCode);
};
const PackageKind packageKinds[] = {
    {".app", &Locales::Kind_Application},
    {".band", &Locales::Kind_GarageBand_project},
    {".ibooks", &Locales::Kind_iBooks_Author_book},
    {".mpkg", &Locales::Kind_Installer_package},
    {".nib", &Locales::Kind_Interface_Builder_document},
    {".playground", &Locales::Kind_Xcode_playground},
    {".prefpane", &Locales::Kind_Settings_pane},
    {".timestamp", &Locales::Kind_Timestamp_package},
    {".xcode", &Locales::Kind_Xcode_project},
    {".xcodeproj", &Locales::Kind_Xcode_project},
};

} // namespace

std::optional<MissingDatabase> missingDatabase()
{
    // The unknown kind is the one every item can fall back on; its file is
    // the one a run opens first.
    const QString unknown = QStringLiteral("application/octet-stream");
    if (!database().mimeTypeForName(unknown).isValid()) {
        QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        for (QString& folder : folders)
            folder += QStringLiteral("/mime");
        // The folders may be there, with no descriptor left to read them.
        QString cause;
        const int probe = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (probe >= 0)
            ::close(probe);
        else if (errno == EMFILE || errno == ENFILE)
            cause = QString::fromLocal8Bit(std::strerror(errno));
        return MissingDatabase{folders.join(QLatin1Char(':')), cause};
    }
    const QString file = typeFile(unknown);
    if (file.isEmpty())
        return std::nullopt; // Qt's own copy of the database answers
    // A walk reads a type's file while it holds the folder it lists: with
    // fewer than two descriptors left, the kinds would be the types' names.
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const int error = errno;
    const int second = fd < 0 ? -1 : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const int secondError = errno;
    if (second >= 0)
        ::close(second);
    if (fd >= 0)
        ::close(fd);
    if (fd < 0 || second < 0)
        return MissingDatabase{file, QString::fromLocal8Bit(std::strerror(fd < 0 ? error : secondError))};
    return std::nullopt;
}

QString describeType(const QMimeType& type, const QString& language)
{
    return describe(type, language);
}

Language::Language() : Language(of(QStringLiteral("en"))) {}

Language Language::of(const QString& code)
{
    // Locales answers English from its own table, without a translator;
    // any other language reads the translators it shares.
    Language language(NoTexts{});
    language.m_code = code;
    for (const PackageKind& kind : packageKinds)
        language.m_packages.insert(QByteArray(kind.extension), kind.text(code));
    language.m_package = Locales::Kind_Package(code);
    return language;
}

QString Language::packageText(QByteArrayView extension) const
{
    return m_packages.value(extension.toByteArray(), m_package);
}

KindTexts::KindTexts(Language language) : m_language(std::move(language)) {}

QString KindTexts::describeCached(const QMimeType& type)
{
    auto found = m_byMimeType.constFind(type.name());
    if (found != m_byMimeType.constEnd())
        return *found;
    const QString text = describe(type, m_language.code());
    m_byMimeType.insert(type.name(), text);
    return text;
}

QString KindTexts::lookupName(QByteArrayView name)
{
    ++m_lookups;
    const QMimeType type = database().mimeTypeForFile(QString::fromUtf8(name), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QString();
    return describeCached(type);
}

QString KindTexts::forName(QByteArrayView name)
{
    qsizetype keyAt = name.lastIndexOf('.');
    switch (specialGlobs().ruleFor(name, m_lowered, &keyAt)) {
    case SpecialGlobs::Rule::Special: {
        const QByteArray key = name.toByteArray();
        auto found = m_bySpecialName.constFind(key);
        if (found != m_bySpecialName.constEnd())
            return *found;
        // Mostly the same few literal names ("Makefile"); names that are
        // all different must not make the cache grow without end.
        if (m_bySpecialName.size() >= 4096)
            m_bySpecialName.clear();
        const QString text = lookupName(name);
        m_bySpecialName.insert(key, text);
        return text;
    }
    case SpecialGlobs::Rule::Suffix:
    case SpecialGlobs::Rule::Simple:
        break;
    }
    if (keyAt < 0)
        return QString();
    // The exact bytes are the key: "*.C" and "*.c" are different globs.
    std::string key(name.data() + keyAt, size_t(name.size() - keyAt));
    auto found = m_byExtension.find(key);
    if (found != m_byExtension.end())
        return found->second;
    const QString text = lookupName(name);
    m_byExtension.emplace(std::move(key), text);
    return text;
}

QString KindTexts::forContent(const QByteArray& head)
{
    // Qt's content rules cost about 40 us a call, whatever the data; many
    // files without a telling name start alike (empty, zero-filled, the
    // same header), so results are kept by a 64-bit hash of the bytes.
    const quint64 key = quint64(qHash(QByteArrayView(head), size_t(head.size())));
    auto found = m_byContent.constFind(key);
    if (found != m_byContent.constEnd())
        return *found;
    if (m_byContent.size() >= 4096)
        m_byContent.clear();
    const QString text = describeCached(database().mimeTypeForData(head));
    m_byContent.insert(key, text);
    return text;
}

QString KindTexts::forMimeType(const QString& mimeTypeName)
{
    // The walk asks for the same few types over and over; the database
    // locks and resolves aliases on every lookup by name.
    auto found = m_byRequestedType.constFind(mimeTypeName);
    if (found != m_byRequestedType.constEnd())
        return *found;
    const QMimeType type = database().mimeTypeForName(mimeTypeName);
    const QString text = type.isValid() ? describeCached(type) : QString();
    m_byRequestedType.insert(mimeTypeName, text);
    return text;
}

QString KindTexts::forPackage(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    const std::string extension = dot >= 1 ? lowered(name.sliced(dot)) : std::string();
    const QByteArrayView key(extension.data(), qsizetype(extension.size()));
    if (!extension.empty() && extension != ".app") {
        const QString known = forName(name);
        if (!known.isEmpty())
            return known;
    }
    return m_language.packageText(key);
}

KindTranslation::KindTranslation(const QString& from, const QString& to)
{
    if (from == to)
        return;
    // Where two types share a text in `from`, the first one's stands.
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    for (const QMimeType& type : types) {
        const QString text = describe(type, from);
        if (!text.isEmpty() && !m_texts.contains(text))
            m_texts.insert(text, describe(type, to));
    }
    // zendrik's own texts are what a walk gives a package or a folder,
    // whatever a mime type may share them with.
    for (const PackageKind& kind : packageKinds)
        m_texts.insert(kind.text(from), kind.text(to));
    m_texts.insert(Locales::Kind_Package(from), Locales::Kind_Package(to));
    m_texts.insert(Locales::Folder_Literal(from), Locales::Folder_Literal(to));
}

} // namespace Kinds
