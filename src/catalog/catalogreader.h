#pragma once

#include "catalog/catalog.h"

#include <QByteArray>
#include <QString>
#include <exception>

// Reads a catalog that zendrik saved, as an SQLite file or a CSV file in
// any of its languages, back into a catalog's item records, ready for the
// table and a listing in any order: the road of a walk from the table on.
// A file is recognised by its shape and its names (catalog/catalogfile.h),
// whatever the interface language is now; it is opened read-only and never
// changed.
namespace CatalogReader {

// A file that is no catalog zendrik wrote, or that cannot be read: `reason`
// says why, in the interface language or the system's words.
class Refused : public std::exception {
public:
    explicit Refused(QString reason) : m_reason(std::move(reason)), m_what(m_reason.toUtf8()) {}
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_reason;
    QByteArray m_what;
};

// The catalog saved in `file` (native path bytes): its records in the order
// they were saved (the listing's), each a folder or not by the rule of
// Catalog::folderRows, its kinds and "Folder" texts in the interface
// language, the catalogued folder's facts from its first row. The records
// of a folder's items name it by its path within the catalog: the names of
// the folders above them from the catalogued folder down, joined by "/",
// which the saved Path (a display path, which starts again at each volume
// the walk entered) cannot give. Its fileDatabase is their Files table,
// loaded as they were read, or null (the table load makes it then).
// Raises Refused.
Catalog read(const QByteArray& file);

} // namespace CatalogReader
