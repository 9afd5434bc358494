#include "catalog/sqlitedb.h"

#include "settings/errors.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sqlite3.h>

namespace {
// SQLite failing to allocate is the process running out of memory, not a
// fault of the table or the file: it ends the run as any allocation does,
// rather than as a "Database load error" about the record at hand.
[[noreturn]] void raise(int code, QString message)
{
    if ((code & 0xff) == SQLITE_NOMEM)
        throw std::bad_alloc();
    throw DatabaseError(code, std::move(message));
}

[[noreturn]] void fail(sqlite3* db, int code)
{
    const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    raise(code, QString::fromUtf8(text));
}
} // namespace

Database::Database(const QByteArray& fileName, Access access)
{
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(fileName.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                     : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(m_db);
        m_db = nullptr;
        raise(rc, message);
    }
}

Database::~Database()
{
    sqlite3_close_v2(m_db);
}

void Database::execute(const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        raise(rc, message);
    }
}

void Database::backupInto(Database& target)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        fail(target.m_db, sqlite3_errcode(target.m_db));
    const int stepRc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    if (stepRc != SQLITE_DONE) {
        // The system's reason says more than SQLite's "disk I/O error" (a
        // file size limit, a quota). SQLite keeps no errno with SQLITE_FULL,
        // which it gives for ENOSPC; a fresh file has no page limit, so a
        // full disk is the only way this copy can meet it.
        int systemError = sqlite3_system_errno(target.m_db);
        if (systemError == 0 && (stepRc & 0xff) == SQLITE_FULL)
            systemError = ENOSPC;
        raise(stepRc, systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError))
                                                     : QString::fromUtf8(sqlite3_errstr(stepRc)));
    }
    if (finishRc != SQLITE_OK)
        fail(target.m_db, finishRc);
}

Statement::Statement(Database& db, QByteArrayView sql) : m_db(db)
{
    const int rc = sqlite3_prepare_v2(db.handle(), sql.data(), int(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(db.handle(), rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bindText(int index, QByteArrayView text, Bytes bytes)
{
    // SQLite binds NULL when the data pointer is null, even with size 0;
    // an empty text must stay the empty text.
    static const char empty[] = "";
    const char* data = text.data() ? text.data() : empty;
    const int rc = sqlite3_bind_text(m_stmt, index, data, int(text.size()),
                                     bytes == Bytes::Copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
    if (rc != SQLITE_OK)
        fail(m_db.handle(), rc);
}

void Statement::bindInt64(int index, qint64 value)
{
    const int rc = sqlite3_bind_int64(m_stmt, index, value);
    if (rc != SQLITE_OK)
        fail(m_db.handle(), rc);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(m_db.handle(), rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

void Statement::run()
{
    try {
        step();
    } catch (...) {
        sqlite3_reset(m_stmt);
        throw;
    }
    sqlite3_reset(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QByteArrayView Statement::columnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, column));
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

int Statement::columnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

QByteArray quoteIdentifier(const QString& name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QByteArray multiRowInsert(const QByteArray& head, int rows, int columns)
{
    QByteArray row = "(";
    for (int c = 0; c < columns; ++c)
        row += c == 0 ? "?" : ",?";
    row += ')';
    QByteArray sql = head + " VALUES";
    for (int r = 0; r < rows; ++r)
        sql += r == 0 ? row : ',' + row;
    return sql + ';';
}
