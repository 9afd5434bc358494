#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <bitset>
#include <vector>

// The names a walk leaves out: shell patterns ("*", "?", "[...]", "[!...]")
// each matched against an item's whole name, letter case ignored. A name
// that is not valid UTF-8 is matched as its text (catalog/nametext.h).
//
// The walk asks for every item, so ASCII patterns are matched against ASCII
// names byte by byte; every other pattern and name goes through one regular
// expression. Both give the same answer where both apply.
class NamePatterns {
public:
    NamePatterns() = default;
    // Patterns that problem() finds fault with match nothing.
    explicit NamePatterns(const QStringList& patterns);

    // Why a pattern cannot be used ("empty pattern", "unmatched ["), or
    // the empty text when it can.
    static QString problem(const QString& pattern);
    // The patterns of a list kept one a line: blank lines hold none.
    static QStringList fromLines(const QString& text);

    bool isEmpty() const { return m_simple.empty() && !m_hasOther; }
    // The patterns it was made of: another thread makes its own matcher of
    // them, as the expressions are not to be shared between threads.
    const QStringList& patterns() const { return m_patterns; }
    bool matches(QByteArrayView name) const;

    // One ASCII pattern, compiled for the byte matcher.
    struct Step {
        enum Kind : char { Character, AnyOne, AnyRun, Set } kind;
        char character = 0;           // Character: in lower case
        std::bitset<128> members = {}; // Set: both cases of each, negation applied
    };
    using Steps = std::vector<Step>;
    struct Simple {
        Steps steps;
        qsizetype fixed = 0;  // characters the steps other than "*" take
        bool anyRun = false; // a "*" among them: names may be longer
    };

private:
    QStringList m_patterns;
    std::vector<Simple> m_simple;
    // The patterns that are not simple, as one expression.
    QRegularExpression m_other;
    bool m_hasOther = false;
    // Every pattern as one expression, for names that are not ASCII.
    QRegularExpression m_all;
};
