/*
 * Shows the settings' messages and failures through App::frontend, picks the help language for a
 * locale, and reports errors. HandleException turns an error into a failure dialog, but QuitSignal
 * and IOError count as dealt with and show nothing. Quit runs the handler given to setQuitHandler,
 * if there is one, and then unwinds with QuitSignal, the same signal checkInterrupt raises when
 * the face asks to stop.
 */
#include "settings/reporting.h"

#include "settings/frontend.h"
#include "settings/locales.h"

#include <cerrno>
#include <cstring>

namespace {
std::function<void()> g_quitHandler;
} // namespace

namespace Main {

void ShowMessage(const QString& message, const QString& explanation)
{
    App::frontend().showMessage(message, explanation);
}

void ShowFailure(const QString& message, const QString& explanation, const QString& cause)
{
    App::frontend().showFailure(message, explanation, cause);
}

QString languageCodeFor(const QString& localeIdentifier)
{
    // Example: pt_BR gives pt when pt is supported; zh-Hant_HK gives zh, which is then mapped to
    // zh_CN; an empty identifier, or two letters that are unsupported and not zh, give en.
    if (localeIdentifier.isEmpty())
        return QStringLiteral("en");
    const QString code = localeIdentifier.left(2).toLower();
    // Two letters are never zh_CN: Chinese is mapped below.
    if (Locales::supportedLanguages().contains(code))
        return code;
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    return QStringLiteral("en");
}

} // namespace Main

namespace App {

bool HandleException(const std::exception& error, const QString& location)
{
    try {
        const QString typeName = errorTypeName(error);
        if (dynamic_cast<const QuitSignal*>(&error) || dynamic_cast<const IOError*>(&error))
            return true;
        // The reason in words goes on the cause line: the number alone
        // ("Error 20") tells the user nothing.
        Main::ShowFailure(Locales::Text_Error() + QLatin1Char(' ') + QString::number(errorNumber(error)),
                          typeName + QLatin1Char('\n') + location, errorReason(error));
        return true;
    } catch (...) {
        Main::ShowMessage(Locales::Text_Error(), Locales::Exception_in_App_HandleException());
        return false;
    }
}

bool Event_UnhandledException(const std::exception& error, const QStringList& callStack)
{
    QStringList stack = callStack;
    // With no call stack, the error's type name and its what() text are shown instead.
    if (stack.isEmpty())
        stack << errorTypeName(error) << QString::fromUtf8(error.what());
    Main::ShowMessage(Locales::Stack_exception(), stack.join(QLatin1Char(' ')));
    return false;
}

void ReportOutOfMemory(const QString& what)
{
    Main::ShowFailure(Locales::Out_of_memory(), what, QString::fromLocal8Bit(std::strerror(ENOMEM)));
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

void checkInterrupt()
{
    if (frontend().interruptRequested())
        throw QuitSignal();
}

} // namespace App
