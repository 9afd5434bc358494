#include "catalog/catalogrun.h"

#include "catalog/completion.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/outofmemory.h"
#include "catalog/walker.h"
#include "catalog/walkjob.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <new>

namespace {

// Where in the run an input/output error happened decides its message.
enum class Phase { Other, Dialog, Walk };

// The folder dialog, starting in the last chosen folder while it still
// leads to a folder, else in the home folder. Nothing when cancelled.
std::optional<QByteArray> askForFolder()
{
    const QByteArray& last = Main::state().remembered.lastFolderSelection;
    QByteArray initial;
    if (!last.isEmpty() && FileSystem::isFolder(last))
        initial = last;
    if (initial.isEmpty())
        initial = FileSystem::homeFolder();
    QString caption = Locales::Text_Select();
    caption.chop(1); // "Select…" gives "Select"
    return App::frontend().chooseFolder(initial, caption);
}

// The run's walk on its own thread; the interface thread waits for it,
// alive. A job given up on is still running: of it, only its atomic
// answers may be read.
struct Walked {
    std::shared_ptr<WalkJob> job;
    bool gaveUp = false;
};

Walked walk(const QByteArray& folder)
{
    Main::State& s = Main::state();
    WalkJob::Request request;
    request.folder = folder;
    request.systemFolder = Main::systemFolderFor(folder);
    // A face that lists the catalog once has its run load no table at all.
    request.preloadTable = !App::frontend().listsCatalogOnce();
    request.listingOrder = CatalogTable::ListingOrder::of(s.choices);
    request.choices.depth = s.choices.depth;
    request.choices.folderText = Locales::Folder_Literal();
    request.choices.language = Kinds::Language::of(Locales::interfaceLanguage());
    request.choices.totals = s.choices.folderTotals;
    request.choices.hidden = s.choices.hiddenItems;
    request.choices.exclusions = NamePatterns(s.choices.exclusions);
    auto job = std::make_shared<WalkJob>(std::move(request));

    WalkInProgress waiting(job);
    s.run.walk = &waiting;
    s.run.phase = Main::RunPhase::Walking;
    App::frontend().runStarted();
    struct Idle {
        ~Idle()
        {
            Main::State& s = Main::state();
            s.run.walk = nullptr;
            s.run.phase = Main::RunPhase::Idle;
        }
    } idleAfterwards;
    WalkJob::start(job);
    waiting.wait();
    return {job, waiting.gaveUp()};
}

// The catalog a walk recorded: its item records, ready for the table.
Catalog walkedCatalog(const QByteArray& folder, FolderWalk& records)
{
    Catalog catalog;
    catalog.origin = Catalog::Origin::Walk;
    catalog.folder = folder;
    catalog.language = Locales::interfaceLanguage();
    catalog.folderName = records.localeFolderName;
    catalog.folderPath = records.localeFolderPath;
    catalog.fileArray = std::move(records.fileArray);
    catalog.folderRecords = std::move(records.folderRecords);
    catalog.folderTotals = std::move(records.folderTotals);
    return catalog;
}

Frontend::WalkEnd endOf(const Walked& walked)
{
    if (Main::state().run.stop != 0)
        return Frontend::WalkEnd::Stopped;
    if (walked.gaveUp || walked.job->outcome != WalkJob::Outcome::Walked || walked.job->result != 0)
        return Frontend::WalkEnd::Failed;
    return Frontend::WalkEnd::Complete;
}

} // namespace

namespace Main {

QByteArray systemFolderFor(const QByteArray& folder)
{
    const State& s = state();
    if (!s.choices.macOSApps || !folder.startsWith(s.systemRoot))
        return QByteArray();
    const QByteArrayView below = QByteArrayView(folder).sliced(s.systemRoot.size());
    if (below.compare("/Applications", Qt::CaseInsensitive) == 0)
        return s.systemRoot + "/System/Applications";
    if (below.compare("/Applications/Utilities", Qt::CaseInsensitive) == 0)
        return s.systemRoot + "/System/Applications/Utilities";
    return QByteArray();
}

void requestStop()
{
    State& s = state();
    if (s.run.phase != RunPhase::Walking)
        return;
    s.run.stop = 1;
    if (s.run.walk)
        s.run.walk->requestStop();
}

// The run; `folder` and `walking` tell Main() where it stopped.
static RunEnd runCatalog(const QByteArray& folderGiven, QByteArray& folder, bool& walking)
{
    State& s = state();
    Phase phase = Phase::Other;
    RunEnd end = RunEnd::Failed; // until the run says otherwise
    QByteArray walkingFolder; // the folder whose walk ran
    // An input/output error is said in the words of the step it stopped;
    // anything else goes to the error reporter.
    const auto report = [&](const std::exception& error, const QString& location) {
        end = RunEnd::Failed;
        // The face must not stay busy with nothing running: it hears that
        // the walk ended before anything is said.
        if (walking)
            App::frontend().walkEnded(Frontend::WalkEnd::Failed);
        if (phase == Phase::Dialog && dynamic_cast<const IOError*>(&error)) {
            ShowMessage(Locales::Folder_access_error(), QString::fromUtf8(folder));
            return true;
        }
        if (const auto* ioError = dynamic_cast<const IOError*>(&error); ioError && phase == Phase::Walk) {
            ShowFailure(Locales::Folder_read_error(), QString::fromUtf8(walkingFolder), ioError->message());
            return true;
        }
        return App::HandleException(error, location);
    };
    App::Guard(QStringLiteral("Main.Main"), [&] {
        // 1.
        s.exports = ExportOffers();
        s.run.flagException = false;
        announceExports();

        // 2.
        if (folderGiven.isEmpty()) {
            phase = Phase::Dialog;
            const std::optional<QByteArray> chosen = askForFolder();
            if (!chosen || chosen->isEmpty()) {
                end = RunEnd::Cancelled;
                return;
            }
            folder = FileSystem::cleanPath(*chosen);
            phase = Phase::Other;
        } else {
            folder = FileSystem::cleanPath(folderGiven);
        }

        // Without the MIME database every Kind would be blank: nothing to
        // catalog with.
        if (const auto missing = Kinds::missingDatabase()) {
            ShowFailure(Locales::MIME_database_not_found(), missing->what, missing->cause);
            return;
        }

        // 3. to 10. Everything that touches the disk runs on the walk's
        // thread, the check of the folder and its own record included: any
        // of them can block on a hung mount, and Stop must answer then too.
        s.run.stop = 0;
        s.run.preloadedTable.reset();
        // The table the walk loaded as it went serves this run's table load
        // alone: a run that ends before that load does not keep it.
        struct DropPreloaded {
            ~DropPreloaded() { state().run.preloadedTable.reset(); }
        } dropPreloadedAfterwards;
        phase = Phase::Walk;
        walkingFolder = folder;
        walking = true;
        const Walked walked = walk(folder);
        walking = false;
        const WalkJob& job = *walked.job;

        // 11. The walk's records become the run's catalog, before the face
        // hears that the walk ended (it may count them).
        const bool found = walked.gaveUp ? job.folderFound() : job.outcome != WalkJob::Outcome::NotFound;
        if (walked.gaveUp) {
            // Given up on after a stop: whatever it recorded is dropped.
            s.catalog.clear();
        } else if (found) {
            s.catalog = walkedCatalog(folder, walked.job->walk());
            s.run.preloadedTable = std::move(walked.job->preloadedTable);
        }
        const Frontend::WalkEnd walkEnd = endOf(walked);
        App::frontend().walkEnded(walkEnd);
        phase = Phase::Other;
        if (walkEnd == Frontend::WalkEnd::Stopped)
            end = RunEnd::Stopped;

        if (!found) {
            // A loop of links is no missing folder: it cannot be read.
            if (!walked.gaveUp && !job.unreachable.isEmpty())
                ShowFailure(Locales::Folder_read_error(), QString::fromUtf8(folder), job.unreachable);
            else if (!walked.gaveUp)
                ShowMessage(Locales::Folder_not_found(), QString::fromUtf8(folder));
            return;
        }

        // 4. The folder exists: it is where the next dialog starts.
        s.remembered.lastFolderSelection = folder;
        s.remembered.lastFolderSelectionPath = QString::fromUtf8(folder);
        if (walked.gaveUp)
            return;

        if (job.outcome == WalkJob::Outcome::RecordFailed) {
            ShowFailure(Locales::Folder_read_error(), QString::fromUtf8(folder), job.recordFailure);
            return;
        }
        if (job.outcome == WalkJob::Outcome::Escaped) {
            walkingFolder = job.walking;
            phase = Phase::Walk;
            std::rethrow_exception(job.error);
        }

        // 12. A stop ends the run even when the walk reached its end before
        // it heard it (the last item's contents were being sized): the face
        // has been told that the walk stopped.
        if (job.result != 0 || s.run.stop != 0)
            return;
        App::checkInterrupt();

        // 13.
        s.run.phase = RunPhase::Completing;
        struct Idle {
            ~Idle() { state().run.phase = RunPhase::Idle; }
        } idleAfterwards;
        const bool completed = CompleteCatalog(s.catalog);
        // A walk that reported a failure and went on made a catalog of what
        // it could read: the run has still failed.
        end = completed && !s.run.flagException ? RunEnd::Complete : RunEnd::Failed;
    }, [](const std::exception&) {}, report);
    return end;
}

RunEnd Main(const QByteArray& folderGiven)
{
    QByteArray folder; // the chosen folder
    bool walking = false;
    try {
        return runCatalog(folderGiven, folder, walking);
    } catch (const std::bad_alloc&) {
        // Anywhere in the run, on the walk's thread too: the run ends here,
        // once, where every operation's guard has let it pass.
        if (walking)
            App::frontend().walkEnded(Frontend::WalkEnd::Failed);
        EndRunOutOfMemory(folder.isEmpty() ? folderGiven : folder);
        return RunEnd::Failed;
    }
}

} // namespace Main
