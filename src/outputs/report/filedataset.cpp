#include "outputs/report/filedataset.h"

#include "catalog/catalog.h"

#include <array>

namespace {
struct NamedColumn {
    const char* name;
    int column;
};
constexpr std::array<NamedColumn, 6> fieldColumns{{
    {"Name", Main::Report::LocalName},
    {"Kind", Main::Report::Kind},
    {"Size", Main::Report::SizeText},
    {"Version", Main::Report::Version},
    {"Date Modified", Main::Report::DateModified},
    {"Date Created", Main::Report::DateCreated},
}};

constexpr std::array<const char*, 6> textTypeNames{
    {"Name", "Kind", "Length", "Version", "Date Modified", "Date Created"}};

constexpr qint64 textType = 5;

// The column a field name stands for, or -1. The report asks for six
// fields on every row, spelled as they are listed here: an exact comparison
// answers those before the case-blind one runs.
int columnFor(const QString& name)
{
    for (const auto& field : fieldColumns)
        if (name == QLatin1String(field.name))
            return field.column;
    for (const auto& field : fieldColumns)
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return field.column;
    return -1;
}
} // namespace

bool FileDataSet::Eof()
{
    return qint64(m_catalog.fileArray.rowCount()) - 1 < fileArrayIndex;
}

QVariant FileDataSet::Field(qint64)
{
    return QVariant();
}

QVariant FileDataSet::Field(const QString& name)
{
    // A change report's change (catalog/catalogcompare.h).
    const int column = name.compare(QLatin1String("Change"), Qt::CaseInsensitive) == 0
        ? m_catalog.cellOf(Catalog::ExtraColumn::Change)
        : columnFor(name);
    if (column < 0 || fileArrayIndex < 0 || fileArrayIndex >= m_catalog.fileArray.rowCount()
        || column >= m_catalog.fileArray.columnCount())
        return QString();
    return m_catalog.fileArray.string(int(fileArrayIndex), column);
}

bool FileDataSet::NextRecord()
{
    ++fileArrayIndex;
    return false;
}

void FileDataSet::Run()
{
    fileArrayIndex = 1;
}

qint64 FileDataSet::Type(const QString& name)
{
    for (const char* textName : textTypeNames)
        if (name.compare(QLatin1String(textName), Qt::CaseInsensitive) == 0)
            return textType;
    return 0;
}
