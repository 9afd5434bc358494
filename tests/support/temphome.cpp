/*
 * Points HOME and QSettings' user folder at a temporary folder for the life of a TempHome and puts
 * both back afterwards. It closes the settings store on both sides so the store opens its file
 * under whichever home is current. interruptSortedQueries installs an SQLite progress handler that
 * interrupts running statements containing ORDER BY.
 */
#include "support/temphome.h"

#include "catalog/sqlitedb.h"
#include "settings/nsuserdefaults.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>
#include <sqlite3.h>

namespace {
// Where QSettings keeps user settings by name, as it first works it out:
// the config home, which follows HOME.
void pointUserSettingsAt(const QString& folder)
{
    // Both formats are pointed at the folder, so QSettings looks in the new config folder
    // whichever one it uses.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}
} // namespace

TempHome::TempHome()
    : m_oldHome(qgetenv("HOME")), m_oldConfig(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    // Closed after HOME changes, so the next open finds the store's file under the new home.
    NSUserDefaults::Close();
    pointUserSettingsAt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TempHome::~TempHome()
{
    NSUserDefaults::Close();
    qputenv("HOME", m_oldHome);
    pointUserSettingsAt(m_oldConfig);
}

namespace {
int interruptSorting(void* handle)
{
    sqlite3* db = static_cast<sqlite3*>(handle);
    // Walks every prepared statement of the connection; a busy one whose SQL contains ORDER BY
    // makes the handler return nonzero, which SQLite treats as an interrupt of the running step.
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) {
        const char* sql = sqlite3_sql(st);
        if (sqlite3_stmt_busy(st) && sql && std::strstr(sql, "ORDER BY"))
            return 1;
    }
    return 0;
}
} // namespace

void interruptSortedQueries(Database& db)
{
    // Called after every virtual machine instruction, so even a short sorted query is caught.
    sqlite3_progress_handler(db.handle(), 1, interruptSorting, db.handle());
}
