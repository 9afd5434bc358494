#include "catalog/mainstate.h"

namespace Main {

qint64 depth = 0;
qint64 sortFieldIndex = 0;
QString sortField = QStringLiteral("LocalName");
qint64 sortSequenceIndex = 0;
QString sortSequence = QStringLiteral("ASC");
bool macOSApps = true;

qint64 level = 0;
std::vector<qint64> stackLevel;
std::vector<QByteArray> stackChild;
std::vector<void*> stackRowSet;
FileArray fileArray;
std::unique_ptr<Database> fileDatabase;
QString fileInfoString;
qint64 stop = 0;
bool flagException = false;
bool flagSQLite = false;
bool flagCSV = false;
QString localeFolderName;
QString localeFolderPath;
QString printerSettings;

QByteArray lastFolderSelection;
QString lastFolderSelectionPath;
QByteArray lastFolderCSV;
QString lastFolderCSVPath;
QByteArray lastFolderSQLite;
QString lastFolderSQLitePath;

QString languageCode = QStringLiteral("en");
QString languageHelp = QStringLiteral("\"en\"");
bool flagWindowAbout = false;
bool flagWindowPreferences = false;

void resetState()
{
    depth = 0;
    sortFieldIndex = 0;
    sortField = QStringLiteral("LocalName");
    sortSequenceIndex = 0;
    sortSequence = QStringLiteral("ASC");
    macOSApps = true;
    level = 0;
    stackLevel.clear();
    stackChild.clear();
    stackRowSet.clear();
    fileArray.clear();
    fileDatabase.reset();
    fileInfoString.clear();
    stop = 0;
    flagException = flagSQLite = flagCSV = false;
    localeFolderName.clear();
    localeFolderPath.clear();
    printerSettings.clear();
    lastFolderSelection.clear();
    lastFolderSelectionPath.clear();
    lastFolderCSV.clear();
    lastFolderCSVPath.clear();
    lastFolderSQLite.clear();
    lastFolderSQLitePath.clear();
    languageCode = QStringLiteral("en");
    languageHelp = QStringLiteral("\"en\"");
    flagWindowAbout = flagWindowPreferences = false;
}

} // namespace Main
