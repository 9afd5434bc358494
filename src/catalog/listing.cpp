#include "catalog/listing.h"

#include "catalog/mainstate.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace Listing {

QByteArray queryText(bool withSecondPath)
{
    const QByteArray field = Main::sortField.toUtf8();
    // The date columns' names hold a blank and are quoted, as in CREATE TABLE.
    const QByteArray column = field.contains(' ') ? '"' + field + '"' : field;
    QByteArray sql = "SELECT * FROM Files WHERE ID > 1 AND Path = ?1";
    if (withSecondPath)
        sql += " OR Path = ?2";
    sql += " ORDER BY " + column + " COLLATE NOCASE " + Main::sortSequence.toUtf8();
    if (Main::sortField.compare(QLatin1String("LocalName"), Qt::CaseInsensitive) == 0)
        sql += ';';
    else
        sql += ", LocalName COLLATE NOCASE ASC;";
    return sql;
}

namespace {
// Files columns as SELECT * returns them.
enum Column { ID, Level, Name, Kind, Length, Version, DateCreated, DateModified, Path, LocalPath, LocalName };

// The listing runs one query per listed folder, recursively. Preparing
// costs as much as running, so each level keeps its prepared statement
// for the whole listing: the pool lives as long as the outermost call.
class StatementPool {
public:
    StatementPool() : m_outer(s_current == nullptr)
    {
        if (m_outer)
            s_current = this;
    }
    ~StatementPool()
    {
        if (m_outer)
            s_current = nullptr;
    }
    StatementPool(const StatementPool&) = delete;
    StatementPool& operator=(const StatementPool&) = delete;

    // The statement for this level, reset, with the paths bound.
    Statement& prepare(size_t depth, const QByteArray& sql, const QByteArray& path, const QByteArray& alsoPath)
    {
        auto& statements = s_current->m_statements;
        if (statements.size() <= depth)
            statements.resize(depth + 1);
        auto& slot = statements[depth];
        if (!slot || slot->sql != sql)
            slot = std::make_unique<Prepared>(sql);
        slot->statement.reset();
        slot->statement.bindText(1, path);
        if (!alsoPath.isNull())
            slot->statement.bindText(2, alsoPath);
        return slot->statement;
    }

private:
    struct Prepared {
        explicit Prepared(const QByteArray& text) : sql(text), statement(*Main::fileDatabase, text) {}
        QByteArray sql;
        Statement statement;
    };
    static StatementPool* s_current;
    bool m_outer;
    std::vector<std::unique_ptr<Prepared>> m_statements;
};
StatementPool* StatementPool::s_current = nullptr;

bool equalsFolderText(QByteArrayView kind, const QString& folderText)
{
    return QString::fromUtf8(kind).compare(folderText, Qt::CaseInsensitive) == 0;
}
} // namespace
} // namespace Listing

namespace Main {

QByteArray FormatSize(QByteArrayView length)
{
    // Runs once per listed item: parse and print by hand, no temporaries.
    const QByteArrayView digits = length.trimmed();
    bool negative = false;
    qint64 n = 0;
    qsizetype i = 0;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+'))
        negative = digits[i++] == '-';
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        n = n > (std::numeric_limits<qint64>::max() - 9) / 10 ? std::numeric_limits<qint64>::max() : n * 10 + (digits[i] - '0');
    if (i != digits.size() || digits.isEmpty())
        n = 0; // not a number, as toLongLong would say
    if (negative)
        n = -n;

    char text[48];
    int used;
    if (n < KB) {
        QByteArray result(length.data(), length.size());
        return result.append(" bytes");
    }
    if (n < MB) {
        used = std::snprintf(text, sizeof text, "%lld KB", static_cast<long long>(std::llround(double(n) / 1000.0)));
        return QByteArray(text, used);
    }
    qint64 unit = EB;
    const char* name = "EB";
    if (n < GB) {
        unit = MB;
        name = "MB";
    } else if (n < TB) {
        unit = GB;
        name = "GB";
    } else if (n < PB) {
        unit = TB;
        name = "TB";
    } else if (n < EB) {
        unit = PB;
        name = "PB";
    }
    // One fractional digit, rounded half away from zero; a 0 digit and its
    // point are dropped (1 MB, 1.3 MB, 1000 MB).
    const long long tenths = std::llround(double(n) / double(unit) * 10.0);
    if (tenths % 10 != 0)
        used = std::snprintf(text, sizeof text, "%lld.%lld %s", tenths / 10, tenths % 10, name);
    else
        used = std::snprintf(text, sizeof text, "%lld %s", tenths / 10, name);
    return QByteArray(text, used);
}

QString FormatSize(const QString& length)
{
    return QString::fromUtf8(FormatSize(QByteArrayView(length.toUtf8())));
}

qint64 LoadArray(const QByteArray& path, const QByteArray& alsoPath)
{
    using namespace Listing;
    try {
        static const QByteArray blanks(36, ' ');
        const QByteArray indentation = blanks.left(int(qMin<qint64>(4 * level, 36)));
        const QString folderText = Locales::Folder_Literal();
        QByteArray indented = indentation; // indentation + a name, reused per row
        QByteArray lastKind;               // kinds repeat: test each text once
        bool lastKindIsFolder = false;

        StatementPool pool;
        Statement* query = nullptr;
        try {
            query = &pool.prepare(stackRowSet.size(), queryText(!alsoPath.isNull()), path, alsoPath);
        } catch (const DatabaseError&) {
            ShowMessage(Locales::Database_read_error(), QString());
            return -1;
        }

        for (;;) {
            try {
                if (!query->step())
                    break;
            } catch (const DatabaseError&) {
                ShowMessage(Locales::Database_read_error(), QString());
                return -1;
            }
            const int row = fileArray.appendRow(Report::Columns);
            const QByteArrayView name = query->columnText(Name);
            const QByteArrayView localName = query->columnText(LocalName);
            const QByteArrayView kind = query->columnText(Kind);
            const QByteArrayView length = query->columnText(Length);
            const int previous = row - 1;
            fileArray.setTextLikeRow(row, Report::Path, query->columnText(Path), previous);
            indented.truncate(indentation.size());
            fileArray.setText(row, Report::Name, indented.append(name));
            fileArray.setTextLikeRow(row, Report::Kind, kind, previous);
            fileArray.setText(row, Report::Length, length);
            fileArray.setSharedText(row, Report::Version, query->columnText(Version));
            fileArray.setText(row, Report::DateCreated, query->columnText(DateCreated));
            fileArray.setText(row, Report::DateModified, query->columnText(DateModified));
            fileArray.setInt64(row, Report::Level, level);
            if (kind != lastKind) {
                lastKind = kind.toByteArray();
                lastKindIsFolder = equalsFolderText(kind, folderText);
            }
            const bool isFolder = lastKindIsFolder;
            if (isFolder)
                fileArray.setText(row, Report::SizeText, QByteArrayView());
            else
                fileArray.setSharedText(row, Report::SizeText, FormatSize(length));
            fileArray.setTextLikeRow(row, Report::LocalPath, query->columnText(LocalPath), previous);
            if (localName == name) {
                fileArray.copyCell(row, Report::Name, Report::LocalName);
            } else {
                indented.truncate(indentation.size());
                fileArray.setText(row, Report::LocalName, indented.append(localName));
            }

            if (isFolder && level < depth) {
                const QByteArray folderPath = QByteArray(query->columnText(Path).data(), query->columnText(Path).size())
                    + '/' + QByteArray(name.data(), name.size());
                // Restores level and stacks however the inner call ends.
                struct Descent {
                    explicit Descent(void* rowSet)
                    {
                        stackLevel.push_back(level);
                        stackRowSet.push_back(rowSet);
                        level += 1;
                    }
                    ~Descent()
                    {
                        stackRowSet.pop_back();
                        level = stackLevel.back();
                        stackLevel.pop_back();
                    }
                } descent(query);
                LoadArray(folderPath);
            }
        }
        return 0;
    } catch (const QuitSignal&) {
        throw;
    } catch (const std::exception& error) {
        if (!App::HandleException(error, QStringLiteral("Main.LoadArray")))
            throw;
        ShowMessage(Locales::Database_read_exception(), QString());
        return -1;
    }
}

} // namespace Main
