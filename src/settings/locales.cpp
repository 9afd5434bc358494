#include "settings/locales.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <iterator>
#include <map>
#include <memory>

namespace Locales {
namespace {

struct Entry {
    const char* key;
    const char* english;
};

const Entry entries[] = {
#define ZENDRIK_ENTRY(name, english) {#name, english},
    ZENDRIK_LOCALES(ZENDRIK_ENTRY)
#undef ZENDRIK_ENTRY
};

const Entry kindEntries[] = {
#define ZENDRIK_ENTRY(name, english) {#name, english},
    ZENDRIK_KINDS(ZENDRIK_ENTRY)
#undef ZENDRIK_ENTRY
};

const char* const Context = "Locales";
const char* const KindContext = "Kinds";

QString g_interfaceLanguage;

// One translator per language, loaded on first use from the embedded .qm.
QTranslator* translatorFor(const QString& code)
{
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    auto found = loaded.find(code);
    if (found != loaded.end())
        return found->second.get();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/zendrik_%1.qm").arg(code)))
        translator.reset();
    QTranslator* result = translator.get();
    loaded.emplace(code, std::move(translator));
    return result;
}

QString lookup(const char* key, const char* english, const QString& languageCode, const char* context = Context)
{
    const QString code = languageCode.isEmpty() ? interfaceLanguage() : languageCode;
    if (code != QLatin1String("en")) {
        if (QTranslator* translator = translatorFor(code)) {
            const QString translated = translator->translate(context, key);
            if (!translated.isEmpty())
                return translated;
        }
    }
    return QString::fromUtf8(english);
}

// One list of texts, looked up by key in its own translation context.
struct Table {
    const Entry* first;
    const Entry* last; // one past
    const char* context;
    // Whether a key may come as "Locales.Name" as well as "Name".
    bool prefixed;

    const Entry* find(const QString& key) const
    {
        const QString bare = prefixed && key.startsWith(QLatin1String("Locales.")) ? key.mid(8) : key;
        for (const Entry* e = first; e != last; ++e) {
            if (bare == QLatin1String(e->key))
                return e;
        }
        return nullptr;
    }
    QStringList keys() const
    {
        QStringList result;
        for (const Entry* e = first; e != last; ++e)
            result << QString::fromLatin1(e->key);
        return result;
    }
    QString text(const QString& key, const QString& languageCode) const
    {
        const Entry* e = find(key);
        return e ? lookup(e->key, e->english, languageCode, context) : QString();
    }
    bool hasTranslation(const QString& key, const QString& languageCode) const
    {
        const Entry* e = find(key);
        if (!e)
            return false;
        if (languageCode == QLatin1String("en"))
            return true;
        QTranslator* translator = translatorFor(languageCode);
        return translator && !translator->translate(context, e->key).isEmpty();
    }
};

const Table interfaceTexts{std::begin(entries), std::end(entries), Context, true};
const Table kindTexts{std::begin(kindEntries), std::end(kindEntries), KindContext, false};

} // namespace

#define ZENDRIK_DEFINE_TEXT(name, english) \
    QString name(const QString& languageCode) { return lookup(#name, english, languageCode); }
ZENDRIK_LOCALES(ZENDRIK_DEFINE_TEXT)
#undef ZENDRIK_DEFINE_TEXT
#define ZENDRIK_DEFINE_KIND(name, english) \
    QString name(const QString& languageCode) { return lookup(#name, english, languageCode, KindContext); }
ZENDRIK_KINDS(ZENDRIK_DEFINE_KIND)
#undef ZENDRIK_DEFINE_KIND

const QStringList& supportedLanguages()
{
    static const QStringList codes = {"en", "da", "de", "es", "fr", "it", "ja",
                                      "nl", "pt", "ru", "sv", "zh_CN"};
    return codes;
}

QStringList keys()
{
    return interfaceTexts.keys();
}

QString text(const QString& key, const QString& languageCode)
{
    return interfaceTexts.text(key, languageCode);
}

bool hasTranslation(const QString& key, const QString& languageCode)
{
    return interfaceTexts.hasTranslation(key, languageCode);
}

QStringList kindKeys()
{
    return kindTexts.keys();
}

QString kindText(const QString& key, const QString& languageCode)
{
    return kindTexts.text(key, languageCode);
}

bool hasKindTranslation(const QString& key, const QString& languageCode)
{
    return kindTexts.hasTranslation(key, languageCode);
}

QString supportedCodeFor(const QString& uiLanguage)
{
    QString name = uiLanguage.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    if (language.size() == 2 && supportedLanguages().contains(language))
        return language;
    return QString();
}

namespace {
// The supported code for a locale's name ("de_DE.UTF-8", "sv_SE@euro", "C"),
// or empty. The C and POSIX locales ask for the program's own language.
QString supportedCodeForLocale(const QString& locale)
{
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return supportedCodeFor(name);
}

// The first language asked for that zendrik speaks: each of LANGUAGE's list,
// then LC_ALL's, LC_MESSAGES's and LANG's locale, so that a variable naming
// none that zendrik speaks gives way to the next (Qt's own list stops at
// LANGUAGE when that is set). Where none of them is set (other systems keep
// the choice elsewhere), the platform's list.
QString languageAsked()
{
    QStringList asked = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            asked << locale;
    }
    for (const QString& locale : std::as_const(asked)) {
        const QString code = supportedCodeForLocale(locale);
        if (!code.isEmpty())
            return code;
    }
    if (asked.isEmpty()) {
        for (const QString& ui : QLocale::system().uiLanguages()) {
            const QString code = supportedCodeFor(ui);
            if (!code.isEmpty())
                return code;
        }
    }
    return QStringLiteral("en");
}
} // namespace

QString interfaceLanguage()
{
    if (g_interfaceLanguage.isEmpty())
        g_interfaceLanguage = languageAsked();
    return g_interfaceLanguage;
}

void setInterfaceLanguage(const QString& languageCode)
{
    g_interfaceLanguage = languageCode;
}

} // namespace Locales
