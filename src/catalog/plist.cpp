#include "catalog/plist.h"

#include <QDateTime>
#include <QHash>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace Plist {
namespace {

struct Damaged {};

// The keys a reader looks up in the root dictionary, and what it finds for
// each: the string held there, or a null QString. When a key repeats, its
// last entry counts, as it does in the QVariantMap that parse() builds.
using Keys = std::vector<QLatin1String>;
using KeyStrings = std::vector<QString>;

// ---- Binary form -------------------------------------------------------

// Header "bplist00", the objects, a table of their offsets, and a 32-byte
// trailer that gives the table's place and the size of offsets and of
// object references. Containers hold references (indexes into the table),
// so any object can be shared, and every number in here comes from the
// file: each is checked against the data before it sizes anything.
class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& data) : m_data(data)
    {
        const qsizetype size = m_data.size();
        if (size < 8 + 32)
            throw Damaged();
        const qsizetype trailer = size - 32;
        m_offsetSize = byteAt(trailer + 6);
        m_refSize = byteAt(trailer + 7);
        m_count = number(trailer + 8, 8);
        m_top = number(trailer + 16, 8);
        m_table = number(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_count == 0
            || m_top >= m_count || m_table < 8 || m_table > quint64(trailer)
            || m_count > (quint64(trailer) - m_table) / m_offsetSize)
            throw Damaged();
    }

    QVariant tree() { return object(m_top, 0); }

    // Reads the root dictionary's keys and the wanted values, nothing else.
    KeyStrings rootStrings(const Keys& keys)
    {
        KeyStrings values(keys.size());
        quint64 at = offsetOf(m_top);
        const quint8 marker = byteAt(at++);
        if (marker >> 4 != 0xD)
            return values;
        const quint64 entries = length(marker, at);
        checkFits(at, entries, 2 * m_refSize);
        std::vector<std::optional<quint64>> valueRefs(keys.size());
        for (quint64 i = 0; i < entries; ++i) {
            const quint64 keyAt = offsetOf(reference(at, i));
            for (size_t k = 0; k < keys.size(); ++k) {
                if (isString(keyAt, keys[k]))
                    valueRefs[k] = reference(at, entries + i);
            }
        }
        for (size_t k = 0; k < keys.size(); ++k) {
            if (!valueRefs[k])
                continue;
            quint64 valueAt = offsetOf(*valueRefs[k]);
            const quint8 valueMarker = byteAt(valueAt++);
            if (valueMarker >> 4 == 0x5 || valueMarker >> 4 == 0x6)
                values[k] = text(valueMarker, valueAt);
        }
        return values;
    }

private:
    quint8 byteAt(quint64 at) const
    {
        if (at >= quint64(m_data.size()))
            throw Damaged();
        return quint8(m_data[qsizetype(at)]);
    }

    // Big-endian unsigned integer of 1 to 8 bytes.
    quint64 number(quint64 at, unsigned bytes) const
    {
        if (bytes > 8 || at + bytes > quint64(m_data.size()) || at + bytes < at)
            throw Damaged();
        quint64 value = 0;
        for (unsigned i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(m_data[qsizetype(at + i)]);
        return value;
    }

    quint64 offsetOf(quint64 index) const
    {
        if (index >= m_count)
            throw Damaged();
        const quint64 offset = number(m_table + index * m_offsetSize, m_offsetSize);
        if (offset < 8 || offset >= m_table)
            throw Damaged();
        return offset;
    }

    // That `count` items of `bytesEach` bytes from `at` lie among the
    // objects, which end where the offset table starts. Divides rather
    // than multiplies: `count` comes from the file and may be 2^64 - 1.
    void checkFits(quint64 at, quint64 count, quint64 bytesEach) const
    {
        if (at > m_table || count > (m_table - at) / bytesEach)
            throw Damaged();
    }

    // The `i`th reference of a container whose references start at `at`;
    // the caller has checked that they fit.
    quint64 reference(quint64 at, quint64 i) const { return number(at + i * m_refSize, m_refSize); }

    // The length in a marker's low nibble, or, for 0xF, in the integer
    // object that follows. `at` moves past what was read.
    quint64 length(quint8 marker, quint64& at) const
    {
        const quint8 low = marker & 0x0F;
        if (low != 0x0F)
            return low;
        const quint8 intMarker = byteAt(at);
        if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3)
            throw Damaged();
        const unsigned bytes = 1u << (intMarker & 0x0F);
        const quint64 value = number(at + 1, bytes);
        at += 1 + bytes;
        return value;
    }

    // Bytes per character of a string marker (ASCII or UTF-16); 0 for
    // anything else.
    static unsigned charBytes(quint8 marker)
    {
        switch (marker >> 4) {
        case 0x5:
            return 1;
        case 0x6:
            return 2;
        default:
            return 0;
        }
    }

    // The string whose marker has been read; its characters start at `at`.
    QString text(quint8 marker, quint64 at) const
    {
        const unsigned bytesEach = charBytes(marker);
        const quint64 n = length(marker, at);
        checkFits(at, n, bytesEach);
        if (bytesEach == 1)
            return QString::fromLatin1(m_data.constData() + at, qsizetype(n));
        QString text(qsizetype(n), Qt::Uninitialized);
        for (quint64 i = 0; i < n; ++i)
            text[qsizetype(i)] = QChar(char16_t(number(at + 2 * i, 2)));
        return text;
    }

    // Whether the object at `offset`, which must be a string as every
    // dictionary key is, equals `key`. Compares without decoding: keys may
    // all refer to one long string, and decoding it for each would cost
    // its length times their number.
    bool isString(quint64 offset, QLatin1String key) const
    {
        quint64 at = offset;
        const quint8 marker = byteAt(at++);
        const unsigned bytesEach = charBytes(marker);
        if (bytesEach == 0)
            throw Damaged();
        const quint64 n = length(marker, at);
        checkFits(at, n, bytesEach);
        if (n != quint64(key.size()))
            return false;
        for (quint64 i = 0; i < n; ++i) {
            if (number(at + i * bytesEach, bytesEach) != quint8(key[qsizetype(i)].toLatin1()))
                return false;
        }
        return true;
    }

    // A string or data object, decoded once however many references reach
    // it. Objects that do not overlap hold together no more characters than
    // the object area has bytes, so more than that means offsets that point
    // into other objects' contents, which would otherwise let each of the
    // many objects so made decode most of the file again.
    QVariant payload(quint64 offset, quint8 marker, quint64 at)
    {
        const auto known = m_decoded.constFind(offset);
        if (known != m_decoded.constEnd())
            return *known;
        quint64 content = at;
        const quint64 n = length(marker, content);
        const unsigned bytesEach = marker >> 4 == 0x4 ? 1 : charBytes(marker);
        checkFits(content, n, bytesEach);
        m_decodedUnits += n;
        if (m_decodedUnits > m_table)
            throw Damaged();
        const QVariant value = marker >> 4 == 0x4 ? QVariant(m_data.mid(qsizetype(content), qsizetype(n)))
                                                  : QVariant(text(marker, at));
        m_decoded.insert(offset, value);
        return value;
    }

    // `depth` is the number of containers around the object.
    QVariant object(quint64 index, int depth)
    {
        if (++m_objects > MaxObjects)
            throw Damaged();
        const quint64 offset = offsetOf(index);
        quint64 at = offset;
        const quint8 marker = byteAt(at++);
        switch (marker >> 4) {
        case 0x0:
            if (marker == 0x08)
                return false;
            if (marker == 0x09)
                return true;
            return QVariant();
        case 0x1: {
            const unsigned exponent = marker & 0x0F;
            if (exponent > 4)
                throw Damaged();
            const unsigned bytes = 1u << exponent;
            // 16-byte integers keep their value in the low 8 bytes.
            const quint64 value = bytes == 16 ? number(at + 8, 8) : number(at, bytes);
            // 1, 2 and 4 bytes are unsigned, 8 bytes two's complement.
            return qint64(value);
        }
        case 0x2: {
            const unsigned exponent = marker & 0x0F;
            if (exponent == 2) {
                const quint32 bits = quint32(number(at, 4));
                float f;
                std::memcpy(&f, &bits, sizeof f);
                return double(f);
            }
            if (exponent == 3) {
                const quint64 bits = number(at, 8);
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return d;
            }
            throw Damaged();
        }
        case 0x3: {
            if (marker != 0x33)
                throw Damaged();
            const quint64 bits = number(at, 8);
            double seconds;
            std::memcpy(&seconds, &bits, sizeof seconds);
            // Converting NaN or a double beyond qint64 to an integer is
            // undefined; QDateTime keeps milliseconds in a qint64, which
            // bounds the useful range far below that anyway.
            if (!(std::fabs(seconds) < 9.0e15))
                throw Damaged();
            // Seconds since 2001-01-01 00:00:00 UTC.
            return QDateTime::fromSecsSinceEpoch(978307200 + qint64(seconds), Qt::UTC);
        }
        case 0x4:
        case 0x5:
        case 0x6:
            return payload(offset, marker, at);
        case 0x8:
            return qint64(number(at, (marker & 0x0F) + 1u));
        case 0xA:
        case 0xC: {
            if (depth >= MaxDepth)
                throw Damaged();
            const quint64 n = length(marker, at);
            checkFits(at, n, m_refSize);
            // Each element is one object more: a count beyond what is left
            // of the budget fails anyway, so it fails before the reserve.
            if (n > quint64(MaxObjects - m_objects))
                throw Damaged();
            QVariantList list;
            list.reserve(qsizetype(n));
            for (quint64 i = 0; i < n; ++i)
                list.append(object(reference(at, i), depth + 1));
            return list;
        }
        case 0xD: {
            if (depth >= MaxDepth)
                throw Damaged();
            const quint64 n = length(marker, at);
            checkFits(at, n, 2 * m_refSize);
            if (n > quint64(MaxObjects - m_objects) / 2)
                throw Damaged();
            QVariantMap map;
            for (quint64 i = 0; i < n; ++i) {
                const QVariant key = object(reference(at, i), depth + 1);
                if (key.typeId() != QMetaType::QString)
                    throw Damaged();
                map.insert(key.toString(), object(reference(at, n + i), depth + 1));
            }
            return map;
        }
        default:
            throw Damaged();
        }
    }

    const QByteArray& m_data;
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_top = 0;
    quint64 m_table = 0;
    qint64 m_objects = 0;
    quint64 m_decodedUnits = 0;
    QHash<quint64, QVariant> m_decoded; // by offset
};

// ---- XML form ----------------------------------------------------------

// A <plist> element around one value. Unlike the binary form nothing is
// shared, but elements nest and repeat as the file likes, so the same caps
// apply.
class XmlReader {
public:
    explicit XmlReader(const QByteArray& data) : m_xml(data) {}

    QVariant tree()
    {
        enterRoot();
        return value(0);
    }

    // Reads the root dictionary, stepping over every value but the wanted
    // ones without building them.
    KeyStrings rootStrings(const Keys& keys)
    {
        KeyStrings values(keys.size());
        enterRoot();
        if (m_xml.name() != u"dict")
            return values;
        while (nextChild()) {
            if (m_xml.name() != u"key")
                throw Damaged();
            const QString key = text();
            if (!nextChild())
                throw Damaged();
            const auto wanted = std::find(keys.begin(), keys.end(), key);
            QString found;
            if (wanted != keys.end() && m_xml.name() == u"string") {
                found = text();
            } else {
                m_xml.skipCurrentElement();
                if (m_xml.hasError())
                    throw Damaged();
            }
            if (wanted != keys.end())
                values[size_t(wanted - keys.begin())] = found;
        }
        return values;
    }

private:
    // Moves to the start of the value inside <plist>.
    void enterRoot()
    {
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement) {
                if (m_xml.name() != u"plist" || !nextChild())
                    throw Damaged();
                return;
            }
        }
        throw Damaged();
    }

    // Reads the content of the current element up to its end tag.
    QString text()
    {
        const QString content = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError())
            throw Damaged();
        return content;
    }

    // Moves to the next start element inside the current one; false at its
    // end.
    bool nextChild()
    {
        for (;;) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                throw Damaged();
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    throw Damaged();
                break;
            default:
                break;
            }
        }
    }

    void countObject()
    {
        if (++m_objects > MaxObjects)
            throw Damaged();
    }

    // `depth` is the number of containers around the value.
    QVariant value(int depth)
    {
        countObject();
        const QStringView tag = m_xml.name();
        if (tag == u"string")
            return text();
        if (tag == u"integer") {
            bool ok = false;
            const qint64 value = text().trimmed().toLongLong(&ok);
            if (!ok)
                throw Damaged();
            return value;
        }
        if (tag == u"real") {
            bool ok = false;
            const double value = text().trimmed().toDouble(&ok);
            if (!ok)
                throw Damaged();
            return value;
        }
        if (tag == u"true" || tag == u"false") {
            const bool value = tag == u"true";
            text();
            return value;
        }
        if (tag == u"date")
            return QDateTime::fromString(text().trimmed(), Qt::ISODate);
        if (tag == u"data")
            return QByteArray::fromBase64(text().toLatin1());
        if (tag == u"array") {
            if (depth >= MaxDepth)
                throw Damaged();
            QVariantList list;
            while (nextChild())
                list.append(value(depth + 1));
            return list;
        }
        if (tag == u"dict") {
            if (depth >= MaxDepth)
                throw Damaged();
            QVariantMap map;
            while (nextChild()) {
                if (m_xml.name() != u"key")
                    throw Damaged();
                countObject();
                const QString key = text();
                if (!nextChild())
                    throw Damaged();
                map.insert(key, value(depth + 1));
            }
            return map;
        }
        throw Damaged();
    }

    QXmlStreamReader m_xml;
    qint64 m_objects = 0;
};

bool isBinary(const QByteArray& data)
{
    return data.startsWith("bplist0");
}

} // namespace

QVariant parse(const QByteArray& data)
{
    if (data.size() > MaxBytes)
        return QVariant();
    try {
        if (isBinary(data))
            return BinaryReader(data).tree();
        return XmlReader(data).tree();
    } catch (const Damaged&) {
        return QVariant();
    }
}

QString textValue(const QVariant& root, const QString& key)
{
    if (root.typeId() != QMetaType::QVariantMap)
        return QString();
    const QVariant value = root.toMap().value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble());
    default:
        return QString();
    }
}

QString bundleVersion(const QByteArray& data)
{
    if (data.size() > MaxBytes)
        return QString();
    const Keys keys{QLatin1String("CFBundleShortVersionString"), QLatin1String("CFBundleVersion")};
    KeyStrings values;
    try {
        values = isBinary(data) ? BinaryReader(data).rootStrings(keys) : XmlReader(data).rootStrings(keys);
    } catch (const Damaged&) {
        return QString();
    }
    for (const QString& value : values) {
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace Plist
