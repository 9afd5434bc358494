#include "outputs/report/reportpdfwriter.h"

#include "outputs/report/reportdocument.h"
#include "outputs/report/reportpdfshaper.h"
#include "settings/reporting.h"

#include <QBuffer>
#include <QDateTime>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>
#include <zlib.h>

namespace {

// Texts laid out and kept for reuse at most; past that the cache starts
// over, so a listing of distinct names cannot grow it without end.
constexpr qsizetype maxCachedTexts = 8192;

// Page contents are compressed for speed: level 1 makes a page's stream a
// fifth larger than level 6 in a tenth of the time.
constexpr int compressionLevel = 1;

// A difference between where the PDF's advance widths put a glyph and where
// Qt placed it is corrected once it passes this many text units. It must be
// next to nothing, not merely invisible: renderers place glyphs on a grid of
// a fraction of a pixel, and a glyph a hair off may fall into the next cell
// and come out shaded differently.
constexpr double positionTolerance = 1e-7;

// ----- numbers as PDF text ------------------------------------------------

// Up to nine significant digits, cut rather than rounded, as Qt's PDF engine
// writes its numbers; trailing zeros dropped.
void appendReal(std::string& out, double value)
{
    char buffer[40];
    char* p = buffer;
    if (std::isnan(value))
        value = 0;
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    if (value >= 4294967295.0)
        value = 4294967295.0;
    unsigned int whole = static_cast<unsigned int>(value);
    int fraction = static_cast<int>((value - double(whole)) * 1000000000);
    if (fraction == 1000000000) {
        ++whole;
        fraction = 0;
    }
    char digits[16];
    int count = 0;
    for (unsigned int w = whole; w; w /= 10)
        digits[count++] = char('0' + w % 10);
    int scale = 100000000;
    if (count == 0) {
        *p++ = '0';
    } else {
        for (int i = count; i > 0; --i) {
            *p++ = digits[i - 1];
            scale /= 10;
            fraction /= 10;
        }
    }
    if (fraction && scale) {
        *p++ = '.';
        char* lastNonZero = p;
        for (; scale; scale /= 10) {
            const char digit = char('0' + (fraction / scale) % 10);
            *p++ = digit;
            if (digit != '0')
                lastNonZero = p;
        }
        p = lastNonZero;
        if (p[-1] == '.')
            --p;
    }
    if (p - buffer == 1 && buffer[0] == '-')
        *p++ = '0';
    out.append(buffer, p - buffer);
}

// A TJ adjustment, in thousandths of the font size, rounded to 1e-7: the
// error that leaves is under 1e-9 text units a glyph. The leading zero is
// left out; a page holds thousands of these.
void appendAdjustment(std::string& out, double value)
{
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%.7f", value);
    while (length > 0 && buffer[length - 1] == '0')
        --length;
    if (length > 0 && buffer[length - 1] == '.')
        --length;
    const char* start = buffer;
    if (length >= 2 && buffer[0] == '0' && buffer[1] == '.') {
        ++start;
        --length;
    } else if (length >= 3 && buffer[0] == '-' && buffer[1] == '0' && buffer[2] == '.') {
        buffer[1] = '-';
        ++start;
        --length;
    }
    out.append(start, size_t(length));
}

void appendInt(std::string& out, qint64 value)
{
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    const bool negative = value < 0;
    quint64 v = negative ? quint64(-value) : quint64(value);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (negative)
        *--p = '-';
    out.append(p, end - p);
}

template <class Text>
void appendHex4(Text& out, quint16 value)
{
    static const char hex[] = "0123456789ABCDEF";
    const char chars[4] = {hex[value >> 12], hex[(value >> 8) & 15], hex[(value >> 4) & 15], hex[value & 15]};
    out.append(chars, 4);
}

// A PDF text string as Qt writes the document information: UTF-16 with a
// byte order mark, parentheses and backslashes escaped.
QByteArray pdfTextString(const QString& text)
{
    if (text.isEmpty())
        return QByteArrayLiteral("()");
    QByteArray out("(\xfe\xff");
    for (const QChar c : text) {
        const char bytes[2] = {char(c.unicode() >> 8), char(c.unicode() & 0xff)};
        for (const char b : bytes) {
            if (b == '(' || b == ')' || b == '\\')
                out.append('\\');
            out.append(b);
        }
    }
    out.append(')');
    return out;
}

// ----- pages on their way to the writing thread ------------------------------

// A page as the layout left it, copied, so that the layout can go on with
// the next one while this one is shaped and written.
struct PageJob {
    double layoutScale = 1;
    std::vector<ReportDocument::TextStyle> newStyles; // styles the document gained since the last page
    std::vector<double> penWidths;
    struct Item {
        ReportDocument::ItemKind kind;
        float x, y, w, h;
        int style;
        size_t textStart = 0; // in chars, as drawn: the page number put in
        size_t textLength = 0;
        size_t key = 0; // textKeyHash: which shaper lays the text out, and where it keeps it
    };
    std::vector<Item> items;
    // The page's texts one after another: one copy a page, not one a text.
    std::u16string chars;
    // The item's text, in place: valid while the job is.
    QString text(const Item& item) const
    {
        return QString::fromRawData(reinterpret_cast<const QChar*>(chars.data() + item.textStart),
                                    qsizetype(item.textLength));
    }

    bool isText(size_t item) const { return items[item].kind != ReportDocument::ItemKind::Line; }

    // By item: its text as shaped, each by the shaper whose share it is.
    // Under the writer's mutex: how many shapers have yet to do their share,
    // and whether one ran out of memory doing it.
    std::vector<std::shared_ptr<CapturedText>> shaped;
    int shapersLeft = 0;
    bool shapingFailed = false;
};

// ----- fonts ---------------------------------------------------------------

// One font file as Qt's PDF engine keys them, with the glyphs used so far
// numbered in order of first use from 0 (glyph 0 first), as Qt numbers the
// glyphs of its subsets.
//
// The font's /W array stays Qt's, whole thousandths of the size: text
// extraction (pdftotext -layout) sets its columns by the widths it finds
// there, and even widths exact to the 1/64 grid Qt lays glyphs out on move
// its columns. So most glyphs need a small correction in the TJ array.
struct FontSlot {
    QFontEngine* engine = nullptr; // the first engine seen for the face
    int object = 0;                // the font's object number
    // By glyph: its CID plus one, 0 for a glyph not numbered yet. Looked up
    // for every glyph of every distinct text: an array, not a hash.
    std::vector<quint16> cidPlusOne;
    std::optional<quint16> cidOf(glyph_t glyph) const
    {
        if (glyph >= cidPlusOne.size() || cidPlusOne[glyph] == 0)
            return std::nullopt;
        return quint16(cidPlusOne[glyph] - 1);
    }
    std::vector<glyph_t> glyphs; // by CID
    std::vector<int> widths;     // by CID, as Qt's subset writes them
    std::vector<QString> texts;  // by CID, what the glyph stands for (first seen); empty when unknown
    std::map<qreal, std::unordered_map<quint64, std::string>> adjustments; // by size
};

// ----- reading back the fonts of a PDF QPdfWriter made ----------------------

struct PdfObjects {
    QByteArray data;
    std::map<int, std::pair<qsizetype, qsizetype>> objects; // number -> [begin, end) of the body
};

// The objects of a PDF written by QPdfWriter: a classic cross-reference
// table, one generation. Empty when the file is not as expected.
PdfObjects readPdfObjects(const QByteArray& data)
{
    PdfObjects pdf;
    pdf.data = data;
    const qsizetype startxref = data.lastIndexOf("startxref");
    if (startxref < 0)
        return {};
    bool ok = false;
    const qsizetype xref = data.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= data.size() || !data.mid(xref).startsWith("xref"))
        return {};
    const QList<QByteArray> lines = data.mid(xref, startxref - xref).split('\n');
    if (lines.size() < 2)
        return {};
    const QList<QByteArray> head = lines[1].trimmed().split(' ');
    const int first = head.value(0).toInt();
    const int count = head.value(1).toInt();
    std::vector<std::pair<int, qsizetype>> offsets;
    for (int i = 0; i < count && 2 + i < lines.size(); ++i) {
        const QByteArray entry = lines[2 + i].trimmed();
        if (entry.endsWith('n'))
            offsets.push_back({first + i, entry.left(10).toLongLong()});
    }
    std::vector<qsizetype> starts;
    for (const auto& o : offsets)
        starts.push_back(o.second);
    starts.push_back(xref);
    std::sort(starts.begin(), starts.end());
    for (const auto& [number, offset] : offsets) {
        const qsizetype next = *std::upper_bound(starts.begin(), starts.end(), offset);
        const QByteArray header = QByteArray::number(number) + " 0 obj";
        if (!data.mid(offset, header.size()).startsWith(header))
            return {};
        const qsizetype begin = offset + header.size();
        const qsizetype end = data.lastIndexOf("endobj", next);
        if (end < begin)
            return {};
        pdf.objects[number] = {begin, end};
    }
    return pdf;
}

// The dictionary part of an object and its stream data (empty for none).
std::pair<QByteArray, QByteArray> splitObject(const PdfObjects& pdf, int number)
{
    const auto [begin, end] = pdf.objects.at(number);
    const QByteArray body = pdf.data.mid(begin, end - begin);
    const qsizetype stream = body.indexOf("stream\n");
    if (stream < 0)
        return {body, QByteArray()};
    qsizetype dataEnd = body.lastIndexOf("endstream");
    if (dataEnd < stream)
        return {body, QByteArray()};
    // QPdfWriter puts a line break between the data and "endstream".
    if (dataEnd > 0 && body[dataEnd - 1] == '\n')
        --dataEnd;
    return {body.left(stream + 7), body.mid(stream + 7, dataEnd - stream - 7)};
}

// The widths a CIDFont dictionary gives, by CID: "/W [c [w ...] c1 c2 w ...]"
// or "/DW w".
std::optional<std::map<int, int>> readWidths(const QByteArray& dictionary, int glyphCount)
{
    std::map<int, int> widths;
    static const QRegularExpression dw(QStringLiteral("/DW\\s+(-?\\d+)"));
    const QString text = QString::fromLatin1(dictionary);
    if (const auto m = dw.match(text); m.hasMatch()) {
        for (int cid = 0; cid < glyphCount; ++cid)
            widths[cid] = m.captured(1).toInt();
        return widths;
    }
    const qsizetype at = text.indexOf(QLatin1String("/W ["));
    if (at < 0)
        return std::nullopt;
    QStringList tokens;
    int depth = 0;
    QString token;
    for (qsizetype i = at + 3; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'[' || c == u']') {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
            tokens << QString(c);
            depth += c == u'[' ? 1 : -1;
            if (depth == 0)
                break;
        } else if (c.isSpace()) {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
        } else {
            token += c;
        }
    }
    // tokens: [ c [ w w ] c1 c2 w ... ]
    for (int i = 1; i < tokens.size() - 1;) {
        const int first = tokens[i].toInt();
        if (tokens.value(i + 1) == QLatin1String("[")) {
            int cid = first;
            for (i += 2; i < tokens.size() && tokens[i] != QLatin1String("]"); ++i)
                widths[cid++] = tokens[i].toInt();
            ++i;
        } else {
            const int last = tokens.value(i + 1).toInt();
            const int width = tokens.value(i + 2).toInt();
            for (int cid = first; cid <= last; ++cid)
                widths[cid] = width;
            i += 3;
        }
    }
    return widths;
}

// A ToUnicode CMap for a font subset: each glyph (by CID) to the
// characters it stands for, as UTF-16; glyphs that stand for nothing known
// are left out.
QByteArray toUnicodeMap(const FontSlot& slot)
{
    QByteArray entries;
    int count = 0;
    QByteArray blocks;
    const auto endBlock = [&] {
        if (count == 0)
            return;
        blocks += QByteArray::number(count) + " beginbfchar\n" + entries + "endbfchar\n";
        entries.clear();
        count = 0;
    };
    for (size_t cid = 0; cid < slot.texts.size(); ++cid) {
        const QString& text = slot.texts[cid];
        if (text.isEmpty())
            continue;
        std::string line = "<";
        appendHex4(line, quint16(cid));
        line += "> <";
        for (const QChar c : text)
            appendHex4(line, c.unicode());
        line += ">\n";
        entries.append(line.data(), qsizetype(line.size()));
        if (++count == 100) // at most 100 entries a block
            endBlock();
    }
    endBlock();
    return "/CIDInit /ProcSet findresource begin\n"
           "12 dict begin\n"
           "begincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n"
           "/CMapType 2 def\n"
           "1 begincodespacerange\n"
           "<0000> <FFFF>\n"
           "endcodespacerange\n"
        + blocks
        + "endcmap\n"
          "CMapName currentdict /CMap defineresource pop\n"
          "end\n"
          "end";
}

} // namespace

// ----- the writer ------------------------------------------------------------

struct ReportPdfWriter::Private {
    QIODevice& out;
    PageDescription page;
    int resolution;
    QString title;
    QString creator;

    Status status = Status::Ok;
    QString reason;

    // Output.
    std::string buffer;
    qint64 written = 0;
    std::vector<qint64> offsets{0}; // by object number; 0 is the free head
    std::vector<int> pageObjects;
    int catalogObject = 0;
    int pagesObject = 0;

    // Page geometry, as QPdfWriter sets it up.
    std::string pageSetup; // the matrices that start every page's content
    std::string mediaBox;

    // Text layout through Qt is most of the work: it runs on shaping
    // threads, each laying out its share of every page (the texts whose
    // textKeyHash falls to it) while the writing thread writes the pages
    // before, in order. Where no such thread could be had, the writing
    // thread shapes the pages itself.
    std::vector<ReportDocument::TextStyle> styles;
    std::vector<double> penWidths;
    struct ShaperThread {
        std::thread thread;
        std::deque<std::shared_ptr<PageJob>> pages; // under mutex
    };
    std::deque<ShaperThread> shapers;
    std::unique_ptr<PdfTextShaper> ownShaper;
    bool shapersStop = false; // under mutex
    std::condition_variable shapeWork;
    std::condition_variable pageShaped;
    std::atomic<qint64> laidOut{0};
    std::atomic<qint64> reused{0};

    // Fonts.
    std::vector<FontSlot> fontSlots;
    QHash<QFontEngine::FaceId, int> slotByFace;
    QHash<QFontEngine*, int> slotByEngine; // engines are held, so never reused

    // The page being written.
    std::string content;
    std::vector<int> pageFonts; // slot indexes

    // Compressing a page's content is a fifth of the writing: it is done on
    // a thread of its own while the next pages are laid out. The page's
    // object numbers are taken when its content is done, and its objects
    // written in page order once compressed, as they were when the
    // compression ran here: the file is the same byte for byte.
    struct PendingPage {
        std::string content;
        std::string compressed;
        uLongf length = 0;
        bool compressedOk = false;
        bool outOfMemory = false;
        bool done = false; // under compressMutex
        int contentsObject = 0;
        int pageObject = 0;
        std::vector<int> fonts;
    };
    std::thread compressor; // none where no thread could be had: compressed here
    std::mutex compressMutex;
    std::condition_variable compressWork;
    std::condition_variable compressDone;
    std::deque<std::shared_ptr<PendingPage>> toCompress;  // the compressing thread's
    std::deque<std::shared_ptr<PendingPage>> pendingPages; // in page order, not yet written
    bool compressorStops = false;
    // Pages done and waiting to be compressed and written: enough for the
    // threads to run on while one of them waits for its core, few enough
    // to keep memory flat.
    static constexpr size_t maxPendingPages = 16;
    int currentSlot = -1;
    qreal currentSize = -1;

    Private(QIODevice& device, const PageDescription& p, int res, const QString& t, const QString& c)
        : out(device), page(p), resolution(res), title(t), creator(c)
    {
    }

    // The writing thread, and the pages waiting for it. The layout runs on
    // the caller's thread: Qt shapes each name twice, once in the layout to
    // see whether it fits its column and once here to place its glyphs, and
    // with a second core free the layout's third of the work is taken off
    // the writing's two.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable jobReady;
    std::condition_variable spaceFree;
    std::deque<std::shared_ptr<PageJob>> jobs;
    // Pages laid out and waiting for the shapers and the writing thread:
    // as for the pages waiting to be compressed.
    static constexpr size_t maxWaitingPages = 16;
    bool noMoreJobs = false;
    bool abandoned = false;
    std::atomic<bool> failed{false};
    bool finished = false;
    std::deque<std::string> output; // bytes made, not yet on the device
    bool outputFailed = false;       // the device refused them
    size_t stylesSent = 0;

    // Shapers share the texts between them by textKeyHash, and each keeps
    // its share of them: the kept texts of all together are as many as
    // one shaper would keep.
    static int shaperCount()
    {
        if (const int chosen = shapingThreads.load(); chosen > 0)
            return chosen;
        return int(qBound(1u, std::thread::hardware_concurrency(), 4u));
    }
    static std::atomic<int> shapingThreads;
    static std::atomic<TextLayout> textLayout;

    void startShapers()
    {
        const int count = shaperCount();
        for (int index = 0; index < count; ++index) {
            try {
                ShaperThread& shaper = shapers.emplace_back();
                shaper.thread = std::thread([this, &shaper, index, count] { shapePages(shaper, index, count); });
            } catch (const std::exception&) {
                // No memory for it, or no thread (std::system_error).
                if (!shapers.empty() && !shapers.back().thread.joinable())
                    shapers.pop_back();
                break;
            }
        }
        // A share left without its thread is no share: the pages are then
        // shaped on the writing thread, whole.
        if (int(shapers.size()) != count)
            stopShapers();
    }

    // The writer is done with the shapers' engines (the fonts are written
    // from them): each shaper lets them go on its own thread, and ends.
    void stopShapers()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            shapersStop = true;
        }
        shapeWork.notify_all();
        for (ShaperThread& shaper : shapers)
            if (shaper.thread.joinable())
                shaper.thread.join();
        shapers.clear();
        if (ownShaper) {
            laidOut += ownShaper->laidOut();
            reused += ownShaper->reused();
            ownShaper.reset();
        }
    }

    // Lays out the page's texts that are this shaper's share.
    static void shapeShare(PdfTextShaper& shaper, PageJob& job, int index, int count)
    {
        shaper.addStyles(job.newStyles);
        if (job.layoutScale != 1)
            return; // the writer gives up on it
        for (size_t item = 0; item < job.items.size(); ++item) {
            if (!job.isText(item))
                continue;
            const PageJob::Item& text = job.items[item];
            if (count > 1 && int(text.key % size_t(count)) != index)
                continue;
            job.shaped[item] = shaper.shape(text.style, text.w, text.h, job.text(text), text.key);
        }
    }

    // A shaping thread's life: its Qt objects are made, used and destroyed
    // there, and it stays until the writer no longer needs its engines.
    void shapePages(ShaperThread& me, int index, int count)
    {
        std::unique_ptr<PdfTextShaper> shaper;
        try {
            shaper = std::make_unique<PdfTextShaper>(page.pageLayout, resolution, maxCachedTexts / count,
                                                     textLayout.load());
        } catch (const std::bad_alloc&) {
        }
        for (;;) {
            std::shared_ptr<PageJob> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                shapeWork.wait(lock, [&] { return shapersStop || !me.pages.empty(); });
                if (shapersStop)
                    break;
                job = std::move(me.pages.front());
                me.pages.pop_front();
            }
            bool shaped = shaper != nullptr;
            if (shaped) {
                try {
                    shapeShare(*shaper, *job, index, count);
                } catch (const std::bad_alloc&) {
                    shaped = false;
                }
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                job->shapingFailed = job->shapingFailed || !shaped;
                --job->shapersLeft;
            }
            pageShaped.notify_all();
        }
        if (shaper) {
            laidOut += shaper->laidOut();
            reused += shaper->reused();
        }
    }

    // Waits until the shapers have done the page; false when one ran out
    // of memory.
    bool waitUntilShaped(PageJob& job)
    {
        if (ownShaper) {
            shapeShare(*ownShaper, job, 0, 1);
            return true;
        }
        std::unique_lock<std::mutex> lock(mutex);
        pageShaped.wait(lock, [&] { return job.shapersLeft == 0; });
        return !job.shapingFailed;
    }

    // The writing thread's life: every Qt object it uses is made, used and
    // destroyed there.
    void run()
    {
        // A writer that cannot start takes the pages and drops them, so
        // that the caller is never left waiting; post() refuses them once
        // it sees the failure.
        try {
            start();
        } catch (const std::bad_alloc&) {
            ranOutOfMemory();
        }
        for (;;) {
            std::shared_ptr<PageJob> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                jobReady.wait(lock, [&] { return !jobs.empty() || noMoreJobs || abandoned; });
                if (abandoned || (jobs.empty() && noMoreJobs))
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            spaceFree.notify_one();
            if (status == Status::Ok) {
                try {
                    if (!waitUntilShaped(*job))
                        ranOutOfMemory();
                    else if (!writePage(*job))
                        failed = true;
                } catch (const std::bad_alloc&) {
                    ranOutOfMemory();
                }
            }
        }
        bool abandonedNow;
        {
            std::lock_guard<std::mutex> lock(mutex);
            abandonedNow = abandoned;
        }
        if (!abandonedNow && status == Status::Ok) {
            try {
                finished = finish();
            } catch (const std::bad_alloc&) {
                ranOutOfMemory();
            }
        }
        stopCompressor();
        stopShapers();
    }

    void startCompressor()
    {
        try {
            compressor = std::thread([this] { compressPages(); });
        } catch (const std::system_error&) {
            // No thread to be had: pages are compressed as they are done.
        }
    }

    void stopCompressor()
    {
        {
            std::lock_guard<std::mutex> lock(compressMutex);
            compressorStops = true;
        }
        compressWork.notify_one();
        if (compressor.joinable())
            compressor.join();
    }

    // The compressing thread: pages in the order they come, until told to
    // stop (whatever is left then is no longer wanted).
    void compressPages()
    {
        for (;;) {
            std::shared_ptr<PendingPage> page;
            {
                std::unique_lock<std::mutex> lock(compressMutex);
                compressWork.wait(lock, [&] { return compressorStops || !toCompress.empty(); });
                if (compressorStops)
                    return;
                page = std::move(toCompress.front());
                toCompress.pop_front();
            }
            compress(*page);
            {
                std::lock_guard<std::mutex> lock(compressMutex);
                page->done = true;
            }
            compressDone.notify_all();
        }
    }

    static void compress(PendingPage& page)
    {
        try {
            page.compressed.resize(size_t(compressBound(uLong(page.content.size()))));
            page.length = uLongf(page.compressed.size());
            page.compressedOk = compress2(reinterpret_cast<Bytef*>(page.compressed.data()), &page.length,
                                          reinterpret_cast<const Bytef*>(page.content.data()),
                                          uLong(page.content.size()), compressionLevel)
                == Z_OK;
        } catch (const std::bad_alloc&) {
            page.outOfMemory = true;
        }
        page.content = std::string();
    }

    void ranOutOfMemory()
    {
        status = Status::OutOfMemory;
        failed = true;
    }

    bool post(std::unique_ptr<PageJob> job)
    {
        std::shared_ptr<PageJob> shared(std::move(job));
        shared->shaped.resize(shared->items.size());
        std::unique_lock<std::mutex> lock(mutex);
        spaceFree.wait(lock, [&] { return jobs.size() < maxWaitingPages || failed; });
        if (failed)
            return false;
        // The shapers were started before the writing thread: their list
        // is settled.
        shared->shapersLeft = int(shapers.size());
        for (ShaperThread& shaper : shapers)
            shaper.pages.push_back(shared);
        jobs.push_back(std::move(shared));
        lock.unlock();
        jobReady.notify_one();
        shapeWork.notify_all();
        return true;
    }

    void stop(bool abandon)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            noMoreJobs = true;
            abandoned = abandon;
        }
        jobReady.notify_one();
        if (worker.joinable())
            worker.join();
    }

    void giveUp(const QString& why)
    {
        if (status == Status::Ok) {
            status = Status::Unsupported;
            reason = why;
        }
    }

    int newObject()
    {
        offsets.push_back(-1);
        return int(offsets.size() - 1);
    }

    void beginObject(int number)
    {
        offsets[size_t(number)] = written + buffer.size();
        appendInt(buffer, number);
        buffer.append(" 0 obj\n");
    }

    // Hands what is written so far to the caller's thread, which puts it on
    // the device: the device and whatever it raises belong to that thread.
    void flush(bool always = false)
    {
        if (!always && buffer.size() < (1 << 16))
            return;
        written += qint64(buffer.size());
        {
            std::lock_guard<std::mutex> lock(mutex);
            output.push_back(std::move(buffer));
        }
        buffer = std::string();
        buffer.reserve(1 << 17);
    }

    // On the caller's thread: writes the bytes the writing thread has made.
    bool drain()
    {
        std::deque<std::string> ready;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready.swap(output);
        }
        for (const std::string& chunk : ready) {
            if (outputFailed)
                break;
            if (out.write(chunk.data(), qint64(chunk.size())) != qint64(chunk.size())) {
                outputFailed = true;
                failed = true;
            }
        }
        return !outputFailed;
    }

    void start()
    {
        startCompressor();
        buffer.reserve(1 << 17);
        buffer.append("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        catalogObject = newObject();
        pagesObject = newObject();

        if (shapers.empty())
            ownShaper = std::make_unique<PdfTextShaper>(page.pageLayout, resolution, maxCachedTexts, textLayout.load());

        // The painter's scale to millimetres, then to text units, as a
        // ReportPagePainter sets it up on a device of this resolution.
        const QPageLayout& layout = page.pageLayout;
        QTransform world;
        world.scale(resolution / 25.4, resolution / 25.4);
        world.scale(ReportUnits::millimetresPerTextUnit, ReportUnits::millimetresPerTextUnit);

        // QPdfWriter's page: the full sheet in whole points; drawing starts
        // at the margins rounded to whole device dots, y downwards. Then the
        // painter's own transformation.
        const QRect full = layout.fullRectPoints();
        const qreal scale = 72. / resolution;
        QTransform pageMatrix(scale, 0.0, 0.0, -scale, 0.0, full.height());
        if (layout.mode() != QPageLayout::FullPageMode) {
            const QRect r = layout.paintRectPixels(resolution);
            pageMatrix.translate(r.left(), r.top());
        }
        for (const QTransform& m : {pageMatrix, world}) {
            for (const qreal v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()}) {
                appendReal(pageSetup, v);
                pageSetup.push_back(' ');
            }
            pageSetup.append("cm\n");
        }
        mediaBox = "[0 0 " + std::to_string(full.width()) + ' ' + std::to_string(full.height()) + ']';
    }

    // A shaped text's runs numbered in their fonts and written as PDF text,
    // the first time the text is written; its reuses find it so.
    void encodeOnce(CapturedText& text)
    {
        if (text.encoded)
            return;
        for (CapturedRun& run : text.runs)
            encode(run);
        text.encoded = true;
    }

    // The engine is a shaper's: only its face is read here, which never
    // changes.
    int slotFor(QFontEngine* engine, int notdefWidth)
    {
        if (const auto known = slotByEngine.constFind(engine); known != slotByEngine.cend())
            return *known;
        const int slot = slotForFace(engine, notdefWidth);
        slotByEngine.insert(engine, slot);
        return slot;
    }

    int slotForFace(QFontEngine* engine, int notdefWidth)
    {
        const QFontEngine::FaceId face = engine->faceId();
        if (const auto found = slotByFace.constFind(face); found != slotByFace.cend())
            return *found;
        FontSlot slot;
        slot.engine = engine;
        slot.object = newObject();
        fontSlots.push_back(std::move(slot));
        cidFor(fontSlots.back(), 0, notdefWidth);
        slotByFace.insert(face, int(fontSlots.size() - 1));
        return int(fontSlots.size() - 1);
    }

    // `width`: the glyph's qtSubsetWidth, as its shaper measured it.
    quint16 cidFor(FontSlot& slot, glyph_t glyph, int width)
    {
        if (const std::optional<quint16> found = slot.cidOf(glyph))
            return *found;
        if (slot.glyphs.size() >= 0xFFFF) {
            // More than a subset can number: left to Qt's own engine.
            giveUp(QStringLiteral("a font with more glyphs than a subset holds"));
            return 0;
        }
        const auto cid = quint16(slot.glyphs.size());
        if (glyph >= slot.cidPlusOne.size())
            slot.cidPlusOne.resize(size_t(glyph) + 1);
        slot.cidPlusOne[glyph] = quint16(cid + 1);
        slot.glyphs.push_back(glyph);
        slot.widths.push_back(width);
        slot.texts.emplace_back();
        return cid;
    }

    // What a TJ array needs between a glyph and the next one Qt placed
    // `distance` further on: the difference from the glyph's width in the
    // font's /W array, in thousandths of the font size (a positive number
    // moves the next glyph left); empty when there is none. The same pairs
    // come back on every row, so the numbers are formatted once.
    using Adjustments = std::unordered_map<quint64, std::string>;
    const std::string& adjustment(const FontSlot& slot, Adjustments& bySize, qreal size, quint16 cid, QFixed distance)
    {
        const quint64 key = quint64(cid) << 32 | quint32(distance.value());
        auto found = bySize.find(key);
        if (found != bySize.end())
            return found->second;
        std::string text;
        const double error = slot.widths[cid] * size / 1000 - distance.toReal();
        if (std::abs(error) > positionTolerance)
            appendAdjustment(text, error * 1000 / size);
        return bySize.emplace(key, std::move(text)).first->second;
    }

    // Numbers the run's glyphs in its font (in order of first use, which is
    // the order they are written in: a text is laid out just before it is
    // first written) and writes its TJ arrays, which do not depend on where
    // the text goes.
    void encode(CapturedRun& run)
    {
        run.slot = slotFor(run.engine, run.notdefWidth);
        run.size = run.engine->fontDef.pixelSize;
        FontSlot& slot = fontSlots[size_t(run.slot)];
        if (run.slanted) {
            run.cids.reserve(size_t(run.glyphs.size()));
            for (qsizetype i = 0; i < run.glyphs.size(); ++i)
                run.cids.push_back(cidFor(slot, run.glyphs[i], run.widths[i]));
        } else {
            writeArrays(run, slot);
        }
        // A glyph keeps the characters it first stood for: the text map
        // has one entry a glyph.
        for (const auto& [glyph, text] : run.texts) {
            if (glyph == 0) // .notdef: drawn for whatever the font lacks
                continue;
            const std::optional<quint16> cid = slot.cidOf(glyph);
            if (cid && slot.texts[*cid].isEmpty())
                slot.texts[*cid] = text;
        }
        // Kept texts are written again, never encoded again.
        run.texts = GlyphTexts();
    }

    // The TJ arrays of an upright run.
    void writeArrays(CapturedRun& run, FontSlot& slot)
    {
        Adjustments& adjustments = slot.adjustments[run.size];
        quint16 previousCid = 0;
        static constexpr char arrayEnd[] = ">]TJ\n";
        static constexpr qsizetype arrayEndLength = sizeof(arrayEnd) - 1;
        for (qsizetype i = 0; i < run.glyphs.size(); ++i) {
            const QFixedPoint at = run.offsets[i];
            const quint16 cid = cidFor(slot, run.glyphs[i], run.widths[i]);
            if (i == 0 || at.y != run.offsets[i - 1].y) {
                if (i > 0)
                    run.segments.back().array.append(arrayEnd, arrayEndLength);
                CapturedRun::Segment& segment = run.segments.emplace_back();
                segment.offset = at;
                segment.array.append("[<", 2);
            } else {
                const std::string& adjust = adjustment(slot, adjustments, run.size, previousCid, at.x - run.offsets[i - 1].x);
                if (!adjust.empty()) {
                    auto& array = run.segments.back().array;
                    array.push_back('>');
                    array.append(adjust.data(), qsizetype(adjust.size()));
                    array.push_back('<');
                }
            }
            appendHex4(run.segments.back().array, cid);
            previousCid = cid;
        }
        if (!run.segments.empty())
            run.segments.back().array.append(arrayEnd, arrayEndLength);
    }

    // A synthesized italic as Qt's engine writes it: a text matrix slanted
    // by 0.3, and each glyph reached from the one before by a Td through
    // the slant, in the same arithmetic. A slanted glyph placed through a
    // TJ array lands a hair away from Qt's, enough for a renderer to shade
    // it differently; there are only a few such texts on a page (the
    // headings, in languages whose font has no italic face).
    void writeSlanted(const CapturedRun& run, QFixed originX, QFixed originY)
    {
        content.append("1 0 .3 -1 0 0 Tm\n");
        double lastX = 0;
        double lastY = 0;
        for (size_t i = 0; i < run.cids.size(); ++i) {
            const double y = (originY + run.offsets[i].y).toReal();
            const double x = (originX + run.offsets[i].x).toReal() + .3 * y;
            appendReal(content, x - lastX);
            content.push_back(' ');
            appendReal(content, lastY - y);
            content.append(" Td <");
            appendHex4(content, run.cids[i]);
            content.append("> Tj\n");
            lastX = x;
            lastY = y;
        }
    }

    void writeText(const CapturedText& text, const QRectF& box)
    {
        if (text.runs.empty())
            return;
        if (text.clipped) {
            content.append("q\n");
            for (const qreal v : {box.x(), box.y(), box.width(), box.height()}) {
                appendReal(content, v);
                content.push_back(' ');
            }
            content.append("re W n\n");
        }
        for (const CapturedRun& run : text.runs) {
            const FontSlot& slot = fontSlots[size_t(run.slot)];
            if (std::find(pageFonts.begin(), pageFonts.end(), run.slot) == pageFonts.end())
                pageFonts.push_back(run.slot);
            content.append("BT\n");
            if (run.slot != currentSlot || run.size != currentSize) {
                content.append("/F");
                appendInt(content, slot.object);
                content.push_back(' ');
                appendReal(content, run.size);
                content.append(" Tf\n");
                currentSlot = run.slot;
                currentSize = run.size;
            }
            // Qt's engine rounds the item's position to its grid and adds
            // each glyph's offset, all in text units.
            const QFixed originX = QFixed::fromReal(box.x() + run.position.x());
            const QFixed originY = QFixed::fromReal(box.y() + run.position.y());
            if (run.slanted) {
                writeSlanted(run, originX, originY);
                content.append("ET\n");
                continue;
            }
            for (const CapturedRun::Segment& segment : run.segments) {
                content.append("1 0 0 -1 ");
                appendReal(content, (originX + segment.offset.x).toReal());
                content.push_back(' ');
                appendReal(content, (originY + segment.offset.y).toReal());
                content.append(" Tm\n");
                content.append(segment.array.constData(), size_t(segment.array.size()));
            }
            content.append("ET\n");
        }
        if (text.clipped) {
            content.append("Q\n");
            // The text state set inside the clip is gone with it.
            currentSlot = -1;
        }
    }

    void writeLine(const PageJob::Item& item, double penWidth)
    {
        // As QPainter strokes a pen of this width with flat caps.
        appendReal(content, penWidth);
        content.append(" w 0 J 2 j [] 0 d\n");
        const double k = ReportUnits::textUnitsPerMillimetre;
        appendReal(content, item.x * k);
        content.push_back(' ');
        appendReal(content, item.y * k);
        content.append(" m\n");
        appendReal(content, (item.x + item.w) * k);
        content.push_back(' ');
        appendReal(content, (item.y + item.h) * k);
        content.append(" l\nS\n");
    }

    bool writePage(PageJob& job)
    {
        // Texts are laid out here at the report's own size; a layout scaled
        // down to a narrow page is left to Qt's engine.
        if (job.layoutScale != 1) {
            giveUp(QStringLiteral("the layout is scaled to the page"));
            return false;
        }
        styles.insert(styles.end(), job.newStyles.begin(), job.newStyles.end());
        penWidths = job.penWidths;
        content.clear();
        pageFonts.clear();
        currentSlot = -1;
        currentSize = -1;
        content.append("q\n");
        content.append(pageSetup);
        content.append("0 g 0 G\n");
        const double k = ReportUnits::textUnitsPerMillimetre;
        for (size_t i = 0; i < job.items.size(); ++i) {
            const PageJob::Item& item = job.items[i];
            if (!job.isText(i)) {
                writeLine(item, penWidths[size_t(item.style)]);
                continue;
            }
            if (styles[size_t(item.style)].underline) {
                giveUp(QStringLiteral("underlined text"));
                break;
            }
            CapturedText& captured = *job.shaped[i];
            if (!captured.unsupported.isEmpty()) {
                giveUp(captured.unsupported);
                break;
            }
            encodeOnce(captured);
            writeText(captured, QRectF(item.x * k, item.y * k, item.w * k, item.h * k));
        }
        if (status != Status::Ok)
            return false;
        content.append("Q\n");
        return writePageObjects();
    }

    // The page just laid out: its numbers now, its objects once compressed.
    bool writePageObjects()
    {
        auto page = std::make_shared<PendingPage>();
        page->content = std::move(content);
        content = std::string();
        page->contentsObject = newObject();
        page->pageObject = newObject();
        pageObjects.push_back(page->pageObject);
        page->fonts = pageFonts;
        if (compressor.joinable()) {
            {
                std::lock_guard<std::mutex> lock(compressMutex);
                toCompress.push_back(page);
            }
            compressWork.notify_one();
        } else {
            compress(*page);
            page->done = true;
        }
        pendingPages.push_back(std::move(page));
        return writeCompressedPages(maxPendingPages);
    }

    // Writes the waiting pages that are compressed, in order, waiting for
    // them while more than `keep` wait.
    bool writeCompressedPages(size_t keep)
    {
        while (!pendingPages.empty()) {
            const std::shared_ptr<PendingPage> page = pendingPages.front();
            {
                std::unique_lock<std::mutex> lock(compressMutex);
                if (!page->done) {
                    if (pendingPages.size() <= keep)
                        return true;
                    compressDone.wait(lock, [&] { return page->done; });
                }
            }
            pendingPages.pop_front();
            if (!writeCompressedPage(*page))
                return false;
        }
        return true;
    }

    bool writeCompressedPage(const PendingPage& page)
    {
        if (page.outOfMemory) {
            ranOutOfMemory();
            return false;
        }
        if (!page.compressedOk) {
            status = Status::WriteError;
            return false;
        }
        const int contents = page.contentsObject;
        const uLongf length = page.length;
        beginObject(contents);
        buffer.append("<< /Length ");
        appendInt(buffer, qint64(length));
        buffer.append(" /Filter /FlateDecode >>\nstream\n");
        buffer.append(page.compressed.data(), size_t(length));
        buffer.append("\nendstream\nendobj\n");

        const int pageObject = page.pageObject;
        beginObject(pageObject);
        buffer.append("<< /Type /Page /Parent ");
        appendInt(buffer, pagesObject);
        buffer.append(" 0 R /MediaBox ");
        buffer.append(mediaBox);
        buffer.append(" /Resources << /ProcSet [/PDF /Text] /Font <<");
        for (const int slotIndex : page.fonts) {
            const int object = fontSlots[size_t(slotIndex)].object;
            buffer.append(" /F");
            appendInt(buffer, object);
            buffer.push_back(' ');
            appendInt(buffer, object);
            buffer.append(" 0 R");
        }
        buffer.append(" >> >> /Contents ");
        appendInt(buffer, contents);
        buffer.append(" 0 R >>\nendobj\n");
        flush();
        return true;
    }

    // Qt's own font objects for a slot: its glyphs drawn through a
    // QPdfWriter in CID order, so that Qt numbers them as this writer did,
    // then copied over with new object numbers.
    bool writeFont(const FontSlot& slot)
    {
        QBuffer side;
        side.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&side);
            writer.setResolution(resolution);
            QPainter p(&writer);
            QRawFont raw;
            QRawFontPrivate::get(raw)->setFontEngine(slot.engine);
            QGlyphRun run;
            run.setRawFont(raw);
            QList<quint32> glyphs(slot.glyphs.begin(), slot.glyphs.end());
            run.setGlyphIndexes(glyphs);
            run.setPositions(QList<QPointF>(glyphs.size(), QPointF(0, 100)));
            p.drawGlyphRun(QPointF(0, 0), run);
        }
        const PdfObjects pdf = readPdfObjects(side.data());
        int type0 = 0;
        for (const auto& [number, extent] : pdf.objects) {
            const QByteArray body = pdf.data.mid(extent.first, extent.second - extent.first);
            if (body.contains("/Subtype /Type0")) {
                if (type0)
                    return false;
                type0 = number;
            }
        }
        if (!type0)
            return false;

        // Copy the font's objects, numbering them anew.
        std::map<int, int> renumbered{{type0, slot.object}};
        std::vector<int> pending{type0};
        static const QRegularExpression reference(QStringLiteral("(\\d+) 0 R"));
        bool widthsChecked = false;
        while (!pending.empty()) {
            const int number = pending.back();
            pending.pop_back();
            if (!pdf.objects.count(number))
                return false;
            auto [dictionary, stream] = splitObject(pdf, number);
            if (stream.contains("/CMapName /Adobe-Identity-UCS")) {
                // Qt's map gives each glyph the first code point that
                // reaches it: a blank becomes a tab (Qt draws a tab with the
                // space glyph), and ligatures, clusters and characters
                // beyond the BMP get nothing. This writer knows better.
                stream = toUnicodeMap(slot);
                dictionary = "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n";
            }
            if (dictionary.contains("/Subtype /CIDFontType2")) {
                // The pages were written against these widths; they also
                // show that Qt numbered the glyphs as this writer did.
                const auto widths = readWidths(dictionary, int(slot.glyphs.size()));
                if (!widths || widths->size() != slot.widths.size())
                    return false;
                for (size_t cid = 0; cid < slot.widths.size(); ++cid) {
                    const auto w = widths->find(int(cid));
                    if (w == widths->end() || w->second != slot.widths[cid])
                        return false;
                }
                widthsChecked = true;
            }
            QString text = QString::fromLatin1(dictionary);
            QString rewritten;
            qsizetype last = 0;
            for (auto it = reference.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                const int old = m.captured(1).toInt();
                auto found = renumbered.find(old);
                if (found == renumbered.end()) {
                    found = renumbered.emplace(old, newObject()).first;
                    pending.push_back(old);
                }
                rewritten += QStringView(text).mid(last, m.capturedStart() - last);
                rewritten += QString::number(found->second) + QLatin1String(" 0 R");
                last = m.capturedEnd();
            }
            rewritten += QStringView(text).mid(last);
            beginObject(renumbered.at(number));
            QByteArray body = rewritten.toLatin1();
            while (body.startsWith('\n'))
                body.remove(0, 1);
            buffer.append(body.constData(), size_t(body.size()));
            if (!stream.isEmpty()) {
                buffer.append(stream.constData(), size_t(stream.size()));
                buffer.append("\nendstream\n");
            } else if (!body.endsWith('\n')) {
                buffer.append(1, '\n');
            }
            buffer.append("endobj\n");
            flush();
        }
        return widthsChecked;
    }

    bool finish()
    {
        if (status != Status::Ok)
            return false;
        if (pageObjects.empty()) {
            content = "q\n" + pageSetup + "Q\n";
            pageFonts.clear();
            if (!writePageObjects())
                return false;
        }
        if (!writeCompressedPages(0))
            return false;
        for (const FontSlot& slot : fontSlots)
            if (!writeFont(slot)) {
                giveUp(QStringLiteral("the font objects Qt made are not as expected"));
                return false;
            }

        beginObject(pagesObject);
        buffer.append("<< /Type /Pages /Kids [");
        for (const int object : pageObjects) {
            buffer.push_back(' ');
            appendInt(buffer, object);
            buffer.append(" 0 R");
            flush();
        }
        buffer.append(" ] /Count ");
        appendInt(buffer, qint64(pageObjects.size()));
        buffer.append(" >>\nendobj\n");

        beginObject(catalogObject);
        buffer.append("<< /Type /Catalog /Pages ");
        appendInt(buffer, pagesObject);
        buffer.append(" 0 R >>\nendobj\n");

        const int infoObject = newObject();
        beginObject(infoObject);
        const QDateTime now = QDateTime::currentDateTime();
        QByteArray date = now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        const int offset = now.offsetFromUtc();
        if (offset == 0)
            date += 'Z';
        else
            date += QStringLiteral("%1%2'%3'")
                        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                        .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                        .arg((std::abs(offset) / 60) % 60, 2, 10, QLatin1Char('0'))
                        .toLatin1();
        const QByteArray info = "<< /Title " + pdfTextString(title) + "\n/Creator " + pdfTextString(creator)
                                + "\n/Producer " + pdfTextString(QStringLiteral("zendrik")) + "\n/CreationDate (D:"
                                + date + ") >>\nendobj\n";
        buffer.append(info.constData(), size_t(info.size()));

        const qint64 xref = written + buffer.size();
        buffer.append("xref\n0 ");
        appendInt(buffer, qint64(offsets.size()));
        buffer.append("\n0000000000 65535 f \n");
        for (size_t i = 1; i < offsets.size(); ++i) {
            if (offsets[i] < 0) {
                buffer.append("0000000000 00000 f \n");
            } else {
                char entry[32];
                std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offsets[i]));
                buffer.append(entry, 20);
            }
            flush();
        }
        buffer.append("trailer\n<< /Size ");
        appendInt(buffer, qint64(offsets.size()));
        buffer.append(" /Info ");
        appendInt(buffer, infoObject);
        buffer.append(" 0 R /Root ");
        appendInt(buffer, catalogObject);
        buffer.append(" 0 R >>\nstartxref\n");
        appendInt(buffer, xref);
        buffer.append("\n%%EOF\n");
        flush(true);
        return true;
    }
};

std::atomic<int> ReportPdfWriter::Private::shapingThreads{0};
std::atomic<ReportPdfWriter::TextLayout> ReportPdfWriter::Private::textLayout{TextLayout::WhereChecked};

void ReportPdfWriter::setShapingThreads(int count)
{
    Private::shapingThreads = qMax(0, count);
}

void ReportPdfWriter::setTextLayout(TextLayout layout)
{
    Private::textLayout = layout;
}

ReportPdfWriter::ReportPdfWriter(QIODevice& out, const PageDescription& page, int resolution, const QString& title,
                                 const QString& creator)
    : d(std::make_unique<Private>(out, page, resolution, title, creator))
{
    d->startShapers();
    d->worker = std::thread([this] { d->run(); });
}

bool ReportPdfWriter::available()
{
    return true;
}

ReportPdfWriter::~ReportPdfWriter()
{
    d->stop(true);
}

bool ReportPdfWriter::takePage(const ReportDocument& document, int page)
{
    // The page is written on the other thread: the caller's chance to end
    // the run comes here, once a page, as it would while painting one.
    App::checkInterrupt();
    if (!d->drain() || d->failed)
        return false;
    auto job = std::make_unique<PageJob>();
    job->layoutScale = document.layoutScale();
    // A second layout of the same report (a collated copy) numbers the
    // same styles in the same order, and may not have met them all yet.
    const auto& styles = document.styles();
    if (styles.size() > d->stylesSent) {
        job->newStyles.assign(styles.begin() + qsizetype(d->stylesSent), styles.end());
        d->stylesSent = styles.size();
    }
    job->penWidths = document.penWidths();
    document.forEachItem(page, [&](const ReportDocument::ItemView& item) {
        PageJob::Item& added =
            job->items.emplace_back(PageJob::Item{item.kind, item.x, item.y, item.w, item.h, item.style});
        if (item.kind == ReportDocument::ItemKind::Line)
            return;
        QString drawn;
        QStringView text = item.text;
        if (item.kind == ReportDocument::ItemKind::PageNumberText) {
            drawn = ReportDocument::drawnText(item, page);
            text = drawn;
        }
        added.textStart = job->chars.size();
        added.textLength = size_t(text.size());
        job->chars.append(text.utf16(), size_t(text.size()));
        added.key = textKeyHash(added.style, added.w, added.h, text);
    });
    return d->post(std::move(job)) && d->drain();
}

bool ReportPdfWriter::finish()
{
    d->stop(false);
    return d->drain() && d->finished && d->status == Status::Ok;
}

void ReportPdfWriter::abandon()
{
    d->stop(true);
}

ReportPdfWriter::Status ReportPdfWriter::status() const
{
    return d->outputFailed ? Status::WriteError : d->status;
}

QString ReportPdfWriter::unsupportedReason() const
{
    return d->reason;
}

qint64 ReportPdfWriter::textsLaidOut() const
{
    return d->laidOut;
}

qint64 ReportPdfWriter::textsReused() const
{
    return d->reused;
}
