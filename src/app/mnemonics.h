#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

// Keyboard mnemonics ("&File") for the items of one menu, given when the
// menu is built: the texts themselves stay as the translations have them.
namespace Mnemonics {

// The texts of one menu, each with one mnemonic that no other text of the
// list has (case does not count). A mnemonic a text already carries is
// kept while it is free. Otherwise the first free letter that begins a
// word is taken, then any free letter; only letters with an upper and a
// lower case count, since those are what a keyboard types. A text with no
// free letter of its own (Japanese, Chinese) gets the first free letter of
// its English text appended, "(&F)", before a closing ellipsis. A text with
// none at all stays without a mnemonic. `englishTexts` is parallel to
// `texts`; a missing English text counts as empty.
QStringList assign(const QStringList& texts, const QStringList& englishTexts);

// The same for the menus of a menu bar and for the items of each menu and
// submenu, each list on its own. The English text of an action is its
// property "englishText" (the text when it has none).
void assignTo(QMenuBar* bar);
void assignTo(QMenu* menu);

} // namespace Mnemonics
