#include "outputs/savedlocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString resourcesFolder()
{
    // From the build, not from __FILE__, which is relative to the folder the
    // compiler ran in and so wrong from any other.
    return QStringLiteral(ZENDRIK_SOURCE_DIR "/resources");
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of a key in the [Desktop Entry] group.
QString desktopValue(const QString& key)
{
    const QString text = readText(resourcesFolder() + QStringLiteral("/zendrik.desktop"));
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(text);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
}
} // namespace

TEST(DesktopIntegration, LauncherNamesTheProgramItsIconAndItsOwnType)
{
    EXPECT_EQ(desktopValue("Type"), "Application");
    // The launcher passes a file it is given: a saved catalog, which opens.
    EXPECT_EQ(desktopValue("Exec"), "zendrik %f");
    EXPECT_EQ(desktopValue("Icon"), "zendrik");
    EXPECT_EQ(desktopValue("MimeType"), "application/x-zendrik-saveinfo;text/csv;application/vnd.sqlite3;application/x-sqlite3;");

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validator, {resourcesFolder() + QStringLiteral("/zendrik.desktop")});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

TEST(DesktopIntegration, MimePackageClaimsTheSavedLocationFilesOnly)
{
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    // The package compiled the way an installation does, into a folder of our own.
    QTemporaryDir mime;
    ASSERT_TRUE(QDir(mime.path()).mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(resourcesFolder() + QStringLiteral("/zendrik-mime.xml"),
                            mime.filePath(QStringLiteral("packages/zendrik.xml"))));
    QProcess run;
    run.start(updater, {mime.path()});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QStringList globs = readText(mime.filePath(QStringLiteral("globs2"))).split('\n');
    globs.removeIf([](const QString& line) { return line.isEmpty() || line.startsWith('#'); });
    globs.sort();
    QStringList expected;
    for (const char* name : SavedLocation::FileNames)
        expected << QStringLiteral("50:application/x-zendrik-saveinfo:") + QString::fromLatin1(name).toLower();
    expected.sort();
    EXPECT_EQ(globs, expected); // and no "*.info", which GNU info manuals use
    EXPECT_EQ(readText(mime.filePath(QStringLiteral("icons"))).trimmed(), "application/x-zendrik-saveinfo:zendrik");
}
