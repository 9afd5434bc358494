/*
 * Tests the Info.plist reader Plist on XML and binary lists, many of them hostile. Binary lists
 * are built here by hand: markers, containers, an offset table and a trailer, with helpers to
 * overwrite single trailer fields or offsets. That lets cases state counts, lengths and offsets
 * that a normal writer would not produce. The cap tests place input exactly at and one past
 * MaxBytes, MaxDepth and MaxObjects. The other tests check that damaged or exhausting lists parse
 * as an invalid QVariant. They also check that bundleVersion reads only string values of the root
 * dictionary, and that the disk probe refuses an Info.plist longer than the cap.
 */
#include "catalog/filesystem.h"
#include "catalog/plist.h"
#include "catalog/probes.h"
#include "support/plistwriter.h"
#include "support/temptree.h"

#include <QVariantList>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Info.plist files come from the folder being cataloged. These lists are
// built to exhaust memory or time, or to lead a reader out of its data; each
// must end, quickly, as "no list".

namespace {

// ---- Binary lists by hand ------------------------------------------------

void appendNumber(QByteArray& out, quint64 value, int bytes)
{
    // Big-endian, with the highest byte first: 0x0102 in two bytes gives 01 02.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// An object's marker: the type in the high nibble and the length in the low
// one, or from 15 on in an 8-byte integer object after it.
QByteArray marker(int type, quint64 length)
{
    QByteArray out;
    if (length < 15) {
        out.append(char((type << 4) | int(length)));
        return out;
    }
    // Marker 0x13 is an integer object with 2^3 = 8 bytes. marker(0x5, 20) gives 5F 13 followed by
    // the eight bytes of 20.
    out.append(char((type << 4) | 0x0F));
    out.append(char(0x13));
    appendNumber(out, length, 8);
    return out;
}

QByteArray ascii(const QByteArray& text)
{
    // Type 5 is an ASCII string whose length is its byte count.
    return marker(0x5, quint64(text.size())) + text;
}

QByteArray container(int type, const std::vector<quint64>& refs, quint64 length, int refSize)
{
    // The length in the marker is separate from the references written, so a case can claim 2^60
    // elements while giving only one reference.
    QByteArray out = marker(type, length);
    for (quint64 ref : refs)
        appendNumber(out, ref, refSize);
    return out;
}

QByteArray array(const std::vector<quint64>& refs, int refSize = 1)
{
    // Type 0xA is an array.
    return container(0xA, refs, refs.size(), refSize);
}

// Type 0xD is a dictionary: all key references come first, then all value references, and the
// length counts entries, not references.
QByteArray dictionary(std::vector<quint64> keys, const std::vector<quint64>& values, int refSize = 1)
{
    const quint64 entries = keys.size();
    keys.insert(keys.end(), values.begin(), values.end());
    return container(0xD, keys, entries, refSize);
}

std::vector<quint64> times(quint64 count, quint64 ref)
{
    return std::vector<quint64>(size_t(count), ref);
}

std::vector<quint64> operator+(std::vector<quint64> a, const std::vector<quint64>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A one-byte object: the boolean true.
const QByteArray True = QByteArray::fromHex("09");

// A binary list whose objects, `body`, follow the header; `offsets` (from
// the start of the list) make the offset table, as wide as the largest needs.
QByteArray binaryList(const QByteArray& body, const std::vector<quint64>& offsets, int refSize, quint64 top = 0)
{
    QByteArray out = QByteArray("bplist00") + body;
    quint64 largest = 0;
    for (quint64 offset : offsets)
        largest = std::max(largest, offset);
    int offsetSize = 1;
    // Widens the offsets until the largest fits, up to 8 bytes. A largest offset of 300 needs 2
    // bytes.
    while (offsetSize < 8 && (largest >> (8 * offsetSize)) != 0)
        ++offsetSize;
    // The offset table starts right after the objects, and its position goes into the trailer's
    // last field.
    const quint64 table = quint64(out.size());
    for (quint64 offset : offsets)
        appendNumber(out, offset, offsetSize);
    // The 32-byte trailer: six unused bytes, offset width, reference width, object count, top
    // object and table offset.
    out.append(QByteArray(6, 0));
    out.append(char(offsetSize));
    out.append(char(refSize));
    appendNumber(out, offsets.size(), 8);
    appendNumber(out, top, 8);
    appendNumber(out, table, 8);
    return out;
}

// Object i of `objects` is the one at table index i.
QByteArray binaryList(const std::vector<QByteArray>& objects, int refSize = 1, quint64 top = 0)
{
    QByteArray body;
    std::vector<quint64> offsets;
    for (const QByteArray& object : objects) {
        // Offsets count from the start of the list, so the 8-byte "bplist00" header is included.
        offsets.push_back(quint64(8 + body.size()));
        body += object;
    }
    return binaryList(body, offsets, refSize, top);
}

// Trailer fields by their distance from the end of the list.
enum class Trailer { ObjectCount = 24, TopObject = 16, TableOffset = 8 };

QByteArray withTrailer(QByteArray list, Trailer field, quint64 value)
{
    QByteArray number;
    appendNumber(number, value, 8);
    // Overwrites the 8-byte field that starts the given distance from the end. Every field named
    // by Trailer is 8 bytes wide.
    list.replace(list.size() - int(field), 8, number);
    return list;
}

// Entry `index` of an offset table of one-byte offsets set to `offset`.
QByteArray withOffset(QByteArray list, int index, quint8 offset)
{
    // Takes only the last trailer byte, the low byte of the table offset, as the whole offset.
    // This holds only for a list whose table starts below 256 with one-byte offsets, such as
    // `good`.
    const qsizetype table = qsizetype(quint8(list[list.size() - 1]));
    list[table + index] = char(offset);
    return list;
}

// Arrays (or dictionaries under the key "k") each holding the next,
// `depth` of them, the innermost holding the string "x".
QByteArray nestedBinary(int depth, bool dictionaries)
{
    // The containers are objects 0 to depth-1, the shared key is object depth and the leaf is
    // object depth+1. References switch to two bytes once depth+2 reaches 256.
    const int refSize = depth + 2 < 256 ? 1 : 2;
    const quint64 key = quint64(depth);
    const quint64 leaf = quint64(depth + 1);
    std::vector<QByteArray> objects;
    for (int i = 0; i < depth; ++i) {
        // Each container refers to the next one, and the last refers to the leaf string.
        const quint64 inner = i + 1 < depth ? quint64(i + 1) : leaf;
        objects.push_back(dictionaries ? dictionary({key}, {inner}, refSize) : array({inner}, refSize));
    }
    objects.push_back(ascii("k"));
    objects.push_back(ascii("x"));
    return binaryList(objects, refSize);
}

QByteArray nestedXml(int depth, bool dictionaries)
{
    const QByteArray open = dictionaries ? "<dict><key>k</key>" : "<array>";
    const QByteArray close = dictionaries ? "</dict>" : "</array>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + open.repeated(depth) + "<string>x</string>"
           + close.repeated(depth) + "</plist>";
}

QByteArray xmlList(const QByteArray& root)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + root + "</plist>\n";
}

// Each holds a CFBundleVersion of "1.0" and is exactly `size` bytes long.
QByteArray xmlOfSize(qsizetype size)
{
    QByteArray list = xmlPlist({{"CFBundleVersion", "1.0"}});
    // Trailing spaces pad the list after </plist>. The size must be at least the unpadded list's
    // size.
    return list + QByteArray(size - list.size(), ' ');
}

QByteArray binaryOfSize(qsizetype size)
{
    // The padding is a data object nothing refers to.
    const auto build = [](qsizetype padding) {
        return binaryList({dictionary({1}, {2}), ascii("CFBundleVersion"), ascii("1.0"),
                           marker(0x4, quint64(padding)) + QByteArray(padding, 'p')});
    };
    // Measures everything but the padding once. That part does not change: any padding of 15 or
    // more bytes takes the same 10-byte marker, and all the offsets come before the padding.
    const qsizetype fixed = build(100).size() - 100;
    return build(size - fixed);
}

} // namespace

// ---- Caps ----------------------------------------------------------------

TEST(PlistCaps, InputOfAtMostMaxBytesIsRead)
{
    const struct {
        const char* name;
        QByteArray data;
        bool accepted;
    } cases[] = {
        {"xml at the cap", xmlOfSize(Plist::MaxBytes), true},
        {"xml one byte over", xmlOfSize(Plist::MaxBytes + 1), false},
        {"binary at the cap", binaryOfSize(Plist::MaxBytes), true},
        {"binary one byte over", binaryOfSize(Plist::MaxBytes + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Confirms that the builders hit the intended size, so the verdict really sits at the
        // boundary.
        const qsizetype expectedSize = c.accepted ? Plist::MaxBytes : Plist::MaxBytes + 1;
        ASSERT_EQ(c.data.size(), expectedSize);
        const QVariant root = Plist::parse(c.data);
        EXPECT_EQ(root.isValid(), c.accepted);
        // Both the whole-tree lookup and the direct bundleVersion read must agree with the size
        // cap.
        EXPECT_EQ(Plist::textValue(root, "CFBundleVersion"), c.accepted ? "1.0" : QString());
        EXPECT_EQ(Plist::bundleVersion(c.data), c.accepted ? "1.0" : QString());
    }
}

TEST(PlistCaps, ContainersNestAtMostMaxDepth)
{
    const struct {
        const char* name;
        QByteArray data;
        bool accepted;
    } cases[] = {
        {"xml arrays at the cap", nestedXml(Plist::MaxDepth, false), true},
        {"xml arrays one deeper", nestedXml(Plist::MaxDepth + 1, false), false},
        {"xml dictionaries at the cap", nestedXml(Plist::MaxDepth, true), true},
        {"xml dictionaries one deeper", nestedXml(Plist::MaxDepth + 1, true), false},
        {"binary arrays at the cap", nestedBinary(Plist::MaxDepth, false), true},
        {"binary arrays one deeper", nestedBinary(Plist::MaxDepth + 1, false), false},
        {"binary dictionaries at the cap", nestedBinary(Plist::MaxDepth, true), true},
        {"binary dictionaries one deeper", nestedBinary(Plist::MaxDepth + 1, true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant value = Plist::parse(c.data);
        ASSERT_EQ(value.isValid(), c.accepted);
        if (!c.accepted)
            continue;
        // The string really is at the bottom of MaxDepth containers.
        int depth = 0;
        // Walks down through element 0 of each array or key "k" of each dictionary, counting one
        // level per container.
        while (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QVariantMap) {
            value = value.typeId() == QMetaType::QVariantList ? value.toList().value(0) : value.toMap().value("k");
            ++depth;
        }
        EXPECT_EQ(depth, Plist::MaxDepth);
        EXPECT_EQ(value.toString(), "x");
    }
}

TEST(PlistCaps, ObjectsCountOncePerReference)
{
    constexpr qint64 cap = Plist::MaxObjects;
    // A dictionary of n entries is 1 + 2n objects: its keys count too.
    constexpr qint64 entriesUnder = (cap - 1) / 2;
    // An array of 11,110 booleans is 11,111 objects each time it is
    // referred to; nine references and the root make exactly the cap.
    constexpr qint64 innerObjects = 11111;
    static_assert(1 + 9 * innerObjects == cap, "nine references to the inner array fill the cap");
    const auto sharedInner = [](int extraBooleans) {
        // Object 0 is the root array: nine references to the inner array, then extraBooleans
        // references to True. The inner array holds 11,110 references to True, so the total is 1 +
        // 9 × 11,111 objects, plus one for each extra boolean.
        return binaryList({array(times(9, 1) + times(extraBooleans, 2)), array(times(innerObjects - 1, 2)), True});
    };
    const auto xmlBooleans = [](qint64 n) {
        return xmlList("<array>" + QByteArray("<true/>").repeated(n) + "</array>");
    };
    const auto xmlEntries = [](qint64 n) {
        return xmlList("<dict>" + QByteArray("<key/><true/>").repeated(n) + "</dict>");
    };
    const auto binaryEntries = [](qint64 n) {
        // Every key refers to the one string "k" and every value to True. Shared objects still
        // count once for each reference.
        return binaryList({dictionary(times(n, 1), times(n, 2)), ascii("k"), True});
    };
    const struct {
        const char* name;
        QByteArray data;
        qint64 objects;
        bool accepted;
    } cases[] = {
        {"binary array at the cap", binaryList({array(times(cap - 1, 1), 1), True}), cap, true},
        {"binary array one over", binaryList({array(times(cap, 1), 1), True}), cap + 1, false},
        {"binary dictionary under the cap", binaryEntries(entriesUnder), 1 + 2 * entriesUnder, true},
        {"binary dictionary over the cap", binaryEntries(entriesUnder + 1), 1 + 2 * (entriesUnder + 1), false},
        {"one array referred to nine times, at the cap", sharedInner(0), cap, true},
        {"one array referred to nine times, one over", sharedInner(1), cap + 1, false},
        {"xml array at the cap", xmlBooleans(cap - 1), cap, true},
        {"xml array one over", xmlBooleans(cap), cap + 1, false},
        {"xml dictionary under the cap", xmlEntries(entriesUnder), 1 + 2 * entriesUnder, true},
        {"xml dictionary over the cap", xmlEntries(entriesUnder + 1), 1 + 2 * (entriesUnder + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.objects);
        // Every case fits under MaxBytes, so only the object count can reject it.
        ASSERT_LE(c.data.size(), Plist::MaxBytes) << "the size cap would decide instead";
        EXPECT_EQ(Plist::parse(c.data).isValid(), c.accepted);
    }
}

TEST(PlistCaps, ASharedStringIsDecodedOnce)
{
    // What a writer shares stays shared in memory: 99,999 references to a
    // 100,000-character string are one string, not 20 GB of copies.
    const QByteArray text(100000, 't');
    // Root array of 99,999 one-byte references, all to object 1, the long string.
    const QVariant root = Plist::parse(binaryList({array(times(Plist::MaxObjects - 1, 1), 1), ascii(text)}));
    ASSERT_EQ(root.typeId(), QMetaType::QVariantList);
    const QVariantList list = root.toList();
    ASSERT_EQ(list.size(), Plist::MaxObjects - 1);
    const QString first = list.front().toString();
    const QString last = list.back().toString();
    EXPECT_EQ(first, QString::fromLatin1(text));
    // Equal data pointers show that both entries share one buffer rather than holding equal
    // copies.
    EXPECT_EQ(first.constData(), last.constData());
}

// ---- Hostile lists ---------------------------------------------------------

TEST(PlistHostile, BuiltToExhaustOrMisleadIsNoList)
{
    constexpr quint64 Huge = quint64(1) << 60;
    const QByteArray longText(1000, 's');
    const QByteArray good = binaryList({array({1, 2}), ascii("a"), True});

    // Many strings that overlap: each offset points to a data marker
    // inside the previous one's contents and runs to the end of them all,
    // so 2,000 objects in 20 KB would decode 20 MB.
    QByteArray overlapping;
    std::vector<quint64> overlappingOffsets{0}; // the root, placed after them
    constexpr int overlapCount = 2000;
    // Each overlapping object is 10 bytes: marker 4F, integer marker 13 and an 8-byte length.
    const quint64 areaEnd = 8 + overlapCount * 10;
    for (int k = 0; k < overlapCount; ++k) {
        const quint64 start = 8 + quint64(k) * 10;
        overlappingOffsets.push_back(start);
        overlapping += QByteArray::fromHex("4f13");
        // Object k's contents run from its end to the end of the area. For k = 0 that is 20008 - 8
        // - 10 = 19990 bytes, and for the last object it is 0.
        appendNumber(overlapping, areaEnd - start - 10, 8);
    }
    std::vector<quint64> overlapRefs;
    for (int k = 1; k <= overlapCount; ++k)
        overlapRefs.push_back(quint64(k));
    // The root array goes after the overlapping area, and slot 0 of the table gets its offset once
    // the area's size is known.
    overlappingOffsets[0] = 8 + quint64(overlapping.size());
    // References run up to 2000, so they need two bytes.
    overlapping += array(overlapRefs, 2);

    const auto date = [](const char* bitsHex) {
        // Marker 0x33 is a date: an 8-byte big-endian real follows it.
        return binaryList({QByteArray::fromHex("33") + QByteArray::fromHex(bitsHex)});
    };

    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"a string referred to a million times", binaryList({array(times(1000000, 1)), ascii(longText)})},
        {"arrays sharing one array, a million strings below",
         binaryList({array(times(100, 1)), array(times(100, 2)), array(times(100, 3)), ascii(longText)})},
        {"arrays nested 10,000 deep", nestedBinary(10000, false)},
        {"dictionaries nested 10,000 deep", nestedBinary(10000, true)},
        {"two arrays holding each other", binaryList({array({1}), array({0})})},
        {"a dictionary holding itself", binaryList({dictionary({1}, {0}), ascii("k")})},
        {"an array holding itself twice", binaryList({array({0, 0})})},
        {"object count of 2^60", withTrailer(good, Trailer::ObjectCount, Huge)},
        {"top object outside the table", withTrailer(good, Trailer::TopObject, 3)},
        {"offset table past the end", withTrailer(good, Trailer::TableOffset, quint64(good.size()))},
        {"offset table at 2^60", withTrailer(good, Trailer::TableOffset, Huge)},
        {"offset past the table", withOffset(good, 1, 0xF0)},
        {"offset inside the header", withOffset(good, 1, 3)},
        {"array of 2^60 elements", binaryList({container(0xA, {1}, Huge, 1), True})},
        {"dictionary of 2^60 entries", binaryList({container(0xD, {1, 2}, Huge, 1), ascii("k"), True})},
        {"ASCII string of 2^60 characters", binaryList({marker(0x5, Huge) + "abc"})},
        {"UTF-16 string of 2^63 characters", binaryList({marker(0x6, quint64(1) << 63) + "abcd"})},
        {"data of 2^64 - 1 bytes", binaryList({marker(0x4, ~quint64(0)) + "abcd"})},
        {"reference beyond the table", binaryList({array({7}), True})},
        {"strings overlapping each other", binaryList(overlapping, overlappingOffsets, 2)},
        {"date that is not a number", date("7ff8000000000000")},
        {"date beyond any calendar", date("7e37e43c8800759c")}, // 1e300 seconds
        {"xml arrays nested 10,000 deep", nestedXml(10000, false)},
        {"xml dictionaries nested 10,000 deep", nestedXml(10000, true)},
        {"xml entities expanding a billionfold",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">"
         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
         "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
         "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\"><!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]>"
         "<plist><dict><key>CFBundleVersion</key><string>&i;</string></dict></plist>"},
    };
    // Every damaged copy derives from `good`, so `good` itself must parse for their failures to
    // mean anything.
    ASSERT_TRUE(Plist::parse(good).isValid()) << "the damaged copies start from a good list";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.data.size(), Plist::MaxBytes) << "the size cap would decide instead";
        EXPECT_FALSE(Plist::parse(c.data).isValid());
        // A list that does not parse must give no version either, since bundleVersion reads the
        // same data directly.
        EXPECT_EQ(Plist::bundleVersion(c.data), QString());
    }
}

// ---- The bundle's version ----------------------------------------------------

TEST(PlistBundleVersion, OnlyAStringInTheRootDictionary)
{
    const QByteArray shortKey("CFBundleShortVersionString");
    const QByteArray buildKey("CFBundleVersion");
    // Binary root dictionaries whose CFBundleShortVersionString is not a
    // string; CFBundleVersion is "3".
    const auto binaryShortIs = [&](const QByteArray& value) {
        // Root dictionary: the short-version key maps to `value` (object 3) and CFBundleVersion
        // maps to "3" (object 4).
        return binaryList({dictionary({1, 2}, {3, 4}), ascii(shortKey), ascii(buildKey), value, ascii("3")});
    };
    const auto xmlDict = [](const QByteArray& entries) { return xmlList("<dict>" + entries + "</dict>"); };
    const PlistEntries integerShort{{"CFBundleShortVersionString", qint64(5)}, {"CFBundleVersion", "3"}};
    const PlistEntries integersOnly{{"CFBundleShortVersionString", qint64(5)}, {"CFBundleVersion", qint64(42)}};
    const QByteArray versionOne("<key>CFBundleVersion</key><string>1</string>");
    // CFBundleVersion written as UTF-16, which a writer may use for any
    // string.
    QByteArray utf16Key = marker(0x6, quint64(buildKey.size()));
    for (char c : buildKey)
        utf16Key += QByteArray(1, 0) + c;

    const struct {
        const char* name;
        QByteArray data;
        const char* version; // nullptr: none
    } cases[] = {
        {"xml both", xmlPlist({{"CFBundleShortVersionString", "2.1"}, {"CFBundleVersion", "2100"}}), "2.1"},
        {"binary both", binaryPlist({{"CFBundleShortVersionString", "1.0.3"}, {"CFBundleVersion", "103"}}), "1.0.3"},
        {"binary UTF-16 value", binaryPlist({{"CFBundleShortVersionString", "1.0 β"}}, 2), "1.0 β"},
        {"xml build only", xmlPlist({{"CFBundleVersion", "2100"}}), "2100"},
        {"binary build only", binaryPlist({{"CFBundleVersion", "7"}}), "7"},
        {"xml empty short version", xmlPlist({{"CFBundleShortVersionString", ""}, {"CFBundleVersion", "12"}}), "12"},
        {"xml integer short version", xmlPlist(integerShort), "3"},
        {"binary integer short version", binaryPlist(integerShort), "3"},
        {"xml integers only", xmlPlist(integersOnly), nullptr},
        {"binary integers only", binaryPlist(integersOnly), nullptr},
        {"xml dictionary short version",
         xmlDict("<key>CFBundleShortVersionString</key><dict><key>a</key><string>9</string></dict>"
                 "<key>CFBundleVersion</key><string>3</string>"),
         "3"},
        {"xml array short version",
         xmlDict("<key>CFBundleShortVersionString</key><array><string>9</string></array>"
                 "<key>CFBundleVersion</key><string>3</string>"),
         "3"},
        {"binary dictionary short version", binaryShortIs(dictionary({}, {})), "3"},
        {"binary array short version", binaryShortIs(array({4})), "3"},
        {"binary real short version", binaryShortIs(QByteArray::fromHex("233ff0000000000000")), "3"},
        {"binary data short version", binaryShortIs(marker(0x4, 1) + "9"), "3"},
        {"xml build version not a string", xmlDict("<key>CFBundleVersion</key><real>1.5</real>"), nullptr},
        {"xml keys only deeper down",
         xmlDict("<key>CFBundleDocumentTypes</key><array><dict><key>CFBundleVersion</key>"
                 "<string>inner</string></dict></array>"),
         nullptr},
        {"xml root an array", xmlList("<array><dict><key>CFBundleVersion</key><string>1</string></dict></array>"),
         nullptr},
        {"binary root an array", binaryList({array({1}), dictionary({2}, {3}), ascii(buildKey), ascii("1")}), nullptr},
        {"binary UTF-16 key", binaryList({dictionary({1}, {2}), utf16Key, ascii("8")}), "8"},
        {"binary key that is not a string",
         binaryList({dictionary({1, 2}, {3, 3}), QByteArray::fromHex("1001"), ascii(buildKey), ascii("1")}), nullptr},
        // A repeated key: the last entry counts, as in the parsed tree.
        {"xml repeated key", xmlDict(versionOne + "<key>CFBundleVersion</key><string>2</string>"), "2"},
        {"xml repeated key, last not a string", xmlDict(versionOne + "<key>CFBundleVersion</key><integer>2</integer>"),
         nullptr},
        {"binary repeated key", binaryList({dictionary({1, 1}, {2, 3}), ascii(buildKey), ascii("1"), ascii("2")}), "2"},
        // Entities are expanded within Qt's expansion limit (hostile lists
        // go beyond it).
        {"xml entity", "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY v \"2.0\">]><plist><dict>"
                       "<key>CFBundleVersion</key><string>&v;</string></dict></plist>",
         "2.0"},
        {"xml damaged", QByteArray("<plist><dict><key>CFBundleVersion"), nullptr},
        {"neither form", QByteArray("{ CFBundleVersion = 1; }"), nullptr},
        {"empty", QByteArray(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString version = Plist::bundleVersion(c.data);
        // A null pointer means no version, which must be a null QString rather than merely an
        // empty one.
        if (c.version) {
            EXPECT_EQ(version, QString::fromUtf8(c.version));
        } else {
            EXPECT_TRUE(version.isNull()) << version.toStdString();
        }
    }
}

TEST(PlistBundleVersion, ReadsNothingButTheRootEntriesItNeeds)
{
    // The version stays readable when another entry is damaged or hostile:
    // only the root's keys and the two values are read. The same lists do
    // not parse.
    const QByteArray buildKey("CFBundleVersion");
    const QByteArray longText(1000, 's');
    // Root: { CFBundleVersion: "1.0", Other: <value> }; the value is
    // object 4, and what it holds starts at 5.
    const auto withOther = [&](const QByteArray& value, const std::vector<QByteArray>& below = {}) {
        // Object 0 is the root, objects 1 to 3 are the keys and "1.0", and `value` is object 4.
        // Objects in `below` follow from 5.
        std::vector<QByteArray> objects{dictionary({1, 2}, {3, 4}), ascii(buildKey), ascii("Other"), ascii("1.0"),
                                        value};
        objects.insert(objects.end(), below.begin(), below.end());
        return binaryList(objects);
    };
    // 60,000 keys all referring to one 1000-character string: comparing
    // by decoding each would decode 60 MB.
    std::vector<quint64> manyKeys = times(60000, 1);
    // Only the last key is CFBundleVersion, so the reader has to get past 59,999 long keys first.
    // Every value is "1.0".
    manyKeys.back() = 2;
    std::vector<quint64> manyValues = times(60000, 3);
    const QByteArray sameLongKeys =
        binaryList({dictionary(manyKeys, manyValues, 1), ascii(longText), ascii(buildKey), ascii("1.0")});
    // The version comes after the deep nesting in document order, so reading it means getting past
    // 10,000 levels without building them.
    const QByteArray xmlDeep = xmlList("<dict><key>Other</key>" + QByteArray("<array>").repeated(10000)
                                       + QByteArray("</array>").repeated(10000)
                                       + "<key>CFBundleVersion</key><string>1.0</string></dict>");

    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"binary, an array of a million references", withOther(array(times(1000000, 5), 1), {ascii(longText)})},
        {"binary, an array holding itself", withOther(array({4}))},
        {"binary, an unknown marker", withOther(QByteArray::fromHex("70"))},
        {"binary, a string of 2^60 characters", withOther(marker(0x5, quint64(1) << 60))},
        {"binary, keys all one long string", sameLongKeys},
        {"xml, arrays nested 10,000 deep", xmlDeep},
        {"xml, an unknown element",
         xmlList("<dict><key>Other</key><blob/><key>CFBundleVersion</key><string>1.0</string></dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.data.size(), Plist::MaxBytes);
        // These lists must still fail as a whole, because bundleVersion reads only the entries it
        // needs.
        EXPECT_FALSE(Plist::parse(c.data).isValid());
        EXPECT_EQ(Plist::bundleVersion(c.data), "1.0");
    }
}

TEST(PlistBundleVersion, ValuesThatCannotBeReadAreNoVersion)
{
    const QByteArray buildKey("CFBundleVersion");
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"version a string of 2^60 characters",
         binaryList({dictionary({1}, {2}), ascii(buildKey), marker(0x5, quint64(1) << 60)})},
        {"version outside the table", binaryList({dictionary({1}, {9}), ascii(buildKey)})},
        {"root of 2^60 entries",
         binaryList({container(0xD, {1, 2}, quint64(1) << 60, 1), ascii(buildKey), ascii("1")})},
        {"root outside the table", withTrailer(binaryPlist({{"CFBundleVersion", "1"}}), Trailer::TopObject, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Plist::bundleVersion(c.data).isNull());
    }
}

// ---- Through the probe -------------------------------------------------------

TEST(PlistOnDisk, AnInfoPlistOverTheCapIsNotCutShort)
{
    // The probe reads one byte more than the cap, so a longer file is
    // refused rather than parsed from a prefix.
    TempTree tree;
    ASSERT_TRUE(tree.isValid());
    const struct {
        const char* bundle;
        QByteArray plist;
        const char* version;
    } cases[] = {
        {"AtCap.app", xmlOfSize(Plist::MaxBytes), "1.0"},
        {"OverCap.app", xmlOfSize(Plist::MaxBytes + 1), ""},
        {"FarOver.app", xmlOfSize(8 * Plist::MaxBytes), ""},
        {"BinaryAtCap.app", binaryOfSize(Plist::MaxBytes), "1.0"},
        {"BinaryOverCap.app", binaryOfSize(Plist::MaxBytes + 1), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        // Each case goes in its own bundle folder, so the files do not overwrite one another.
        tree.file(QByteArray(c.bundle) + "/Contents/Info.plist", c.plist);
        // A refused file gives an empty version through the probe.
        EXPECT_EQ(Probes::bundleVersion(FileSystem::itemAt(tree.path(c.bundle))), c.version);
    }
}
