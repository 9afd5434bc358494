#pragma once

#include <QString>

class Catalog;

// Finding items by name in a catalog's listing.
namespace CatalogFind {

// A name pattern as the user gives it: a shell pattern when it holds `*`,
// `?` or `[`, which must match the whole name (`*` any run of characters,
// `?` one character, `[abc]`, `[a-z]`, `[!a]` one of a set or not); any
// other text matches the names that contain it. Letter case is ignored.
class NamePattern {
public:
    explicit NamePattern(const QString& pattern);
    bool matches(const QString& name) const;

private:
    QString m_pattern; // case-folded
    bool m_shell = false;
};

// Keeps the rows of `catalog`'s listing whose names match, and the folders
// above each of them, so that the indentation still says where each one
// is; the catalogued folder's own row stays first. The others go.
void keepMatches(Catalog& catalog, const NamePattern& pattern);

} // namespace CatalogFind
