/*
 * Stores a grid of cells row by row in two flat vectors, one with each cell's 64-bit payload and
 * one with its kind. Every row is as wide as the first row appended after a clear. A number or
 * date cell keeps its value in the payload. A text cell keeps the address of a record in an arena
 * of heap blocks: a four-byte length followed by the bytes. Records are only appended, never freed
 * one by one, so addresses stay valid until clear, and cells can share a record by copying its
 * address.
 */
#include "catalog/filearray.h"

#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {
// A block holds many short texts, e.g. about 2,500 records of 100 bytes (104 with the length).
constexpr size_t BlockSize = 256 * 1024;
} // namespace

void FileArray::clear()
{
    m_rows = 0;
    m_columns = 0;
    // Swapping with empty vectors frees their capacity, which clear() alone would keep;
    // memoryBytes counts capacity.
    std::vector<quint64>().swap(m_payload);
    std::vector<Cell::Kind>().swap(m_kinds);
    m_blocks.clear();
    m_blockUsed = m_blockSize = 0;
    m_arenaBytes = 0;
    m_shared.clear();
}

int FileArray::appendRow(int columns)
{
    // The first row after a clear fixes the width. E.g. with 12 columns the third appendRow
    // returns 2 and grows both vectors from 24 to 36 cells.
    if (m_rows == 0)
        m_columns = columns;
    else if (columns != m_columns)
        throw std::logic_error("FileArray: row layout differs from the array's");
    m_payload.resize(m_payload.size() + size_t(m_columns), 0);
    m_kinds.resize(m_kinds.size() + size_t(m_columns), Cell::Kind::Empty);
    return m_rows++;
}

void FileArray::appendRows(FileArray&& other)
{
    if (other.m_rows == 0)
        return;
    if (m_rows == 0)
        m_columns = other.m_columns;
    else if (other.m_columns != m_columns)
        throw std::logic_error("FileArray: row layout differs from the array's");
    m_payload.insert(m_payload.end(), other.m_payload.begin(), other.m_payload.end());
    m_kinds.insert(m_kinds.end(), other.m_kinds.begin(), other.m_kinds.end());
    m_rows += other.m_rows;
    // The other's blocks go before this one's last, which new texts go on
    // filling.
    const auto last = m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1;
    m_blocks.insert(last, std::make_move_iterator(other.m_blocks.begin()), std::make_move_iterator(other.m_blocks.end()));
    // With no block of its own, this array's last block is now the other's, so it takes over that
    // block's fill level.
    if (m_blockSize == 0) {
        m_blockUsed = other.m_blockUsed;
        m_blockSize = other.m_blockSize;
    }
    m_arenaBytes += other.m_arenaBytes;
    other.clear();
}

void FileArray::reserveRows(int rows, int columns)
{
    const size_t cells = size_t(qMax(rows, 0)) * size_t(qMax(columns, 0));
    m_payload.reserve(cells);
    m_kinds.reserve(cells);
}

void FileArray::outOfRange()
{
    throw std::out_of_range("FileArray: cell out of range");
}

const char* FileArray::store(QByteArrayView text)
{
    if (text.isEmpty())
        return nullptr;
    const size_t need = sizeof(quint32) + size_t(text.size());
    // A record never spans blocks. When it does not fit, the rest of the current block stays
    // unused and a new block begins, sized to the record when the record exceeds BlockSize.
    if (m_blockUsed + need > m_blockSize) {
        const size_t size = need > BlockSize ? need : BlockSize;
        m_blocks.emplace_back(new char[size]);
        m_blockSize = size;
        m_blockUsed = 0;
        m_arenaBytes += qint64(size);
    }
    char* record = m_blocks.back().get() + m_blockUsed;
    const quint32 length = quint32(text.size());
    std::memcpy(record, &length, sizeof length);
    std::memcpy(record + sizeof length, text.data(), size_t(text.size()));
    m_blockUsed += need;
    return record;
}

void FileArray::set(int row, int column, const Cell& cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Text:
        setText(row, column, cell.textView());
        return;
    case Cell::Kind::Empty: {
        const size_t i = index(row, column);
        m_payload[i] = 0;
        m_kinds[i] = Cell::Kind::Empty;
        return;
    }
    default: {
        const size_t i = index(row, column);
        m_payload[i] = quint64(cell.toInt64());
        m_kinds[i] = cell.kind();
    }
    }
}

void FileArray::setText(int row, int column, QByteArrayView text)
{
    const size_t i = index(row, column);
    // The payload holds the record's address as an integer. An empty text gets a null address but
    // still Kind::Text, unlike an Empty cell.
    m_payload[i] = quint64(reinterpret_cast<quintptr>(store(text)));
    m_kinds[i] = Cell::Kind::Text;
}

void FileArray::setSharedText(int row, int column, QByteArrayView text)
{
    const size_t i = index(row, column);
    const char* record = nullptr;
    if (!text.isEmpty()) {
        auto found = m_shared.find(std::string_view(text.data(), size_t(text.size())));
        if (found != m_shared.end()) {
            record = found->second;
        } else {
            record = store(text);
            const QByteArrayView stored = textOf(record);
            // The key views the arena copy, not the caller's bytes, so it stays valid after the
            // caller's buffer is gone.
            m_shared.emplace(std::string_view(stored.data(), size_t(stored.size())), record);
        }
    }
    m_payload[i] = quint64(reinterpret_cast<quintptr>(record));
    m_kinds[i] = Cell::Kind::Text;
}

void FileArray::setInt64(int row, int column, qint64 value) { set(row, column, Cell::int64(value)); }
void FileArray::setUInt64(int row, int column, quint64 value) { set(row, column, Cell::uint64(value)); }
void FileArray::setDateTime(int row, int column, qint64 seconds) { set(row, column, Cell::dateTime(seconds)); }

void FileArray::copyCell(int row, int fromColumn, int toColumn)
{
    const size_t from = index(row, fromColumn);
    const size_t to = index(row, toColumn);
    // Copies the payload, so a text cell comes to point at the same record without copying bytes.
    m_payload[to] = m_payload[from];
    m_kinds[to] = m_kinds[from];
}

void FileArray::copyCellFromRow(int row, int column, int fromRow)
{
    const size_t from = index(fromRow, column);
    const size_t to = index(row, column);
    m_payload[to] = m_payload[from];
    m_kinds[to] = m_kinds[from];
}

void FileArray::setTextLikeRow(int row, int column, QByteArrayView text, int likeRow, Otherwise otherwise)
{
    // When the same column of likeRow already holds equal text, its record is reused, e.g. for a
    // run of rows with one Path. A negative likeRow skips this test.
    if (likeRow >= 0) {
        const size_t like = index(likeRow, column);
        if (m_kinds[like] == Cell::Kind::Text
            && textOf(reinterpret_cast<const char*>(quintptr(m_payload[like]))) == text) {
            copyCellFromRow(row, column, likeRow);
            return;
        }
    }
    if (otherwise == Otherwise::Share)
        setSharedText(row, column, text);
    else
        setText(row, column, text);
}

qint64 FileArray::memoryBytes() const
{
    const qint64 cells = qint64(m_payload.capacity() * sizeof(quint64) + m_kinds.capacity());
    // Counts capacities rather than sizes, and the shared index by fixed per-entry and per-bucket
    // estimates rather than measured bytes.
    const qint64 shared = qint64(m_shared.size()) * 48 + qint64(m_shared.bucket_count()) * 8;
    return cells + m_arenaBytes + shared;
}
