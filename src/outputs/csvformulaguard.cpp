/*
 * Decides from a text's first byte whether a CSV text field gets a leading apostrophe, adds it,
 * and removes one again.
 */
#include "outputs/csvformulaguard.h"

namespace CsvFormulaGuard {

bool needsGuard(QByteArrayView text)
{
    // An empty text is never guarded.
    if (text.isEmpty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
    case '\'': // so that the apostrophe can be removed again without doubt
        return true;
    default:
        return false;
    }
}

QByteArray guarded(QByteArrayView text)
{
    if (!needsGuard(text))
        return text.toByteArray();
    QByteArray out;
    out.reserve(text.size() + 1);
    out.append('\'');
    out.append(text);
    return out;
}

QByteArray unguarded(QByteArrayView field)
{
    // Exactly one apostrophe is removed, so ''x gives 'x.
    if (field.startsWith('\''))
        field = field.sliced(1);
    return field.toByteArray();
}

} // namespace CsvFormulaGuard
