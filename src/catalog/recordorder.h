#pragma once

#include "catalog/listeditems.h"
#include "catalog/mainstate.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Listing {

// The order in which the listing's query (queryText) gives each folder's
// items, worked out from the item records alone: its WHERE (the Path, and
// the second Path) and its ORDER BY (the sort field with SQLite's NOCASE
// collation, numbers before texts, then the display name, then the ID).
// It serves a run whose catalog is listed once and never again in another
// order (the command line): such a run loads no table, and lists exactly
// the rows, in exactly the order, that the table would have given.
class RecordOrder {
public:
    // `items`: records that give the table's rows exactly (RecordItems),
    // `count` of them; they must outlive this order.
    RecordOrder(const RecordItems& items, int count, Main::SortField field, Main::SortSequence sequence);

    // The IDs of the items whose Path is `path` (the chosen folder's own
    // record, ID 1, aside) or is `alsoPath` when that is given, in the
    // query's order.
    std::vector<qint64> idsOf(QByteArrayView path, QByteArrayView alsoPath = QByteArrayView()) const;

    // SQLite's NOCASE collation: bytes compared with ASCII letters folded
    // to lower case, up to the shorter length (or a 0 byte in `a`), then
    // the shorter first. Negative, 0 or positive.
    static int compareNoCase(QByteArrayView a, QByteArrayView b);

private:
    // One item's sorted values as the table holds them.
    struct Key {
        QByteArrayView localName;
        QByteArrayView text; // the sort field's text, unless it is a number
        qint64 number = 0;
        bool isNumber = false;
    };
    int compare(qint64 a, qint64 b) const;

    std::vector<Key> m_keys; // by ID - 1
    std::unique_ptr<char[]> m_texts; // date texts written for the keys
    std::unordered_map<std::string_view, std::vector<qint64>> m_idsByPath; // in ID order
    Main::SortField m_field;
    bool m_descending;
};

} // namespace Listing
