#include "settings/reporting.h"

#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"

#include <QLocale>

namespace {
Frontend* g_frontend = nullptr;
std::function<void()> g_quitHandler;

// Used until a face installs itself: messages go to standard error.
class ConsoleFrontend : public Frontend {
public:
    void showMessage(const QString& message, const QString& explanation) override
    {
        if (explanation.isEmpty())
            qWarning("%s", qPrintable(message));
        else
            qWarning("%s: %s", qPrintable(message), qPrintable(explanation));
    }
    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override { return {}; }
    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&) override { return {}; }
    void yieldEvents(int) override {}
    void setEnabled(Control, bool) override {}
    void setVisible(Control, bool) override {}
    void setWindowTitle(const QString&) override {}
    void printCatalog() override {}
};
} // namespace

namespace Main {

void ShowMessage(const QString& message, const QString& explanation)
{
    App::frontend().showMessage(message, explanation);
}

QString languageCodeFor(const QString& localeIdentifier)
{
    if (localeIdentifier.isEmpty())
        return QStringLiteral("en");
    const QString code = localeIdentifier.left(2).toLower();
    static const QStringList kept = {"da", "de", "en", "es", "fr", "it", "ja", "nl", "pt", "ru", "sv"};
    if (kept.contains(code))
        return code;
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    return QStringLiteral("en");
}

qint64 SetLanguageCode(const std::function<QString()>& localeIdentifier)
{
    try {
        const QString identifier = localeIdentifier ? localeIdentifier() : QLocale::system().name();
        languageCode = languageCodeFor(identifier);
        return 0;
    } catch (const QuitSignal&) {
        throw;
    } catch (const std::exception& error) {
        if (!App::HandleException(error, QStringLiteral("Main.SetLanguageCode")))
            throw;
        return errorNumber(error);
    }
}

} // namespace Main

namespace App {

Frontend& frontend()
{
    static ConsoleFrontend console;
    return g_frontend ? *g_frontend : console;
}

void setFrontend(Frontend* frontend)
{
    g_frontend = frontend;
}

bool HandleException(const std::exception& error, const QString& location)
{
    try {
        const QString typeName = errorTypeName(error);
        if (dynamic_cast<const QuitSignal*>(&error) || dynamic_cast<const IOError*>(&error))
            return true;
        Main::ShowMessage(Locales::Text_Error() + QLatin1Char(' ') + QString::number(errorNumber(error)),
                          typeName + QLatin1Char('\n') + location);
        return true;
    } catch (...) {
        Main::ShowMessage(Locales::Text_Error(), Locales::Exception_in_App_HandleException());
        return false;
    }
}

bool Event_UnhandledException(const std::exception& error, const QStringList& callStack)
{
    QStringList stack = callStack;
    if (stack.isEmpty())
        stack << errorTypeName(error) << QString::fromUtf8(error.what());
    Main::ShowMessage(Locales::Stack_exception(), stack.join(QLatin1Char(' ')));
    return false;
}

void Quit()
{
    if (g_quitHandler)
        g_quitHandler();
    throw QuitSignal();
}

void setQuitHandler(std::function<void()> handler)
{
    g_quitHandler = std::move(handler);
}

} // namespace App
