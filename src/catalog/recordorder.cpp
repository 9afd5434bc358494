#include "catalog/recordorder.h"

#include "catalog/catalogtable.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Listing {

namespace {

unsigned char foldedCase(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

bool isDate(Main::SortField field)
{
    return field == Main::SortField::DateCreated || field == Main::SortField::DateModified;
}

} // namespace

int RecordOrder::compareNoCase(QByteArrayView a, QByteArrayView b)
{
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype i = 0;
    // SQLite's own loop: it also ends at a 0 byte of the first text.
    while (i < shorter && x[i] != 0 && foldedCase(x[i]) == foldedCase(y[i]))
        ++i;
    const int difference = i == shorter ? 0 : int(foldedCase(x[i])) - int(foldedCase(y[i]));
    if (difference != 0)
        return difference;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

RecordOrder::RecordOrder(const RecordItems& items, int count, Main::SortField field, Main::SortSequence sequence)
    : m_field(field), m_descending(sequence == Main::SortSequence::Descending)
{
    m_keys.resize(size_t(count));
    // A date written for a key lives here: the item's own text for it is
    // written into a buffer that the next item reuses.
    char* dateText = nullptr;
    if (isDate(field)) {
        m_texts.reset(new char[size_t(count) * DateTimeTextMax]);
        dateText = m_texts.get();
    }
    std::vector<qint64>* sameFolder = nullptr;
    QByteArrayView lastPath;
    for (qint64 id = 1; id <= count; ++id) {
        Key& key = m_keys[size_t(id - 1)];
        key.localName = items.text(id, Main::Record::LocalName);
        CellTextBuffer buffer;
        switch (field) {
        case Main::SortField::LocalName:
            break;
        case Main::SortField::Kind:
            key.text = items.text(id, Main::Record::Kind);
            break;
        case Main::SortField::Length: {
            // Length has INTEGER affinity: the table keeps a number's
            // digits as the number, anything else (no size) as its text.
            const QByteArrayView length = items.length(id, buffer);
            if (CatalogTable::storedAsInteger(length)) {
                key.isNumber = true;
                std::from_chars(length.data(), length.data() + length.size(), key.number);
            } else {
                key.text = length;
            }
            break;
        }
        case Main::SortField::DateModified:
        case Main::SortField::DateCreated: {
            // Dates are texts in the table (never numbers: see Cell).
            const QByteArrayView date = items.date(
                id, field == Main::SortField::DateCreated ? Main::Record::DateCreated : Main::Record::DateModified,
                buffer);
            const bool inBuffer = date.data() >= buffer.data && date.data() < buffer.data + sizeof buffer.data;
            if (!inBuffer) {
                key.text = date; // the record's own text
                break;
            }
            const qsizetype size = std::min<qsizetype>(date.size(), DateTimeTextMax);
            std::memcpy(dateText, date.data(), size_t(size));
            key.text = QByteArrayView(dateText, size);
            dateText += size;
            break;
        }
        }
        // A folder's records share one Path text: looked up once per run
        // of them.
        const QByteArrayView path = items.text(id, Main::Record::Path);
        if (!sameFolder || path.data() != lastPath.data() || path.size() != lastPath.size()) {
            sameFolder = &m_idsByPath[std::string_view(path.data(), size_t(path.size()))];
            lastPath = path;
        }
        sameFolder->push_back(id);
    }
}

int RecordOrder::compare(qint64 a, qint64 b) const
{
    const Key& x = m_keys[size_t(a - 1)];
    const Key& y = m_keys[size_t(b - 1)];
    int order;
    if (m_field == Main::SortField::LocalName)
        order = compareNoCase(x.localName, y.localName);
    else if (x.isNumber != y.isNumber)
        order = x.isNumber ? -1 : 1; // numbers before texts
    else if (x.isNumber)
        order = x.number < y.number ? -1 : x.number > y.number ? 1 : 0;
    else
        order = compareNoCase(x.text, y.text);
    if (m_descending)
        order = -order;
    // Then the name, ascending either way, then the order of the records.
    if (order == 0 && m_field != Main::SortField::LocalName)
        order = compareNoCase(x.localName, y.localName);
    if (order == 0)
        order = a < b ? -1 : a > b ? 1 : 0;
    return order;
}

std::vector<qint64> RecordOrder::idsOf(QByteArrayView path, QByteArrayView alsoPath) const
{
    // WHERE ID > 1 AND Path = ?1 OR Path = ?2: the chosen folder's own
    // record is left out of the first Path only.
    std::vector<qint64> ids;
    const auto add = [&](QByteArrayView folder, bool withoutTheChosenFolder) {
        const auto found = m_idsByPath.find(std::string_view(folder.data(), size_t(folder.size())));
        if (found == m_idsByPath.end())
            return;
        for (const qint64 id : found->second)
            if (id > 1 || !withoutTheChosenFolder)
                ids.push_back(id);
    };
    const bool twoPaths = !alsoPath.isNull();
    if (twoPaths && alsoPath == path) {
        add(path, false);
    } else {
        add(path, true);
        if (twoPaths)
            add(alsoPath, false);
    }
    std::sort(ids.begin(), ids.end(), [this](qint64 a, qint64 b) { return compare(a, b) < 0; });
    return ids;
}

} // namespace Listing
