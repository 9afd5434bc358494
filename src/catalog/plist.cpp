#include "catalog/plist.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QXmlStreamReader>

#include <cstring>

namespace Plist {
namespace {

// Nested containers deeper than this are taken as damage (a binary list can
// refer to itself).
constexpr int MaxDepth = 64;

struct Damaged {};

// ---- Binary form -------------------------------------------------------

class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& data) : m_data(data) {}

    QVariant read()
    {
        const qsizetype size = m_data.size();
        if (size < 8 + 32)
            throw Damaged();
        const qsizetype trailer = size - 32;
        m_offsetSize = byteAt(trailer + 6);
        m_refSize = byteAt(trailer + 7);
        m_count = number(trailer + 8, 8);
        const quint64 top = number(trailer + 16, 8);
        m_table = number(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_count == 0
            || top >= m_count || m_table < 8 || m_table > quint64(trailer)
            || m_count > (quint64(trailer) - m_table) / m_offsetSize)
            throw Damaged();
        return object(top, 0);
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

    void checkRange(quint64 at, quint64 bytes) const
    {
        if (bytes > quint64(m_data.size()) || at > quint64(m_data.size()) - bytes)
            throw Damaged();
    }

    QVariant object(quint64 index, int depth)
    {
        // Objects may be shared, so a damaged list can make a small file
        // describe an enormous tree: the visits are bounded too.
        if (depth > MaxDepth || ++m_visits > MaxVisits)
            throw Damaged();
        quint64 at = offsetOf(index);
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
            // Seconds since 2001-01-01 00:00:00 UTC.
            return QDateTime::fromSecsSinceEpoch(978307200 + qint64(seconds), Qt::UTC);
        }
        case 0x4: {
            const quint64 n = length(marker, at);
            checkRange(at, n);
            return m_data.mid(qsizetype(at), qsizetype(n));
        }
        case 0x5: {
            const quint64 n = length(marker, at);
            checkRange(at, n);
            return QString::fromLatin1(m_data.constData() + at, qsizetype(n));
        }
        case 0x6: {
            const quint64 n = length(marker, at);
            if (n > quint64(m_data.size()))
                throw Damaged();
            checkRange(at, n * 2);
            QString text(qsizetype(n), Qt::Uninitialized);
            for (quint64 i = 0; i < n; ++i)
                text[qsizetype(i)] = QChar(char16_t(number(at + 2 * i, 2)));
            return text;
        }
        case 0x8:
            return qint64(number(at, (marker & 0x0F) + 1u));
        case 0xA:
        case 0xC: {
            const quint64 n = length(marker, at);
            if (n > m_count * 8)
                throw Damaged();
            checkRange(at, n * m_refSize);
            QVariantList list;
            list.reserve(qsizetype(n));
            for (quint64 i = 0; i < n; ++i)
                list.append(object(number(at + i * m_refSize, m_refSize), depth + 1));
            return list;
        }
        case 0xD: {
            const quint64 n = length(marker, at);
            if (n > m_count)
                throw Damaged();
            checkRange(at, 2 * n * m_refSize);
            QVariantMap map;
            for (quint64 i = 0; i < n; ++i) {
                const QVariant key = object(number(at + i * m_refSize, m_refSize), depth + 1);
                if (key.typeId() != QMetaType::QString)
                    throw Damaged();
                map.insert(key.toString(), object(number(at + (n + i) * m_refSize, m_refSize), depth + 1));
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
    quint64 m_table = 0;
    quint64 m_visits = 0;
    static constexpr quint64 MaxVisits = 1000000;
};

// ---- XML form ----------------------------------------------------------

QVariant xmlValue(QXmlStreamReader& xml, int depth);

// Reads the content of the current element up to its end tag.
QString xmlText(QXmlStreamReader& xml)
{
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError())
        throw Damaged();
    return text;
}

// Moves to the next start element inside the current one; false at its end.
bool nextChild(QXmlStreamReader& xml)
{
    for (;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            throw Damaged();
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                throw Damaged();
            break;
        default:
            break;
        }
    }
}

QVariant xmlValue(QXmlStreamReader& xml, int depth)
{
    if (depth > MaxDepth)
        throw Damaged();
    const QStringView tag = xml.name();
    if (tag == u"string")
        return xmlText(xml);
    if (tag == u"integer") {
        bool ok = false;
        const qint64 value = xmlText(xml).trimmed().toLongLong(&ok);
        if (!ok)
            throw Damaged();
        return value;
    }
    if (tag == u"real") {
        bool ok = false;
        const double value = xmlText(xml).trimmed().toDouble(&ok);
        if (!ok)
            throw Damaged();
        return value;
    }
    if (tag == u"true" || tag == u"false") {
        const bool value = tag == u"true";
        xmlText(xml);
        return value;
    }
    if (tag == u"date")
        return QDateTime::fromString(xmlText(xml).trimmed(), Qt::ISODate);
    if (tag == u"data")
        return QByteArray::fromBase64(xmlText(xml).toLatin1());
    if (tag == u"array") {
        QVariantList list;
        while (nextChild(xml))
            list.append(xmlValue(xml, depth + 1));
        return list;
    }
    if (tag == u"dict") {
        QVariantMap map;
        while (nextChild(xml)) {
            if (xml.name() != u"key")
                throw Damaged();
            const QString key = xmlText(xml);
            if (!nextChild(xml))
                throw Damaged();
            map.insert(key, xmlValue(xml, depth + 1));
        }
        return map;
    }
    throw Damaged();
}

QVariant parseXml(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != u"plist" || !nextChild(xml))
                throw Damaged();
            return xmlValue(xml, 0);
        }
    }
    throw Damaged();
}

} // namespace

QVariant parse(const QByteArray& data)
{
    try {
        if (data.startsWith("bplist0"))
            return BinaryReader(data).read();
        return parseXml(data);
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

} // namespace Plist
