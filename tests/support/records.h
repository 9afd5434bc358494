#pragma once

#include <QByteArray>
#include <QtGlobal>

// Item records written by hand, for tests of what follows the walk.
struct RecordSpec {
    QByteArray path;
    QByteArray name;
    QByteArray kind = "Folder";
    QByteArray length = "0";
    QByteArray version = "";
    qint64 created = 1700000000;
    qint64 modified = 1700000000;
    qint64 level = 0;
    QByteArray localPath = QByteArray(); // default: the text of path (catalog/nametext.h)
    QByteArray localName = QByteArray(); // default: the text of name
};

// Clears the run's fileArray and writes row 0 for `folder` ("/a/b"); a record
// whose kind is "Folder" is an ordinary folder, as the walk would have found.
void startRecords(const QByteArray& folder, qint64 created = 1700000000, qint64 modified = 1700000000);
void addRecord(const RecordSpec& spec);
