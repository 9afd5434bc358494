#include "support/records.h"

#include "catalog/mainstate.h"
#include "catalog/nametext.h"
#include "settings/locales.h"

void startRecords(const QByteArray& folder, qint64 created, qint64 modified)
{
    using namespace Main::Record;
    Main::state().results.fileArray.clear();
    Main::state().results.folderRecords.assign(1, true);
    const int r = Main::state().results.fileArray.appendRow(Columns);
    const int slash = folder.lastIndexOf('/');
    Main::state().results.fileArray.setText(r, Path, folder);
    Main::state().results.fileArray.setText(r, Name, folder.mid(slash + 1));
    Main::state().results.fileArray.setText(r, Kind, "Folder");
    Main::state().results.fileArray.setUInt64(r, Length, 4096);
    Main::state().results.fileArray.setText(r, Version, "");
    Main::state().results.fileArray.setDateTime(r, DateCreated, created);
    Main::state().results.fileArray.setDateTime(r, DateModified, modified);
    Main::state().results.fileArray.setInt64(r, Level, 0);
    Main::state().results.fileArray.setText(r, LocalPath, NameText::fromBytes(folder));
    Main::state().results.fileArray.setText(r, LocalName, NameText::fromBytes(folder.mid(slash + 1)));
}

void addRecord(const RecordSpec& spec)
{
    using namespace Main::Record;
    const int r = Main::state().results.fileArray.appendRow(Columns);
    // As the walk would have found it: a record is an ordinary folder when
    // its kind is the folder text, in English or in the interface language.
    Main::state().results.folderRecords.push_back(spec.kind == "Folder"
                                                  || spec.kind == Locales::Folder_Literal().toUtf8());
    Main::state().results.fileArray.setSharedText(r, Path, spec.path);
    Main::state().results.fileArray.setText(r, Name, spec.name);
    Main::state().results.fileArray.setSharedText(r, Kind, spec.kind);
    Main::state().results.fileArray.setText(r, Length, spec.length);
    Main::state().results.fileArray.setText(r, Version, spec.version);
    Main::state().results.fileArray.setDateTime(r, DateCreated, spec.created);
    Main::state().results.fileArray.setDateTime(r, DateModified, spec.modified);
    Main::state().results.fileArray.setInt64(r, Level, spec.level);
    // Display texts as the walk makes them: the names' texts.
    Main::state().results.fileArray.setText(r, LocalPath,
                                            spec.localPath.isNull() ? NameText::fromBytes(spec.path) : spec.localPath);
    Main::state().results.fileArray.setText(r, LocalName,
                                            spec.localName.isNull() ? NameText::fromBytes(spec.name) : spec.localName);
}
