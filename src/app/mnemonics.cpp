#include "app/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

namespace Mnemonics {
namespace {

const QChar Ellipsis(0x2026);

// A letter that a keyboard types with or without Shift.
bool isTypedLetter(QChar c)
{
    return c.isLetter() && c.toUpper() != c.toLower();
}

// The text without its mnemonic marker, and the marked character (null
// when there is none). "&&" is a literal ampersand.
QString withoutMarker(const QString& text, QChar* marked)
{
    QString plain;
    *marked = QChar();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QLatin1Char('&') && marked->isNull())
                *marked = text[i];
        }
        plain.append(text[i]);
    }
    return plain;
}

// A translation that appended its mnemonic, "終了(&Q)", loses the whole
// "(&Q)" with it, not the marker alone.
QString withoutAppendedMarker(const QString& text)
{
    static const QRegularExpression appended(QStringLiteral("\\s*\\(&[^&]\\)"));
    QString plain = text;
    plain.remove(appended);
    return plain;
}

// The position of the first free typed letter, word starts first; -1.
qsizetype freeLetter(const QString& plain, const QSet<QChar>& used, bool asciiOnly)
{
    const auto usable = [&](qsizetype i) {
        const QChar c = plain[i];
        return isTypedLetter(c) && (!asciiOnly || c.unicode() < 128) && !used.contains(c.toUpper());
    };
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
        if (wordStart && usable(i))
            return i;
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (usable(i))
            return i;
    }
    return -1;
}

QString escaped(QString plain)
{
    return plain.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString withMnemonic(const QString& text, const QString& english, QSet<QChar>& used)
{
    // The text's own mnemonic, if any, is taken: it gives way.
    QChar marked;
    const QString plain = withoutMarker(withoutAppendedMarker(text), &marked);
    const qsizetype own = freeLetter(plain, used, false);
    if (own >= 0) {
        used.insert(plain[own].toUpper());
        return escaped(plain.left(own)) + QLatin1Char('&') + escaped(plain.mid(own));
    }
    QChar englishMarked;
    const QString englishPlain = withoutMarker(english, &englishMarked);
    const qsizetype borrowed = freeLetter(englishPlain, used, true);
    if (borrowed < 0)
        return escaped(plain);
    const QChar letter = englishPlain[borrowed].toUpper();
    used.insert(letter);
    const bool ellipsis = plain.endsWith(Ellipsis);
    const QString head = ellipsis ? plain.chopped(1) : plain;
    return escaped(head) + QStringLiteral("(&") + letter + QLatin1Char(')') + (ellipsis ? QString(Ellipsis) : QString());
}

QString englishTextOf(const QAction* action)
{
    const QVariant english = action->property("englishText");
    return english.isValid() ? english.toString() : action->text();
}

void assignTo(const QList<QAction*>& actions)
{
    QList<QAction*> items;
    QStringList texts;
    QStringList english;
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        items << action;
        texts << action->text();
        english << englishTextOf(action);
    }
    const QStringList marked = assign(texts, english);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(marked[i]);
}

} // namespace

QStringList assign(const QStringList& texts, const QStringList& englishTexts)
{
    QSet<QChar> used;
    QStringList result;
    // Texts that carry a free mnemonic of their own keep it: a later text
    // must not take it first.
    QList<bool> keeps;
    for (const QString& text : texts) {
        QChar marked;
        withoutMarker(text, &marked);
        const bool keep = !marked.isNull() && isTypedLetter(marked) && !used.contains(marked.toUpper());
        if (keep)
            used.insert(marked.toUpper());
        keeps << keep;
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (keeps[i]) {
            result << texts[i];
            continue;
        }
        result << withMnemonic(texts[i], englishTexts.value(i), used);
    }
    return result;
}

void assignTo(QMenuBar* bar)
{
    assignTo(bar->actions());
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu())
            assignTo(menu);
    }
}

void assignTo(QMenu* menu)
{
    assignTo(menu->actions());
    for (QAction* action : menu->actions()) {
        if (QMenu* submenu = action->menu())
            assignTo(submenu);
    }
}

} // namespace Mnemonics
