/*
 * Writes property lists with a root dictionary, as XML or in the binary bplist00 form. The binary
 * writer encodes each key and value as one object, places the dictionary first with one-byte
 * references to the keys and then to the values, and ends with an offset table and a trailer.
 * Integers become 8-byte big-endian numbers, and strings are written as ASCII or as UTF-16
 * depending on their characters.
 */
#include "support/plistwriter.h"

namespace {

void appendNumber(QByteArray& out, quint64 value, int bytes)
{
    // Big-endian: the most significant of the `bytes` bytes comes first, so 0x0102 in 2 bytes
    // gives 01 02.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendMarker(QByteArray& out, int type, quint64 length)
{
    // Lengths under 15 fit in the marker's low four bits, so a 5-character ASCII string gets 0x55;
    // longer ones set those bits to 0x0F and follow with an integer object holding the length.
    if (length < 15) {
        out.append(char((type << 4) | int(length)));
        return;
    }
    out.append(char((type << 4) | 0x0F));
    out.append(char(0x11)); // a 2-byte integer follows
    // Two bytes cap the length this writer can express at 65535.
    appendNumber(out, length, 2);
}

QByteArray encode(const QVariant& value)
{
    QByteArray out;
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        // An integer object of 2^3 = 8 bytes; negative values keep their two's-complement bits
        // through the cast to quint64.
        out.append(char(0x13));
        appendNumber(out, quint64(value.toLongLong()), 8);
        return out;
    }
    const QString text = value.toString();
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii) {
        appendMarker(out, 0x5, quint64(text.size()));
        out.append(text.toLatin1());
    } else {
        // The UTF-16 length counts 16-bit units, which is what QString::size gives, so a character
        // outside the BMP counts as two.
        appendMarker(out, 0x6, quint64(text.size()));
        for (const QChar c : text)
            appendNumber(out, c.unicode(), 2);
    }
    return out;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QByteArray xmlPlist(const PlistEntries& entries)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n");
    for (const auto& [key, value] : entries) {
        // Keys and strings are HTML-escaped so that <, & and quotes inside them do not break the
        // XML.
        xml += QStringLiteral("\t<key>%1</key>\n").arg(escaped(key));
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            xml += QStringLiteral("\t<integer>%1</integer>\n").arg(value.toLongLong());
        else
            xml += QStringLiteral("\t<string>%1</string>\n").arg(escaped(value.toString()));
    }
    xml += QStringLiteral("</dict>\n</plist>\n");
    return xml.toUtf8();
}

QByteArray binaryPlist(const PlistEntries& entries, int offsetSize)
{
    // Object 0 is the dictionary; then the keys; then the values.
    const int count = 1 + 2 * int(entries.size());
    std::vector<QByteArray> objects;
    QByteArray dict;
    appendMarker(dict, 0xD, entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        dict.append(char(1 + i));
    for (size_t i = 0; i < entries.size(); ++i)
        dict.append(char(1 + entries.size() + i));
    objects.push_back(dict);
    for (const auto& entry : entries)
        objects.push_back(encode(entry.first));
    for (const auto& entry : entries)
        objects.push_back(encode(entry.second));

    QByteArray out("bplist00");
    std::vector<quint64> offsets;
    for (const QByteArray& object : objects) {
        // Offsets count from the start of the output, header included, so the dictionary sits at
        // 8.
        offsets.push_back(quint64(out.size()));
        out.append(object);
    }
    const quint64 table = quint64(out.size());
    for (quint64 offset : offsets)
        appendNumber(out, offset, offsetSize);
    // Trailer: six unused bytes, the offset size, the reference size, then the object count, the
    // top object 0 and the offset table's position, each in 8 bytes.
    out.append(QByteArray(6, 0));
    out.append(char(offsetSize));
    out.append(char(1)); // object references are one byte
    appendNumber(out, quint64(count), 8);
    appendNumber(out, 0, 8);
    appendNumber(out, table, 8);
    return out;
}
