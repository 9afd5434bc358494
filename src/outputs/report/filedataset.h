#pragma once

#include "outputs/report/reportengine.h"

class Catalog;

// The catalog report's data source: a catalog's listing rows, from row 1
// on (row 0 is the catalogued folder itself and is never printed). It
// never changes the rows, and reads them while the catalog lives.
class FileDataSet : public ReportDataSource {
public:
    explicit FileDataSet(const Catalog& catalog) : m_catalog(catalog) {}

    // Index of the current listing row.
    qint64 fileArrayIndex = 0;

    bool Eof() override;
    // Always no value: the report reads columns by name only.
    QVariant Field(qint64 index) override;
    // "Name", "Kind", "Size", "Version", "Date Modified", "Date Created"
    // (any letter case) give the row's text, and so does "Change" in a
    // change report; any other name an empty text.
    QVariant Field(const QString& name) override;
    // Always false.
    bool NextRecord() override;
    void Run() override;
    // 5 for Name, Kind, Length, Version, Date Modified and Date Created;
    // 0 for every other name, Size included.
    qint64 Type(const QString& name) override;

private:
    const Catalog& m_catalog;
};
