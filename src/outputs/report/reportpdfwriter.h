#pragma once

#include "outputs/report/pagedescription.h"
#include "outputs/report/reportengine.h"

#include <QString>
#include <memory>

class QIODevice;

// Writes the pages of a report to a PDF file as they are laid out, page by
// page, keeping nothing of a page once it is written.
//
// Why not QPdfWriter: its engine writes every glyph as its own positioned
// text operation and compresses each page at zlib's default level, which
// caps it at about 800 pages a second here however fast the layout is. This
// writer puts the same glyphs at the same places with one text operation per
// text, and compresses for speed. What lands on paper is what QPdfWriter
// would put there:
// - texts are placed by Qt itself: each distinct text is drawn once through
//   QPainter::drawText onto a paint engine that records the glyphs and
//   positions Qt's PDF engine would have received (kept per text, so that
//   a kind, a size or a date that comes back is laid out once); a plain
//   left-aligned text, most of a report, is shaped by Qt's text engine
//   without the painter and its line layout, and placed where the painter
//   places it, once each style's first texts have come out the same both
//   ways;
// - the embedded fonts are Qt's own: at the end, each font's glyphs are
//   drawn through a QPdfWriter in the order this writer numbered them, and
//   its font objects (subset font program, widths, ToUnicode map) are copied
//   over unchanged.
// Anything this writer cannot reproduce exactly (a font Qt would not embed,
// or makes bold or wider itself, decorations, widths that differ from Qt's)
// makes it give up with Status::Unsupported; the caller then writes the file
// through QPdfWriter instead. An italic Qt makes by slanting an upright face
// (CJK fonts have none) it writes as Qt does.
//
// The writer needs Qt's private text classes of the Qt version it was made
// for; a build without them has a writer that is never available() and
// gives up at once, and the report always takes QPdfWriter.
//
// Pages are written on a thread of the writer's own while the caller lays
// out the next ones. Laying out the texts through Qt, most of the work, is
// shared by shaping threads (reportpdfshaper.h), each taking the same texts
// every time, while the writing thread writes the pages in order; every Qt
// object lives on the thread that made it. The device is only ever written
// on the caller's thread, in takePage() and finish(), with the bytes the
// writing thread has made by then.
class ReportPdfWriter : public ReportPageSink {
public:
    // OutOfMemory: the writing ran out of memory, as a layout can; the
    // file is then left unfinished like a failed write.
    enum class Status { Ok, Unsupported, WriteError, OutOfMemory };

    // resolution: the dots per inch a QPdfWriter would be given; it decides
    // how the margins round, exactly as there.
    ReportPdfWriter(QIODevice& out, const PageDescription& page, int resolution, const QString& title,
                    const QString& creator);
    ~ReportPdfWriter() override;

    // Whether this build has the writer; without it every report takes
    // QPdfWriter.
    static bool available();

    ReportPdfWriter(const ReportPdfWriter&) = delete;
    ReportPdfWriter& operator=(const ReportPdfWriter&) = delete;

    // Copies the page for the writing thread and writes out what that
    // thread has made; false once writing failed or gave up. Waits while a
    // few pages are already waiting. Asks App::checkInterrupt first, as a
    // painted page does (QuitSignal).
    bool takePage(const ReportDocument& document, int page) override;
    // Waits for the pages to be written, then writes the fonts, the page
    // tree and the cross-reference table. A writer that got no page writes
    // one empty page, as QPdfWriter does.
    bool finish();
    // Stops the writing thread without finishing the file.
    void abandon();

    // Final once finish() or abandon() has returned.
    Status status() const;
    // Why the writer gave up, for the log and the tests.
    QString unsupportedReason() const;

    // How many threads lay out the texts of the writers made from now on;
    // 0, as the program starts: one for each core, at most four. The file
    // is the same byte for byte however many there are.
    static void setShapingThreads(int count);

    // How the writers made from now on lay out texts: each style's first
    // texts both ways, then without the painter where the two agreed (as
    // the program starts); or, for tests, always without the painter where
    // a text allows it, or always through it. The file is the same byte for
    // byte.
    enum class TextLayout { WhereChecked, DirectWherePlain, PainterOnly };
    static void setTextLayout(TextLayout layout);

    // How many distinct texts were laid out by Qt, and how many times one
    // laid out before was reused; for the benchmark.
    qint64 textsLaidOut() const;
    qint64 textsReused() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
