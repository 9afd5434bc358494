#include "catalog/namepatterns.h"

#include "catalog/nametext.h"

#include <optional>

namespace {

QString expressionOf(const QString& pattern)
{
    return QRegularExpression::wildcardToRegularExpression(pattern);
}

QRegularExpression joined(const QStringList& patterns)
{
    QStringList parts;
    for (const QString& pattern : patterns)
        parts << QStringLiteral("(?:") + expressionOf(pattern) + QLatin1Char(')');
    QRegularExpression expression(parts.join(QLatin1Char('|')), QRegularExpression::CaseInsensitiveOption);
    expression.optimize();
    return expression;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// An ASCII pattern in steps, as the expression would read it: "*", "?",
// sets "[...]" (negated by a leading "!" or "^", a "]" right after the
// opening counting as a member, "a-z" a range) and every other character,
// the backslash included, as itself. Nothing when the pattern is not
// ASCII or holds a set the byte matcher leaves to the expression (one
// with "[" inside, which may be a character class such as "[:alpha:]").
std::optional<NamePatterns::Steps> stepsOf(const QString& pattern)
{
    using Step = NamePatterns::Step;
    for (const QChar c : pattern) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
    }
    const QByteArray text = pattern.toLatin1();
    NamePatterns::Steps steps;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*') {
            steps.push_back({Step::AnyRun});
        } else if (c == '?') {
            steps.push_back({Step::AnyOne});
        } else if (c == '[') {
            Step set{Step::Set};
            qsizetype j = i + 1;
            const bool negated = j < text.size() && (text[j] == '!' || text[j] == '^');
            if (negated)
                ++j;
            const qsizetype first = j;
            for (; j < text.size() && (text[j] != ']' || j == first); ++j) {
                if (text[j] == '[')
                    return std::nullopt;
                char low = text[j], high = text[j];
                if (j + 2 < text.size() && text[j + 1] == '-' && text[j + 2] != ']') {
                    high = text[j + 2];
                    j += 2;
                }
                for (int m = static_cast<unsigned char>(low); m <= static_cast<unsigned char>(high); ++m) {
                    set.members.set(size_t(m));
                    set.members.set(size_t(static_cast<unsigned char>(lower(char(m)))));
                    set.members.set(size_t(static_cast<unsigned char>(upper(char(m)))));
                }
            }
            if (j >= text.size())
                return std::nullopt; // no closing "]": problem() refuses it
            if (negated)
                set.members.flip();
            steps.push_back(set);
            i = j;
        } else {
            steps.push_back({Step::Character, lower(c)});
        }
    }
    return steps;
}

bool matchesOne(const NamePatterns::Step& step, char c)
{
    using Step = NamePatterns::Step;
    switch (step.kind) {
    case Step::Character:
        return step.character == lower(c);
    case Step::AnyOne:
        return true;
    case Step::Set:
        return step.members.test(size_t(static_cast<unsigned char>(c)));
    case Step::AnyRun:
        break;
    }
    return false;
}

// The steps against an ASCII name. Backtracking to the last "*" alone is
// enough: every other step takes exactly one character.
bool stepsMatch(const NamePatterns::Steps& steps, QByteArrayView name)
{
    size_t p = 0;
    qsizetype n = 0;
    size_t star = size_t(-1);
    qsizetype starName = 0;
    while (n < name.size()) {
        if (p < steps.size() && steps[p].kind != NamePatterns::Step::AnyRun && matchesOne(steps[p], name[n])) {
            ++p;
            ++n;
        } else if (p < steps.size() && steps[p].kind == NamePatterns::Step::AnyRun) {
            star = p++;
            starName = n;
        } else if (star != size_t(-1)) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < steps.size() && steps[p].kind == NamePatterns::Step::AnyRun)
        ++p;
    return p == steps.size();
}

// Most names fail a pattern at its ends ("*.tmp" at the name's last
// characters): those are tried first, so that a pattern that matches no
// name costs a few comparisons, not a scan of the name per "*".
bool simpleMatch(const NamePatterns::Simple& pattern, QByteArrayView name)
{
    using Step = NamePatterns::Step;
    if (name.size() < pattern.fixed || (!pattern.anyRun && name.size() != pattern.fixed))
        return false;
    const NamePatterns::Steps& steps = pattern.steps;
    for (size_t s = steps.size(), n = size_t(name.size()); s > 0 && steps[s - 1].kind != Step::AnyRun; --s, --n) {
        if (!matchesOne(steps[s - 1], name[qsizetype(n - 1)]))
            return false;
    }
    return stepsMatch(steps, name);
}

} // namespace

NamePatterns::NamePatterns(const QStringList& patterns) : m_patterns(patterns)
{
    QStringList usable;
    QStringList others;
    for (const QString& pattern : patterns) {
        if (!problem(pattern).isEmpty())
            continue;
        usable << pattern;
        if (std::optional<Steps> steps = stepsOf(pattern)) {
            Simple simple;
            for (const Step& step : *steps)
                simple.fixed += step.kind != Step::AnyRun;
            simple.anyRun = simple.fixed != qsizetype(steps->size());
            simple.steps = std::move(*steps);
            m_simple.push_back(std::move(simple));
        }
        else
            others << pattern;
    }
    m_hasOther = !others.isEmpty();
    if (m_hasOther)
        m_other = joined(others);
    if (!usable.isEmpty())
        m_all = joined(usable);
}

QString NamePatterns::problem(const QString& pattern)
{
    if (pattern.isEmpty())
        return QStringLiteral("empty pattern");
    const QRegularExpression expression(expressionOf(pattern));
    if (!expression.isValid())
        return QStringLiteral("unmatched [");
    return QString();
}

QStringList NamePatterns::fromLines(const QString& text)
{
    QStringList patterns;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            patterns << line;
    }
    return patterns;
}

bool NamePatterns::matches(QByteArrayView name) const
{
    if (isEmpty())
        return false;
    if (!isAscii(name))
        return m_all.match(NameText::toString(name)).hasMatch();
    for (const Simple& pattern : m_simple) {
        if (simpleMatch(pattern, name))
            return true;
    }
    return m_hasOther && m_other.match(QString::fromLatin1(name)).hasMatch();
}
