#include "support/records.h"

#include "catalog/mainstate.h"

void startRecords(const QByteArray& folder, qint64 created, qint64 modified)
{
    using namespace Main::Record;
    Main::fileArray.clear();
    const int r = Main::fileArray.appendRow(Columns);
    const int slash = folder.lastIndexOf('/');
    Main::fileArray.setText(r, Path, folder);
    Main::fileArray.setText(r, Name, folder.mid(slash + 1));
    Main::fileArray.setText(r, Kind, "Folder");
    Main::fileArray.setUInt64(r, Length, 4096);
    Main::fileArray.setText(r, Version, "");
    Main::fileArray.setDateTime(r, DateCreated, created);
    Main::fileArray.setDateTime(r, DateModified, modified);
    Main::fileArray.setInt64(r, Level, 0);
    Main::fileArray.setText(r, LocalPath, folder);
    Main::fileArray.setText(r, LocalName, folder.mid(slash + 1));
}

void addRecord(const RecordSpec& spec)
{
    using namespace Main::Record;
    const int r = Main::fileArray.appendRow(Columns);
    Main::fileArray.setSharedText(r, Path, spec.path);
    Main::fileArray.setText(r, Name, spec.name);
    Main::fileArray.setSharedText(r, Kind, spec.kind);
    Main::fileArray.setText(r, Length, spec.length);
    Main::fileArray.setText(r, Version, spec.version);
    Main::fileArray.setDateTime(r, DateCreated, spec.created);
    Main::fileArray.setDateTime(r, DateModified, spec.modified);
    Main::fileArray.setInt64(r, Level, spec.level);
    Main::fileArray.setText(r, LocalPath, spec.localPath.isNull() ? spec.path : spec.localPath);
    Main::fileArray.setText(r, LocalName, spec.localName.isNull() ? spec.name : spec.localName);
}
