#pragma once

#include "outputs/report/pagedescription.h"
#include "outputs/report/reportdocument.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// A small banded report engine. A report is laid out in millimetres: a
// page header and a page footer repeated on every page and one group whose
// detail section is printed once per data row. Nothing here knows what is
// being reported.

class ReportControl {
public:
    enum class Kind { Label, DateLabel, PageNumberLabel, Field, LineShape };

    virtual ~ReportControl() = default;
    Kind kind() const { return m_kind; }
    bool isText() const { return m_kind != Kind::LineShape; }

    QString name;
    // Millimetres from the top left corner of the section.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // Raised just before the control is drawn: after a data field has
    // received its row's text, so the handler may change what is drawn.
    std::function<void(ReportControl&)> BeforePrinting;

protected:
    ReportControl(Kind kind, QString controlName) : name(std::move(controlName)), m_kind(kind) {}

private:
    Kind m_kind;
};

// Black text on no fill, one line, centred vertically in its box.
class ReportTextControl : public ReportControl {
public:
    QString text;
    QString textFont = QStringLiteral("Helvetica");
    double textSize = 12; // text units (see ReportUnits)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment textAlignment = Qt::AlignLeft; // left, centre or right

protected:
    using ReportControl::ReportControl;
};

class ReportLabel : public ReportTextControl {
public:
    explicit ReportLabel(QString controlName) : ReportTextControl(Kind::Label, std::move(controlName)) {}

protected:
    ReportLabel(Kind kind, QString controlName) : ReportTextControl(kind, std::move(controlName)) {}
};

// A label meant for a date; its text is the current date when built.
class ReportDateLabel : public ReportLabel {
public:
    explicit ReportDateLabel(QString controlName);
};

// A label whose text may carry the page-number placeholder (its initial
// text), replaced by the page number when the page is drawn.
class ReportPageNumberLabel : public ReportLabel {
public:
    explicit ReportPageNumberLabel(QString controlName);
};

// A label filled for every data row from the data source's column of the
// same name as dataField, with the value's own text.
class ReportField : public ReportTextControl {
public:
    explicit ReportField(QString controlName) : ReportTextControl(Kind::Field, std::move(controlName)) {}
    QString dataField;
};

// A solid black straight line between two points, in millimetres from the
// section's corner; the pen width is in text units.
class ReportLineShape : public ReportControl {
public:
    explicit ReportLineShape(QString controlName) : ReportControl(Kind::LineShape, std::move(controlName)) {}
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double penWidth = 1;
};

// A band of the page; it holds its controls, does not own them, and draws
// them in the order they were added.
class ReportSection {
public:
    ReportSection(QString sectionName, double heightMm) : name(std::move(sectionName)), height(heightMm) {}
    void add(ReportControl* control) { controls.push_back(control); }

    QString name;
    double height;
    std::vector<ReportControl*> controls;
};

class ReportGroup {
public:
    explicit ReportGroup(QString groupName) : name(std::move(groupName)) {}
    QString name;
    ReportSection* detail = nullptr; // printed once per data row
};

// The data-source protocol, as the engine calls it: Run once, then for
// each row Eof, the fields by name, NextRecord.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual void Run() = 0;
    // true once past the last row ("EOF" itself is a C library macro).
    virtual bool Eof() = 0;
    virtual QVariant Field(const QString& name) = 0;
    virtual QVariant Field(qint64 index) = 0;
    // The result carries no meaning for the engine.
    virtual bool NextRecord() = 0;
    // The column's type code; the engine prints every field as text.
    virtual qint64 Type(const QString& name) = 0;
};

// Takes each page of a report as soon as it is laid out, so that a long
// report is written without being kept whole.
class ReportPageSink {
public:
    virtual ~ReportPageSink() = default;
    // The page is dropped from the document when this returns; false stops
    // the layout.
    virtual bool takePage(const ReportDocument& document, int page) = 0;
};

class Report {
public:
    Report() = default;
    virtual ~Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    void setPageHeader(ReportSection* section) { m_pageHeader = section; }
    void setPageFooter(ReportSection* section) { m_pageFooter = section; }
    // The closing band: printed once, after the last detail row (on a page
    // of its own when it does not fit above the page footer); its fields
    // are filled from the data source as it stands after the last row, so
    // that a source can answer them with its totals.
    void setReportFooter(ReportSection* section) { m_reportFooter = section; }
    void addGroup(std::unique_ptr<ReportGroup> group) { m_groups.push_back(std::move(group)); }
    // The width the sections' controls are placed in. A page on which the
    // layout would run off the paper's right edge gets the whole layout
    // scaled down to the width between its margins, so that no column is
    // cut off; 0 (the default) never scales.
    void setContentWidth(double widthMm) { m_contentWidth = widthMm; }
    double contentWidth() const { return m_contentWidth; }

    // The factor the layout is drawn at on this page: 1, or less than 1
    // where the paper is too narrow for the content width.
    double layoutScale(const PageDescription& page) const;
    // How many detail rows a page of this paper takes (at least one).
    qint64 rowsPerPage(const PageDescription& page) const;
    // How many pages `rows` detail rows fill (a report of no rows is one page).
    qint64 pageCount(qint64 rows, const PageDescription& page) const;

    // Lays out every row of the data source on pages of the given paper,
    // raising the controls' events, and keeps the result as the document.
    // The page header starts at the top margin and the page footer ends at
    // the bottom margin; the detail rows fill the space between, a row
    // that would cross into the footer starts a new page. On paper too
    // narrow for the content width all of it is scaled down (see
    // setContentWidth), the rows per page growing by as much. Returns false,
    // leaving no document, when it could not produce one (out of memory).
    bool run(ReportDataSource& source, const PageDescription& page);
    // The same layout handing every finished page to the sink, which keeps
    // memory flat however many pages there are; the document left at the
    // end has its page count and styles but no pages. false, leaving no
    // document, also when the sink refused a page.
    bool run(ReportDataSource& source, const PageDescription& page, ReportPageSink& sink);

    const ReportDocument* document() const { return m_document.get(); }
    std::unique_ptr<ReportDocument> takeDocument() { return std::move(m_document); }

private:
    bool layout(ReportDataSource& source, const PageDescription& page, ReportPageSink* sink);
    void placeSection(ReportDocument& document, ReportSection* section, double topMm, ReportDataSource* source);
    // Where sections go on a page, in layout millimetres (the page's own
    // divided by the layout scale).
    struct PageGeometry {
        double scale;
        double headerHeight;
        double footerTop;
    };
    PageGeometry geometry(const PageDescription& page) const;
    ReportSection* detailSection() const;

    ReportSection* m_pageHeader = nullptr;
    ReportSection* m_pageFooter = nullptr;
    ReportSection* m_reportFooter = nullptr;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    std::unique_ptr<ReportDocument> m_document;
    double m_contentWidth = 0;
};
