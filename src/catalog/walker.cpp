#include "catalog/walker.h"

#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/probes.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <string_view>
#include <unordered_set>

namespace {

using FileSystem::Folder;

// Set while an error that App::HandleException could not deal with travels
// up: the levels above let it pass instead of taking it for a failure of
// their own, so it reaches the caller of the walk.
bool g_escaping = false;

struct Target {
    const Folder* parent = nullptr; // null at the top of a walk
    QByteArrayView name;            // the folder's name in `parent`
    QByteArray path;                // full path, no trailing "/" ("/" itself aside)
    QByteArray localPath;           // LocalizePath(path, false) as UTF-8
    bool volumeRoot = false;
};

struct Texts {
    QString folder;          // Locales::Folder_Literal()
    QByteArray folderBytes;
};

// Main::level and Main::stackLevel / Main::stackChild around one descent,
// restored however the descent ends.
class Descent {
public:
    explicit Descent(const QByteArray& child)
    {
        Main::stackLevel.push_back(Main::level);
        Main::stackChild.push_back(child);
        ++Main::level;
    }
    ~Descent()
    {
        Main::stackChild.pop_back();
        Main::level = Main::stackLevel.back();
        Main::stackLevel.pop_back();
    }
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
};

// Names listed in the folder's ".hidden" file (one per line, as the Linux
// desktop's file managers keep them).
class HiddenNames {
public:
    void read(const Folder& folder)
    {
        // A .hidden that cannot be read hides nothing; the folder's items
        // are still recorded.
        try {
            m_data = folder.readFile(".hidden", folder.path() + "/.hidden", 1024 * 1024);
        } catch (const IOError&) {
            return;
        }
        for (const QByteArray& line : m_data.split('\n')) {
            if (!line.isEmpty())
                m_lines.push_back(line);
        }
        for (const QByteArray& line : m_lines)
            m_names.insert(std::string_view(line.constData(), size_t(line.size())));
    }
    bool contains(QByteArrayView name) const
    {
        return !m_names.empty() && m_names.count(std::string_view(name.data(), size_t(name.size())));
    }

private:
    QByteArray m_data;
    std::vector<QByteArray> m_lines;
    std::unordered_set<std::string_view> m_names;
};

bool isApplicationName(QByteArrayView name)
{
    return name.size() >= 4 && name.sliced(name.size() - 4).compare(".app", Qt::CaseInsensitive) == 0;
}

QByteArray textOf(QByteArrayView name)
{
    return QString::fromUtf8(name).toUtf8();
}

void reportReadError(const QByteArray& folder)
{
    if (Main::flagException)
        return;
    Main::flagException = true;
    App::frontend().setVisible(Control::ProgressBar1, false);
    Main::ShowMessage(Locales::Folder_read_error(), QString::fromUtf8(folder));
}

qint64 walk(Target& target, const Texts& texts)
{
    qint64 result = 0;
    QByteArray current; // the item being recorded, for the message
    try {
        const Folder folder = target.parent ? Folder::openChild(*target.parent, target.name, target.path)
                                            : Folder::open(target.path);
        if (!target.parent) {
            target.volumeRoot = FileSystem::isVolumeRoot(target.path);
            target.localPath = Main::LocalizePath(target.path, false).toUtf8();
        }
        const quint64 device = folder.status().device;
        const Folder::Listing listing = folder.list();

        HiddenNames hidden;
        for (int i = 0; i < listing.count(); ++i) {
            if (listing.name(i) == ".hidden") {
                hidden.read(folder);
                break;
            }
        }

        // An item's Path is its path minus "/" and its name: the empty text
        // for the items of "/".
        const QByteArray recordPath = target.path == "/" ? QByteArray("") : target.path;
        const QByteArray prefix = recordPath + '/';
        const QByteArray localPathCell = '/' + target.localPath;

        FileItem item;
        item.folder = &folder;
        item.nameOffset = int(prefix.size());
        // Every item of this folder has the same Path and LocalPath: the
        // first row stores them, the others point at the same text.
        int firstRow = -1;
        // Kinds come from a cache and repeat: convert each text once.
        QString lastKind;
        QByteArray lastKindBytes;
        for (int i = 0; i < listing.count(); ++i) {
            if (Main::stop != 0) {
                result = -1;
                break;
            }
            const QByteArrayView name = listing.name(i);
            if (name[0] != '.' && !hidden.contains(name)) {
                item.path = QByteArray();
                item.path.reserve(prefix.size() + name.size());
                item.path.append(prefix).append(name);
                if (folder.statChild(name, item.path, item.status)) {
                    current = item.path;
                    FileArray& array = Main::fileArray;
                    const int row = array.appendRow(Main::Record::Columns);
                    if (firstRow < 0) {
                        firstRow = row;
                        array.setSharedText(row, Main::Record::Path, recordPath);
                        array.setSharedText(row, Main::Record::LocalPath, localPathCell);
                    } else {
                        array.copyCellFromRow(row, Main::Record::Path, firstRow);
                        array.copyCellFromRow(row, Main::Record::LocalPath, firstRow);
                    }
                    array.setText(row, Main::Record::Name, name);

                    const bool isFolder = item.isFolder();
                    const bool ordinary = isFolder && Main::FolderCheck(QString::fromUtf8(name));
                    const QString kind = ordinary ? texts.folder : Main::FileKind(item);
                    if (ordinary) {
                        array.setSharedText(row, Main::Record::Kind, texts.folderBytes);
                    } else {
                        if (!kind.isSharedWith(lastKind)) {
                            lastKind = kind;
                            lastKindBytes = kind.toUtf8();
                        }
                        array.setSharedText(row, Main::Record::Kind, lastKindBytes);
                    }

                    qint64 length = qint64(item.status.size);
                    QString version;
                    if (isFolder && !ordinary) {
                        length = Main::FolderLength(item);
                        if (isApplicationName(name))
                            version = Main::AppVersion(item);
                    }
                    CellTextBuffer digits;
                    array.setText(row, Main::Record::Length, Cell::int64(length).textIn(digits));
                    if (!version.isEmpty())
                        array.setText(row, Main::Record::Version, version.toUtf8());
                    else
                        array.setText(row, Main::Record::Version, QByteArrayView());
                    array.setDateTime(row, Main::Record::DateCreated, item.status.created);
                    array.setDateTime(row, Main::Record::DateModified, item.status.modified);
                    array.setInt64(row, Main::Record::Level, Main::level);
                    // The display name is the name as text; where the name is
                    // valid UTF-8 that is the same bytes, kept once.
                    if (name.isValidUtf8())
                        array.copyCell(row, Main::Record::Name, Main::Record::LocalName);
                    else
                        array.setText(row, Main::Record::LocalName, textOf(name));
                    Main::fileInfoString.clear();

                    if (Main::level < Main::depth && kind.compare(texts.folder, Qt::CaseInsensitive) == 0) {
                        Target child;
                        child.parent = &folder;
                        child.name = name;
                        child.path = item.path;
                        child.volumeRoot = item.status.mountRootKnown ? item.status.mountRoot
                                                                      : item.status.device != device;
                        if (child.volumeRoot)
                            child.localPath = FileSystem::volumeName(child.path, item.status.device).toUtf8();
                        else if (target.volumeRoot)
                            child.localPath = textOf(name);
                        else
                            child.localPath = target.localPath + '/' + textOf(name);
                        qint64 inner;
                        {
                            const Descent descent(item.path);
                            inner = walk(child, texts);
                        }
                        // A subfolder that failed has been reported and is
                        // skipped; only a stop ends this folder as well.
                        if (inner != 0 && Main::stop != 0)
                            result = -1;
                    }
                }
            }
            App::frontend().yieldEvents(1);
        }
    } catch (const QuitSignal&) {
        throw;
    } catch (const IOError&) {
        if (g_escaping)
            throw;
        reportReadError(target.path);
        return -1;
    } catch (const std::exception& error) {
        if (g_escaping)
            throw;
        if (!Main::flagException) {
            Main::flagException = true;
            App::frontend().setVisible(Control::ProgressBar1, false);
            if (!App::HandleException(error, QStringLiteral("Main.GetFiles"))) {
                g_escaping = true;
                throw;
            }
            Main::ShowMessage(Locales::Folder_read_exception(), QString::fromUtf8(current));
        }
        return -1;
    }
    return result;
}

} // namespace

namespace Main {

qint64 GetFiles(const QByteArray& folder)
{
    const bool top = Main::stackChild.empty();
    Texts texts;
    texts.folder = Locales::Folder_Literal();
    texts.folderBytes = texts.folder.toUtf8();
    Target target;
    target.path = FileSystem::cleanPath(folder);
    try {
        const qint64 result = walk(target, texts);
        if (top)
            g_escaping = false;
        return result;
    } catch (...) {
        if (top)
            g_escaping = false;
        throw;
    }
}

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

QString LocalizePath(const QByteArray& folder, bool includeVolume)
{
    QByteArray path = FileSystem::cleanPath(folder);
    if (FileSystem::isVolumeRoot(path))
        return FileSystem::volumeName(path, FileSystem::statPath(path, true).device);
    QStringList names;
    while (!FileSystem::isVolumeRoot(path)) {
        names.prepend(QString::fromUtf8(FileSystem::baseName(path)));
        path = FileSystem::parentPath(path);
    }
    QString text = includeVolume ? FileSystem::volumeName(path, FileSystem::statPath(path, true).device) : QString();
    for (const QString& name : std::as_const(names))
        text += QLatin1Char('/') + name;
    if (!includeVolume)
        text.remove(0, 1);
    return text;
}

} // namespace Main
