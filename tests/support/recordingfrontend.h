#pragma once

#include "catalog/frontend.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

// A frontend that records what the core asked of it and answers dialogs
// from queued answers. Installs itself for its lifetime.
class RecordingFrontend : public Frontend {
public:
    RecordingFrontend();
    ~RecordingFrontend() override;

    struct Message {
        QString message;
        QString explanation;
    };
    struct FolderRequest {
        QByteArray initialFolder;
        QString actionCaption;
    };
    struct SaveRequest {
        QByteArray initialFolder;
        QString filterName;
        QString extension;
    };

    std::vector<Message> messages;
    std::vector<FolderRequest> folderRequests;
    std::vector<SaveRequest> saveRequests;
    std::deque<std::optional<QByteArray>> folderAnswers; // nothing left: cancel
    std::deque<std::optional<QByteArray>> saveAnswers;
    std::map<Control, bool> enabled;
    std::map<Control, bool> visible;
    QStringList titles;
    int yields = 0;
    int prints = 0;
    // Runs on every yield (press Stop after N items, say).
    std::function<void(int yields)> onYield;
    // Runs as the print step; may throw.
    std::function<void()> onPrint;

    void showMessage(const QString& message, const QString& explanation) override;
    std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder, const QString& actionCaption) override;
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                             const QString& extension) override;
    void yieldEvents(int maxMilliseconds) override;
    void setEnabled(Control control, bool on) override;
    void setVisible(Control control, bool on) override;
    void setWindowTitle(const QString& title) override;
    void printCatalog() override;

    QStringList messageTexts() const;
};
