#include "catalog/kinds.h"
#include "catalog/mainstate.h"
#include "catalog/plist.h"
#include "catalog/probes.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"
#include "support/plistwriter.h"
#include "support/recordingfrontend.h"
#include "support/temptree.h"
#include "support/tmpfsmount.h"

#include <QMimeDatabase>
#include <QLocale>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <dirent.h>
#include <limits>
#include <thread>
#include <sys/resource.h>

namespace {

QString qtKind(const QString& name)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.comment();
}

QString qtComment(const QString& mimeType, const QString& language)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(language));
    const QString text = QMimeDatabase().mimeTypeForName(mimeType).comment();
    QLocale::setDefault(saved);
    return text;
}

class EnglishInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        Main::resetState();
        Locales::setInterfaceLanguage(QStringLiteral("en"));
    }
    void TearDown() override
    {
        Locales::setInterfaceLanguage(QString());
        Main::resetState();
    }
    RecordingFrontend frontend;
    Kinds::KindTexts kinds{Kinds::Language::of(QStringLiteral("en"))};
};

} // namespace

// ---- Property lists ------------------------------------------------------

TEST(Plist, ReadsTheVersionKeysOfBothForms)
{
    // dict { "CFBundleVersion" = "7" } written out byte by byte.
    QByteArray byHand("bplist00");
    byHand += QByteArray::fromHex("d101025f100f") + "CFBundleVersion" + QByteArray::fromHex("5137");
    byHand += QByteArray::fromHex("08 0b 1d");
    byHand += QByteArray(6, 0) + QByteArray::fromHex("0101") + QByteArray::fromHex("0000000000000003")
              + QByteArray::fromHex("0000000000000000") + QByteArray::fromHex("000000000000001f");

    const QByteArray nested = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                              "<key>CFBundleDocumentTypes</key><array><dict><key>CFBundleVersion</key>"
                              "<string>inner</string></dict><true/></array>"
                              "<key>LSMinimumSystemVersion</key><string>10.13</string>"
                              "<key>CFBundleShortVersionString</key><string>3.1 &amp; more</string>"
                              "</dict></plist>";
    const struct {
        const char* name;
        QByteArray data;
        const char* shortVersion;
        const char* version;
    } cases[] = {
        {"xml", xmlPlist({{"CFBundleShortVersionString", "2.1"}, {"CFBundleVersion", "2100"}}), "2.1", "2100"},
        {"xml integer", xmlPlist({{"CFBundleVersion", qint64(42)}}), "", "42"},
        {"xml nested containers first", nested, "3.1 & more", ""},
        {"binary", binaryPlist({{"CFBundleShortVersionString", "1.0.3"}, {"CFBundleVersion", "103"}}), "1.0.3", "103"},
        {"binary two-byte offsets", binaryPlist({{"CFBundleShortVersionString", "1.0 β"}}, 2), "1.0 β", ""},
        {"binary long strings",
         binaryPlist({{"CFBundleShortVersionString", "2024.03.05-nightly-build"}, {"CFBundleVersion", qint64(-1)}}),
         "2024.03.05-nightly-build", "-1"},
        {"binary by hand", byHand, "", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant root = Plist::parse(c.data);
        ASSERT_TRUE(root.isValid());
        EXPECT_EQ(Plist::textValue(root, "CFBundleShortVersionString"), QString::fromUtf8(c.shortVersion));
        EXPECT_EQ(Plist::textValue(root, "CFBundleVersion"), QString::fromUtf8(c.version));
    }
}

TEST(Plist, DamagedDataIsNoList)
{
    const QByteArray good = binaryPlist({{"CFBundleVersion", "1"}});
    QByteArray tableOutside = good;
    tableOutside[tableOutside.size() - 1] = char(0xF0);
    // An array that holds itself.
    const QByteArray selfArray = QByteArray("bplist00") + QByteArray::fromHex("a100") + QByteArray::fromHex("08")
                                 + QByteArray(6, 0) + QByteArray::fromHex("0101") + QByteArray::fromHex("0000000000000001")
                                 + QByteArray(8, 0) + QByteArray::fromHex("000000000000000a");
    // Sixty arrays, each holding the next one twice: 2^60 paths through
    // 61 objects.
    QByteArray doubling("bplist00");
    QByteArray offsets;
    for (int i = 0; i < 61; ++i) {
        offsets.append(char(doubling.size()));
        if (i < 60)
            doubling += QByteArray::fromHex("a2") + char(i + 1) + char(i + 1);
        else
            doubling += QByteArray::fromHex("09");
    }
    const int table = int(doubling.size());
    doubling += offsets + QByteArray(6, 0) + QByteArray::fromHex("0101") + QByteArray::fromHex("000000000000003d")
                + QByteArray(8, 0) + QByteArray::fromHex("00000000000000") + char(table);

    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"magic only", QByteArray("bplist00")},
        {"cut short", good.left(good.size() - 1)},
        {"offset table outside", tableOutside},
        {"array holding itself", selfArray},
        {"doubling arrays", doubling},
        {"xml unclosed", QByteArray("<plist><dict><key>CFBundleVersion</key><string>1")},
        {"xml value without key", QByteArray("<plist><dict><string>1</string></dict></plist>")},
        {"xml unknown element", QByteArray("<plist><dict><key>a</key><blob/></dict></plist>")},
        {"not a list", QByteArray("{ CFBundleVersion = 1; }")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Plist::parse(c.data).isValid());
    }
}

// ---- Kind texts ----------------------------------------------------------

TEST_F(EnglishInterface, KindByNameAgreesWithTheMimeDatabase)
{
    // Literal names, globs of several extensions, case-sensitive globs and
    // wildcards elsewhere: the per-extension cache must not mix them up.
    const QList<QByteArray> names = {
        "a.txt",     "B.TXT",      "x.C",          "x.c",         "Makefile",       "makefile",
        "GNUmakefile", "x.tar.gz", "X.TAR.GZ",     "y.gz",        "a.b.tar.gz",     "README",
        "README.md", "readme.txt", "foo~",         "libz.so.1",   "page.1",         "x.pdf.gz",
        "CMakeLists.txt", "photo.2023.jpg", "noext", "foo.",      "archive.7z.001", "core",
        "Core",      "notes.TXT",  "v1.2.tar.gz.sig", "ChangeLog", "x.svg.gz",      "x.svg",
        "film.anim5", "film.animj", "123.vdr",     "page.10",     "man.9",          "ls.1x",
    };
    for (int round = 0; round < 2; ++round) {
        kinds = Kinds::KindTexts(Kinds::Language::of(QStringLiteral("en")));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QByteArray& name = names[round == 0 ? i : names.size() - 1 - i];
            SCOPED_TRACE(name.constData());
            EXPECT_EQ(kinds.forName(name), qtKind(QString::fromUtf8(name)));
        }
    }
}

TEST_F(EnglishInterface, OneMimeLookupPerDistinctExtension)
{
    for (int i = 0; i < 200; ++i) {
        kinds.forName("file" + QByteArray::number(i) + ".txt");
        kinds.forName("file" + QByteArray::number(i) + ".tar.gz");
        kinds.forName("file" + QByteArray::number(i));
    }
    EXPECT_EQ(kinds.forName("last.txt"), "plain text document");
    EXPECT_EQ(kinds.nameLookups(), 2);
}

TEST_F(EnglishInterface, KindsByTypeNameAreKeptByTheNameAskedFor)
{
    // An alias gives its type's text, asked for first or after the type;
    // a name the database does not know gives none, every time.
    EXPECT_EQ(kinds.forMimeType("text/x-c"), qtComment("text/x-csrc", "en"));
    EXPECT_EQ(kinds.forMimeType("text/x-csrc"), qtComment("text/x-csrc", "en"));
    EXPECT_EQ(kinds.forMimeType("text/x-c"), qtComment("text/x-csrc", "en"));
    EXPECT_EQ(kinds.forMimeType("application/x-no-such-type"), "");
    EXPECT_EQ(kinds.forMimeType("application/x-no-such-type"), "");
    EXPECT_EQ(kinds.forMimeType("inode/directory"), qtComment("inode/directory", "en"));
    EXPECT_EQ(kinds.forMimeType("inode/directory"), qtComment("inode/directory", "en"));
}

TEST_F(EnglishInterface, KindsSpeakTheirLanguage)
{
    Kinds::KindTexts german(Kinds::Language::of(QStringLiteral("de")));
    EXPECT_EQ(german.forName("x.pdf"), qtComment("application/pdf", "de"));
    EXPECT_NE(german.forName("x.pdf"), qtComment("application/pdf", "en"));
    EXPECT_EQ(german.forMimeType("inode/symlink"), qtComment("inode/symlink", "de"));
    EXPECT_EQ(german.forPackage("Foo.app"), "Programm");

    EXPECT_EQ(kinds.forName("x.pdf"), "PDF document");
    EXPECT_EQ(kinds.forPackage("Foo.app"), "Application");
    EXPECT_EQ(QLocale().name(), QLocale::system().name()) << "the default locale is left as it was";
}

// The walk's thread reads the descriptions itself, since Qt's own choice of
// language goes by the default locale, which only the interface thread may
// set. Both must give the same text for every type, in every language.
TEST(KindDescriptions, AgreeWithQtForEveryTypeInEveryLanguage)
{
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    ASSERT_GT(types.size(), 100);
    for (const QString& language : Locales::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QLocale saved;
        QLocale::setDefault(QLocale(language));
        int differences = 0;
        for (const QMimeType& type : types) {
            if (Kinds::describeType(type, language) != type.comment() && ++differences <= 5)
                ADD_FAILURE() << type.name().toStdString() << ": " << Kinds::describeType(type, language).toStdString()
                              << " / Qt: " << type.comment().toStdString();
        }
        QLocale::setDefault(saved);
        EXPECT_EQ(differences, 0);
    }
}

TEST_F(EnglishInterface, PackageKinds)
{
    const struct {
        const char* name;
        QString kind;
    } cases[] = {
        {"Foo.app", "Application"},
        {"Foo.APP", "Application"},
        {"Deck.key", qtKind("Deck.key")},
        {"Book.epub", qtKind("Book.epub")},
        {"Song.band", "GarageBand project"},
        {"Pane.prefPane", "Settings pane"},
        {"Tool.xcodeproj", "Xcode project"},
        {"Setup.mpkg", "Installer package"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.kind.isEmpty());
        EXPECT_EQ(kinds.forPackage(c.name), c.kind);
    }
}

TEST(KindLanguages, PackageKindsSpeakEveryLanguage)
{
    // Packages the mime database does not describe, and their kind texts.
    const struct {
        const char* name;
        const char* key;
    } packages[] = {
        {"Foo.app", "Kind_Application"},           {"Song.band", "Kind_GarageBand_project"},
        {"Book.ibooks", "Kind_iBooks_Author_book"}, {"Setup.MPKG", "Kind_Installer_package"},
        {"Main.nib", "Kind_Interface_Builder_document"}, {"Try.playground", "Kind_Xcode_playground"},
        {"Pane.prefPane", "Kind_Settings_pane"},   {"Backup.timestamp", "Kind_Timestamp_package"},
        {"Old.xcode", "Kind_Xcode_project"},        {"Tool.xcodeproj", "Kind_Xcode_project"},
        {"NoExtension", "Kind_Package"},
    };
    for (const QString& code : Locales::supportedLanguages()) {
        Kinds::KindTexts kinds(Kinds::Language::of(code));
        for (const auto& p : packages) {
            SCOPED_TRACE((code + " " + p.name).toStdString());
            EXPECT_EQ(kinds.forPackage(p.name), Locales::kindText(p.key, code));
        }
    }
    // The texts travel with the language, made once on the interface
    // thread: a walk's copy needs no translation of its own.
    const Kinds::Language german = Kinds::Language::of("de");
    QString onAnotherThread;
    std::thread([&] { onAnotherThread = Kinds::KindTexts(german).forPackage("Setup.mpkg"); }).join();
    EXPECT_EQ(onAnotherThread, "Installationspaket");
    EXPECT_EQ(Kinds::KindTexts(Kinds::Language()).forPackage("Setup.mpkg"), "Installer package");
}

// ---- Probes on real items ----------------------------------------------

// The probes as the walk uses them, but with the interface thread's
// reporter: what they report is shown at once.
class ProbesOnDisk : public EnglishInterface {
protected:
    FileItem item(const QByteArray& relative) { return FileSystem::itemAt(tree.path(relative)); }
    QString kindOf(const QByteArray& relative)
    {
        probes.nextItem();
        return probes.FileKind(item(relative));
    }
    TempTree tree;
    Probes::LocalSource local{Kinds::Language::of(QStringLiteral("en"))};
    std::vector<QByteArray> unreadable; // packages the probes could read only in part
    ItemProbes probes{local, &App::HandleException, [this](const QByteArray& path, const QString&) { unreadable.push_back(path); }};
};

TEST_F(ProbesOnDisk, KindOfEveryItemType)
{
    tree.file("a.txt", "hello\n");
    tree.file("notes", "hello\n");
    tree.file("empty");
    tree.file("run", "#!/bin/sh\necho hi\n");
    tree.symlink("link", "a.txt");
    tree.symlink("dangling", "nowhere");
    tree.fifo("pipe");
    tree.fifo("pipe.txt");
    tree.folder("Docs");
    tree.folder("Tool.app/Contents");

    FaultInjection watch;
    const struct {
        const char* name;
        QString kind;
    } cases[] = {
        {"a.txt", "plain text document"},
        {"notes", "plain text document"}, // by content: the name says nothing
        {"empty", qtComment("application/x-zerosize", "en")},
        {"run", qtComment("application/x-shellscript", "en")},
        {"link", "symbolic link"},
        {"dangling", "symbolic link"},
        {"pipe", "pipe"},
        {"pipe.txt", "pipe"},
        {"Docs", qtComment("inode/directory", "en")},
        {"Tool.app", "Application"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kindOf(c.name), c.kind);
    }
    // A FIFO is never opened: opening one waits for a writer.
    EXPECT_EQ(watch.seen.count(tree.path("pipe")), 1u); // the look at its status only
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(ProbesOnDisk, ContentIsReadOnlyWhenTheNameSaysNothing)
{
    tree.file("a.txt", "%PDF-1.4\n");
    tree.file("b", "%PDF-1.4\n");
    FaultInjection faults;
    faults.fail(FileSystem::Operation::OpenFile, tree.path("a.txt"), EIO);
    faults.fail(FileSystem::Operation::OpenFile, tree.path("b"), EIO);
    EXPECT_EQ(kindOf("a.txt"), "plain text document");
    // The fallback could not read "b": the failure is handled, and the
    // kind is the unknown one, never a blank.
    EXPECT_EQ(kindOf("b"), qtComment("application/octet-stream", "en"));
    EXPECT_TRUE(frontend.messages.empty()) << frontend.messageTexts().join('\n').toStdString();
}

TEST_F(ProbesOnDisk, AnEmptyFileIsNeverOpened)
{
    tree.file("empty");
    tree.file("Empty Too");
    tree.file("empty.txt");
    tree.file("one", "%PDF-1.4\n");
    std::vector<QByteArray> opened;
    FaultInjection watch;
    watch.record(FileSystem::Operation::OpenFile, opened);
    const struct {
        const char* name;
        QString kind;
    } cases[] = {
        // What its content would give, unread.
        {"empty", qtComment("application/x-zerosize", "en")},
        {"Empty Too", qtComment("application/x-zerosize", "en")},
        // A telling name still decides.
        {"empty.txt", "plain text document"},
        {"one", qtComment("application/pdf", "en")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kindOf(c.name), c.kind);
        EXPECT_EQ(local.fileInfo(item(c.name))->kind, c.kind);
    }
    // Only the file with content was read, once by each of the two asks.
    EXPECT_EQ(opened, std::vector<QByteArray>(2, tree.path("one")));
}

TEST_F(ProbesOnDisk, PackageSizeCountsEverythingInsideAndFollowsNoLink)
{
    tree.file("big.bin", QByteArray(100000, 'x'));
    tree.file("Foo.app/Contents/Info.plist", xmlPlist({{"CFBundleShortVersionString", "1.0"}}));
    tree.file("Foo.app/Contents/MacOS/foo", QByteArray(1000, 'x'));
    tree.file("Foo.app/.hidden-state", QByteArray(10, 'x'));
    tree.folder("Foo.app/Contents/Empty");
    const QByteArray target = tree.path("big.bin");
    tree.symlink("Foo.app/Contents/big", target);
    tree.symlink("Foo.app/Contents/loop", "..");

    const qint64 plist = xmlPlist({{"CFBundleShortVersionString", "1.0"}}).size();
    EXPECT_EQ(probes.FolderLength(item("Foo.app")), plist + 1000 + 10 + target.size() + 2);
    EXPECT_EQ(probes.FolderLength(item("big.bin")), 0);
    EXPECT_EQ(probes.AppVersion(item("big.bin")), "");
}

TEST_F(ProbesOnDisk, VersionFromInfoPlist)
{
    const struct {
        const char* bundle;
        QByteArray plist; // empty: none
        const char* version;
    } cases[] = {
        {"Both.app", xmlPlist({{"CFBundleShortVersionString", "2.1"}, {"CFBundleVersion", "2100"}}), "2.1"},
        {"BuildOnly.app", xmlPlist({{"CFBundleVersion", "2100"}}), "2100"},
        {"EmptyShort.app", xmlPlist({{"CFBundleShortVersionString", ""}, {"CFBundleVersion", "12"}}), "12"},
        {"Binary.app", binaryPlist({{"CFBundleShortVersionString", "5.0"}}), "5.0"},
        {"NoKeys.app", xmlPlist({{"CFBundleName", "X"}}), ""},
        {"Damaged.app", QByteArray("<plist><dict><key>CFBundleVersion"), ""},
        {"NoList.app", QByteArray(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle);
        if (c.plist.isEmpty())
            tree.folder(QByteArray(c.bundle) + "/Contents");
        else
            tree.file(QByteArray(c.bundle) + "/Contents/Info.plist", c.plist);
        probes.nextItem();
        EXPECT_EQ(probes.AppVersion(item(c.bundle)), c.version);
    }
    // An Info.plist that is a folder, or a FIFO, is no list (and the FIFO
    // is not opened, or this would wait for a writer).
    tree.folder("Folder.app/Contents/Info.plist");
    tree.fifo("Fifo.app/Contents/Info.plist");
    FaultInjection watch;
    EXPECT_EQ(probes.AppVersion(item("Folder.app")), "");
    EXPECT_EQ(probes.AppVersion(item("Fifo.app")), "");
    EXPECT_EQ(watch.seen.count(tree.path("Fifo.app/Contents/Info.plist")), 0u) << "opened";
    EXPECT_TRUE(frontend.messages.empty());
}

// Sparse files can claim sizes that no disk holds: four of 4 EiB already
// sum to 2^64, which a plain 64-bit sum wraps to 0. A package's length
// stops at the largest value the Length column holds.
TEST_F(ProbesOnDisk, PackageSizesStopAtTheLargestLength)
{
    tree.folder("ram");
    const TmpfsMount ram(tree.path("ram"), "size=1m");
    if (!ram.mounted())
        GTEST_SKIP() << ram.failure().toStdString();
    constexpr qint64 FourEiB = qint64(1) << 62;
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    const struct {
        const char* name;
        int files;   // of 4 EiB each, half of them a level down
        qint64 other; // the size of one more file besides, if any
        qint64 length;
    } cases[] = {
        {"one file", 1, 0, FourEiB},
        {"one below the limit", 1, FourEiB - 2, Largest - 1},
        {"at the limit", 1, FourEiB - 1, Largest},
        {"one past the limit", 1, FourEiB, Largest},
        {"two files reach 2^63", 2, 0, Largest},
        {"four files reach 2^64", 4, 3, Largest},
        {"five files pass 2^64", 5, 0, Largest},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray package = "ram/P" + QByteArray::number(++n) + ".app";
        tree.folder(package + "/Contents");
        for (int i = 0; i < c.files; ++i) {
            const QByteArray file = tree.path(package + (i % 2 ? "/Contents/f" : "/f") + QByteArray::number(i));
            tree.file(package + (i % 2 ? "/Contents/f" : "/f") + QByteArray::number(i));
            ASSERT_EQ(::truncate(file.constData(), FourEiB), 0) << std::strerror(errno);
        }
        if (c.other > 0) {
            tree.file(package + "/other");
            ASSERT_EQ(::truncate(tree.path(package + "/other").constData(), c.other), 0) << std::strerror(errno);
        }
        probes.nextItem();
        EXPECT_EQ(probes.FolderLength(item(package)), c.length);
        EXPECT_TRUE(unreadable.empty());
    }
}

TEST_F(ProbesOnDisk, UnreadablePartsOfAPackage)
{
    const QByteArray plist = xmlPlist({{"CFBundleShortVersionString", "1.0"}});
    tree.file("Pkg.app/Contents/Info.plist", plist);
    tree.file("Pkg.app/Contents/MacOS/foo", QByteArray(1000, 'x'));
    tree.file("Pkg.app/Contents/Resources/icon", QByteArray(500, 'x'));
    tree.file("Pkg.app/top", QByteArray(10, 'x'));
    const qint64 all = plist.size() + 1000 + 500 + 10;
    using Op = FileSystem::Operation;
    const struct {
        const char* name;
        Op operation;
        const char* failing; // relative to the package; null: nothing fails
        qint64 length;
    } cases[] = {
        {"everything readable", Op::ReadFolder, nullptr, all},
        {"a subfolder cannot be listed", Op::ReadFolder, "Contents/Resources", all - 500},
        {"a subfolder cannot be opened", Op::OpenFolder, "Contents/Resources", all - 500},
        {"a file cannot be looked at", Op::StatItem, "Contents/Resources/icon", all - 500},
        {"a subfolder cannot be looked at", Op::StatItem, "Contents/MacOS", all - 1000},
        // Nothing can be read: the size is 0, never the error's number.
        {"the package cannot be listed", Op::ReadFolder, "", 0},
        {"the package cannot be opened", Op::OpenFolder, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultInjection faults;
        if (c.failing)
            faults.fail(c.operation, item("Pkg.app").path + (*c.failing ? "/" : "") + c.failing, EACCES);
        unreadable.clear();
        probes.nextItem();
        EXPECT_EQ(probes.FolderLength(item("Pkg.app")), c.length);
        // What could not be read is told once, as the package's own path.
        EXPECT_EQ(unreadable, c.failing ? std::vector<QByteArray>{tree.path("Pkg.app")} : std::vector<QByteArray>{});
    }

    // An Info.plist that cannot be read: no version, and the size is whole.
    FaultInjection faults;
    faults.fail(FileSystem::Operation::OpenFile, tree.path("Pkg.app/Contents/Info.plist"), EIO);
    unreadable.clear();
    probes.nextItem();
    EXPECT_EQ(probes.FolderLength(item("Pkg.app")), all);
    // The version is not sought again through the fallback, which would
    // size the package a second time.
    int listed = 0;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        listed += operation == FileSystem::Operation::ReadFolder && path == tree.path("Pkg.app");
        return 0;
    };
    EXPECT_EQ(probes.AppVersion(item("Pkg.app")), "");
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(local.version(item("Pkg.app")).status, Probes::Answer<QString>::NoAttribute);
    EXPECT_TRUE(unreadable.empty());
    // Input/output failures are the walk's to report, as unreadable
    // folders; the interface thread's reporter shows none of them.
    EXPECT_TRUE(frontend.messages.empty());
}

namespace {
// The descriptors the process has open.
int openDescriptors()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const struct dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.';
        ::closedir(dir);
        --count; // the listing's own
    }
    return count;
}

// Lowers the process's descriptor limit while it lives.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft)
    {
        m_ok = ::getrlimit(RLIMIT_NOFILE, &m_saved) == 0;
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        m_ok = m_ok && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }
    bool ok() const { return m_ok; }

private:
    struct rlimit m_saved {};
    bool m_ok = false;
};
} // namespace

TEST_F(ProbesOnDisk, APackageDeeperThanTheDescriptorLimitIsSummedWhole)
{
    ASSERT_GT(openDescriptors(), 0);
    // Room for a few descriptors beyond those open now, and a package that
    // nests far deeper: one folder per level down the chain "d", each also
    // holding a side folder with a file, so that folders whose descriptors
    // were given up are entered again after the chain below them.
    const int room = Probes::MaxOpenFolders + 8;
    const int levels = 4 * (openDescriptors() + room);
    QByteArray chain = "Deep.app";
    qint64 expected = 0;
    for (int level = 0; level < levels; ++level) {
        tree.file(chain + "/s/f", QByteArray(level % 7 + 1, 'x'));
        expected += level % 7 + 1;
        chain += "/d";
    }
    tree.file(chain + "/bottom", QByteArray(1000, 'x'));
    expected += 1000;
    const FileItem deep = item("Deep.app");

    const int before = openDescriptors();
    {
        DescriptorLimit limit(rlim_t(before + room));
        ASSERT_TRUE(limit.ok());
        EXPECT_EQ(probes.FolderLength(deep), expected);
    }
    EXPECT_TRUE(unreadable.empty());
    EXPECT_EQ(openDescriptors(), before) << "descriptors left open";
}

TEST_F(ProbesOnDisk, AFolderThatCannotBeOpenedAgainIsTheSizesReason)
{
    // "x" holds two chains deeper than the descriptors kept open: the
    // first one's descent closes "x", which is opened again by name for
    // the second. That second opening fails.
    const int levels = Probes::MaxOpenFolders + 4;
    tree.file("Deep.app/x/f", QByteArray(7, 'x'));
    qint64 chain = 0;
    for (const QByteArray& side : {QByteArray("a"), QByteArray("b")}) {
        QByteArray path = "Deep.app/x/" + side;
        chain = 0;
        for (int level = 0; level < levels; ++level) {
            tree.file(path + "/f", QByteArray(level % 5 + 1, 'x'));
            chain += level % 5 + 1;
            path += "/d";
        }
    }
    const QByteArray x = tree.path("Deep.app/x");
    int opens = 0;
    FaultInjection faults;
    faults.rule = [&](FileSystem::Operation operation, const QByteArray& path) {
        return operation == FileSystem::Operation::OpenFolder && path == x && ++opens == 2 ? EACCES : 0;
    };
    const Probes::ContentSize size = Probes::contentSize(item("Deep.app"));
    EXPECT_EQ(opens, 2);
    // What was read before: "x"'s own file and the first chain.
    EXPECT_EQ(size.bytes, quint64(7 + chain));
    EXPECT_FALSE(size.complete);
    // The user is told why, not only that the package could not be read.
    EXPECT_FALSE(size.failure.isEmpty());
    EXPECT_TRUE(size.failure.contains(QString::fromUtf8(x))) << size.failure.toStdString();
}

// ---- Probe rules with a scripted source -----------------------------------

namespace {

class ScriptedSource : public Probes::MetadataSource {
public:
    Probes::Answer<QString> kindAnswer = Probes::Answer<QString>::notFound();
    Probes::Answer<quint64> sizeAnswer = Probes::Answer<quint64>::notFound();
    Probes::Answer<QString> versionAnswer = Probes::Answer<QString>::notFound();
    std::optional<Probes::FileInfo> info;
    std::function<void()> raise; // called by every method when set
    int kinds = 0, sizes = 0, versions = 0, infos = 0;

    Probes::Answer<QString> kind(const FileItem&) override { return ++kinds, call(), kindAnswer; }
    Probes::Answer<quint64> size(const FileItem&) override { return ++sizes, call(), sizeAnswer; }
    Probes::Answer<QString> version(const FileItem&) override { return ++versions, call(), versionAnswer; }
    std::optional<Probes::FileInfo> fileInfo(const FileItem&) override { return ++infos, call(), info; }

private:
    void call()
    {
        if (raise)
            raise();
    }
};

class ScriptedProbes : public ProbesOnDisk {
protected:
    void SetUp() override
    {
        ProbesOnDisk::SetUp();
        tree.file("a.txt", "x");
        tree.folder("Foo.app");
        file = item("a.txt");
        package = item("Foo.app");
    }
    ScriptedSource source;
    ItemProbes scripted{source, &App::HandleException};
    FileItem file, package;
};

Probes::FileInfo infoOf(const QString& kind, quint64 size, const QString& version)
{
    Probes::FileInfo info;
    info.kind = kind;
    info.size = size;
    info.version = version;
    return info;
}

} // namespace

TEST_F(ScriptedProbes, TheFallbackRunsOncePerItemAndOnlyWhenNeeded)
{
    source.info = infoOf("Thing", 123, "1.0");
    EXPECT_EQ(scripted.FileKind(package), "Thing");
    EXPECT_EQ(scripted.FolderLength(package), 123);
    EXPECT_EQ(scripted.AppVersion(package), "1.0");
    EXPECT_EQ(source.infos, 1);
    scripted.nextItem(); // the walk's next item
    EXPECT_EQ(scripted.FileKind(package), "Thing");
    EXPECT_EQ(source.infos, 2);

    // No answer is not kept: the next probe asks again.
    scripted.nextItem();
    source.info.reset();
    EXPECT_EQ(scripted.FileKind(package), "");
    EXPECT_EQ(scripted.FolderLength(package), 0);
    EXPECT_EQ(source.infos, 4);

    // No such attribute: the empty answers, without the fallback.
    source.kindAnswer = Probes::Answer<QString>::none();
    source.sizeAnswer = Probes::Answer<quint64>::none();
    source.versionAnswer = Probes::Answer<QString>::none();
    EXPECT_EQ(scripted.FileKind(package), "");
    EXPECT_EQ(scripted.FolderLength(package), 0);
    EXPECT_EQ(scripted.AppVersion(package), "");
    EXPECT_EQ(source.infos, 4);

    // Answers are taken as they are, without trimming.
    source.kindAnswer = Probes::Answer<QString>::of(" Kind with blanks ");
    EXPECT_EQ(scripted.FileKind(file), " Kind with blanks ");
}

TEST_F(ScriptedProbes, KindsAreKeptWholeWhateverTheyHold)
{
    // A kind text is a value, never a piece of a longer text: commas,
    // colons and the fallback's own entry names pass through whole (a
    // translated description such as "Файл, закодированный uuencode").
    const QString kinds[] = {QStringLiteral("Файл, закодированный uuencode"), QStringLiteral("a, size:1"),
                             QStringLiteral("«class kind»:x, «class assv»:y"), QString()};
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        scripted.nextItem();
        source.info = infoOf(kind, 5, kind);
        EXPECT_EQ(scripted.FileKind(package), kind);
        EXPECT_EQ(scripted.AppVersion(package), kind);
        EXPECT_EQ(scripted.FolderLength(package), 5);
    }
}

TEST_F(ScriptedProbes, SizesBeyondTheLargestLengthStayTheLargest)
{
    const struct {
        quint64 size;
        qint64 length;
    } cases[] = {
        {0, 0},
        {123, 123},
        {quint64(std::numeric_limits<qint64>::max()), std::numeric_limits<qint64>::max()},
        {quint64(std::numeric_limits<qint64>::max()) + 1, std::numeric_limits<qint64>::max()},
        {std::numeric_limits<quint64>::max(), std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        source.sizeAnswer = Probes::Answer<quint64>::of(c.size);
        EXPECT_EQ(scripted.FolderLength(package), c.length);
        source.sizeAnswer = Probes::Answer<quint64>::notFound();
        source.info = infoOf("X", c.size, "");
        scripted.nextItem();
        EXPECT_EQ(scripted.FolderLength(package), c.length);
    }
}

TEST_F(ScriptedProbes, ASizeReadInPartIsToldAsTheFolder)
{
    std::vector<QByteArray> told;
    ItemProbes probes(source, &App::HandleException, [&](const QByteArray& path, const QString&) { told.push_back(path); });
    Probes::FileInfo partialInfo = infoOf("X", 30, "");
    partialInfo.sizePartial = true;
    const struct {
        const char* name;
        Probes::Answer<quint64> answer;
        std::optional<Probes::FileInfo> info;
        qint64 length;
        bool told;
    } cases[] = {
        {"whole", Probes::Answer<quint64>::of(40), std::nullopt, 40, false},
        {"in part", Probes::Answer<quint64>::partOf(40, QStringLiteral("Permission denied")), std::nullopt, 40, true},
        {"nothing readable", Probes::Answer<quint64>::partOf(0, QStringLiteral("Permission denied")), std::nullopt, 0, true},
        {"the fallback's, whole", Probes::Answer<quint64>::notFound(), infoOf("X", 30, ""), 30, false},
        {"the fallback's, in part", Probes::Answer<quint64>::notFound(), partialInfo, 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        probes.nextItem();
        source.sizeAnswer = c.answer;
        source.info = c.info;
        EXPECT_EQ(probes.FolderLength(package), c.length);
        EXPECT_EQ(told, c.told ? std::vector<QByteArray>{package.path} : std::vector<QByteArray>{});
    }
    EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(ScriptedProbes, SizeAndVersionAskOnlyAboutFolders)
{
    EXPECT_EQ(scripted.FolderLength(file), 0);
    EXPECT_EQ(scripted.AppVersion(file), "");
    EXPECT_EQ(source.sizes + source.versions + source.infos, 0);
}

TEST_F(ScriptedProbes, FailureSubstitutes)
{
    // A size is never an error's number.
    source.raise = [] { throw ShellNotAvailableError(127, "no shell"); };
    EXPECT_EQ(scripted.FileKind(package), "Error");
    EXPECT_EQ(scripted.FolderLength(package), 0);
    EXPECT_EQ(scripted.AppVersion(package), "Error");
    EXPECT_TRUE(frontend.messages.empty());

    source.raise = [] { throw RuntimeError(7, "broken"); };
    EXPECT_EQ(scripted.FileKind(package), "");
    EXPECT_EQ(scripted.FolderLength(package), 0);
    EXPECT_EQ(scripted.AppVersion(package), "");
    ASSERT_EQ(frontend.messages.size(), 3u);
    EXPECT_TRUE(frontend.messages[0].explanation.endsWith("Main.FileKind"));
    EXPECT_TRUE(frontend.messages[1].explanation.endsWith("Main.FolderLength"));
    EXPECT_TRUE(frontend.messages[2].explanation.endsWith("Main.AppVersion"));

    // The fallback's own errors go to the probe that asked.
    source.raise = nullptr;
    source.kindAnswer = Probes::Answer<QString>::notFound();
    scripted.nextItem();
    ScriptedSource* s = &source;
    source.info = infoOf("x", 0, "");
    s->raise = [s] {
        if (s->infos > 0)
            throw RuntimeError(9, "script failed");
    };
    EXPECT_EQ(scripted.FileKind(package), "");
    EXPECT_EQ(frontend.messages.size(), 4u);

    source.raise = [] { throw QuitSignal(); };
    EXPECT_THROW(scripted.FileKind(package), QuitSignal);
    EXPECT_THROW(scripted.FolderLength(package), QuitSignal);
    EXPECT_THROW(scripted.AppVersion(package), QuitSignal);
    EXPECT_EQ(frontend.messages.size(), 4u);
}
