#pragma once

#include "settings/errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One owner per SQLite handle. Every failure raises DatabaseError with
// SQLite's result code and message.
class Database {
public:
    // ":memory:" for an in-memory database; a file is created when missing.
    // A file opened ReadOnly is never written, nor created.
    enum class Access { ReadWrite, ReadOnly };
    explicit Database(const QByteArray& fileName, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return m_db; }
    // Runs one or more statements that take no parameters.
    void execute(const char* sql);
    void execute(const QByteArray& sql) { execute(sql.constData()); }

    // Copies the whole main database into `target`, all pages in one step.
    void backupInto(Database& target);

private:
    sqlite3* m_db = nullptr;
};

class Statement {
public:
    Statement(Database& db, QByteArrayView sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds text by 1-based index; empty text binds as empty text, never as
    // NULL. The bytes are copied, except with KeptUntilStep: SQLite then
    // reads the caller's bytes whenever it needs them until this parameter
    // is bound anew or the statement is destroyed (reset() keeps the
    // binding), and the caller keeps them alive and unchanged that long.
    enum class Bytes { Copy, KeptUntilStep };
    void bindText(int index, QByteArrayView text, Bytes bytes = Bytes::Copy);
    void bindInt64(int index, qint64 value);
    // true while a row is available; false once done.
    bool step();
    // Ready to run again; the bindings stay until bound anew.
    void reset();
    // Runs a statement that gives no rows and makes it ready to run again,
    // after a failure too (whose DatabaseError it then raises).
    void run();

    int columnCount() const;
    // The column's value as text, as SQLite converts it (NULL gives empty).
    QByteArrayView columnText(int column) const;
    qint64 columnInt64(int column) const;
    int columnType(int column) const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Quotes an identifier for SQL text: "name" with inner quotes doubled.
QByteArray quoteIdentifier(const QString& name);

// An INSERT of `rows` rows of `columns` parameters each: `head` (up to the
// list of columns) followed by " VALUES(?,?),(?,?);".
QByteArray multiRowInsert(const QByteArray& head, int rows, int columns);

// Inserts rows done..total-1 by insert(first, count): `batchRows` rows per
// statement while that many are left, then one at a time (a statement per
// row costs as much again as the rows themselves, an AUTOINCREMENT key's
// sequence included). A batch the database refuses goes in again row by
// row, as a failed statement undoes only itself: the rows before the
// refused one stay, and `done` is then that row. DatabaseError.
template <class Insert>
void insertInBatches(int total, int batchRows, int& done, Insert&& insert)
{
    while (done < total) {
        if (total - done >= batchRows) {
            try {
                insert(done, batchRows);
                done += batchRows;
                continue;
            } catch (const DatabaseError&) {
            }
            for (const int end = done + batchRows; done < end; ++done)
                insert(done, 1);
            continue;
        }
        insert(done, 1);
        ++done;
    }
}
