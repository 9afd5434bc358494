#include "outputs/report/ellipsischeck.h"

#include "outputs/report/reportdocument.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPicture>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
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

// What a text of printable ASCII characters measures at most and at least,
// worked out without shaping it. Shaping a text is most of what measuring
// it costs, and a listing's names are mostly distinct and mostly fit their
// box: for those, a bound that fits says as much as the measurement would.
// A name too long for its box is cut a character at a time from its end,
// and the cuts whose least width is still too wide need no measuring
// either. Whatever the bounds cannot decide is measured as before, so the
// answers stay those of the measurement.
//
// The bounds: each character's own advance as the engine shapes it alone,
// plus, for each neighbouring pair, the most (or the least) that any pair
// of these characters was found to add when shaped together (kerning may
// widen or narrow a pair, a ligature narrow it), plus (or minus) the
// widest character twice over, for what longer runs might do that pairs do
// not show.
class PlainTextBound {
public:
    static constexpr int First = 0x20;
    static constexpr int Last = 0x7e;

    explicit PlainTextBound(const QFontMetricsF& metrics)
    {
        for (int c = First; c <= Last; ++c) {
            m_advance[size_t(c - First)] = metrics.horizontalAdvance(QString(QChar(c)));
            m_widest = std::max(m_widest, m_advance[size_t(c - First)]);
        }
        QString pair(2, QChar());
        for (int a = First; a <= Last; ++a) {
            pair[0] = QChar(a);
            for (int b = First; b <= Last; ++b) {
                pair[1] = QChar(b);
                const double excess =
                    metrics.horizontalAdvance(pair) - m_advance[size_t(a - First)] - m_advance[size_t(b - First)];
                m_pairExcess = std::max(m_pairExcess, excess);
                m_pairDeficit = std::min(m_pairDeficit, excess);
            }
        }
    }

    // The most, or nothing for a text with any other character.
    std::optional<double> of(const QString& text) const
    {
        double sum = 0;
        for (const QChar c : text) {
            if (!plain(c))
                return std::nullopt;
            sum += advance(c);
        }
        return sum + double(std::max<qsizetype>(text.size() - 1, 0)) * m_pairExcess + 2 * m_widest;
    }

    // The least of each of the text's first k characters, k from 0 on, as
    // long as they are all plain: one sum for every cut.
    std::vector<double> leastOfPrefixes(const QString& text) const
    {
        std::vector<double> least{-2 * m_widest};
        double sum = 0;
        for (qsizetype k = 0; k < text.size() && plain(text[k]); ++k) {
            sum += advance(text[k]);
            least.push_back(sum + double(k) * m_pairDeficit - 2 * m_widest);
        }
        return least;
    }

private:
    static bool plain(QChar c) { return c.unicode() >= First && c.unicode() <= Last; }
    double advance(QChar c) const { return m_advance[size_t(c.unicode() - First)]; }

    std::array<double, Last - First + 1> m_advance{};
    double m_widest = 0;
    double m_pairExcess = 0;
    double m_pairDeficit = 0;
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
        // Made once this font has measured enough distinct texts to pay
        // for its nine thousand pairs: a small report never makes it.
        std::optional<PlainTextBound> bound;
        int measured = 0;
    };
    static constexpr int measuredBeforeBound = 2000;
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

QString fit(const FontMeasure& font, const std::optional<PlainTextBound>& bound, double widthMm, const QString& text)
{
    const QFontMetricsF& metrics = *font.metrics;
    const double e = font.ellipsisWidth;
    const double limit = ReportUnits::textUnitsPerMillimetre * widthMm;
    if (bound) {
        if (const std::optional<double> most = bound->of(text); most && *most <= limit)
            return text;
    }
    // What the text's first k characters measure at least, for as many k
    // as the bound knows.
    const std::vector<double> prefixes = bound ? bound->leastOfPrefixes(text) : std::vector<double>();
    const auto least = [&](qsizetype k) {
        return size_t(k) < prefixes.size() ? std::optional<double>(prefixes[size_t(k)]) : std::nullopt;
    };
    if (const std::optional<double> atLeast = least(text.size()); !(atLeast && *atLeast > limit)) {
        if (metrics.horizontalAdvance(text) <= limit)
            return text;
    }

    // Remove one character at a time from the end, measuring each remainder
    // anew. A character is what the reader sees as one: a base letter keeps
    // its accents and a surrogate pair is never split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary()) {
        if (const std::optional<double> atLeast = least(end); atLeast && *atLeast >= limit - e)
            continue;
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
    if (!font.bound && ++font.measured > EllipsisCache::measuredBeforeBound)
        font.bound.emplace(*font.measure.metrics);
    QString result = fit(font.measure, font.bound, widthMm, text);
    if (font.results.size() >= EllipsisCache::maxResults)
        font.results.clear();
    font.results.insert(key, result);
    return result;
}

} // namespace Main
