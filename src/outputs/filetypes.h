#pragma once

#include <QString>
#include <vector>

// A document file type the application declares.
struct FileType {
    QString name;        // display name
    QString extensions;  // separated by semicolons
    QString macType;     // classic four-character type code, or empty
    QString macCreator;  // classic four-character creator code, or empty
    QString mimeType;
    bool imported = true; // false: the application owns (exports) the type
    QString conformsTo;   // identifiers, separated by ", "
    QString uti;          // uniform type identifier
};

// The four document types: plain text, comma-separated values, SQLite
// databases and the application's own saved-location files. Built once at
// start-up and never changed; on Linux the desktop learns of them from
// resources/zendrik-mime.xml and resources/zendrik.desktop.
namespace FileTypeGroup1 {

// Reverse-DNS identifier of the application; the SaveInfo type's UTI is
// this followed by "-SaveInfo".
extern const char* const BundleIdentifier;

// Builds the four types in declaration order. Called once by the start-up
// sequence, before the application object exists; a second call changes
// nothing. Errors pass to the caller.
void initialize();

// Each raises RuntimeError when called before initialize().
const FileType& Text();
const FileType& csv();
const FileType& SQLite();
const FileType& SaveInfo();
// The four in declaration order.
const std::vector<const FileType*>& types();

} // namespace FileTypeGroup1
