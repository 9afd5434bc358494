#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// One cell of Main::fileArray. Text is kept as UTF-8 bytes (native path
// bytes for Path and Name, which need not be valid UTF-8); the view points
// into the array's own storage and lives as long as the array's rows.
// The longest date text: eight "~" (a year of twelve digits, as far as a
// qint64 of seconds reaches), the year and "-MM-DD HH:MM:SS".
constexpr int DateTimeTextMax = 8 + 12 + 15;

// Room for the text of a number or a date-time cell.
struct CellTextBuffer {
    char data[DateTimeTextMax + 5];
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
    // date and time as 2024-03-05 14:07:09 (localDateTimeText).
    QByteArray toText() const;
    QString toString() const;
    // The same text without allocating: a text cell's own bytes, or the
    // number or date written into `buffer`.
    QByteArrayView textIn(CellTextBuffer& buffer) const;

private:
    Kind m_kind = Kind::Empty;
    qint64 m_int = 0;
    QByteArrayView m_text;
};

// 2024-03-05 14:07:09 in local time, for any qint64 of seconds. A date
// text is never a number (SQLite would store it as one in an INTEGER
// column), and comparing texts byte by byte, or without regard to case,
// orders them as their dates:
// - years 0000 to 9999 take four digits, as above;
// - a later year takes all its digits, after one "~" for every digit
//   beyond four ("~10000-01-01 00:00:00", "~~100000-01-01 00:00:00"):
//   "~" sorts after every digit, and a longer run after a shorter one;
// - a date before year 0 is written as 0000-01-01 00:00:00, the earliest
//   date these texts hold: a year written with a minus sign would sort
//   -2 after -1, so there is no true text for it that sorts.
QByteArray localDateTimeText(qint64 secondsSinceEpoch);
// The same text written to `out`, which holds DateTimeTextMax bytes; its
// length.
int writeLocalDateTime(qint64 secondsSinceEpoch, char* out);
