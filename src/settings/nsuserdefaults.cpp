#include "settings/nsuserdefaults.h"

#include "settings/errors.h"
#include "settings/reporting.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace NSUserDefaults {
namespace {

std::unique_ptr<QSettings>& openStore()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

QSettings& store()
{
    std::unique_ptr<QSettings>& settings = openStore();
    if (!settings)
        settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    return *settings;
}

// The operation's body, guarded: an error goes to the reporter with the
// operation's location, and `absent` is then the result.
template <class Body, class Absent>
auto guarded(const char* location, Body body, Absent absent)
{
    return App::Guard(QString::fromLatin1(location), body, [&](const std::exception&) { return absent; });
}

void nothing(const std::exception&) {}

// The reason the settings file cannot be written, as the system says it.
int writeError(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return EIO;
    }
    return errno;
}

} // namespace

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString fileName()
{
    return preferencesFolder() + QStringLiteral("/zendrik/zendrik.conf");
}

void Close()
{
    openStore().reset();
}

qint64 GetInteger(const QString& key)
{
    return guarded("NSUserDefaults.GetInteger", [&] {
        bool ok = false;
        const qint64 value = store().value(key).toString().trimmed().toLongLong(&ok);
        // The store keeps 32-bit integers: the low 32 bits, sign-extended.
        return ok ? qint64(qint32(quint32(quint64(value)))) : qint64(0);
    }, qint64(0));
}

QString GetString(const QString& key)
{
    return guarded("NSUserDefaults.GetString", [&] {
        const QVariant value = store().value(key);
        // QSettings keeps a boolean as "true" or "false"; its text as the
        // settings know it is the number.
        if (value.typeId() == QMetaType::Bool)
            return QString::fromLatin1(value.toBool() ? "1" : "0");
        const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
        if (text == QLatin1String("true"))
            return QStringLiteral("1");
        if (text == QLatin1String("false"))
            return QStringLiteral("0");
        return text;
    }, QString());
}

void SaveBoolean(const QString& key, bool value)
{
    App::Guard(QStringLiteral("NSUserDefaults.SaveBoolean"), [&] { store().setValue(key, value); }, nothing);
}

void SaveInteger(const QString& key, qint64 value)
{
    // Only the low 32 bits reach the store.
    App::Guard(QStringLiteral("NSUserDefaults.SaveInteger"),
               [&] { store().setValue(key, qint32(quint32(quint64(value)))); }, nothing);
}

void SaveString(const QString& key, const QString& value)
{
    App::Guard(QStringLiteral("NSUserDefaults.SaveString"), [&] { store().setValue(key, value); }, nothing);
}

void Remove(const QString& key)
{
    App::Guard(QStringLiteral("NSUserDefaults.Remove"), [&] { store().remove(key); }, nothing);
}

void Flush()
{
    QSettings& settings = store();
    // QSettings does not make the folder of its file.
    QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const int error = writeError(settings.fileName());
        // Said on the cause line: which file, and why, in the system's words.
        throw RuntimeError(error, settings.fileName() + QStringLiteral(": ")
                                      + QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace NSUserDefaults

namespace WindowPosition {

QString text(int left, int top)
{
    return QString::number(left) + QStringLiteral(", ") + QString::number(top);
}

bool parse(const QString& text, int* left, int* top)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    bool leftOk = false, topOk = false;
    *left = text.left(comma).toInt(&leftOk);
    // The top is the text after the comma and its blank.
    *top = text.right(text.size() - comma - 2).toInt(&topOk);
    return leftOk && topOk;
}

} // namespace WindowPosition
