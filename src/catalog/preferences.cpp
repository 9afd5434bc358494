#include "catalog/preferences.h"

#include "catalog/mainstate.h"
#include "settings/nsuserdefaults.h"
#include "settings/reporting.h"

namespace Main {
namespace {

// The number at the start of a text; 0 when it starts with none.
qint64 leadingNumber(const QString& text)
{
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.left(end).toLongLong();
}

} // namespace

void GetPreferences()
{
    App::Guard(
        QStringLiteral("Main.GetPreferences"),
        [] {
            using NSUserDefaults::GetInteger;
            using NSUserDefaults::GetString;
            State& s = state();
            s.remembered.lastFolderCSVPath = GetString(QStringLiteral("lastFolderCSV"));
            s.remembered.lastFolderSelectionPath = GetString(QStringLiteral("lastFolderSelection"));
            s.remembered.lastFolderSQLitePath = GetString(QStringLiteral("lastFolderSQLite"));
            s.choices.depth = GetInteger(QStringLiteral("depth"));
            s.choices.setSortFieldIndex(GetInteger(QStringLiteral("sortFieldIndex")));
            s.choices.setSortSequenceIndex(GetInteger(QStringLiteral("sortSequenceIndex")));
            s.choices.macOSApps = leadingNumber(GetString(QStringLiteral("macOSApps"))) != 0;
            s.app.windowMainXY = GetString(QStringLiteral("windowMainXY"));
            s.app.windowHelpXY = GetString(QStringLiteral("windowHelpXY"));
            s.languageHelp = GetString(QStringLiteral("languageHelp"));
        },
        [](const std::exception&) {});
}

void SavePreferences()
{
    App::Guard(
        QStringLiteral("Main.SavePreferences"),
        [] {
            using NSUserDefaults::SaveInteger;
            using NSUserDefaults::SaveString;
            const State& s = state();
            SaveString(QStringLiteral("lastFolderCSV"), s.remembered.lastFolderCSVPath);
            SaveString(QStringLiteral("lastFolderSelection"), s.remembered.lastFolderSelectionPath);
            SaveString(QStringLiteral("lastFolderSQLite"), s.remembered.lastFolderSQLitePath);
            SaveInteger(QStringLiteral("depth"), s.choices.depth);
            SaveInteger(QStringLiteral("sortFieldIndex"), s.choices.sortFieldIndex);
            SaveInteger(QStringLiteral("sortSequenceIndex"), s.choices.sortSequenceIndex);
            NSUserDefaults::SaveBoolean(QStringLiteral("macOSApps"), s.choices.macOSApps);
            SaveString(QStringLiteral("languageHelp"), s.languageHelp);
            // Written now, not whenever: a settings file that cannot be
            // written must be said while the user is there to hear it.
            NSUserDefaults::Flush();
        },
        [](const std::exception&) {});
}

} // namespace Main
