#include "catalog/catalogcompare.h"

#include "catalog/catalogfile.h"
#include "catalog/catalogtable.h"
#include "catalog/listing.h"
#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace CatalogCompare {
namespace {

// Kind, Length, Version, the dates and Level sit in the same cells of item
// records and of listing rows; the local path and name do not.
constexpr bool sameCell(int record, int report)
{
    return record == report;
}
static_assert(sameCell(Main::Record::Kind, Main::Report::Kind) && sameCell(Main::Record::Length, Main::Report::Length)
              && sameCell(Main::Record::Version, Main::Report::Version)
              && sameCell(Main::Record::DateCreated, Main::Report::DateCreated)
              && sameCell(Main::Record::DateModified, Main::Report::DateModified)
              && sameCell(Main::Record::Level, Main::Report::Level));

// One side's view of its catalog, rows from 1 on.
class Side {
public:
    explicit Side(const Catalog& catalog) : m_catalog(catalog), m_listed(catalog.listed && catalog.hasListingRows())
    {
        if (!m_listed && catalog.fileArray.rowCount() > 0 && catalog.fileArray.columnCount() != Main::Record::Columns)
            throw RuntimeError(0, QStringLiteral("The catalog holds neither item records nor a listing."));
    }

    const Catalog& catalog() const { return m_catalog; }
    int rowCount() const { return m_catalog.fileArray.rowCount(); }
    qint64 level(int row) const { return CatalogFile::level(m_catalog, row); }
    // The display name, as a saved catalog holds it.
    QByteArray name(int row) const
    {
        if (m_listed)
            return CatalogFile::unindentedName(m_catalog, row);
        return m_catalog.fileArray.text(row, Main::Record::LocalName);
    }
    bool isFolder(int row) const
    {
        if (m_listed)
            return m_catalog.isFolderRow(row);
        return size_t(row) < m_catalog.folderRecords.size() && m_catalog.folderRecords[size_t(row)];
    }
    int localPathCell() const { return m_listed ? int(Main::Report::LocalPath) : int(Main::Record::LocalPath); }
    QByteArray text(int row, int cell) const { return m_catalog.fileArray.text(row, cell); }
    // The same without a copy, valid while `buffer` is.
    QByteArrayView view(int row, int cell, CellTextBuffer& buffer) const
    {
        return m_catalog.fileArray.at(row, cell).textIn(buffer);
    }

private:
    const Catalog& m_catalog;
    bool m_listed;
};

// An item of one side: its path below the catalogued folder, the path of
// the folder that holds it ("" for the catalogued folder), its row.
struct Item {
    QByteArray path;
    QByteArray folder;
    int row;
};

// Every item's path, by the rule of the reader of saved catalogs: rows in
// listing order, each one level below a folder above it at most, so the
// folder that holds a row is the last folder seen one level up. Rows deeper
// than `depth` are left out.
std::vector<Item> itemsOf(const Side& side, std::optional<qint64> depth)
{
    std::vector<Item> items;
    items.reserve(size_t(qMax(0, side.rowCount() - 1)));
    std::vector<QByteArray> open; // the path of the folder open at each level
    for (int row = 1; row < side.rowCount(); ++row) {
        App::checkInterrupt();
        const qint64 level = side.level(row);
        if (level < 0 || size_t(level) > open.size())
            throw RuntimeError(0, QStringLiteral("The catalog's levels are out of order."));
        open.resize(size_t(level));
        const QByteArray folder = level > 0 ? open.back() : QByteArray("");
        const QByteArray path = folder + '/' + side.name(row);
        if (side.isFolder(row))
            open.push_back(path);
        if (!depth || level <= *depth)
            items.push_back({path, folder, row});
    }
    return items;
}

// The older side's facts that a changed row names, in the order they are
// said.
struct Fact {
    int cell;
    QString (*label)(const QString&);
    bool ofFolders; // compared for folders too
};
const Fact Facts[] = {
    {Main::Report::Kind, Locales::PopupMenu1_Kind, true},
    {Main::Report::Length, Locales::Field_Length, false},
    {Main::Report::Version, Locales::Report1_Version, true},
    {Main::Report::DateModified, Locales::PopupMenu1_Date_Modified, false},
};

enum class Change { None, Added, Removed, Changed, Moved };

// What a row of the report stands for: the side it is taken from, and its
// change with the older value.
struct ReportItem {
    const Side* side;
    int row;
    Change change;
    QByteArray oldValue;
};

qint64 lengthOf(const Side& side, int row)
{
    return side.isFolder(row) ? 0 : side.text(row, Main::Report::Length).toLongLong();
}

// What moved items share: name, kind, length and modification date. A
// hash of them finds the candidates; `sameSignature` decides.
QByteArrayView nameOf(const Item& item)
{
    return QByteArrayView(item.path).sliced(item.folder.size() + 1);
}

size_t signatureHash(const Side& side, const Item& item)
{
    size_t seed = qHash(nameOf(item));
    CellTextBuffer buffer;
    for (const int cell : {int(Main::Report::Kind), int(Main::Report::Length), int(Main::Report::DateModified)})
        seed = qHashMulti(seed, side.view(item.row, cell, buffer));
    return seed;
}

bool sameSignature(const Side& a, const Item& x, const Side& b, const Item& y)
{
    if (nameOf(x) != nameOf(y))
        return false;
    CellTextBuffer one, other;
    for (const int cell : {int(Main::Report::Kind), int(Main::Report::Length), int(Main::Report::DateModified)}) {
        if (a.view(x.row, cell, one) != b.view(y.row, cell, other))
            return false;
    }
    return true;
}

QByteArray shownFolder(const QByteArray& folder)
{
    return folder.isEmpty() ? QByteArray("/") : folder;
}

} // namespace

std::vector<QByteArray> itemPaths(const Catalog& catalog)
{
    std::vector<QByteArray> paths;
    for (Item& item : itemsOf(Side(catalog), std::nullopt))
        paths.push_back(std::move(item.path));
    return paths;
}

Catalog compare(const Catalog& older, const Catalog& newer, std::optional<qint64> depth)
{
    const Side oldSide(older), newSide(newer);
    const std::vector<Item> oldItems = itemsOf(oldSide, depth);
    const std::vector<Item> newItems = itemsOf(newSide, depth);

    QHash<QByteArray, int> oldByPath; // index into oldItems
    oldByPath.reserve(qsizetype(oldItems.size()));
    for (size_t i = 0; i < oldItems.size(); ++i)
        oldByPath.insert(oldItems[i].path, int(i));

    // Every path the report lists, with what it lists there.
    QHash<QByteArray, ReportItem> report;
    report.reserve(qsizetype(qMax(oldItems.size(), newItems.size())));
    std::vector<QByteArray> listed; // its paths, in the order of the sides' rows
    Catalog::ChangeCounts counts;
    std::vector<bool> oldMatched(oldItems.size(), false);
    std::vector<int> added; // index into newItems
    for (size_t i = 0; i < newItems.size(); ++i) {
        App::checkInterrupt();
        const Item& item = newItems[i];
        const auto found = oldByPath.constFind(item.path);
        if (found == oldByPath.constEnd()) {
            added.push_back(int(i));
            continue;
        }
        oldMatched[size_t(*found)] = true;
        const int oldRow = oldItems[size_t(*found)].row;
        const bool folders = oldSide.isFolder(oldRow) && newSide.isFolder(item.row);
        QStringList said;
        for (const Fact& fact : Facts) {
            if (folders && !fact.ofFolders)
                continue;
            const QByteArray before = oldSide.text(oldRow, fact.cell);
            if (before != newSide.text(item.row, fact.cell))
                said << fact.label(QString()) + QStringLiteral(": ") + QString::fromUtf8(before);
        }
        if (said.isEmpty())
            continue;
        report.insert(item.path, {&newSide, item.row, Change::Changed, said.join(QStringLiteral("; ")).toUtf8()});
        listed.push_back(item.path);
        ++counts.changed;
        counts.netBytes += lengthOf(newSide, item.row) - lengthOf(oldSide, oldRow);
    }

    // A removed item and an added one alike in all but their folder are one
    // item moved; the first removed one of a kind goes with the first added.
    // The removed ones sorted by the hash of what they share: each added one
    // looks up its equals in them, never in every removed one.
    std::vector<std::pair<size_t, int>> removedBySignature; // hash, index into oldItems, in row order
    for (size_t i = 0; i < oldItems.size(); ++i) {
        if (!oldMatched[i])
            removedBySignature.emplace_back(signatureHash(oldSide, oldItems[i]), int(i));
    }
    std::sort(removedBySignature.begin(), removedBySignature.end());
    for (const int i : added) {
        App::checkInterrupt();
        const Item& item = newItems[size_t(i)];
        const size_t hash = signatureHash(newSide, item);
        const Item* from = nullptr;
        for (auto candidate = std::lower_bound(removedBySignature.begin(), removedBySignature.end(),
                                               std::pair<size_t, int>(hash, -1));
             candidate != removedBySignature.end() && candidate->first == hash; ++candidate) {
            const size_t index = size_t(candidate->second);
            if (!oldMatched[index] && sameSignature(oldSide, oldItems[index], newSide, item)) {
                oldMatched[index] = true;
                from = &oldItems[index];
                break;
            }
        }
        if (from) {
            report.insert(item.path, {&newSide, item.row, Change::Moved, shownFolder(from->folder)});
            listed.push_back(item.path);
            ++counts.moved;
        } else {
            report.insert(item.path, {&newSide, item.row, Change::Added, QByteArray()});
            listed.push_back(item.path);
            ++counts.added;
            counts.netBytes += lengthOf(newSide, item.row);
        }
    }
    for (size_t i = 0; i < oldItems.size(); ++i) {
        if (oldMatched[i])
            continue;
        report.insert(oldItems[i].path, {&oldSide, oldItems[i].row, Change::Removed, QByteArray()});
        listed.push_back(oldItems[i].path);
        ++counts.removed;
        counts.netBytes -= lengthOf(oldSide, oldItems[i].row);
    }

    // The report's item records: the listed items and the folders above
    // them, which the listing goes down through (a folder both sides hold
    // as the newer has it).
    QHash<QByteArray, int> newByPath;
    newByPath.reserve(qsizetype(newItems.size()));
    for (size_t i = 0; i < newItems.size(); ++i)
        newByPath.insert(newItems[i].path, int(i));
    struct Source {
        const Side* side;
        int row;
        QByteArray path;
    };
    std::vector<Source> sources;
    sources.reserve(listed.size());
    QHash<QByteArray, bool> passedThrough; // folders above listed items that are not listed themselves
    auto sourceOf = [&](const QByteArray& path) -> std::pair<const Side*, int> {
        const auto inNew = newByPath.constFind(path);
        if (inNew != newByPath.constEnd() && newSide.isFolder(newItems[size_t(*inNew)].row))
            return {&newSide, newItems[size_t(*inNew)].row};
        const auto inOld = oldByPath.constFind(path);
        if (inOld != oldByPath.constEnd())
            return {&oldSide, oldItems[size_t(*inOld)].row};
        return {nullptr, -1};
    };
    for (const QByteArray& path : listed) {
        App::checkInterrupt();
        const ReportItem& item = *report.constFind(path);
        sources.push_back({item.side, item.row, path});
        for (qsizetype slash = path.lastIndexOf('/'); slash > 0; slash = path.lastIndexOf('/', slash - 1)) {
            const QByteArray folder = path.left(slash);
            if (report.contains(folder) || passedThrough.contains(folder))
                break;
            const auto [side, row] = sourceOf(folder);
            if (!side)
                break; // left out by the depth; not reached by the listing
            passedThrough.insert(folder, true);
            sources.push_back({side, row, folder});
        }
    }
    Catalog result;
    result.origin = Catalog::Origin::File;
    result.language = Locales::interfaceLanguage();
    result.folderName = newer.folderName;
    result.folderPath = older.folderPath == newer.folderPath
        ? newer.folderPath
        : older.folderPath + QStringLiteral(" \u2192 ") + newer.folderPath;
    result.folder = newer.folder;

    namespace Record = Main::Record;
    FileArray& records = result.fileArray;
    qint64 deepest = 0;
    // Row 0: the catalogued folder, as the newer has it, under the empty
    // path of the reader's rule.
    const Side* rootSide = newSide.rowCount() > 0 ? &newSide : &oldSide;
    auto addRecord = [&](const Side& side, int row, QByteArrayView folder, QByteArrayView name, bool isFolder) {
        const int to = records.appendRow(Record::Columns);
        records.setTextLikeRow(to, Record::Path, folder, to - 1);
        records.setText(to, Record::Name, name);
        for (const int cell : {Record::Kind, Record::Length, Record::Version, Record::DateCreated, Record::DateModified})
            records.set(to, cell, side.catalog().fileArray.at(row, cell));
        const qint64 level = to == 0 ? 0 : side.level(row);
        deepest = qMax(deepest, level);
        records.setInt64(to, Record::Level, level);
        records.set(to, Record::LocalPath, side.catalog().fileArray.at(row, side.localPathCell()));
        records.copyCell(to, Record::Name, Record::LocalName);
        result.folderRecords.push_back(isFolder);
    };
    if (rootSide->rowCount() > 0)
        addRecord(*rootSide, 0, QByteArray(""), rootSide->name(0), true);
    for (const Source& source : sources) {
        const qsizetype slash = source.path.lastIndexOf('/');
        addRecord(*source.side, source.row, QByteArrayView(source.path).first(slash),
                  QByteArrayView(source.path).sliced(slash + 1), source.side->isFolder(source.row));
    }

    // The listing of those records in the run's order.
    Main::state().run.preloadedTable.reset();
    if (Main::LoadDatabase(result) != 0)
        throw RuntimeError(0, QStringLiteral("The change report's table could not be made."));
    result.listingDepth = deepest + 1;
    FileArray byFolder = std::move(records);
    records = FileArray();
    records.appendRow(Main::Report::Columns);
    result.folderRows.assign(1, true);
    if (byFolder.rowCount() > 0) {
        for (const int cell : {Record::Path, Record::Name, Record::Kind, Record::Length, Record::Version,
                               Record::DateCreated, Record::DateModified, Record::Level})
            records.set(0, cell, byFolder.at(0, cell));
        records.set(0, Main::Report::LocalPath, byFolder.at(0, Record::LocalPath));
        records.set(0, Main::Report::LocalName, byFolder.at(0, Record::LocalName));
    }
    records.setText(0, Main::Report::SizeText, QByteArrayView());
    byFolder = FileArray();
    if (Main::LoadArray(result, QByteArray("")) != 0)
        throw RuntimeError(0, QStringLiteral("The change report could not be listed."));

    // The listed rows with their changes; the folders only passed through
    // are left out.
    const int changeCell = Main::Report::Columns;
    const int oldValueCell = Main::Report::Columns + 1;
    FileArray listing = std::move(result.fileArray);
    std::vector<bool> folderRows = std::move(result.folderRows);
    result.fileArray = FileArray();
    result.folderRows.clear();
    result.extraColumns = {Catalog::ExtraColumn::Change, Catalog::ExtraColumn::OldValue};
    const QByteArray changeTexts[] = {QByteArray(), Locales::Change_added().toUtf8(), Locales::Change_removed().toUtf8(),
                                      Locales::Change_changed().toUtf8(), Locales::Change_moved().toUtf8()};
    Catalog listedOnly; // to read the names of `listing` by the catalog's rules
    listedOnly.fileArray = std::move(listing);
    for (int row = 0; row < listedOnly.fileArray.rowCount(); ++row) {
        App::checkInterrupt();
        const ReportItem* item = nullptr;
        if (row > 0) {
            const QByteArray path = listedOnly.fileArray.text(row, Main::Report::Path) + '/'
                + CatalogFile::unindentedName(listedOnly, row);
            const auto found = report.constFind(path);
            if (found == report.constEnd())
                continue;
            item = &*found;
        }
        const int to = result.fileArray.appendRow(Main::Report::Columns + 2);
        for (int cell = 0; cell < Main::Report::Columns; ++cell)
            result.fileArray.set(to, cell, listedOnly.fileArray.at(row, cell));
        result.fileArray.setSharedText(to, changeCell, item ? changeTexts[int(item->change)] : QByteArray());
        result.fileArray.setText(to, oldValueCell, item ? item->oldValue : QByteArray());
        result.folderRows.push_back(folderRows[size_t(row)]);
    }
    result.listed = true;
    result.changeCounts = counts;
    return result;
}

} // namespace CatalogCompare
