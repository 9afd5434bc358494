#pragma once

#include "outputs/report/reportengine.h"

// The catalog report's data source: the report rows that the ordered
// listing left in Main::fileArray, from row 1 on (row 0 is the catalogued
// folder itself and is never printed). It never changes the rows.
class FileDataSet : public ReportDataSource {
public:
    FileDataSet() = default;

    // Index of the current row of Main::fileArray.
    qint64 fileArrayIndex = 0;

    bool Eof() override;
    // Always no value: the report reads columns by name only.
    QVariant Field(qint64 index) override;
    // "Name", "Kind", "Size", "Version", "Date Modified", "Date Created"
    // (any letter case) give the row's text; any other name an empty text.
    QVariant Field(const QString& name) override;
    // Always false.
    bool NextRecord() override;
    void Run() override;
    // 5 for Name, Kind, Length, Version, Date Modified and Date Created;
    // 0 for every other name, Size included.
    qint64 Type(const QString& name) override;
};
