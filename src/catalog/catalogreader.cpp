#include "catalog/catalogreader.h"

#include "catalog/catalogfile.h"
#include "catalog/catalogtable.h"
#include "catalog/kinds.h"
#include "catalog/mainstate.h"
#include "catalog/sqlitedb.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QFile>
#include <QHash>
#include <atomic>
#include <memory>
#include <system_error>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CatalogReader {
namespace {

using CatalogFile::Column;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void notACatalog()
{
    throw Refused(Locales::Not_a_catalog());
}

[[noreturn]] void damaged()
{
    throw Refused(Locales::Catalog_damaged());
}

// The layouts a saved catalog may have: a language, and whether the
// optional Items column follows the standard ones.
struct Layout {
    QString language;
    std::vector<Column> columns;
};

std::vector<Layout> layouts()
{
    std::vector<Layout> all;
    for (const QString& language : Locales::supportedLanguages()) {
        std::vector<Column> columns = CatalogFile::standardColumns();
        all.push_back({language, columns});
        columns.push_back(Column::Items);
        all.push_back({language, columns});
    }
    return all;
}

// Turns the saved rows, in their order, into item records: each row's
// folder by its level, the kinds into the interface language.
class RecordBuilder {
public:
    RecordBuilder(Catalog& catalog, const QString& language)
        : m_catalog(catalog),
          m_folderText(Locales::Folder_Literal(language)),
          m_kinds(language, Locales::interfaceLanguage())
    {
        // The table is loaded on a second thread while the file is read, as
        // a walk's is; without a thread, after the reading. A face that lists
        // the catalog once needs none (Main::ListCatalog).
        if (App::frontend().listsCatalogOnce())
            return;
        try {
            m_preload = std::make_unique<CatalogTable::TablePreload>(
                m_noStop, CatalogTable::ListingOrder::of(Main::state().choices));
        } catch (const std::system_error&) {
        }
    }
    // The table of every record added, or null (CatalogTable::TablePreload).
    std::unique_ptr<Database> finish()
    {
        if (!m_preload)
            return nullptr;
        std::unique_ptr<Database> table = m_preload->finish(m_catalog.fileArray.rowCount());
        m_preload.reset();
        return table;
    }

    struct Fields {
        QByteArrayView id, level, name, kind, length, version, created, modified, path;
    };

    void add(const Fields& f)
    {
        namespace Record = Main::Record;
        bool ok = false;
        const qint64 id = f.id.toLongLong(&ok);
        const qint64 level = ok ? f.level.toLongLong(&ok) : -1;
        FileArray& records = m_catalog.fileArray;
        const int row = records.rowCount();
        // The rows of a listing: numbered from 1, the catalogued folder
        // first, and each row one level below a folder above it at most.
        if (!ok || id != row + 1 || level < 0 || (row == 0 && level != 0) || size_t(level) > m_open.size())
            damaged();
        const KindOfRow& kind = kindOf(f.kind);
        const bool folder = row == 0 || kind.folder;
        if (row == 0 && !folder)
            damaged();

        // The folder that holds the row, by the names from the catalogued
        // folder down ("" for the catalogued folder's own items).
        QByteArray holder;
        if (row > 0) {
            m_open.resize(level);
            if (level > 0)
                holder = m_open.back();
        }
        records.appendRow(Record::Columns);
        records.setTextLikeRow(row, Record::Path, holder, row - 1);
        records.setText(row, Record::Name, f.name);
        records.setSharedText(row, Record::Kind, kind.translated);
        records.setText(row, Record::Length, f.length);
        records.setSharedText(row, Record::Version, f.version);
        records.setText(row, Record::DateCreated, f.created);
        records.setText(row, Record::DateModified, f.modified);
        records.setInt64(row, Record::Level, level);
        records.setTextLikeRow(row, Record::LocalPath, f.path, row - 1);
        records.copyCell(row, Record::Name, Record::LocalName);
        m_catalog.folderRecords.push_back(folder);
        if (row == 0) {
            m_catalog.folderName = QString::fromUtf8(f.name.data(), f.name.size());
            m_catalog.folderPath = QString::fromUtf8(f.path.data(), f.path.size());
        } else if (folder) {
            m_open.push_back(holder + '/' + QByteArray(f.name.data(), f.name.size()));
        }
        if (m_preload)
            m_preload->recorded(records, row);
    }

private:
    // A kind text of the file: whether it is the "Folder" text, and its
    // text in the interface language. Few kinds make many rows: each is
    // worked out once.
    struct KindOfRow {
        bool folder;
        QByteArray translated;
    };
    const KindOfRow& kindOf(QByteArrayView saved)
    {
        const QByteArray key = QByteArray::fromRawData(saved.data(), saved.size());
        auto found = m_kindsSeen.constFind(key);
        if (found == m_kindsSeen.constEnd()) {
            const QString text = QString::fromUtf8(saved.data(), saved.size());
            found = m_kindsSeen.insert(saved.toByteArray(),
                                       {text.compare(m_folderText, Qt::CaseInsensitive) == 0,
                                        m_kinds.translate(text).toUtf8()});
        }
        return *found;
    }

    Catalog& m_catalog;
    QString m_folderText;
    Kinds::KindTranslation m_kinds;
    QHash<QByteArray, KindOfRow> m_kindsSeen;
    // The folders open at each level: the path of the last folder row seen
    // at level l, while rows below it may follow.
    std::vector<QByteArray> m_open;
    std::atomic<bool> m_noStop{false};
    std::unique_ptr<CatalogTable::TablePreload> m_preload;
};

// --- SQLite ---------------------------------------------------------------

[[noreturn]] void refuseDatabase(const DatabaseError& error)
{
    switch (error.number() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Refused(Locales::Catalog_in_use());
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_RANGE:
        damaged();
    default:
        throw Refused(error.message());
    }
}

QStringList columnsOf(Database& db, const QString& table)
{
    Statement info(db, "PRAGMA table_info(" + quoteIdentifier(table) + ");");
    QStringList names;
    while (info.step())
        names << QString::fromUtf8(info.columnText(1).toByteArray());
    return names;
}

void readDatabase(const QByteArray& file, Catalog& catalog)
{
    try {
        Database db(file, Database::Access::ReadOnly);
        // Another program's write in progress is refused at once, not waited for.
        sqlite3_busy_timeout(db.handle(), 0);
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence';");
        QStringList names;
        while (tables.step())
            names << QString::fromUtf8(tables.columnText(0).toByteArray());
        if (names.size() != 1)
            notACatalog();
        const QStringList columns = columnsOf(db, names[0]);
        std::optional<Layout> layout;
        for (const Layout& candidate : layouts()) {
            if (names[0] == CatalogFile::tableName(candidate.language)
                && columns == CatalogFile::columnNames(candidate.columns, candidate.language)) {
                layout = candidate;
                break;
            }
        }
        if (!layout)
            notACatalog();

        RecordBuilder builder(catalog, layout->language);
        // Every value as text: the dates are declared INTEGER and hold text,
        // and a file made by hand may hold a number where a text belongs.
        Statement rows(db, "SELECT * FROM " + quoteIdentifier(names[0]) + " ORDER BY 1;");
        while (rows.step()) {
            App::checkInterrupt();
            builder.add({rows.columnText(0), rows.columnText(1), rows.columnText(2), rows.columnText(3),
                         rows.columnText(4), rows.columnText(5), rows.columnText(6), rows.columnText(7),
                         rows.columnText(8)});
        }
        catalog.fileDatabase = builder.finish();
    } catch (const DatabaseError& error) {
        refuseDatabase(error);
    }
}

// --- CSV --------------------------------------------------------------------

// A text field as it was before the export kept a spreadsheet from reading
// it as a formula: the one apostrophe put in front of it taken away.
QByteArrayView unguarded(QByteArrayView text)
{
    return text.startsWith('\'') ? text.sliced(1) : text;
}

// The fields of one CSV record at a time, quoted ones unquoted.
class CsvRecords {
public:
    explicit CsvRecords(QByteArrayView data) : m_data(data) {}

    bool atEnd() const { return m_at >= m_data.size(); }
    // The next record's fields; damaged() when the file ends inside one.
    // They stay valid until the next call.
    const std::vector<QByteArrayView>& next()
    {
        forgetRead();
        m_fields.clear();
        m_unquoted.clear();
        for (;;) {
            if (m_at < m_data.size() && m_data[m_at] == '"')
                m_fields.push_back(quotedField());
            else
                m_fields.push_back(plainField());
            if (m_at >= m_data.size())
                damaged(); // a record ends with its line feed
            const char end = m_data[m_at++];
            if (end == '\n')
                return m_fields;
            if (end != ',')
                damaged();
        }
    }

private:
    // The pages of the mapped file read so far are given back now and then:
    // every field read from them has been copied, and a large catalog need
    // not hold the file in memory beside its records.
    void forgetRead()
    {
        constexpr qsizetype Chunk = qsizetype(4) << 20;
        const auto start = reinterpret_cast<quintptr>(m_data.data());
        const quintptr page = quintptr(::sysconf(_SC_PAGESIZE));
        const quintptr from = (start + quintptr(m_forgotten) + page - 1) / page * page;
        const quintptr to = (start + quintptr(m_at)) / page * page;
        if (to <= from || qsizetype(to - from) < Chunk)
            return;
        ::madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_DONTNEED);
        m_forgotten = qsizetype(to - start);
    }

    QByteArrayView plainField()
    {
        const qsizetype start = m_at;
        while (m_at < m_data.size() && m_data[m_at] != ',' && m_data[m_at] != '\n') {
            if (m_data[m_at] == '"')
                damaged();
            ++m_at;
        }
        return m_data.sliced(start, m_at - start);
    }
    QByteArrayView quotedField()
    {
        QByteArray& text = m_unquoted.emplace_back();
        ++m_at;
        for (;;) {
            if (m_at >= m_data.size())
                damaged();
            const char c = m_data[m_at++];
            if (c != '"') {
                text.append(c);
            } else if (m_at < m_data.size() && m_data[m_at] == '"') {
                text.append('"');
                ++m_at;
            } else {
                return text;
            }
        }
    }

    QByteArrayView m_data;
    qsizetype m_at = 0;
    qsizetype m_forgotten = 0;
    std::vector<QByteArrayView> m_fields;
    std::deque<QByteArray> m_unquoted; // never moves what it holds
};

void readCsv(const QByteArray& file, Catalog& catalog)
{
    QFile in(QFile::decodeName(file));
    if (!in.open(QIODevice::ReadOnly))
        throw Refused(in.errorString());
    const qint64 size = in.size();
    const uchar* mapped = size > 0 ? in.map(0, size) : nullptr;
    if (!mapped)
        notACatalog();
    const QByteArrayView data(reinterpret_cast<const char*>(mapped), size);
    const qsizetype headingEnd = data.indexOf('\n');
    if (headingEnd < 0)
        notACatalog();
    const QByteArrayView heading = data.first(headingEnd);
    std::optional<Layout> layout;
    for (const Layout& candidate : layouts()) {
        if (heading == CatalogFile::csvHeading(candidate.columns, candidate.language)) {
            layout = candidate;
            break;
        }
    }
    if (!layout)
        notACatalog();

    RecordBuilder builder(catalog, layout->language);
    CsvRecords records(data.sliced(headingEnd + 1));
    while (!records.atEnd()) {
        App::checkInterrupt();
        const std::vector<QByteArrayView>& f = records.next();
        if (f.size() != layout->columns.size())
            damaged();
        builder.add({f[0], f[1], unguarded(f[2]), unguarded(f[3]), f[4], unguarded(f[5]), f[6], f[7],
                     unguarded(f[8])});
    }
    catalog.fileDatabase = builder.finish();
}

} // namespace

Catalog read(const QByteArray& file)
{
    struct stat st;
    if (::stat(file.constData(), &st) != 0)
        throw Refused(systemReason(errno));
    if (S_ISDIR(st.st_mode))
        throw Refused(systemReason(EISDIR));
    if (!S_ISREG(st.st_mode))
        notACatalog();
    // The first bytes tell a database from a text.
    char head[16] = {};
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Refused(systemReason(errno));
    const ssize_t got = ::read(fd, head, sizeof head);
    const int readError = errno;
    ::close(fd);
    if (got < 0)
        throw Refused(systemReason(readError));

    Catalog catalog;
    catalog.origin = Catalog::Origin::File;
    catalog.sourceFile = file;
    catalog.folder = file;
    catalog.language = Locales::interfaceLanguage();
    if (got == sizeof head && std::memcmp(head, "SQLite format 3", 16) == 0)
        readDatabase(file, catalog);
    else
        readCsv(file, catalog);
    if (catalog.fileArray.rowCount() == 0)
        damaged(); // not even the catalogued folder's own row
    return catalog;
}

} // namespace CatalogReader
