#include "outputs/report/reportpdfwriter.h"

// The writer of a build without Qt's private text classes as the real one
// needs them (see cmake/DirectPdfWriter.cmake): it is never available,
// takes no page and gives up at once, so that every report goes through
// QPdfWriter.

struct ReportPdfWriter::Private {
    bool finished = false;
};

ReportPdfWriter::ReportPdfWriter(QIODevice&, const PageDescription&, int, const QString&, const QString&)
    : d(std::make_unique<Private>())
{
}

ReportPdfWriter::~ReportPdfWriter() = default;

bool ReportPdfWriter::available()
{
    return false;
}

bool ReportPdfWriter::takePage(const ReportDocument&, int)
{
    return false;
}

bool ReportPdfWriter::finish()
{
    d->finished = true;
    return false;
}

void ReportPdfWriter::abandon()
{
    d->finished = true;
}

ReportPdfWriter::Status ReportPdfWriter::status() const
{
    return Status::Unsupported;
}

QString ReportPdfWriter::unsupportedReason() const
{
    return QStringLiteral("built without the report's own PDF writer");
}

void ReportPdfWriter::setShapingThreads(int)
{
}

void ReportPdfWriter::setTextLayout(TextLayout)
{
}

qint64 ReportPdfWriter::textsLaidOut() const
{
    return 0;
}

qint64 ReportPdfWriter::textsReused() const
{
    return 0;
}
