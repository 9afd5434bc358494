#include "outputs/report/ellipsischeck.h"

#include "outputs/report/reportdocument.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPicture>
#include <QTextBoundaryFinder>
#include <memory>
#include <optional>
#include <vector>

namespace Main {

namespace {

const QString ellipsis = QStringLiteral("\u2026");

// Metrics of one font, made the way a measurement always has been made: on
// a 1 x 1 picture with the report font (sized in text units, so the
// picture's resolution does not matter).
struct FontMeasure {
    QString fontName;
    qint64 fontSize = 0;
    std::optional<QFontMetricsF> metrics;
    double ellipsisWidth = 0;
};

// The report asks for one or two fonts for every row of a listing, and most
// of its cells repeat (kinds, versions): building the font and its metrics
// per call and measuring the same text again cost more than the rest of the
// layout together. Results depend on nothing but the arguments, so they are
// kept, up to a bound so that a listing of distinct names does not grow it
// without end. One cache per thread: the print step and the command line
// may lay out reports on different threads.
struct EllipsisCache {
    struct Key {
        double widthMm;
        QString text;
        bool operator==(const Key& o) const { return widthMm == o.widthMm && text == o.text; }
    };
    struct Font {
        FontMeasure measure;
        QHash<Key, QString> results;
    };
    std::vector<std::unique_ptr<Font>> fonts;
    static constexpr qsizetype maxResults = 4096;
};

size_t qHash(const EllipsisCache::Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.widthMm, key.text);
}

EllipsisCache::Font& fontFor(EllipsisCache& cache, const QString& fontName, qint64 fontSize)
{
    for (const auto& font : cache.fonts)
        if (font->measure.fontName == fontName && font->measure.fontSize == fontSize)
            return *font;
    cache.fonts.push_back(std::make_unique<EllipsisCache::Font>());
    FontMeasure& font = cache.fonts.back()->measure;
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 1, 1));
    QPainter painter(&picture);
    painter.setFont(reportFont(fontName, double(fontSize)));
    font.metrics.emplace(painter.font(), painter.device());
    font.fontName = fontName;
    font.fontSize = fontSize;
    font.ellipsisWidth = font.metrics->horizontalAdvance(ellipsis);
    return *cache.fonts.back();
}

QString fit(const FontMeasure& font, double widthMm, const QString& text)
{
    const QFontMetricsF& metrics = *font.metrics;
    const double e = font.ellipsisWidth;
    const double w = metrics.horizontalAdvance(text);
    const double limit = ReportUnits::textUnitsPerMillimetre * widthMm;
    if (w <= limit)
        return text;

    // Remove one character at a time from the end, measuring each remainder
    // anew. A character is what the reader sees as one: a base letter keeps
    // its accents and a surrogate pair is never split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary()) {
        const QString remainder = text.left(end);
        if (metrics.horizontalAdvance(remainder) < limit - e)
            return remainder + ellipsis;
    }
    return ellipsis;
}

} // namespace

QString EllipsisCheck(const QString& fontName, qint64 fontSize, double widthMm, const QString& text)
{
    thread_local EllipsisCache cache;
    EllipsisCache::Font& font = fontFor(cache, fontName, fontSize);
    const EllipsisCache::Key key{widthMm, text};
    if (const auto found = font.results.constFind(key); found != font.results.cend())
        return *found;
    QString result = fit(font.measure, widthMm, text);
    if (font.results.size() >= EllipsisCache::maxResults)
        font.results.clear();
    font.results.insert(key, result);
    return result;
}

} // namespace Main
