#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// One cell of Main::fileArray. Text is kept as UTF-8 bytes (native path
// bytes for Path and Name, which need not be valid UTF-8); the view points
// into the array's own storage and lives as long as the array's rows.
// Room for the text of a number or a date-time cell.
struct CellTextBuffer {
    char data[32];
};

class Cell {
public:
    enum class Kind : quint8 { Empty, Text, Int64, UInt64, DateTime };

    Cell() = default;
    static Cell text(QByteArrayView bytes);
    static Cell int64(qint64 value);
    static Cell uint64(quint64 value);
    // Seconds since the epoch; shown in local time.
    static Cell dateTime(qint64 secondsSinceEpoch);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    QByteArrayView textView() const { return m_text; }
    qint64 toInt64() const { return m_int; }
    qint64 seconds() const { return m_int; }

    // The one text rule: empty, itself, decimal digits, or the local
    // date and time as 2024-03-05 14:07:09.
    QByteArray toText() const;
    QString toString() const { return QString::fromUtf8(toText()); }
    // The same text without allocating: a text cell's own bytes, or the
    // number or date written into `buffer`.
    QByteArrayView textIn(CellTextBuffer& buffer) const;

private:
    Kind m_kind = Kind::Empty;
    qint64 m_int = 0;
    QByteArrayView m_text;
};

// 2024-03-05 14:07:09 in local time.
QByteArray localDateTimeText(qint64 secondsSinceEpoch);
// The same 19 characters written to `out`.
void writeLocalDateTime(qint64 secondsSinceEpoch, char* out);
