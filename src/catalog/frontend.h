#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The controls of the main window that a catalog run switches.
enum class Control {
    FolderButton, // toolbar Folder
    CsvButton,    // toolbar CSV
    SqliteButton, // toolbar SQLite
    PopupMenu1,   // sort field
    PopupMenu2,   // sort direction
    PopupMenu3,   // depth
    Button1,      // Stop
    FileMenu,
    ProgressBar1,
};

// Everything the core asks of the outside world: the window's controls,
// dialogs, the message box, the print step and the event loop. The window
// implements it, the command line answers it from its arguments, and tests
// record what they were asked. Nothing in the core pops up a dialog itself.
class Frontend {
public:
    virtual ~Frontend() = default;

    // One modal message with a single Close button.
    virtual void showMessage(const QString& message, const QString& explanation) = 0;

    // Folder-selection dialog. Returns the chosen folder's native path, or
    // nothing when cancelled. May raise IOError or QuitSignal.
    virtual std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder,
                                                   const QString& actionCaption) = 0;

    // Save-file dialog filtered to one file type ("CSV file (*.csv)", "csv").
    virtual std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder,
                                                     const QString& filterName,
                                                     const QString& extension) = 0;

    // Lets pending events run for at most the given time.
    virtual void yieldEvents(int maxMilliseconds) = 0;

    virtual void setEnabled(Control control, bool enabled) = 0;
    // Only the progress bar is ever shown or hidden.
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setWindowTitle(const QString& title) = 0;

    // The print step: lays out the report rows of Main::fileArray and
    // prints them where the user (or the command line) says. Raises IOError
    // when printing fails.
    virtual void printCatalog() = 0;
};
