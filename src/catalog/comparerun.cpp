/*
 * Compares the current catalog, as the older side, with a folder walked now or a saved catalog
 * read from a file, as the newer side, and makes the change report the current catalog. For a
 * folder, CompareWith runs the ordinary catalog run under WithoutPrinting. WithoutPrinting stands
 * in as the frontend during the walk and passes on every call except the print step. The walk's
 * catalog is then taken out of the shared state. The comparison runs under App::Guard with the run
 * phase at Completing, and the phase returns to Idle however it ends.
 */
#include "catalog/comparerun.h"

#include "catalog/catalogcompare.h"
#include "catalog/catalogreader.h"
#include "catalog/completion.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>

namespace {

// The face of the run, but for its print step: the walk of the other side
// is a step of the comparison, not a catalog of its own to print.
class WithoutPrinting : public Frontend {
public:
    // Installs itself as the frontend when built and puts the wrapped one back when destroyed, so
    // its lifetime marks exactly the span in which printing is suppressed.
    explicit WithoutPrinting(Frontend& face) : m_face(face) { App::setFrontend(this); }
    ~WithoutPrinting() override { App::setFrontend(&m_face); }

    void showMessage(const QString& message, const QString& explanation) override
    {
        m_face.showMessage(message, explanation);
    }
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override
    {
        m_face.showFailure(message, explanation, cause);
    }
    std::optional<QByteArray> chooseFolder(const QByteArray& initial, const QString& caption) override
    {
        return m_face.chooseFolder(initial, caption);
    }
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initial, const QString& filter, const QString& extension,
                                             const QString& suggested) override
    {
        return m_face.chooseSaveFile(initial, filter, extension, suggested);
    }
    void printCatalog() override {}
    void openUrl(const QString& url) override { m_face.openUrl(url); }
    void runStarted() override { m_face.runStarted(); }
    void walkProgress(qint64 items) override { m_face.walkProgress(items); }
    void walkFolder(const QString& path) override { m_face.walkFolder(path); }
    void walkFailed() override { m_face.walkFailed(); }
    void walkEnded(WalkEnd end) override { m_face.walkEnded(end); }
    void exportsChanged() override { m_face.exportsChanged(); }
    void titleChanged(const QString& title) override { m_face.titleChanged(title); }
    bool interruptRequested() override { return m_face.interruptRequested(); }

private:
    Frontend& m_face;
};

} // namespace

namespace Main {

RunEnd CompareWith(const QByteArray& other)
{
    State& s = state();
    // Refused, with nothing touched, while a run is under way, before the current catalog is
    // listed, or when it already has change counts, i.e. is itself a change report.
    if (s.run.phase != RunPhase::Idle || !s.catalog.listed || s.catalog.changeCounts)
        return RunEnd::Cancelled;
    const bool walk = FileSystem::isFolder(other);
    // Kept so that the offers can be put back if the walk fails or is stopped.
    const ExportOffers offers = s.exports;
    // The older catalog leaves the shared state and s.catalog is cleared. The walk then builds the
    // newer catalog there, and a failure moves the older one back.
    Catalog older = std::move(s.catalog);
    s.catalog.clear();
    Catalog newer;
    if (walk) {
        RunEnd end;
        {
            // In scope only for the Main call: the walk still reports its progress to the real
            // frontend.
            WithoutPrinting face(App::frontend());
            end = Main(other);
        }
        if (end != RunEnd::Complete) {
            // A walk that failed or was stopped compares nothing: the
            // catalog compared from stays, with what it offered.
            s.catalog = std::move(older);
            s.exports = offers;
            announceExports();
            return end;
        }
        newer = std::move(s.catalog);
        s.catalog.clear();
    } else {
        try {
            newer = CatalogReader::read(other);
        } catch (const CatalogReader::Refused& refused) {
            s.catalog = std::move(older);
            ShowFailure(Locales::Catalog_open_error(), QFile::decodeName(other), refused.reason());
            return RunEnd::Failed;
        }
    }
    // A walk sees no deeper than the run's depth.
    const bool anyWalk = walk || older.origin == Catalog::Origin::Walk;
    RunEnd end = RunEnd::Failed;
    App::Guard(
        QStringLiteral("Main.CompareWith"),
        [&] {
            s.run.phase = RunPhase::Completing;
            // Sets the phase back to Idle on leaving the lambda, even when the comparison or the
            // print step throws. In that case the guard's handler leaves end at Failed.
            struct Idle {
                ~Idle() { state().run.phase = RunPhase::Idle; }
            } idleAfterwards;
            // Nothing is offered while the comparison runs; the table and the listing are offered
            // again only once the change report is in place.
            s.exports = ExportOffers();
            announceExports();
            s.catalog = CatalogCompare::compare(older, newer,
                                                anyWalk ? std::optional<qint64>(s.choices.depth) : std::nullopt);
            s.exports.table = true;
            s.exports.listing = true;
            announceExports();
            end = PrintListedCatalog(s.catalog) ? RunEnd::Complete : RunEnd::Failed;
        },
        [](const std::exception&) {});
    return end;
}

} // namespace Main
