#pragma once

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <optional>

// What a report is laid out against and printed on: the printer, the paper
// with its orientation and margins, and the print resolution. It is also
// the content of Main::printerSettings, through its text form below.
struct PageDescription {
    QString printerName; // empty: the default destination
    QPageLayout pageLayout;
    int resolution = 0; // dots per inch; 0 leaves the device's own

    // The paper as oriented, and its margins, in millimetres.
    QSizeF paperSizeMm() const;
    QMarginsF marginsMm() const;

    bool operator==(const PageDescription& other) const;
    bool operator!=(const PageDescription& other) const { return !(*this == other); }
};

// Qt's own default margins of a new printer: 10 points on every side.
QMarginsF defaultMarginsPt();

// Portrait, Qt's default margins, on A4 or on Letter where the locale's
// paper is Letter. Without a locale, the one that rules paper in this
// process's environment (outputs/report/paperlocale.h), whatever the
// interface language.
PageDescription defaultPageDescription();
PageDescription defaultPageDescription(const QLocale& locale);
QPageSize::PageSizeId defaultPaperFor(const QLocale& locale);
// A standard paper by its name (A4, Letter, Legal, A3, A5, B5, Tabloid…),
// in any letter case; nothing for a name Qt does not know.
std::optional<QPageSize::PageSizeId> paperForName(const QString& name);

// The text form of a print setup: a first line naming the format, then one
// "key=value" line each for printer, paper, size, units, orientation,
// margins and resolution. Numbers are written in the C locale with as many
// digits as a round trip needs. Reading ignores keys it does not know and
// gives nothing for text that is not a print setup.
QString pageDescriptionToText(const PageDescription& page);
std::optional<PageDescription> pageDescriptionFromText(const QString& text);
