#include "catalog/catalogfind.h"

#include "catalog/catalog.h"
#include "catalog/catalogfile.h"
#include "settings/reporting.h"

#include <vector>

namespace CatalogFind {
namespace {

// Whether name[n...] is matched by a bracket set starting at pattern[p]
// (just after its "["); `next` gets the index after its "]". A "[" with no
// "]" after it is a plain character.
bool inSet(const QString& pattern, qsizetype p, QChar c, qsizetype& next, bool& valid)
{
    bool negate = false;
    if (p < pattern.size() && (pattern[p] == QLatin1Char('!') || pattern[p] == QLatin1Char('^'))) {
        negate = true;
        ++p;
    }
    bool found = false;
    bool first = true;
    while (p < pattern.size() && (first || pattern[p] != QLatin1Char(']'))) {
        first = false;
        const QChar low = pattern[p];
        if (p + 2 < pattern.size() && pattern[p + 1] == QLatin1Char('-') && pattern[p + 2] != QLatin1Char(']')) {
            if (low <= c && c <= pattern[p + 2])
                found = true;
            p += 3;
        } else {
            if (low == c)
                found = true;
            ++p;
        }
    }
    valid = p < pattern.size();
    next = p + 1;
    return found != negate;
}

// Shell matching of the whole name, with backtracking to the last "*".
bool shellMatch(const QString& pattern, const QString& name)
{
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size()) {
            const QChar pc = pattern[p];
            if (pc == QLatin1Char('*')) {
                starP = p++;
                starN = n;
                continue;
            }
            if (pc == QLatin1Char('?')) {
                ++p;
                ++n;
                continue;
            }
            if (pc == QLatin1Char('[')) {
                qsizetype next = 0;
                bool valid = false;
                const bool in = inSet(pattern, p + 1, name[n], next, valid);
                if (valid) {
                    if (in) {
                        p = next;
                        ++n;
                        continue;
                    }
                } else if (name[n] == pc) {
                    ++p;
                    ++n;
                    continue;
                }
            } else if (pc == name[n]) {
                ++p;
                ++n;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        n = ++starN;
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace

NamePattern::NamePattern(const QString& pattern) : m_pattern(pattern.toCaseFolded())
{
    m_shell = pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'))
        || pattern.contains(QLatin1Char('['));
}

bool NamePattern::matches(const QString& name) const
{
    const QString folded = name.toCaseFolded();
    return m_shell ? shellMatch(m_pattern, folded) : folded.contains(m_pattern);
}

void keepMatches(Catalog& catalog, const NamePattern& pattern)
{
    const FileArray& rows = catalog.fileArray;
    const int count = rows.rowCount();
    if (count == 0)
        return;
    // A row is kept when it matches or holds a kept row: the rows are in
    // listing order, so the folders above a row are the last rows seen at
    // each lower level.
    std::vector<bool> keep(size_t(count), false);
    std::vector<int> above; // above[l]: the row of the folder open at level l
    keep[0] = true;
    for (int row = 1; row < count; ++row) {
        App::checkInterrupt();
        const qint64 level = CatalogFile::level(catalog, row);
        if (level < 0)
            continue;
        above.resize(size_t(qMin<qint64>(level, qint64(above.size()))));
        if (pattern.matches(QString::fromUtf8(CatalogFile::unindentedName(catalog, row)))) {
            keep[size_t(row)] = true;
            for (const int folder : above)
                keep[size_t(folder)] = true;
        }
        if (catalog.isFolderRow(row))
            above.push_back(row);
    }

    FileArray kept;
    std::vector<bool> keptFolders;
    for (int row = 0; row < count; ++row) {
        if (!keep[size_t(row)])
            continue;
        const int to = kept.appendRow(rows.columnCount());
        for (int column = 0; column < rows.columnCount(); ++column)
            kept.set(to, column, rows.at(row, column));
        keptFolders.push_back(catalog.isFolderRow(row));
    }
    catalog.fileArray = std::move(kept);
    catalog.folderRows = std::move(keptFolders);
}

} // namespace CatalogFind
