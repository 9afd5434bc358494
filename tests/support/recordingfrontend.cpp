/*
 * Implements the recording frontend. It installs itself as App's frontend when built and removes
 * itself when destroyed. It appends each message and dialog request to its lists and answers
 * dialogs from the front of the queued answers. It also counts prints, runs and export
 * announcements, and calls the test's hooks where they are set.
 */
#include "support/recordingfrontend.h"

#include "support/exportoffers.h"

RecordingFrontend::RecordingFrontend()
{
    App::setFrontend(this);
}

RecordingFrontend::~RecordingFrontend()
{
    App::setFrontend(nullptr);
}

void RecordingFrontend::showMessage(const QString& message, const QString& explanation)
{
    messages.push_back({message, explanation, QString()});
}

void RecordingFrontend::showFailure(const QString& message, const QString& explanation, const QString& cause)
{
    // Goes through showMessage so a subclass that overrides it sees failures too, then fills the
    // cause into the record just added.
    showMessage(message, explanation);
    messages.back().cause = cause;
}

std::optional<QByteArray> RecordingFrontend::chooseFolder(const QByteArray& initialFolder,
                                                          const QString& actionCaption)
{
    folderRequests.push_back({initialFolder, actionCaption});
    // An empty queue answers as a cancel.
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<QByteArray> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    return answer;
}

std::optional<QByteArray> RecordingFrontend::chooseSaveFile(const QByteArray& initialFolder,
                                                            const QString& filterName, const QString& extension,
                                                            const QString& suggestedName)
{
    saveRequests.push_back({initialFolder, filterName, extension, suggestedName});
    if (saveAnswers.empty())
        return std::nullopt;
    std::optional<QByteArray> answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

void RecordingFrontend::printCatalog()
{
    ++prints;
    if (onPrint)
        onPrint();
}

void RecordingFrontend::runStarted()
{
    ++runsStarted;
    if (onRunStarted)
        onRunStarted();
}

void RecordingFrontend::exportsChanged()
{
    // The offers are read from the state when announced, so a test sees what a window would show
    // at that moment.
    csvOffered = ::csvOffered();
    sqliteOffered = ::sqliteOffered();
    ++exportAnnouncements;
}

QStringList RecordingFrontend::messageTexts() const
{
    QStringList texts;
    for (const Message& m : messages)
        texts << m.message + QLatin1String(" | ") + m.explanation;
    return texts;
}
