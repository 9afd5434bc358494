#include "catalog/preferences.h"

#include "catalog/mainstate.h"
#include "catalog/namepatterns.h"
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

// The choices that are off (or empty) unless the user makes them: a key is
// written while its choice is made and removed otherwise, so that the
// settings file of someone who never made one stays as it was.
const QString FolderTotalsKey = QStringLiteral("folderTotals");
const QString HiddenItemsKey = QStringLiteral("hiddenItems");
const QString ExclusionsKey = QStringLiteral("exclusions"); // one pattern a line

void getOptionalChoices(RunChoices& choices)
{
    using NSUserDefaults::GetString;
    choices.folderTotals = leadingNumber(GetString(FolderTotalsKey)) != 0;
    choices.hiddenItems = leadingNumber(GetString(HiddenItemsKey)) != 0;
    choices.exclusions = NamePatterns::fromLines(GetString(ExclusionsKey));
}

void saveOptionalChoices(const RunChoices& choices)
{
    const auto saveFlag = [](const QString& key, bool chosen) {
        if (chosen)
            NSUserDefaults::SaveBoolean(key, true);
        else
            NSUserDefaults::Remove(key);
    };
    saveFlag(FolderTotalsKey, choices.folderTotals);
    saveFlag(HiddenItemsKey, choices.hiddenItems);
    if (!choices.exclusions.isEmpty())
        NSUserDefaults::SaveString(ExclusionsKey, choices.exclusions.join(QLatin1Char('\n')));
    else
        NSUserDefaults::Remove(ExclusionsKey);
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
            getOptionalChoices(s.choices);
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
            saveOptionalChoices(s.choices);
            // Written now, not whenever: a settings file that cannot be
            // written must be said while the user is there to hear it.
            NSUserDefaults::Flush();
        },
        [](const std::exception&) {});
}

} // namespace Main
