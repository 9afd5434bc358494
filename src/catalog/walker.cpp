#include "catalog/walker.h"

#include "catalog/filesystem.h"
#include "catalog/folderprefetch.h"
#include "catalog/hiddennames.h"
#include "catalog/mainstate.h"
#include "catalog/nametext.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <optional>

namespace {

using FileSystem::Folder;

// Level and the save stacks around one descent, restored however the
// descent ends.
class Descent {
public:
    Descent(FolderWalk& walk, const QByteArray& child) : m_walk(walk)
    {
        m_walk.stackLevel.push_back(m_walk.level);
        m_walk.stackChild.push_back(child);
        ++m_walk.level;
    }
    ~Descent()
    {
        m_walk.stackChild.pop_back();
        m_walk.level = m_walk.stackLevel.back();
        m_walk.stackLevel.pop_back();
    }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;

private:
    FolderWalk& m_walk;
};

} // namespace

struct FolderWalk::Target {
    const Folder* parent = nullptr; // null at the top of a walk
    QByteArrayView name;            // the folder's name in `parent`
    QByteArray path;                // full path, no trailing "/" ("/" itself aside)
    QByteArray localPath;           // LocalizePath(path, false) as UTF-8
    bool volumeRoot = false;
    // Whether the parent lies on a pseudo file system: within a volume the
    // file system, and so the answer, stays the same.
    bool parentPseudo = false;
    // With totals chosen: what the walk found below the folder.
    FolderTotal total;
    // The folder read ahead of the walk, or nothing: the walk reads it.
    std::unique_ptr<FolderPrefetch::Prepared> prepared;
};

FolderWalk::FolderWalk(Choices choices, WalkReports& reports, const std::atomic<bool>& stop,
                       Probes::MetadataSource* source)
    : m_choices(std::move(choices)),
      m_folderTextBytes(m_choices.folderText.toUtf8()),
      m_reports(reports),
      m_stop(stop),
      m_ownSource(source ? nullptr : std::make_unique<Probes::LocalSource>(m_choices.language)),
      m_probes(source ? *source : *m_ownSource,
               [this](const std::exception& error, const QString& location) { return reportError(error, location); },
               // A package read only in part is reported as a folder that
               // cannot be read; its size is what could be read.
               [this](const QByteArray& path, const QString& cause) { reportReadError(path, cause); })
{
}

FolderWalk::~FolderWalk() = default;

bool FolderWalk::reportError(const std::exception&, const QString& location)
{
    // The interface thread hands the error to App::HandleException when it
    // shows the walk's reports; the walk goes on as if it was dealt with.
    m_reports.post({WalkReport::Kind::Error, location, std::current_exception(), {}});
    return true;
}

QByteArray FolderWalk::folderBeingRead() const
{
    const std::lock_guard<std::mutex> lock(m_readingLock);
    return m_folderBeingRead;
}

// Once per folder, not per item: the lock costs nothing the walk notices.
void FolderWalk::setFolderBeingRead(const QByteArray& folder)
{
    const std::lock_guard<std::mutex> lock(m_readingLock);
    m_folderBeingRead = folder;
}

void FolderWalk::reportReadError(const QByteArray& folder, const QString& cause)
{
    if (flagException)
        return;
    flagException = true;
    m_reports.post({WalkReport::Kind::FirstFailure, QString(), nullptr, {}});
    m_reports.post({WalkReport::Kind::FolderReadError, QString::fromUtf8(folder), nullptr, cause});
}

void FolderWalk::recordFolder(const QByteArray& folder)
{
    using namespace Main;
    fileArray.clear();
    folderRecords.clear();
    folderTotals.clear();
    if (m_choices.totals)
        folderTotals.emplace_back();
    const int row = fileArray.appendRow(Record::Columns);
    fileArray.setText(row, Record::Path, folder);
    localeFolderPath = LocalizePath(folder, true);
    fileArray.setText(row, Record::Name, FileSystem::baseName(folder));
    localeFolderName = FileSystem::displayName(folder);
    fileArray.setText(row, Record::Kind, m_folderTextBytes);
    const FileSystem::Status status = FileSystem::statPath(folder, true);
    fileArray.setUInt64(row, Record::Length, status.size);
    fileArray.setText(row, Record::Version, QByteArrayView());
    fileArray.setDateTime(row, Record::DateCreated, status.created);
    fileArray.setDateTime(row, Record::DateModified, status.modified);
    fileArray.setInt64(row, Record::Level, level);
    fileArray.setText(row, Record::LocalPath, '/' + LocalizePath(folder, false).toUtf8());
    fileArray.setText(row, Record::LocalName, localeFolderName.toUtf8());
    folderRecords.push_back(true);
    if (onRecorded)
        onRecorded(fileArray, row);
}

qint64 FolderWalk::walk(Target& target)
{
    using namespace Main;
    QByteArray current; // the item being recorded, for the message
    // A failure ends this folder, never the walk: an input/output error is
    // a folder that cannot be read, anything else goes to the reporter;
    // either way only the walk's first failure is shown.
    const auto report = [&](const std::exception& error, const QString& location) {
        if (const auto* ioError = dynamic_cast<const IOError*>(&error)) {
            reportReadError(target.path, ioError->message());
        } else if (!flagException) {
            flagException = true;
            m_reports.post({WalkReport::Kind::FirstFailure, QString(), nullptr, {}});
            reportError(error, location);
            m_reports.post({WalkReport::Kind::FolderReadException, QString::fromUtf8(current), nullptr, {}});
        }
        return true;
    };
    return App::Guard(QStringLiteral("Main.GetFiles"), [&] {
        qint64 result = 0;
        // Read ahead, or read now. Whatever below it was read ahead and not
        // walked is given up however the folder ends.
        const std::unique_ptr<FolderPrefetch::Prepared> prepared = std::move(target.prepared);
        struct Release {
            FolderPrefetch* prefetch;
            FolderPrefetch::Prepared* done;
            ~Release()
            {
                if (prefetch && done)
                    prefetch->release(*done);
            }
        } release{m_prefetch.get(), prepared.get()};
        const std::shared_ptr<const Folder> opened = prepared
            ? prepared->folder
            : std::make_shared<const Folder>(target.parent
                                                 ? Folder::openChild(*target.parent, target.name, target.path)
                                                 : Folder::open(target.path));
        const Folder& folder = *opened;
        setFolderBeingRead(target.path);
        if (!target.parent) {
            target.volumeRoot = FileSystem::isVolumeRoot(target.path);
            target.localPath = LocalizePath(target.path, false).toUtf8();
        }
        // The folder's device tells the subfolders that start another
        // volume, where the kernel cannot say: looked up then only.
        std::optional<quint64> device;
        // On a pseudo file system nothing is read, not even a .hidden list.
        // Only a volume root can start a file system of another type.
        const bool pseudo = !target.parent || target.volumeRoot ? folder.onPseudoFileSystem() : target.parentPseudo;
        const Folder::Listing listing = prepared ? std::move(prepared->listing) : folder.list();

        // A folder read ahead is never on a pseudo file system: the threads
        // read neither one nor another volume.
        HiddenNames hidden = prepared ? std::move(prepared->hidden) : HiddenNames();
        if (!prepared && !pseudo && !m_choices.hidden)
            hidden.readIfListed(folder, listing);

        // An item's Path is its path minus "/" and its name: the empty text
        // for the items of "/".
        const QByteArray recordPath = target.path == "/" ? QByteArray("") : target.path;
        const QByteArray prefix = recordPath + '/';
        const QByteArray localPathCell = '/' + target.localPath;

        FileItem item;
        item.folder = &folder;
        item.pseudoFileSystem = pseudo;
        item.nameOffset = int(prefix.size());
        // Every item of this folder has the same Path and LocalPath: the
        // first row stores them, the others point at the same text.
        int firstRow = -1;
        // Kinds come from a cache and repeat: convert each text once.
        QString lastKind;
        QByteArray lastKindBytes;
        for (int i = 0; i < listing.count(); ++i) {
            if (stopRequested()) {
                result = -1;
                break;
            }
            const QByteArrayView name = listing.name(i);
            if (passedOver(name, hidden, m_choices.hidden, m_choices.exclusions))
                continue;
            item.path = QByteArray();
            item.path.reserve(prefix.size() + name.size());
            item.path.append(prefix).append(name);
            if (prepared && prepared->known[size_t(i)])
                item.status = prepared->statuses[size_t(i)];
            else if (!folder.statChild(name, item.path, item.status))
                continue; // gone since the listing
            current = item.path;
            const int row = fileArray.appendRow(Record::Columns);
            if (firstRow < 0) {
                firstRow = row;
                fileArray.setSharedText(row, Record::Path, recordPath);
                fileArray.setSharedText(row, Record::LocalPath, localPathCell);
            } else {
                fileArray.copyCellFromRow(row, Record::Path, firstRow);
                fileArray.copyCellFromRow(row, Record::LocalPath, firstRow);
            }
            fileArray.setText(row, Record::Name, name);

            // Whether an item is an ordinary folder is the walk's own
            // finding, never read back from its (translated) kind text.
            const bool isFolder = item.isFolder();
            const bool ordinary = isFolder && FolderCheck(name);
            folderRecords.push_back(ordinary);
            if (m_choices.totals)
                folderTotals.emplace_back();
            if (ordinary) {
                fileArray.setSharedText(row, Record::Kind, m_folderTextBytes);
            } else {
                const QString kind = m_probes.FileKind(item);
                if (!kind.isSharedWith(lastKind)) {
                    lastKind = kind;
                    lastKindBytes = kind.toUtf8();
                }
                fileArray.setSharedText(row, Record::Kind, lastKindBytes);
            }

            qint64 length = qint64(item.status.size);
            QString version;
            if (isFolder && !ordinary) {
                length = m_probes.FolderLength(item);
                if (Probes::isApplicationName(name))
                    version = m_probes.AppVersion(item);
            }
            CellTextBuffer digits;
            fileArray.setText(row, Record::Length, Cell::int64(length).textIn(digits));
            if (!version.isEmpty())
                fileArray.setText(row, Record::Version, version.toUtf8());
            else
                fileArray.setText(row, Record::Version, QByteArrayView());
            fileArray.setDateTime(row, Record::DateCreated, item.status.created);
            fileArray.setDateTime(row, Record::DateModified, item.status.modified);
            fileArray.setInt64(row, Record::Level, level);
            // The display name is the name as text; for most names that is
            // the same bytes, kept once.
            if (NameText::isPlain(name))
                fileArray.copyCell(row, Record::Name, Record::LocalName);
            else
                fileArray.setText(row, Record::LocalName, NameText::fromBytes(name));
            m_probes.nextItem();
            itemsRecorded.store(itemsRecorded.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            if (onRecorded)
                onRecorded(fileArray, row);

            if (m_choices.totals && !ordinary)
                target.total.add(length, 1);
            if (m_choices.totals && ordinary && level >= m_choices.depth) {
                if (!device)
                    device = folder.status().device;
                countFolder(target.total, row,
                            sumBelow(&folder, name, item.path, item.status, *device, pseudo, 1));
            }

            if (ordinary && level < m_choices.depth) {
                Target child;
                child.parent = &folder;
                child.name = name;
                child.path = item.path;
                if (item.status.mountRootKnown) {
                    child.volumeRoot = item.status.mountRoot;
                } else {
                    if (!device)
                        device = folder.status().device;
                    child.volumeRoot = item.status.device != *device;
                }
                child.parentPseudo = pseudo;
                if (prepared)
                    child.prepared = m_prefetch->take(*prepared, i);
                if (child.volumeRoot)
                    child.localPath = FileSystem::volumeName(child.path, item.status.device).toUtf8();
                else if (target.volumeRoot)
                    child.localPath = NameText::fromBytes(name);
                else
                    child.localPath = target.localPath + '/' + NameText::fromBytes(name);
                qint64 inner;
                {
                    const Descent descent(*this, item.path);
                    inner = walk(child);
                }
                if (m_choices.totals)
                    countFolder(target.total, row, child.total);
                // A subfolder that failed has been reported and is skipped;
                // only a stop ends this folder as well.
                if (inner != 0 && stopRequested())
                    result = -1;
            }
        }
        return result;
    }, [](const std::exception&) { return qint64(-1); }, report);
}

qint64 FolderWalk::GetFiles(const QByteArray& folder)
{
    Target target;
    target.path = FileSystem::cleanPath(folder);
    if (const int threads = FolderPrefetch::threadsForWalks(); threads > 0) {
        m_prefetch = std::make_unique<FolderPrefetch>(target.path, level, m_choices, m_stop, threads);
        target.prepared = m_prefetch->takeRoot();
    }
    struct EndPrefetch {
        std::unique_ptr<FolderPrefetch>& prefetch;
        ~EndPrefetch() { prefetch.reset(); }
    } endPrefetch{m_prefetch};
    const qint64 result = walk(target);
    // Row 0 stands for every folder walked (/System/Applications too).
    if (!folderTotals.empty())
        folderTotals[0].add(target.total);
    return result;
}

void FolderWalk::countFolder(FolderTotal& parentTotal, int row, const FolderTotal& below)
{
    folderTotals[size_t(row)] = below;
    parentTotal.add(below);
    parentTotal.add(0, 1); // the folder itself is an item, its length nothing
}

FolderTotal FolderWalk::sumBelow(const Folder* parent, QByteArrayView name, const QByteArray& path,
                                 const FileSystem::Status& status, quint64 parentDevice, bool parentPseudo,
                                 int openAbove)
{
    FolderTotal total;
    // A folder that cannot be read leaves the totals short: it is reported
    // like one of the walk's own (only the walk's first failure is shown).
    Folder folder;
    Folder::Listing listing;
    try {
        folder = parent ? Folder::openChild(*parent, name, path) : Folder::open(path);
        listing = folder.list();
    } catch (const IOError& error) {
        reportReadError(path, error.message());
        return total;
    }
    const bool startsVolume = status.mountRootKnown ? status.mountRoot : status.device != parentDevice;
    const bool pseudo = startsVolume ? folder.onPseudoFileSystem() : parentPseudo;
    HiddenNames hidden;
    if (!pseudo && !m_choices.hidden)
        hidden.readIfListed(folder, listing);

    FileItem item;
    item.folder = &folder;
    item.pseudoFileSystem = pseudo;
    const QByteArray prefix = path + '/';
    item.nameOffset = int(prefix.size());
    struct Subfolder {
        QByteArrayView name;
        QByteArray path;
        FileSystem::Status status;
    };
    std::vector<Subfolder> subfolders;
    for (int i = 0; i < listing.count(); ++i) {
        if (stopRequested())
            return total;
        const QByteArrayView child = listing.name(i);
        if (passedOver(child, hidden, m_choices.hidden, m_choices.exclusions))
            continue;
        item.path = QByteArray();
        item.path.reserve(prefix.size() + child.size());
        item.path.append(prefix).append(child);
        try {
            if (!folder.statChild(child, item.path, item.status))
                continue; // gone since the listing
        } catch (const IOError& error) {
            reportReadError(path, error.message());
            continue;
        }
        if (!item.isFolder()) {
            total.add(qint64(item.status.size), 1);
        } else if (!Main::FolderCheck(child)) {
            total.add(m_probes.FolderLength(item), 1);
            m_probes.nextItem();
        } else {
            total.add(0, 1);
            subfolders.push_back({child, item.path, item.status});
        }
    }
    // However deep the tree, at most MaxOpenFolders of its folders are open
    // at once: deeper down, a folder is closed before its subfolders are
    // summed, and they are opened by their paths.
    const bool keepOpen = openAbove < Probes::MaxOpenFolders;
    const quint64 device = status.device;
    if (!keepOpen)
        folder = Folder();
    for (const Subfolder& subfolder : subfolders) {
        if (stopRequested())
            break;
        total.add(sumBelow(keepOpen ? &folder : nullptr, subfolder.name, subfolder.path, subfolder.status, device,
                           pseudo, keepOpen ? openAbove + 1 : openAbove));
    }
    return total;
}

namespace Main {

bool FolderCheck(const QString& name)
{
    static const char* const packages[] = {".app",   ".band",     ".epub",       ".ibooks",  ".key",
                                           ".mpkg",  ".nib",      ".numbers",    ".pages",   ".playground",
                                           ".prefPane", ".timestamp", ".xcode", ".xcodeproj"};
    // The extension starts at the last "." that is not the first character;
    // without one, the whole name is compared.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QStringView extension = dot >= 1 ? QStringView(name).sliced(dot) : QStringView(name);
    for (const char* package : packages) {
        if (extension.compare(QLatin1String(package), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool FolderCheck(QByteArrayView name)
{
    // Every package extension starts with ".": a name without one is an
    // ordinary folder, and needs no decoding. A "." byte is never part of
    // a longer UTF-8 sequence, nor made by decoding one, so the extension
    // decodes from it exactly as it does within the whole name.
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 || FolderCheck(QString::fromUtf8(name.sliced(dot)));
}

QString LocalizePath(const QByteArray& folder, bool includeVolume)
{
    QByteArray path = FileSystem::cleanPath(folder);
    QStringList names;
    while (!FileSystem::isVolumeRoot(path)) {
        names.prepend(NameText::toString(FileSystem::baseName(path)));
        path = FileSystem::parentPath(path);
    }
    // A volume root is its display name alone, with the volume or not.
    if (names.isEmpty())
        return FileSystem::volumeName(path, FileSystem::statPath(path, true).device);
    QString text = includeVolume ? FileSystem::volumeName(path, FileSystem::statPath(path, true).device) : QString();
    for (const QString& name : std::as_const(names))
        text += QLatin1Char('/') + name;
    if (!includeVolume)
        text.remove(0, 1);
    return text;
}

void ShowWalkReport(const WalkReport& report)
{
    switch (report.kind) {
    case WalkReport::Kind::FirstFailure:
        state().run.flagException = true;
        App::frontend().walkFailed();
        return;
    case WalkReport::Kind::Error:
        try {
            std::rethrow_exception(report.error);
        } catch (const std::exception& error) {
            if (!App::HandleException(error, report.text))
                throw;
        }
        return;
    case WalkReport::Kind::FolderReadError:
        ShowFailure(Locales::Folder_read_error(), report.text, report.cause);
        return;
    case WalkReport::Kind::FolderReadException:
        ShowMessage(Locales::Folder_read_exception(), report.text);
        return;
    }
}

} // namespace Main
