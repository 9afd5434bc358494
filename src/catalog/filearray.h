#pragma once

#include "catalog/cell.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// Main::fileArray: rows x columns of cells, 10 columns for item records
// and 11 for report rows. A catalog of a few hundred thousand items must
// stay small, so a cell is 8 bytes of payload plus a kind byte, and text
// lives in an append-only arena; texts that many rows repeat (paths,
// kinds) are stored once.
class FileArray {
public:
    FileArray() = default;
    FileArray(const FileArray&) = delete;
    FileArray& operator=(const FileArray&) = delete;
    // Moving keeps every text where it is: cells of the moved array stay valid.
    FileArray(FileArray&&) noexcept = default;
    FileArray& operator=(FileArray&&) noexcept = default;

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    // Leaves no rows and no columns.
    void clear();
    // Grows the row count by one, keeping every existing row; the new row's
    // cells are empty. The first row of an empty array sets the columns.
    int appendRow(int columns);
    // Moves another array's rows after this one's, without copying a
    // text: its texts stay where they are, now held by this array. The
    // columns must be the same (or this array empty).
    void appendRows(FileArray&& other);
    // Room for this many rows of this many columns in all, where the count
    // is known before: the cells are then never moved as rows are added.
    void reserveRows(int rows, int columns);

    void set(int row, int column, const Cell& cell);
    void setText(int row, int column, QByteArrayView text);
    void setSharedText(int row, int column, QByteArrayView text);
    void setInt64(int row, int column, qint64 value);
    void setUInt64(int row, int column, quint64 value);
    void setDateTime(int row, int column, qint64 secondsSinceEpoch);
    // Makes a cell hold the same value as another cell of the same row,
    // without a second copy of its text.
    void copyCell(int row, int fromColumn, int toColumn);
    // Makes a cell hold the same value as the same column of another row.
    void copyCellFromRow(int row, int column, int fromRow);
    // When the same column of `likeRow` holds the same text, that cell is
    // copied: neighbouring rows mostly share their folder's path and often
    // their kind, and comparing is cheaper than hashing. Otherwise the text
    // is shared (texts that many rows repeat) or stored anew (texts that are
    // mostly different, where a lookup would cost more than it saves). A
    // `likeRow` of -1 compares with nothing.
    enum class Otherwise { Share, Copy };
    void setTextLikeRow(int row, int column, QByteArrayView text, int likeRow, Otherwise otherwise = Otherwise::Share);

    // Every output reads every cell: inline.
    Cell at(int row, int column) const
    {
        const size_t i = index(row, column);
        switch (m_kinds[i]) {
        case Cell::Kind::Empty:
            return Cell();
        case Cell::Kind::Text:
            return Cell::text(textOf(reinterpret_cast<const char*>(quintptr(m_payload[i]))));
        case Cell::Kind::Int64:
            return Cell::int64(qint64(m_payload[i]));
        case Cell::Kind::UInt64:
            return Cell::uint64(m_payload[i]);
        case Cell::Kind::DateTime:
            return Cell::dateTime(qint64(m_payload[i]));
        }
        return Cell();
    }
    QByteArray text(int row, int column) const { return at(row, column).toText(); }
    QString string(int row, int column) const { return at(row, column).toString(); }

    // Bytes held by the array, for the benchmarks.
    qint64 memoryBytes() const;

private:
    size_t index(int row, int column) const
    {
        if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
            outOfRange();
        return size_t(row) * size_t(m_columns) + size_t(column);
    }
    [[noreturn]] static void outOfRange();
    // The text of a record in the arena: its length, then its bytes.
    static QByteArrayView textOf(const char* record)
    {
        if (!record)
            return QByteArrayView();
        quint32 length;
        std::memcpy(&length, record, sizeof length);
        return QByteArrayView(record + sizeof length, qsizetype(length));
    }
    const char* store(QByteArrayView text);

    int m_rows = 0;
    int m_columns = 0;
    std::vector<quint64> m_payload;
    std::vector<Cell::Kind> m_kinds;

    // Text records are a 4-byte length followed by the bytes; blocks never
    // move, so views into them stay valid until clear().
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_blockUsed = 0;
    size_t m_blockSize = 0;
    qint64 m_arenaBytes = 0;
    std::unordered_map<std::string_view, const char*> m_shared;
};
