/*
 * Hands the core its face: the one set through setFrontend while that pointer is non-null,
 * otherwise a function-local console face that writes messages and failure causes through
 * qWarning.
 */
#include "settings/frontend.h"

namespace {

// Used until a face installs itself.
class ConsoleFrontend : public Frontend {
public:
    void showMessage(const QString& message, const QString& explanation) override
    {
        if (explanation.isEmpty())
            qWarning("%s", qPrintable(message));
        else
            qWarning("%s: %s", qPrintable(message), qPrintable(explanation));
    }
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override
    {
        showMessage(message, explanation);
        if (!cause.isEmpty())
            qWarning("zendrik: %s", qPrintable(cause));
    }
    // An empty optional means cancelled, so a caller gets a cancel from every dialog until a real
    // face is installed.
    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override { return {}; }
    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&, const QString&) override { return {}; }
    void printCatalog() override {}
};

Frontend* g_installed = nullptr;

} // namespace

namespace App {

Frontend& frontend()
{
    static ConsoleFrontend console;
    // Passing nullptr to setFrontend brings the console face back.
    return g_installed ? *g_installed : console;
}

void setFrontend(Frontend* frontend)
{
    g_installed = frontend;
}

} // namespace App
