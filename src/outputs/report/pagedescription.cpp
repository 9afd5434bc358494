/*
 * Turns a PageDescription into line-based key=value text and back, and builds the default page for
 * a locale or for this process's environment. Writing records the layout's own units, the size and
 * margins in those units, the paper's key or "Custom", and the printer name percent-encoded.
 * Reading normalises line endings, checks the header line and collects keys in lower case. Units
 * and margins are required, a known paper key wins over the size line, and the orientation must be
 * one of two words. Margins that leave no paper are refused. One unit table serves writing and
 * reading, so every unit written reads back.
 */
#include "outputs/report/pagedescription.h"

#include "outputs/report/paperlocale.h"

#include <QHash>
#include <QRectF>
#include <QStringList>
#include <QUrl>
#include <array>

namespace {
// Reading refuses any text whose first line, trimmed, is not exactly this, compared with letter
// case.
const QString formatLine = QStringLiteral("zendrik-print-setup 1");

struct UnitName {
    QPageLayout::Unit unit;
    const char* name;
};
// Shared by unitName and unitFromName, so each of these six units is written and read under the
// same name.
constexpr std::array<UnitName, 6> unitNames{{
    {QPageLayout::Millimeter, "mm"},
    {QPageLayout::Point, "pt"},
    {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pc"},
    {QPageLayout::Didot, "dd"},
    {QPageLayout::Cicero, "cc"},
}};

QString unitName(QPageLayout::Unit unit)
{
    for (const auto& u : unitNames)
        if (u.unit == unit)
            return QString::fromLatin1(u.name);
    // A unit outside the table is written as "mm".
    return QStringLiteral("mm");
}

// Case-blind, so "PT" reads as points; an unknown name gives nothing, which makes the whole read
// fail.
std::optional<QPageLayout::Unit> unitFromName(const QString& name)
{
    for (const auto& u : unitNames)
        if (name.compare(QLatin1String(u.name), Qt::CaseInsensitive) == 0)
            return u.unit;
    return std::nullopt;
}

QString number(qreal value)
{
    // The shortest digits that read back to the same double, always with '.' whatever the user's
    // locale: 210.0 gives "210" and 0.1 gives "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// "a b c" -> numbers; nothing unless there are exactly `count` of them.
std::optional<QList<qreal>> numbers(const QString& text, int count)
{
    // Only single spaces separate: runs of spaces are skipped, but "10\t10" stays one part and
    // then fails to convert.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != count)
        return std::nullopt;
    QList<qreal> values;
    for (const QString& part : parts) {
        bool ok = false;
        const qreal value = part.toDouble(&ok);
        // NaN, infinities and negatives fail the whole list, e.g. "210 -1"; zero passes here, and
        // a custom size rejects it later.
        if (!ok || !qIsFinite(value) || value < 0)
            return std::nullopt;
        values.append(value);
    }
    return values;
}

std::optional<QPageSize::PageSizeId> paperIdForKey(const QString& key)
{
    // Custom is skipped, so the "Custom" written for a custom paper never resolves to an id and
    // reading falls through to the size line. The match ignores case, and the first id with that
    // key wins.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(key, Qt::CaseInsensitive) == 0)
            return pageId;
    }
    return std::nullopt;
}
} // namespace

QSizeF PageDescription::paperSizeMm() const
{
    return pageLayout.fullRect(QPageLayout::Millimeter).size();
}

QMarginsF PageDescription::marginsMm() const
{
    return pageLayout.margins(QPageLayout::Millimeter);
}

bool PageDescription::operator==(const PageDescription& other) const
{
    // Equivalence alone ignores the units a layout keeps. Also requiring equal units and equal
    // margins in those units makes equal descriptions write the same text.
    return printerName == other.printerName && resolution == other.resolution
        && pageLayout.isEquivalentTo(other.pageLayout) && pageLayout.units() == other.pageLayout.units()
        && pageLayout.margins() == other.pageLayout.margins();
}

std::optional<QPageSize::PageSizeId> paperForName(const QString& name)
{
    return paperIdForKey(name);
}

QMarginsF defaultMarginsPt()
{
    // Given in points; defaultPageOn pairs them with QPageLayout::Point.
    return QMarginsF(10, 10, 10, 10);
}

QPageSize::PageSizeId defaultPaperFor(const QLocale& locale)
{
    return PaperLocale::paperForTerritory(QLocale::territoryToCode(locale.territory()).toLatin1());
}

namespace {
PageDescription defaultPageOn(QPageSize::PageSizeId paper)
{
    PageDescription page;
    // The layout's units are points, so the text form of a default page says "units=pt" and gives
    // its size in points.
    page.pageLayout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, defaultMarginsPt(), QPageLayout::Point);
    return page;
}
} // namespace

PageDescription defaultPageDescription()
{
    return defaultPageOn(PaperLocale::paperFromEnvironment());
}

PageDescription defaultPageDescription(const QLocale& locale)
{
    return defaultPageOn(defaultPaperFor(locale));
}

QString pageDescriptionToText(const PageDescription& page)
{
    const QPageLayout& layout = page.pageLayout;
    const auto units = layout.units();
    // The size is taken in the layout's own units, so the size and margins lines share the unit
    // named on the units line.
    const QSizeF size = layout.pageSize().size(QPageSize::Unit(units));
    const QMarginsF m = layout.margins();
    // A standard paper is written by its key, e.g. "A4". Its size line is still written, but
    // reading ignores it once the key is known.
    const QString paper = layout.pageSize().id() == QPageSize::Custom ? QStringLiteral("Custom")
                                                                      : layout.pageSize().key();
    QStringList lines{
        formatLine,
        QStringLiteral("printer=") + QString::fromLatin1(QUrl::toPercentEncoding(page.printerName)),
        QStringLiteral("paper=") + paper,
        QStringLiteral("size=%1 %2").arg(number(size.width()), number(size.height())),
        QStringLiteral("units=") + unitName(units),
        QStringLiteral("orientation=")
            + (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")),
        QStringLiteral("margins=%1 %2 %3 %4").arg(number(m.left()), number(m.top()), number(m.right()), number(m.bottom())),
        QStringLiteral("resolution=") + QString::number(page.resolution),
    };
    // The trailing line break leaves an empty last line on reading, which has no '=' and is
    // skipped.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<PageDescription> pageDescriptionFromText(const QString& text)
{
    QString normalized = text;
    // "\r\n" is replaced first so that each pair becomes one break, not two; a lone '\r' then
    // becomes a break too.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != formatLine)
        return std::nullopt;

    QHash<QString, QString> values;
    for (int i = 1; i < lines.size(); ++i) {
        // A line with no '=', or one that starts with it, is skipped. Keys are trimmed and
        // lowercased, so "Paper = A4" reads. A key given twice keeps its last value, because
        // insert replaces.
        const int eq = lines[i].indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(lines[i].left(eq).trimmed().toLower(), lines[i].mid(eq + 1).trimmed());
    }

    // A missing units line means mm, but a present, unknown one fails. The size line may be
    // missing; the margins line may not.
    const auto units = unitFromName(values.value(QStringLiteral("units"), QStringLiteral("mm")));
    const auto size = numbers(values.value(QStringLiteral("size")), 2);
    const auto margins = numbers(values.value(QStringLiteral("margins")), 4);
    if (!units || !margins)
        return std::nullopt;

    QPageSize pageSize;
    const QString paper = values.value(QStringLiteral("paper"));
    // "paper=A4" with "size=100 100" gives A4. Only an unknown key uses the size, and then both
    // numbers must be above zero. Otherwise pageSize stays default-built and invalid, and the read
    // fails.
    if (const auto id = paperIdForKey(paper))
        pageSize = QPageSize(*id);
    else if (size && (*size)[0] > 0 && (*size)[1] > 0)
        pageSize = QPageSize(QSizeF((*size)[0], (*size)[1]), QPageSize::Unit(*units), QString(),
                             QPageSize::ExactMatch);
    if (!pageSize.isValid())
        return std::nullopt;

    // A missing or other orientation word fails the read; the two accepted words match in any
    // letter case.
    const QString orientation = values.value(QStringLiteral("orientation"));
    if (orientation.compare(QLatin1String("landscape"), Qt::CaseInsensitive) != 0
        && orientation.compare(QLatin1String("portrait"), Qt::CaseInsensitive) != 0)
        return std::nullopt;

    PageDescription page;
    page.printerName = QUrl::fromPercentEncoding(values.value(QStringLiteral("printer")).toLatin1());
    page.pageLayout = QPageLayout(pageSize,
                                  orientation.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait,
                                  QMarginsF((*margins)[0], (*margins)[1], (*margins)[2], (*margins)[3]), *units);
    // Margins that leave no paper would give every row a page of its own.
    const QSizeF sheet = page.paperSizeMm();
    // Compared in millimetres on the paper as oriented: A4 upright is 210 mm wide, so left and
    // right margins of 105 mm each (210 in all) are refused.
    const QMarginsF m = page.marginsMm();
    if (!page.pageLayout.isValid() || m.left() + m.right() >= sheet.width() || m.top() + m.bottom() >= sheet.height())
        return std::nullopt;
    bool ok = false;
    // A missing resolution reads as "0". Text that is not a number, zero or a negative value all
    // store 0, the device's own, instead of failing.
    const int resolution = values.value(QStringLiteral("resolution"), QStringLiteral("0")).toInt(&ok);
    page.resolution = ok && resolution > 0 ? resolution : 0;
    return page;
}
