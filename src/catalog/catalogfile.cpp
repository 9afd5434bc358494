/*
 * Defines the column layout that the CSV and SQLite catalog files share, and the helpers that read
 * a listing row's value for each column. columnsOf builds a catalog's ordered columns from the
 * standard nine plus its extras. columnName, columnNames and csvHeading turn those columns into
 * headings in a given language, and declaredType gives their SQLite types. level, unindentedName
 * and cellOf pull a row's values for the writers. The reader recognises a file by comparing its
 * headings with these names in this order, so renaming or reordering a column changes which saved
 * files are accepted.
 */
#include "catalog/catalogfile.h"

#include "settings/errors.h"
#include "settings/locales.h"

namespace CatalogFile {

const std::vector<Column>& standardColumns()
{
    // Built once on first use; the returned reference stays valid for the program's life, and its
    // order is the order the reader compares headings against.
    static const std::vector<Column> columns = {Column::ID,      Column::Level,       Column::Name,
                                                Column::Kind,    Column::Length,      Column::Version,
                                                Column::DateCreated, Column::DateModified, Column::Path};
    return columns;
}

std::vector<Column> columnsOf(const Catalog& catalog)
{
    std::vector<Column> columns;
    // Change leads only when the catalog actually holds that extra cell (cellOf gives a negative
    // value otherwise).
    if (catalog.cellOf(Catalog::ExtraColumn::Change) >= 0)
        columns.push_back(Column::Change);
    columns.insert(columns.end(), standardColumns().begin(), standardColumns().end());
    // Appends Items in the catalog's own order, skipping Change and OldValue so neither appears
    // twice.
    for (const Catalog::ExtraColumn extra : catalog.extraColumns) {
        switch (extra) {
        case Catalog::ExtraColumn::Items:
            columns.push_back(Column::Items);
            break;
        case Catalog::ExtraColumn::Change:
        case Catalog::ExtraColumn::OldValue:
            break; // placed first and last
        }
    }
    if (catalog.cellOf(Catalog::ExtraColumn::OldValue) >= 0)
        columns.push_back(Column::OldValue);
    return columns;
}

QString columnName(Column column, const QString& language)
{
    switch (column) {
    case Column::ID:
        return Locales::Field_ID(language);
    case Column::Level:
        return Locales::Field_Level(language);
    case Column::Name:
        return Locales::PopupMenu1_Name(language);
    case Column::Kind:
        return Locales::PopupMenu1_Kind(language);
    case Column::Length:
        return Locales::Field_Length(language);
    case Column::Version:
        return Locales::Report1_Version(language);
    case Column::DateCreated:
        return Locales::PopupMenu1_Date_Created(language);
    case Column::DateModified:
        return Locales::PopupMenu1_Date_Modified(language);
    case Column::Path:
        return Locales::Field_Path(language);
    case Column::Items:
        return Locales::Field_Items(language);
    case Column::Change:
        return Locales::Field_Change(language);
    case Column::OldValue:
        return Locales::Field_Old_value(language);
    }
    // Reached only for a value outside the enum, giving an empty heading.
    return QString();
}

QStringList columnNames(const std::vector<Column>& columns, const QString& language)
{
    QStringList names;
    // Keeps the order of `columns`, which csvHeading and the reader's layout matching depend on.
    for (const Column column : columns)
        names << columnName(column, language);
    return names;
}

bool holdsText(Column column)
{
    return column == Column::Name || column == Column::Kind || column == Column::Version || column == Column::Path
        || column == Column::Change || column == Column::OldValue;
}

const char* declaredType(Column column)
{
    switch (column) {
    case Column::ID:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Column::Level:
    case Column::Length:
    case Column::DateCreated: // date texts, which the INTEGER affinity keeps as text
    case Column::DateModified:
    case Column::Items:
        return "INTEGER";
    case Column::Name:
    case Column::Kind:
    case Column::Version:
    case Column::Path:
    case Column::Change:
    case Column::OldValue:
        return "TEXT";
    }
    // Fallback for a value outside the enum.
    return "TEXT";
}

QString tableName(const QString& language)
{
    return Locales::Table_Files(language);
}

QByteArray csvHeading(const std::vector<Column>& columns, const QString& language)
{
    // For the standard columns this gives the nine headings joined by commas, e.g. the ID heading,
    // then the Level heading, up to the Path heading.
    return columnNames(columns, language).join(QLatin1Char(',')).toUtf8();
}

void requireListing(const Catalog& catalog)
{
    // An empty catalog passes; only rows without a listing, such as item records, are refused.
    if (catalog.fileArray.rowCount() > 0 && !catalog.hasListingRows())
        throw RuntimeError(0, QStringLiteral("The catalog has no report rows to export."));
}

qint64 level(const Catalog& catalog, int row)
{
    const Cell cell = catalog.fileArray.at(row, Main::Report::Level);
    // The level cell may hold a number or its text; text that does not parse gives 0.
    return cell.kind() == Cell::Kind::Int64 ? cell.toInt64() : cell.toText().toLongLong();
}

QByteArray unindentedName(const Catalog& catalog, int row)
{
    CellTextBuffer buffer;
    const Cell cell = catalog.fileArray.at(row, Main::Report::LocalName);
    const QByteArrayView view = cell.textIn(buffer);
    // A text cell's bytes live as long as the array: no copy.
    QByteArray name = cell.kind() == Cell::Kind::Text ? QByteArray::fromRawData(view.data(), view.size())
                                                      : view.toByteArray();
    // Example: level 2 with the name "        notes.txt" removes 8 leading blanks, giving
    // "notes.txt".
    const qint64 l = level(catalog, row);
    if (l <= 0)
        return name;
    // qMin keeps the cut inside the name, so a name shorter than its indentation gives an empty
    // result.
    const qsizetype cut = qsizetype(qMin<qint64>(4 * l, name.size()));
    // Still no copy for a text cell: the rest of the same bytes.
    if (cell.kind() == Cell::Kind::Text)
        return QByteArray::fromRawData(name.constData() + cut, name.size() - cut);
    // A non-text cell was already copied into `name`, so slicing copies the rest.
    return name.sliced(cut);
}

int cellOf(const Catalog& catalog, Column column)
{
    switch (column) {
    case Column::Kind:
        return Main::Report::Kind;
    case Column::Length:
        return Main::Report::Length;
    case Column::Version:
        return Main::Report::Version;
    case Column::DateCreated:
        return Main::Report::DateCreated;
    case Column::DateModified:
        return Main::Report::DateModified;
    case Column::Path:
        return Main::Report::LocalPath;
    case Column::Items:
        // The extra columns' cells depend on the catalog and may be negative when it lacks them.
        return catalog.cellOf(Catalog::ExtraColumn::Items);
    case Column::Change:
        return catalog.cellOf(Catalog::ExtraColumn::Change);
    case Column::OldValue:
        return catalog.cellOf(Catalog::ExtraColumn::OldValue);
    case Column::ID:
    case Column::Level:
    case Column::Name:
        break;
    }
    // ID, Level and Name have no cell as they stand: they come from the row number, level() and
    // unindentedName().
    return -1;
}

} // namespace CatalogFile
