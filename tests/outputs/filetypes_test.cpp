/*
 * Checks that FileTypeGroup1 declares its four file types, and that the launcher and MIME package
 * in the resources folder match them. FileTypeGroup1::initialize() runs before the type accessors
 * are read. The types test compares each type's fields against a table, then calls initialize()
 * again to see that the same objects are kept. The desktop tests read launcher keys with a regular
 * expression. They also run the system's desktop-file-validate and update-mime-database tools, and
 * skip when those tools are not installed.
 */
#include "outputs/filetypes.h"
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
    // Resolves two folders up from the folder of this source file, as __FILE__ names it.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../resources"));
}

QString readText(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty QString, which then fails the comparisons that
    // use it.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of a key in the [Desktop Entry] group.
QString desktopValue(const QString& key)
{
    const QString text = readText(resourcesFolder() + QStringLiteral("/zendrik.desktop"));
    // The key is escaped, so regular-expression characters in it are literal. MultilineOption
    // makes ^ and $ match at each line, so the first line starting with "key=" gives the value.
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(key) + QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(text);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
}
} // namespace

TEST(FileTypeGroup1, DeclaresTheFourTypes)
{
    FileTypeGroup1::initialize();
    // Holds a reference to the object the accessor returns, so the order check below can compare
    // addresses.
    struct Case {
        const FileType& type;
        const char* name;
        const char* extensions;
        const char* macType;
        bool imported;
        const char* conformsTo;
        const char* uti;
    } cases[] = {
        {FileTypeGroup1::Text(), "text/plain",
         ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", true,
         "public.data, public.content", "public.text"},
        {FileTypeGroup1::csv(), "comma-separated values", ".csv", "TEXT", true, "public.data, public.content",
         "public.text"},
        {FileTypeGroup1::SQLite(), "SQLite", ".sqlite", "????", true, "public.data", "public.database"},
        {FileTypeGroup1::SaveInfo(), "SaveInfo", "info", "", false, "public.data", "org.zendrik.zendrik-SaveInfo"},
    };
    ASSERT_EQ(FileTypeGroup1::types().size(), 4u);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // types() must hold the same objects, by address, in the order of the cases table.
        EXPECT_EQ(FileTypeGroup1::types()[index++], &c.type); // declaration order
        EXPECT_EQ(c.type.name, c.name);
        EXPECT_EQ(c.type.extensions, c.extensions);
        EXPECT_EQ(c.type.macType, c.macType);
        EXPECT_EQ(c.type.macCreator, "");
        EXPECT_EQ(c.type.mimeType, "");
        EXPECT_EQ(c.type.imported, c.imported);
        EXPECT_EQ(c.type.conformsTo, c.conformsTo);
        EXPECT_EQ(c.type.uti, c.uti);
    }
    // The extension list has no trailing semicolon, so splitting on ';' gives exactly its 17
    // entries.
    EXPECT_EQ(FileTypeGroup1::Text().extensions.split(';').size(), 17);

    // Built once: a second start-up call keeps the same objects.
    const FileType* text = &FileTypeGroup1::Text();
    FileTypeGroup1::initialize();
    EXPECT_EQ(&FileTypeGroup1::Text(), text);
    EXPECT_EQ(FileTypeGroup1::types().size(), 4u);
}

TEST(DesktopIntegration, LauncherNamesTheProgramItsIconAndItsOwnType)
{
    EXPECT_EQ(desktopValue("Type"), "Application");
    EXPECT_EQ(desktopValue("Exec"), "zendrik");
    EXPECT_EQ(desktopValue("Icon"), "zendrik");
    EXPECT_EQ(desktopValue("MimeType"), "application/x-zendrik-saveinfo;");

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QProcess check;
    check.start(validator, {resourcesFolder() + QStringLiteral("/zendrik.desktop")});
    // A tool that runs past 30000 ms fails the assertion instead of blocking the run.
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
    // update-mime-database reads its source packages from a "packages" subfolder of the folder it
    // is given.
    ASSERT_TRUE(QDir(mime.path()).mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(resourcesFolder() + QStringLiteral("/zendrik-mime.xml"),
                            mime.filePath(QStringLiteral("packages/zendrik.xml"))));
    QProcess run;
    run.start(updater, {mime.path()});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    // Each globs2 line reads "weight:type:pattern". Blank lines and '#' comments are dropped, and
    // sorting makes the order in the file irrelevant.
    QStringList globs = readText(mime.filePath(QStringLiteral("globs2"))).split('\n');
    globs.removeIf([](const QString& line) { return line.isEmpty() || line.startsWith('#'); });
    globs.sort();
    QStringList expected;
    for (const char* name : SavedLocation::FileNames)
        expected << QStringLiteral("50:application/x-zendrik-saveinfo:") + QString::fromLatin1(name).toLower();
    expected.sort();
    EXPECT_EQ(globs, expected); // and no "*.info", which GNU info manuals use
    // The generated icons file maps the type to its icon name, one line per type.
    EXPECT_EQ(readText(mime.filePath(QStringLiteral("icons"))).trimmed(), "application/x-zendrik-saveinfo:zendrik");
}
