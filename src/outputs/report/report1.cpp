/*
 * Lays out the catalog listing report once, in the constructor. It builds text controls and rules
 * at fixed millimetre positions, places them in a page header, a body of one line per listing row,
 * and a page footer, and adds a change column and a closing band when the catalog has a Change
 * column. Each control's BeforePrinting calls a member handler at print time. The handlers fill in
 * the date, the folder name and path, and the page-number placeholder, make the headings italic,
 * and shorten Kind, Version and Name with Main::EllipsisCheck. Report1 owns every control through
 * its unique_ptr members, while sections are handed plain pointers.
 */
#include "outputs/report/report1.h"

#include "catalog/catalog.h"
#include "outputs/report/ellipsischeck.h"
#include "outputs/report/reportdocument.h"
#include "settings/locales.h"

#include <QDateTime>

namespace {
const QString fontName = QStringLiteral("Helvetica");
constexpr qint64 fontSize = 12;
// The rules span 0 to 195 mm, but the Date Created column's box, and the
// dates in it, reach 197 mm.
constexpr double layoutWidthMm = 197;

// The text up to its first line break, whatever the line endings.
QString firstLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.section(QLatin1Char('\n'), 0, 0);
}

template <class Control>
std::unique_ptr<Control> textControl(const char* name, double left, double top, double width, double height,
                                     Qt::Alignment alignment, const QString& text = QString())
{
    // All controls share one plain 12-point Helvetica, and the handlers measure their text in that
    // same font.
    auto control = std::make_unique<Control>(QString::fromLatin1(name));
    control->left = left;
    control->top = top;
    control->width = width;
    control->height = height;
    control->textAlignment = alignment;
    control->textFont = fontName;
    control->textSize = double(fontSize);
    control->bold = false;
    control->italic = false;
    control->underline = false;
    // The default argument is a null string, so a control built without text keeps its own
    // default. An empty but non-null text would overwrite it.
    if (!text.isNull())
        control->text = text;
    return control;
}

std::unique_ptr<ReportField> field(const char* name, double left, double width, Qt::Alignment alignment,
                                   const char* dataField)
{
    // Every field sits at the top of the 4.5 mm body line. The handlers below take its text as the
    // row's value for dataField, the column name FileDataSet::Field answers.
    auto control = textControl<ReportField>(name, left, 0, width, 4.5, alignment, QStringLiteral("Untitled"));
    control->dataField = QString::fromLatin1(dataField);
    return control;
}

std::unique_ptr<ReportLineShape> line(const char* name, double x1, double y1, double x2, double y2)
{
    auto control = std::make_unique<ReportLineShape>(QString::fromLatin1(name));
    control->x1 = x1;
    control->y1 = y1;
    control->x2 = x2;
    control->y2 = y2;
    return control;
}

auto& textOf(ReportControl& control)
{
    // Unchecked cast: it may only be given controls built by textControl, never a line shape.
    return static_cast<ReportTextControl&>(control).text;
}
} // namespace

Report1::Report1(const Catalog& catalog) : m_catalog(catalog)
{
    using Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter;
    // The handlers hold this object's address, so they stay valid only while the report lives at
    // that address.
    auto attach = [this](ReportControl& control, void (Report1::*handler)(ReportControl&)) {
        control.BeforePrinting = [this, handler](ReportControl& c) { (this->*handler)(c); };
    };

    // Header: the date at the right (165 to 196 mm) and the folder name at the left (0 to 164 mm)
    // at 7 mm down, the rule at 13 mm, and the column headings at 14.5 mm.
    DateLabel1 = textControl<ReportDateLabel>("DateLabel1", 165, 7, 31, 4.5, AlignRight);
    attach(*DateLabel1, &Report1::DateLabel1_BeforePrinting);
    Label7 = textControl<ReportLabel>("Label7", 0, 7, 164, 4.5, AlignLeft, QStringLiteral("Folder"));
    attach(*Label7, &Report1::Label7_BeforePrinting);
    Label1 = textControl<ReportLabel>("Label1", 0, 14.5, 73, 4.5, AlignLeft, firstLine(Locales::PopupMenu1_Name()));
    attach(*Label1, &Report1::Label1_BeforePrinting);
    Label2 = textControl<ReportLabel>("Label2", 92, 14.5, 31, 4.5, AlignLeft, firstLine(Locales::PopupMenu1_Kind()));
    attach(*Label2, &Report1::Label2_BeforePrinting);
    Label3 = textControl<ReportLabel>("Label3", 123, 14.5, 16, 4.5, AlignHCenter,
                                      firstLine(Locales::PopupMenu1_Size()));
    attach(*Label3, &Report1::Label3_BeforePrinting);
    Label4 = textControl<ReportLabel>("Label4", 72, 14.5, 20, 4.5, AlignLeft, firstLine(Locales::Report1_Version()));
    attach(*Label4, &Report1::Label4_BeforePrinting);
    Label5 = textControl<ReportLabel>("Label5", 141, 14.5, 27, 4.5, AlignLeft,
                                      firstLine(Locales::PopupMenu1_Date_Modified()));
    attach(*Label5, &Report1::Label5_BeforePrinting);
    Label6 = textControl<ReportLabel>("Label6", 170, 14.5, 27, 4.5, AlignLeft,
                                      firstLine(Locales::PopupMenu1_Date_Created()));
    attach(*Label6, &Report1::Label6_BeforePrinting);
    LineShape1 = line("LineShape1", 0, 13, 195, 13);

    // Field1 (Name) spans 0 to 92 mm, over the Version column at 72 to 92 mm; its handler narrows
    // it for applications. Size and both dates have no handler and print as they are read.
    Field2 = field("Field2", 92, 31, AlignLeft, "Kind");
    attach(*Field2, &Report1::Field2_BeforePrinting);
    Field3 = field("Field3", 123, 16, AlignRight, "Size");
    Field4 = field("Field4", 72, 20, AlignLeft, "Version");
    attach(*Field4, &Report1::Field4_BeforePrinting);
    Field5 = field("Field5", 141, 27, AlignLeft, "Date Modified");
    Field6 = field("Field6", 170, 27, AlignLeft, "Date Created");
    Field1 = field("Field1", 0, 92, AlignLeft, "Name");
    attach(*Field1, &Report1::Field1_BeforePrinting);

    // Footer: page number at the right and folder path at the left, 2 mm below a rule at the
    // footer's top.
    PageNumberLabel1 = textControl<ReportPageNumberLabel>("PageNumberLabel1", 165, 2, 31, 4.5, AlignRight);
    attach(*PageNumberLabel1, &Report1::PageNumberLabel1_BeforePrinting);
    Label8 = textControl<ReportLabel>("Label8", 0, 2, 164, 4.5, AlignLeft, QStringLiteral("Path"));
    attach(*Label8, &Report1::Label8_BeforePrinting);
    LineShape2 = line("LineShape2", 0, 0, 195, 0);

    // The body is exactly one field high (4.5 mm), so rows follow each other with no gap. The 20
    // mm header holds the headings, which end at 19 mm.
    PageHeader = std::make_unique<ReportSection>(QStringLiteral("PageHeader"), 20);
    for (ReportControl* c : {static_cast<ReportControl*>(DateLabel1.get()), static_cast<ReportControl*>(Label7.get()),
                             static_cast<ReportControl*>(Label1.get()), static_cast<ReportControl*>(Label2.get()),
                             static_cast<ReportControl*>(Label3.get()), static_cast<ReportControl*>(Label4.get()),
                             static_cast<ReportControl*>(Label5.get()), static_cast<ReportControl*>(Label6.get()),
                             static_cast<ReportControl*>(LineShape1.get())})
        PageHeader->add(c);
    Body = std::make_unique<ReportSection>(QStringLiteral("Body"), 4.5);
    for (ReportField* c : {Field2.get(), Field3.get(), Field4.get(), Field5.get(), Field6.get(), Field1.get()})
        Body->add(c);
    PageFooter = std::make_unique<ReportSection>(QStringLiteral("PageFooter"), 28);
    for (ReportControl* c : {static_cast<ReportControl*>(PageNumberLabel1.get()),
                             static_cast<ReportControl*>(Label8.get()), static_cast<ReportControl*>(LineShape2.get())})
        PageFooter->add(c);

    // Paper too narrow for the columns (A5 upright) gets the layout scaled
    // to its width rather than a cut-off right part.
    setContentWidth(layoutWidthMm);
    setPageHeader(PageHeader.get());
    setPageFooter(PageFooter.get());
    auto detailGroup = std::make_unique<ReportGroup>(QStringLiteral("detailGroup"));
    detailGroup->detail = Body.get();
    addGroup(std::move(detailGroup));
    // A catalog without a Change column gives a negative cell, and keeps the plain report.
    if (m_catalog.cellOf(Catalog::ExtraColumn::Change) >= 0)
        addChanges();
}

void Report1::addChanges()
{
    using Qt::AlignLeft;
    // The change takes the first 19 mm; the name starts after it, its
    // heading and its field as much narrower.
    constexpr double changeWidth = 19;
    ChangeLabel = textControl<ReportLabel>("ChangeLabel", 0, 14.5, changeWidth - 1, 4.5, AlignLeft,
                                           firstLine(Locales::Field_Change()));
    ChangeLabel->italic = true;
    ChangeField = field("ChangeField", 0, changeWidth - 1, AlignLeft, "Change");
    for (ReportTextControl* name : {static_cast<ReportTextControl*>(Label1.get()),
                                    static_cast<ReportTextControl*>(Field1.get())}) {
        name->left += changeWidth;
        name->width -= changeWidth;
    }
    PageHeader->add(ChangeLabel.get());
    Body->add(ChangeField.get());

    // A catalog with no counts gets a default-built ChangeCounts.
    const Catalog::ChangeCounts counts = m_catalog.changeCounts.value_or(Catalog::ChangeCounts());
    SummaryLine = line("SummaryLine", 0, 1, 195, 1);
    // Each chained arg fills the lowest-numbered marker left, so the translated text must number
    // its markers in the order added, removed, changed, moved.
    SummaryLabel = textControl<ReportLabel>("SummaryLabel", 0, 3, 195, 4.5, AlignLeft,
                                            Locales::Compare_summary()
                                                .arg(counts.added)
                                                .arg(counts.removed)
                                                .arg(counts.changed)
                                                .arg(counts.moved));
    // A positive net gets "+", e.g. 1500 gives "+1500"; a negative one already has "-" (-20 gives
    // "-20"), and zero prints "0".
    const QString net = (counts.netBytes > 0 ? QStringLiteral("+") : QString()) + QString::number(counts.netBytes);
    NetChangeLabel = textControl<ReportLabel>("NetChangeLabel", 0, 8, 195, 4.5, AlignLeft,
                                              Locales::Compare_net_change().arg(net));
    // 14 mm holds a rule at 1 mm, the summary at 3 mm and the net change at 8 mm, which ends at
    // 12.5 mm.
    ReportFooter = std::make_unique<ReportSection>(QStringLiteral("ReportFooter"), 14);
    for (ReportControl* c : {static_cast<ReportControl*>(SummaryLine.get()),
                             static_cast<ReportControl*>(SummaryLabel.get()),
                             static_cast<ReportControl*>(NetChangeLabel.get())})
        ReportFooter->add(c);
    setReportFooter(ReportFooter.get());
}

namespace {
// One clock for every Report1, not one for each report.
std::function<QDateTime()> g_clock;
} // namespace

void Report1::setClock(std::function<QDateTime()> clock)
{
    g_clock = std::move(clock);
}

void Report1::DateLabel1_BeforePrinting(ReportControl& control)
{
    const QDateTime now = g_clock ? g_clock() : QDateTime::currentDateTime();
    // Zero-padded, 24-hour date and time followed by a space, right-aligned in its box.
    textOf(control) = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ');
}

void Report1::Label7_BeforePrinting(ReportControl& control)
{
    textOf(control) = m_catalog.folderName;
}

// The headings are built upright and turned italic here, when printed; ChangeLabel is italic from
// the start.
void Report1::Label1_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Label2_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Label3_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Label4_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Label5_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Label6_BeforePrinting(ReportControl& control)
{
    static_cast<ReportTextControl&>(control).italic = true;
}

void Report1::Field2_BeforePrinting(ReportControl& control)
{
    // Measured against the field's own 31 mm, and it replaces the row's text with the shortened
    // one.
    textOf(control) = Main::EllipsisCheck(fontName, fontSize, Field2->width, Field2->text);
}

void Report1::Field4_BeforePrinting(ReportControl& control)
{
    textOf(control) = Main::EllipsisCheck(fontName, fontSize, Field4->width, Field4->text);
}

void Report1::Field1_BeforePrinting(ReportControl& control)
{
    // An application's name stops at the Name heading's width, leaving the
    // version column free; any other name may run into it.
    const bool application = Field2->text.compare(QLatin1String("Application"), Qt::CaseInsensitive) == 0;
    const double width = application ? Label1->width : Field1->width;
    textOf(control) = Main::EllipsisCheck(fontName, fontSize, width, Field1->text);
}

void Report1::PageNumberLabel1_BeforePrinting(ReportControl& control)
{
    // The placeholder stays in the text. ReportDocument replaces it with the page number when
    // drawing, e.g. with "3" on the page of index 2.
    textOf(control) = Locales::Report1_Page() + QLatin1Char(' ') + ReportDocument::pageNumberPlaceholder()
        + QLatin1Char(' ');
}

void Report1::Label8_BeforePrinting(ReportControl& control)
{
    // The full path, never shortened, in a 164 mm box.
    textOf(control) = m_catalog.folderPath;
}
