#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// The one seam between the program's core and its face: the window, the
// command line, or a test. The core asks its questions here (a message, a
// folder, a file to save to, the print step, an address to open) and
// tells what happened (a run
// started, the walk's progress, the walk ended, which exports the last run
// offers, the main window's title). It never names a control: each face
// derives its own controls from these events and the catalog's state.
// Everything here is called on the interface thread.
class Frontend {
public:
    virtual ~Frontend() = default;

    // One modal message with a single Close button.
    virtual void showMessage(const QString& message, const QString& explanation) = 0;
    // The same for a failure whose cause is known: the system's reason
    // ("No space left on device"), or the reason and the path it concerns.
    // A face that has no room for it shows the message alone.
    virtual void showFailure(const QString& message, const QString& explanation, const QString& cause)
    {
        Q_UNUSED(cause);
        showMessage(message, explanation);
    }

    // Folder-selection dialog. The chosen folder's native path, or nothing
    // when cancelled. May raise IOError or QuitSignal.
    virtual std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder, const QString& actionCaption) = 0;

    // Save-file dialog filtered to one file type ("CSV file (*.csv)", "csv"),
    // proposing a file name ("Documents.csv"; may be empty).
    virtual std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                                     const QString& extension, const QString& suggestedName) = 0;

    // The print step: lays out the report rows of the last run and prints
    // them where the user (or the command line) says. Raises IOError when
    // printing fails.
    virtual void printCatalog() = 0;

    // Opens an address with the desktop's browser or mail program, without
    // waiting for it.
    virtual void openUrl(const QString& url) { Q_UNUSED(url); }

    // How a walk ended.
    enum class WalkEnd {
        Complete, // every folder was read, or its failure reported
        Stopped,  // the user asked it to stop
        Failed,   // the chosen folder could not be walked at all
    };

    // A run has its folder and the walk begins: from now until walkEnded()
    // the run is busy and a stop request is what the user can do.
    virtual void runStarted() {}
    // Items recorded so far; now and then during the walk, not per item.
    virtual void walkProgress(qint64 items) { Q_UNUSED(items); }
    // The folder being read (its path as text), with each progress report.
    virtual void walkFolder(const QString& path) { Q_UNUSED(path); }
    // The walk met its first failure and reported it; it goes on.
    virtual void walkFailed() {}
    virtual void walkEnded(WalkEnd end) { Q_UNUSED(end); }
    // What the exports of the current catalog may use changed: each face
    // asks the list of exports which of them are offered now.
    virtual void exportsChanged() {}
    // The main window's title.
    virtual void titleChanged(const QString& title) { Q_UNUSED(title); }

    // Asked between the steps of a run and now and then inside the long
    // ones (the table, the listing, the report's pages, the export rows,
    // before a file is renamed into place): true when the user wants the
    // whole run to end now (App::checkInterrupt). The window's Stop ends a
    // walk only, through Main::requestStop, and never answers true here.
    virtual bool interruptRequested() { return false; }

    // true for a face that lists each catalog once, in the run's order, and
    // never lists or searches it again (the command line): its runs load no
    // table. The window re-sorts, and keeps one.
    virtual bool listsCatalogOnce() const { return false; }
};

namespace App {
// The face the core talks to: the one installed last, or, before any is,
// one that writes messages to standard error and answers every dialog with
// a cancel.
Frontend& frontend();
// nullptr goes back to the standard-error face.
void setFrontend(Frontend* frontend);
} // namespace App
