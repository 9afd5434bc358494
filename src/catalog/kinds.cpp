#include "catalog/kinds.h"

#include "settings/locales.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <bitset>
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
    Rule ruleFor(QByteArrayView name, qsizetype* suffixAt) const
    {
        // Runs for every item of a walk: one reused buffer, views for the
        // look-ups, no allocation.
        std::string& low = m_lowered;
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
    mutable std::string m_lowered;
    std::unordered_set<std::string_view> m_literals;
    qsizetype m_longestLiteral = 0;
    std::unordered_set<std::string_view> m_dotSuffixes;
    std::vector<std::string> m_otherSuffixes;
    std::vector<Wildcard> m_wildcards;
};

struct Caches {
    QString language;
    std::unordered_map<std::string, QString> byExtension; // exact bytes: "*.C" and "*.c" differ
    QHash<QByteArray, QString> bySpecialName;
    QHash<QString, QString> byMimeType;
    QHash<quint64, QString> byContent;
    int lookups = 0;
};

Caches& caches()
{
    static Caches c;
    const QString language = Locales::interfaceLanguage();
    if (language != c.language) {
        c = Caches();
        c.language = language;
    }
    return c;
}

const SpecialGlobs& specialGlobs()
{
    static const SpecialGlobs globs;
    return globs;
}

QMimeDatabase& database()
{
    static QMimeDatabase db;
    return db;
}

// QMimeType::comment() speaks the language of the default locale; the
// interface language may differ, so it is the default for the moment of
// the call.
QString describe(const QMimeType& type, const QString& language)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(language));
    const QString text = type.comment();
    QLocale::setDefault(saved);
    return text;
}

QString describeCached(Caches& c, const QMimeType& type)
{
    auto found = c.byMimeType.constFind(type.name());
    if (found != c.byMimeType.constEnd())
        return *found;
    const QString text = describe(type, c.language);
    c.byMimeType.insert(type.name(), text);
    return text;
}

QString lookupName(Caches& c, QByteArrayView name)
{
    ++c.lookups;
    const QMimeType type = database().mimeTypeForFile(QString::fromUtf8(name), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QString();
    return describeCached(c, type);
}

QString applicationText(const QString& language)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("da"), QStringLiteral("Program")},
        {QStringLiteral("de"), QStringLiteral("Programm")},
        {QStringLiteral("es"), QStringLiteral("Aplicación")},
        {QStringLiteral("fr"), QStringLiteral("Application")},
        {QStringLiteral("it"), QStringLiteral("Applicazione")},
        {QStringLiteral("ja"), QStringLiteral("アプリケーション")},
        {QStringLiteral("nl"), QStringLiteral("Programma")},
        {QStringLiteral("pt"), QStringLiteral("Aplicativo")},
        {QStringLiteral("ru"), QStringLiteral("Программа")},
        {QStringLiteral("sv"), QStringLiteral("Program")},
        {QStringLiteral("zh_CN"), QStringLiteral("应用程序")},
    };
    return texts.value(language, QStringLiteral("Application"));
}

} // namespace

QString forName(QByteArrayView name)
{
    Caches& c = caches();
    qsizetype keyAt = name.lastIndexOf('.');
    switch (specialGlobs().ruleFor(name, &keyAt)) {
    case SpecialGlobs::Rule::Special: {
        const QByteArray key = name.toByteArray();
        auto found = c.bySpecialName.constFind(key);
        if (found != c.bySpecialName.constEnd())
            return *found;
        // Mostly the same few literal names ("Makefile"); names that are
        // all different must not make the cache grow without end.
        if (c.bySpecialName.size() >= 4096)
            c.bySpecialName.clear();
        const QString text = lookupName(c, name);
        c.bySpecialName.insert(key, text);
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
    auto found = c.byExtension.find(key);
    if (found != c.byExtension.end())
        return found->second;
    const QString text = lookupName(c, name);
    c.byExtension.emplace(std::move(key), text);
    return text;
}

QString forContent(const QByteArray& head)
{
    // Qt's content rules cost about 40 us a call, whatever the data; many
    // files without a telling name start alike (empty, zero-filled, the
    // same header), so results are kept by a 64-bit hash of the bytes.
    Caches& c = caches();
    const quint64 key = quint64(qHash(QByteArrayView(head), size_t(head.size())));
    auto found = c.byContent.constFind(key);
    if (found != c.byContent.constEnd())
        return *found;
    if (c.byContent.size() >= 4096)
        c.byContent.clear();
    const QString text = describeCached(c, database().mimeTypeForData(head));
    c.byContent.insert(key, text);
    return text;
}

QString forMimeType(const QString& mimeTypeName)
{
    Caches& c = caches();
    const QMimeType type = database().mimeTypeForName(mimeTypeName);
    if (!type.isValid())
        return QString();
    return describeCached(c, type);
}

QString forPackage(QByteArrayView name)
{
    Caches& c = caches();
    const qsizetype dot = name.lastIndexOf('.');
    const std::string extension = dot >= 1 ? lowered(name.sliced(dot)) : std::string();
    if (extension == ".app")
        return applicationText(c.language);
    if (!extension.empty()) {
        const QString known = forName(name);
        if (!known.isEmpty())
            return known;
    }
    static const std::unordered_map<std::string, const char*> texts = {
        {".band", "GarageBand project"},
        {".ibooks", "iBooks Author book"},
        {".mpkg", "Installer package"},
        {".nib", "Interface Builder document"},
        {".playground", "Xcode playground"},
        {".prefpane", "Settings pane"},
        {".timestamp", "Timestamp package"},
        {".xcode", "Xcode project"},
        {".xcodeproj", "Xcode project"},
    };
    auto found = texts.find(extension);
    return QString::fromUtf8(found != texts.end() ? found->second : "Package");
}

int nameLookups()
{
    return caches().lookups;
}

void clearCaches()
{
    Caches& c = caches();
    const QString language = c.language;
    c = Caches();
    c.language = language;
}

} // namespace Kinds
