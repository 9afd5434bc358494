/*
 * Fills the run's fileArray with item records by hand, as the walk would have left them, so the
 * code that follows the walk can be tested alone. startRecords clears the array and writes the
 * root folder's row. addRecord appends one row per spec. Both keep folderRecords, which marks each
 * row as an ordinary folder or not, in step with the rows.
 */
#include "support/records.h"

#include "catalog/mainstate.h"
#include "catalog/nametext.h"
#include "settings/locales.h"

void startRecords(const QByteArray& folder, qint64 created, qint64 modified)
{
    using namespace Main::Record;
    Main::state().catalog.fileArray.clear();
    // Row 0 is the root folder, so folderRecords starts with one true entry to stay at one entry
    // per row.
    Main::state().catalog.folderRecords.assign(1, true);
    const int r = Main::state().catalog.fileArray.appendRow(Columns);
    // The name is the part after the last slash: b for /a/b; with no slash, lastIndexOf gives -1
    // and the whole text is the name.
    const int slash = folder.lastIndexOf('/');
    Main::state().catalog.fileArray.setText(r, Path, folder);
    Main::state().catalog.fileArray.setText(r, Name, folder.mid(slash + 1));
    Main::state().catalog.fileArray.setText(r, Kind, "Folder");
    Main::state().catalog.fileArray.setUInt64(r, Length, 4096);
    Main::state().catalog.fileArray.setText(r, Version, "");
    Main::state().catalog.fileArray.setDateTime(r, DateCreated, created);
    Main::state().catalog.fileArray.setDateTime(r, DateModified, modified);
    Main::state().catalog.fileArray.setInt64(r, Level, 0);
    Main::state().catalog.fileArray.setText(r, LocalPath, NameText::fromBytes(folder));
    Main::state().catalog.fileArray.setText(r, LocalName, NameText::fromBytes(folder.mid(slash + 1)));
}

void addRecord(const RecordSpec& spec)
{
    using namespace Main::Record;
    const int r = Main::state().catalog.fileArray.appendRow(Columns);
    // As the walk would have found it: a record is an ordinary folder when
    // its kind is the folder text, in English or in the interface language.
    Main::state().catalog.folderRecords.push_back(spec.kind == "Folder"
                                                  || spec.kind == Locales::Folder_Literal().toUtf8());
    Main::state().catalog.fileArray.setSharedText(r, Path, spec.path);
    Main::state().catalog.fileArray.setText(r, Name, spec.name);
    Main::state().catalog.fileArray.setSharedText(r, Kind, spec.kind);
    // Length is taken as text here, while startRecords writes it as a number.
    Main::state().catalog.fileArray.setText(r, Length, spec.length);
    Main::state().catalog.fileArray.setText(r, Version, spec.version);
    Main::state().catalog.fileArray.setDateTime(r, DateCreated, spec.created);
    Main::state().catalog.fileArray.setDateTime(r, DateModified, spec.modified);
    Main::state().catalog.fileArray.setInt64(r, Level, spec.level);
    // Display texts as the walk makes them: the names' texts.
    Main::state().catalog.fileArray.setText(r, LocalPath,
                                            spec.localPath.isNull() ? NameText::fromBytes(spec.path) : spec.localPath);
    Main::state().catalog.fileArray.setText(r, LocalName,
                                            spec.localName.isNull() ? NameText::fromBytes(spec.name) : spec.localName);
}
