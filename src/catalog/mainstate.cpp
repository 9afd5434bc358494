#include "catalog/mainstate.h"

#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"


namespace Main {

void RunChoices::setSortFieldIndex(qint64 row)
{
    sortFieldIndex = row;
    if (row >= 0 && row <= qint64(SortField::DateCreated))
        sortField = SortField(row);
}

void RunChoices::setSortSequenceIndex(qint64 row)
{
    sortSequenceIndex = row;
    if (row == 0 || row == 1)
        sortSequence = SortSequence(row);
}

State& state()
{
    static State instance;
    return instance;
}

void resetState()
{
    state() = State();
}

void announceExports()
{
    App::frontend().exportsChanged();
}

qint64 SetLanguageCode(const std::function<QString()>& localeIdentifier)
{
    return App::Guard(
        QStringLiteral("Main.SetLanguageCode"),
        [&] {
            // The interface's own choice (the first language of LANGUAGE,
            // LC_MESSAGES or LANG that zendrik speaks), so that the sort
            // pop-ups and the Help pages never speak another language than
            // the rest of the window.
            const QString identifier = localeIdentifier ? localeIdentifier() : Locales::interfaceLanguage();
            state().languageCode = languageCodeFor(identifier);
            return qint64(0);
        },
        [](const std::exception& error) { return qint64(errorNumber(error)); });
}

} // namespace Main
