#include "catalog/namepatterns.h"

#include "catalog/nametext.h"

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

// A pattern that the byte matcher takes: ASCII without "[" (which opens a
// set). A backslash is an ordinary character in these patterns.
bool isSimple(const QString& pattern)
{
    for (const QChar c : pattern) {
        if (c.unicode() >= 0x80 || c == QLatin1Char('['))
            return false;
    }
    return true;
}

// "*" and "?" against an ASCII name; `pattern` is lower case. Backtracks
// to the last "*" only, which is enough for patterns without sets.
bool simpleMatch(QByteArrayView pattern, QByteArrayView name)
{
    qsizetype p = 0, n = 0;
    qsizetype star = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

NamePatterns::NamePatterns(const QStringList& patterns)
{
    QStringList usable;
    QStringList others;
    for (const QString& pattern : patterns) {
        if (!problem(pattern).isEmpty())
            continue;
        usable << pattern;
        if (isSimple(pattern))
            m_simple.push_back(pattern.toLatin1().toLower());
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
    for (const QByteArray& pattern : m_simple) {
        if (simpleMatch(pattern, name))
            return true;
    }
    return m_hasOther && m_other.match(QString::fromLatin1(name)).hasMatch();
}
