#pragma once

#include <QByteArray>
#include <QTemporaryDir>

class Database;

// A home folder of the test's own for as long as it lives: the settings
// store, the data and config homes and the Documents folder all lie in it,
// and the store opens its file there afresh; so do the settings Qt keeps
// of its own (the file dialogs'), whose folder Qt looks up only once per
// process. The real home comes back afterwards.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QString m_oldConfig; // the user's settings folder under the real home
};

// Makes every query of the database that sorts fail as it runs (the
// listing's), while the others (the table load, the folder's own row) go
// through.
void interruptSortedQueries(Database& db);
