#include "support/recordingfrontend.h"

#include "settings/reporting.h"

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
    messages.push_back({message, explanation});
}

std::optional<QByteArray> RecordingFrontend::chooseFolder(const QByteArray& initialFolder,
                                                          const QString& actionCaption)
{
    folderRequests.push_back({initialFolder, actionCaption});
    if (folderAnswers.empty())
        return std::nullopt;
    std::optional<QByteArray> answer = std::move(folderAnswers.front());
    folderAnswers.pop_front();
    return answer;
}

std::optional<QByteArray> RecordingFrontend::chooseSaveFile(const QByteArray& initialFolder,
                                                            const QString& filterName, const QString& extension)
{
    saveRequests.push_back({initialFolder, filterName, extension});
    if (saveAnswers.empty())
        return std::nullopt;
    std::optional<QByteArray> answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

void RecordingFrontend::yieldEvents(int)
{
    ++yields;
    if (onYield)
        onYield(yields);
}

void RecordingFrontend::setEnabled(Control control, bool on)
{
    enabled[control] = on;
}

void RecordingFrontend::setVisible(Control control, bool on)
{
    visible[control] = on;
}

void RecordingFrontend::setWindowTitle(const QString& title)
{
    titles << title;
}

void RecordingFrontend::printCatalog()
{
    ++prints;
    if (onPrint)
        onPrint();
}

QStringList RecordingFrontend::messageTexts() const
{
    QStringList texts;
    for (const Message& m : messages)
        texts << m.message + QLatin1String(" | ") + m.explanation;
    return texts;
}
