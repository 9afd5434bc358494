#pragma once

#include "outputs/report/reportengine.h"

#include <QDateTime>
#include <functional>
#include <memory>

class Catalog;

// The catalog report: page header with date, folder name and column
// headings; one body line per item; page footer with the folder's path
// and the page number. All positions in millimetres.
class Report1 : public Report {
public:
    // The heading and the footer name `catalog`'s folder.
    explicit Report1(const Catalog& catalog);

    // Test seam: the time the pages show, in place of the current time (an
    // empty function restores it), so that two reports laid out a second
    // apart can be held against each other.
    static void setClock(std::function<QDateTime()> clock);

    std::unique_ptr<ReportSection> PageHeader;
    std::unique_ptr<ReportSection> Body;
    std::unique_ptr<ReportSection> PageFooter;

    std::unique_ptr<ReportDateLabel> DateLabel1;
    std::unique_ptr<ReportLabel> Label7;
    std::unique_ptr<ReportLabel> Label1;
    std::unique_ptr<ReportLabel> Label2;
    std::unique_ptr<ReportLabel> Label3;
    std::unique_ptr<ReportLabel> Label4;
    std::unique_ptr<ReportLabel> Label5;
    std::unique_ptr<ReportLabel> Label6;
    std::unique_ptr<ReportLineShape> LineShape1;
    std::unique_ptr<ReportField> Field2;
    std::unique_ptr<ReportField> Field3;
    std::unique_ptr<ReportField> Field4;
    std::unique_ptr<ReportField> Field5;
    std::unique_ptr<ReportField> Field6;
    std::unique_ptr<ReportField> Field1;
    std::unique_ptr<ReportPageNumberLabel> PageNumberLabel1;
    std::unique_ptr<ReportLabel> Label8;
    std::unique_ptr<ReportLineShape> LineShape2;

    // A change report's (catalog/catalogcompare.h): its change column, and
    // the closing band with the counts of each change and the net change
    // in bytes. Null for any other catalog, whose report they leave as it is.
    std::unique_ptr<ReportLabel> ChangeLabel;
    std::unique_ptr<ReportField> ChangeField;
    std::unique_ptr<ReportSection> ReportFooter;
    std::unique_ptr<ReportLineShape> SummaryLine;
    std::unique_ptr<ReportLabel> SummaryLabel;
    std::unique_ptr<ReportLabel> NetChangeLabel;

    void DateLabel1_BeforePrinting(ReportControl& control);
    void Label7_BeforePrinting(ReportControl& control);
    void Label1_BeforePrinting(ReportControl& control);
    void Label2_BeforePrinting(ReportControl& control);
    void Label3_BeforePrinting(ReportControl& control);
    void Label4_BeforePrinting(ReportControl& control);
    void Label5_BeforePrinting(ReportControl& control);
    void Label6_BeforePrinting(ReportControl& control);
    void Field2_BeforePrinting(ReportControl& control);
    void Field4_BeforePrinting(ReportControl& control);
    void Field1_BeforePrinting(ReportControl& control);
    void PageNumberLabel1_BeforePrinting(ReportControl& control);
    void Label8_BeforePrinting(ReportControl& control);

private:
    // Room for the change column before the name, and the closing band.
    void addChanges();

    const Catalog& m_catalog;
};
