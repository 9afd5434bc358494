#include "catalog/catalogrun.h"

#include "catalog/completion.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

namespace {

// Where in the run an input/output error happened decides its message.
enum class Phase { Other, Dialog, RecordFolder, Walk };

void enterRunningState()
{
    Frontend& frontend = App::frontend();
    frontend.setEnabled(Control::FolderButton, false);
    frontend.setEnabled(Control::PopupMenu1, false);
    frontend.setEnabled(Control::PopupMenu2, false);
    frontend.setEnabled(Control::PopupMenu3, false);
    frontend.setEnabled(Control::Button1, true);
    frontend.setEnabled(Control::FileMenu, false);
}

void leaveRunningState()
{
    Frontend& frontend = App::frontend();
    frontend.setEnabled(Control::FileMenu, true);
    frontend.setEnabled(Control::Button1, false);
    frontend.setEnabled(Control::PopupMenu3, true);
    frontend.setEnabled(Control::PopupMenu2, true);
    frontend.setEnabled(Control::PopupMenu1, true);
    frontend.setEnabled(Control::FolderButton, true);
    frontend.setVisible(Control::ProgressBar1, false);
}

// The folder dialog, starting in the last chosen folder while it still
// leads to a folder, else in the home folder. Nothing when cancelled.
std::optional<QByteArray> askForFolder()
{
    QByteArray initial;
    if (!Main::lastFolderSelection.isEmpty() && FileSystem::isFolder(Main::lastFolderSelection))
        initial = Main::lastFolderSelection;
    if (initial.isEmpty())
        initial = FileSystem::homeFolder();
    QString caption = Locales::Text_Select();
    caption.chop(1); // "Select…" gives "Select"
    return App::frontend().chooseFolder(initial, caption);
}

// Row 0 of the item records: the chosen folder itself.
void recordFolder(const QByteArray& folder)
{
    FileArray& array = Main::fileArray;
    array.clear();
    const int row = array.appendRow(Main::Record::Columns);
    array.setText(row, Main::Record::Path, folder);
    Main::localeFolderPath = Main::LocalizePath(folder, true);
    array.setText(row, Main::Record::Name, FileSystem::baseName(folder));
    Main::localeFolderName = FileSystem::displayName(folder);
    array.setText(row, Main::Record::Kind, Locales::Folder_Literal().toUtf8());
    const FileSystem::Status status = FileSystem::statPath(folder, true);
    array.setUInt64(row, Main::Record::Length, status.size);
    array.setText(row, Main::Record::Version, QByteArrayView());
    array.setDateTime(row, Main::Record::DateCreated, status.created);
    array.setDateTime(row, Main::Record::DateModified, status.modified);
    array.setInt64(row, Main::Record::Level, Main::level);
    array.setText(row, Main::Record::LocalPath, '/' + Main::LocalizePath(folder, false).toUtf8());
    array.setText(row, Main::Record::LocalName, Main::localeFolderName.toUtf8());
}

} // namespace

namespace Main {

void Main(const QByteArray& folderGiven)
{
    Phase phase = Phase::Other;
    bool running = false;
    QByteArray folder;  // the chosen folder
    QByteArray walking; // the folder whose walk runs
    try {
        // 1.
        flagCSV = false;
        flagSQLite = false;
        flagException = false;
        App::frontend().setEnabled(Control::CsvButton, false);
        App::frontend().setEnabled(Control::SqliteButton, false);

        // 2.
        if (folderGiven.isEmpty()) {
            phase = Phase::Dialog;
            const std::optional<QByteArray> chosen = askForFolder();
            if (!chosen || chosen->isEmpty())
                return;
            folder = FileSystem::cleanPath(*chosen);
            phase = Phase::Other;
        } else {
            folder = FileSystem::cleanPath(folderGiven);
        }

        // 3.
        if (!FileSystem::isFolder(folder)) {
            ShowMessage(Locales::Folder_not_found(), QString::fromUtf8(folder));
            return;
        }

        // 4.
        lastFolderSelection = folder;
        lastFolderSelectionPath = QString::fromUtf8(folder);
        stop = 0;

        // 5.
        App::frontend().setVisible(Control::ProgressBar1, true);
        App::frontend().yieldEvents(1);

        // 6.
        phase = Phase::RecordFolder;
        recordFolder(folder);

        // 7.
        phase = Phase::Walk;
        walking = folder;
        enterRunningState();
        running = true;

        // 8.
        qint64 result = GetFiles(folder);

        // 9. and 10. The system's own applications join those of
        // /Applications. A system without that folder has nothing to add.
        if (result == 0 && macOSApps) {
            QByteArray system;
            if (folder.compare("/Applications", Qt::CaseInsensitive) == 0)
                system = "/System/Applications";
            else if (folder.compare("/Applications/Utilities", Qt::CaseInsensitive) == 0)
                system = "/System/Applications/Utilities";
            if (!system.isEmpty() && FileSystem::isFolder(system)) {
                walking = system;
                result = GetFiles(system);
            }
        }

        // 11.
        running = false;
        leaveRunningState();
        phase = Phase::Other;

        // 12.
        if (result != 0)
            return;

        // 13.
        CompleteCatalog();
    } catch (const QuitSignal&) {
        throw;
    } catch (const std::exception& error) {
        // The window must not stay in its running state with nothing
        // running: the controls go back to idle before anything is said.
        if (running)
            leaveRunningState();
        if (dynamic_cast<const IOError*>(&error)) {
            switch (phase) {
            case Phase::Dialog:
                ShowMessage(Locales::Folder_access_error(), QString::fromUtf8(folder));
                return;
            case Phase::RecordFolder:
                App::frontend().setVisible(Control::ProgressBar1, false);
                ShowMessage(Locales::Folder_read_error(), QString::fromUtf8(folder));
                return;
            case Phase::Walk:
                App::frontend().setVisible(Control::ProgressBar1, false);
                ShowMessage(Locales::Folder_read_error(), QString::fromUtf8(walking));
                return;
            case Phase::Other:
                break;
            }
        }
        if (!App::HandleException(error, QStringLiteral("Main.Main")))
            throw;
    }
}

} // namespace Main
