#pragma once

#include "settings/frontend.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// A face that records what the core asked of it and told it, and answers
// dialogs from queued answers. Installs itself for its lifetime.
class RecordingFrontend : public Frontend {
public:
    RecordingFrontend();
    ~RecordingFrontend() override;

    struct Message {
        QString message;
        QString explanation;
        QString cause; // showFailure only
    };
    struct FolderRequest {
        QByteArray initialFolder;
        QString actionCaption;
    };
    struct SaveRequest {
        QByteArray initialFolder;
        QString filterName;
        QString extension;
        QString suggestedName;
    };

    std::vector<Message> messages;
    std::vector<FolderRequest> folderRequests;
    std::vector<SaveRequest> saveRequests;
    std::deque<std::optional<QByteArray>> folderAnswers; // nothing left: cancel
    std::deque<std::optional<QByteArray>> saveAnswers;
    int prints = 0;
    // Runs as the print step; may throw.
    std::function<void()> onPrint;

    // What the face was told.
    int runsStarted = 0;
    std::vector<WalkEnd> walkEnds;
    int walkFailures = 0; // the progress bar went
    std::vector<qint64> progress;
    QStringList folders; // the folder being read, with each progress report
    bool csvOffered = false; // as the state said at the last exportsChanged
    bool sqliteOffered = false;
    int exportAnnouncements = 0;
    QStringList titles;
    QStringList opened; // addresses the core asked to open
    // Runs when a run starts (on the interface thread, the walk under way).
    std::function<void()> onRunStarted;
    // Runs when the walk has ended, its item records in the run's fileArray.
    std::function<void()> onWalkEnded;
    // How often the core asked whether to end the run, and the answer:
    // true once `interruptAt` questions have been asked (0: never).
    int interruptQuestions = 0;
    int interruptAt = 0;

    // Answers listsCatalogOnce(): a face like the command line, whose runs
    // load no table.
    bool listsOnce = false;
    bool listsCatalogOnce() const override { return listsOnce; }
    // Between runStarted and walkEnded, as a window shows Stop enabled.
    bool busy() const { return runsStarted > int(walkEnds.size()); }

    void showMessage(const QString& message, const QString& explanation) override;
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override;
    std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder, const QString& actionCaption) override;
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                             const QString& extension, const QString& suggestedName) override;
    void printCatalog() override;
    void runStarted() override;
    void walkProgress(qint64 items) override { progress.push_back(items); }
    void walkFolder(const QString& path) override { folders << path; }
    void walkFailed() override { ++walkFailures; }
    void walkEnded(WalkEnd end) override
    {
        walkEnds.push_back(end);
        if (onWalkEnded)
            onWalkEnded();
    }
    void exportsChanged() override;
    void titleChanged(const QString& title) override { titles << title; }
    void openUrl(const QString& url) override { opened << url; }
    bool interruptRequested() override
    {
        ++interruptQuestions;
        return interruptAt > 0 && interruptQuestions >= interruptAt;
    }

    QStringList messageTexts() const;
};
