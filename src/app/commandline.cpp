#include "app/commandline.h"

#include "app/printstep.h"
#include "catalog/catalogcompare.h"
#include "catalog/catalogfind.h"
#include "catalog/catalogopen.h"
#include "catalog/catalogreader.h"
#include "catalog/catalogrun.h"
#include "catalog/completion.h"
#include "catalog/filesystem.h"
#include "catalog/mainstate.h"
#include "catalog/namepatterns.h"
#include "catalog/walkjob.h"
#include "outputs/exports.h"
#include "outputs/replacingfile.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/report/pagedescription.h"
#include "outputs/report/paperlocale.h"
#include "outputs/savedlocation.h"
#include "outputs/sqliteexport.h"
#include "outputs/terminaltext.h"
#include "outputs/textlisting.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <pthread.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CommandLine {
namespace {

// --help: the options, one line each for the exports of the list.
QByteArray usage()
{
    QByteArray text =
        "Usage: zendrik --catalog FOLDER [options]\n"
        "       zendrik --open FILE [--open FILE ...] [options]\n"
        "       zendrik --compare OLD NEW [options]\n"
        "Catalogs FOLDER, or opens a catalog saved before, and writes the catalog\n"
        "without a window; or writes what changed from OLD to NEW.\n"
        "\n"
        "  --catalog FOLDER    the folder to catalog\n"
        "  --open FILE         a catalog zendrik saved (SQLite or CSV, any language),\n"
        "                      read and never written; several make one catalog\n"
        "                      that holds each in turn\n"
        "  --compare OLD NEW   what was added, removed, changed and moved from OLD to\n"
        "                      NEW, each a folder (walked now) or a saved catalog;\n"
        "                      items match by their path below the catalogued folder\n"
        "  --find PATTERN      keep the items whose names match, and the folders above\n"
        "                      them: a shell pattern (* ? [...]), or a text the name\n"
        "                      contains; letter case is ignored\n"
        "  --depth N           levels of subfolders to include, 0 to 8 (default 0; with\n"
        "                      --open, every level that was recorded)\n"
        "  --sort FIELD        name, kind, size, modified or created (default name)\n"
        "  --order ORDER       asc or desc (default asc)\n"
        "  --no-system-apps    do not add /System/Applications to /Applications\n"
        "  --totals            show each folder's total size and number of items,\n"
        "                      counting its whole tree (below --depth too)\n"
        "  --exclude PATTERN   leave out items whose names match the shell pattern\n"
        "                      (*, ?, [...]; letter case ignored); repeatable\n"
        "  --hidden            include hidden items (dot files, names in .hidden)\n"
        "  --pdf FILE          write the printed report to FILE as PDF\n"
        "  --paper NAME        the report's paper: A4, Letter, Legal, A3, A5 or another\n"
        "                      standard name, in any letter case (default: A4, or\n"
        "                      Letter where the locale uses it)\n"
        "  --landscape         lay the report out across the paper\n";
    for (const Exports::Kind& kind : Exports::kinds())
        text += "  " + (kind.option.toLatin1() + " FILE").leftJustified(19) + ' ' + kind.help + '\n';
    text += "  --list              also write the listing to standard output\n"
            "                      (the default when no output file is given)\n"
            "  -h, --help          show this text\n"
            "  -V, --version       show the version\n"
            "\n"
            "A FILE of - is standard output; a FIFO, a terminal or a device is written\n"
            "through (not --sqlite, which needs a regular file), and so is a path of one\n"
            "of the program's own descriptors (/dev/stdout, /dev/fd/N), at its own offset.\n"
            "Only one output can go to standard output, and no two outputs to the same\n"
            "file. Each output's folder is checked before the walk.\n"
            "\n"
            "Messages go to standard error. Exit status: 0 after a complete run,\n"
            "1 when the run reported a failure or was interrupted, 2 for bad arguments.\n"
            "With --compare, as diff and cmp give it: 0 when nothing changed, 1 when\n"
            "something did, 2 for trouble (bad arguments, or an input or output that\n"
            "failed). A folder is compared down to --depth (default 0).\n"
            "Ctrl-C ends the run at any point without replacing any further file;\n"
            "SIGTERM and SIGHUP do the same, then end the program by that signal.\n";
    return text;
}

struct Options {
    QByteArray folder;
    std::vector<QByteArray> open; // saved catalogs, in place of the folder
    std::vector<QByteArray> compare; // the older and the newer side, each a folder or a saved catalog
    std::optional<QString> find;
    qint64 depth = 0;
    bool depthGiven = false;
    qint64 sortFieldIndex = 0;
    qint64 sortSequenceIndex = 0;
    bool systemApps = true;
    bool totals = false;
    bool hidden = false;
    QStringList exclusions;
    QByteArray pdf;
    // The file of each export asked for, by the export's name.
    std::map<QString, QByteArray> exports;
    std::optional<QPageSize::PageSizeId> paper;
    bool landscape = false;
    bool list = false;

    bool anyFile() const { return !pdf.isEmpty() || !exports.empty(); }
    // The listing goes to standard output when asked for, or when nothing else is.
    bool listing() const { return list || !anyFile(); }
};

// Ctrl-C: the handler only sets a flag and writes a byte to a pipe (about
// all that is safe in a signal handler). During the walk the event loop
// that waits for it reads the pipe and makes it the Stop button's request;
// after the walk no event loop runs, and the run asks for the flag between
// its steps and inside its long loops (Frontend::interruptRequested).
// SIGTERM and SIGHUP (`kill`, a closed terminal) end the run the same way,
// so that no file is replaced after them and no temporary file is left.
volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_endingSignal = 0;
int g_interruptPipe[2] = {-1, -1};
const int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void onInterrupt(int signal)
{
    const int savedErrno = errno;
    g_interrupted = 1;
    if (g_endingSignal == 0)
        g_endingSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_interruptPipe[1], &byte, 1);
    errno = savedErrno;
}

void installInterruptHandler()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second Ctrl-C ends the process the usual way. No
    // SA_RESTART: a write that waits for the reader of a FIFO returns, so
    // that the run hears the first one.
    action.sa_flags = SA_RESETHAND;
    for (const int signal : EndingSignals) {
        // SIGTERM or SIGHUP that the caller chose to ignore (`nohup`)
        // stays ignored.
        struct sigaction previous {};
        if (signal != SIGINT && ::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

// After a run that SIGTERM or SIGHUP ended and cleaned up after: ends the
// process by that signal, so that its parent sees what ended it (a shell's
// `$?` of 143, a service manager's "killed by TERM"). Ctrl-C keeps exit
// status 1.
void endBySignalReceived()
{
    const int signal = g_endingSignal;
    if (signal != SIGTERM && signal != SIGHUP)
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
}

// Standard error as its reader sees it: escaped on a terminal, where a
// name in a message could otherwise drive the terminal.
bool g_stderrTerminal = false;

void say(const QByteArray& line)
{
    const QByteArray text = g_stderrTerminal ? TerminalText::escaped(line) : line;
    std::fprintf(stderr, "%s\n", text.constData());
}

// The reason of a failed write to standard output, or nothing.
std::optional<QByteArray> stdoutFailure()
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return std::nullopt;
    return QByteArray(std::strerror(errno != 0 ? errno : EIO));
}

// What --help and --version print; 1 when standard output took it not.
int printToStdout(const QByteArray& text)
{
    std::fputs(text.constData(), stdout);
    if (const auto failure = stdoutFailure()) {
        say("zendrik: standard output: " + *failure);
        return 1;
    }
    return 0;
}

class CommandLineFrontend : public Frontend {
public:
    CommandLineFrontend() : m_progress(isatty(STDERR_FILENO)) { m_clock.start(); }

    void showMessage(const QString& message, const QString& explanation) override
    {
        clearProgress();
        say(explanation.isEmpty() ? message.toUtf8() : (message + ": " + explanation).toUtf8());
    }

    // The cause goes on a line of its own, after the message.
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override
    {
        showMessage(message, explanation);
        if (!cause.isEmpty())
            say("zendrik: " + cause.toUtf8());
    }

    bool interruptRequested() override { return g_interrupted != 0; }
    // Every output is written from the one listing of the run.
    bool listsCatalogOnce() const override { return true; }

    // The folder comes from --catalog and every file from its option: the
    // run asks no question of this face.
    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override { return std::nullopt; }
    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    // The report is written as a PDF file after the run, with the other
    // outputs (writeOutputs); there is nothing to print to.
    void printCatalog() override {}

    void walkProgress(qint64 items) override
    {
        if (m_progress && m_clock.elapsed() >= m_nextProgress) {
            m_nextProgress = m_clock.elapsed() + 200;
            std::fprintf(stderr, "\r%lld items", static_cast<long long>(items));
            m_progressShown = true;
        }
    }

    void walkEnded(WalkEnd end) override
    {
        // The table and the listing follow without a word of their own, so
        // say what is going on.
        if (end == WalkEnd::Complete && m_progressShown) {
            std::fprintf(stderr, "\r%d items, sorting\u2026",
                         qMax(0, Main::state().catalog.fileArray.rowCount() - 1));
            std::fflush(stderr);
        }
    }

    void clearProgress()
    {
        if (m_progressShown) {
            std::fprintf(stderr, "\r\033[K");
            m_progressShown = false;
        }
    }

private:
    bool m_progress;
    bool m_progressShown = false;
    QElapsedTimer m_clock;
    qint64 m_nextProgress = 0;
};

// The report as a PDF file, as the print step would print it. false after
// a failure, which it has reported.
// --paper and --landscape stand for a page setup made in the window.
// --landscape alone keeps the paper of the locale for paper (LC_ALL, else
// LC_PAPER, else LANG), as the report without either option has it; Qt's
// system locale would go by another variable.
QString pdfPageSetup(const Options& options)
{
    if (!options.paper && !options.landscape)
        return Main::state().printerSettings;
    return pageSetupFor(options.paper.value_or(PaperLocale::paperFromEnvironment()),
                        options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool writePdf(const Catalog& catalog, const QByteArray& file, const QString& pageSetup)
{
    try {
        if (!writeCatalogPdf(catalog, file, pageSetup)) {
            say("zendrik: the report could not be produced; no PDF written");
            return false;
        }
    } catch (const IOError& error) {
        // The print step names a printer's failure by the report's footer
        // path; here the report went to a file, which is what to name.
        Main::ShowFailure(Locales::Print_error(), SavedLocation::shownName(file), error.message());
        return false;
    }
    return true;
}

// The listing on standard output. false after a failure, which it has
// reported.
bool writeListing(const Catalog& catalog)
{
    const auto texts = isatty(STDOUT_FILENO) ? TextListing::Texts::Escaped : TextListing::Texts::AsTheyAre;
    try {
        ReplacingFile out("-");
        out.open();
        TextListing::write(catalog, out, texts);
        out.commit();
    } catch (const IOError& error) {
        say("zendrik: standard output: " + error.message().toUtf8());
        return false;
    }
    return true;
}

// The outputs of a run whose catalog was listed, each to the file its option
// names, through the same steps as the window's: the report, the listing,
// then the exports in the order of their list. Asks between them whether
// to end (App::checkInterrupt). true when every one was written; `writing`
// names the output under way.
bool writeOutputs(const Options& options, QByteArray& writing)
{
    const Catalog& catalog = Main::state().catalog;
    bool written = true;
    // The SQLite export's table is filled on a thread of its own while the
    // outputs before it are written.
    std::optional<SqliteExport::FillAhead> sqliteFill;
    if (const Exports::Kind* sqlite = Exports::find(QStringLiteral("SQLite"));
        sqlite && options.exports.count(sqlite->name) && Exports::offered(*sqlite))
        sqliteFill.emplace(catalog);
    // The listing owes nothing to the PDF: it is written even when the PDF
    // could not be.
    if (!options.pdf.isEmpty()) {
        writing = options.pdf;
        written = writePdf(catalog, options.pdf, pdfPageSetup(options)) && written;
    }
    if (options.listing()) {
        writing = "-";
        written = writeListing(catalog) && written;
    }
    for (const Exports::Kind& kind : Exports::kinds()) {
        const auto target = options.exports.find(kind.name);
        if (target == options.exports.end() || !Exports::offered(kind))
            continue;
        App::checkInterrupt();
        writing = target->second;
        written = kind.save(target->second) == 0 && written;
    }
    return written;
}

// --compare: one side of the comparison, a folder walked now with the
// run's choices or a saved catalog read back. Nothing, after it was said why.
std::optional<Catalog> compareSide(const QByteArray& path, CommandLineFrontend& frontend)
{
    if (FileSystem::isFolder(path)) {
        const Main::RunEnd end = Main::Main(path);
        frontend.clearProgress();
        if (end == Main::RunEnd::Stopped)
            throw QuitSignal();
        if (end != Main::RunEnd::Complete)
            return std::nullopt;
        Catalog walked = std::move(Main::state().catalog);
        Main::state().catalog.clear();
        return walked;
    }
    try {
        return CatalogReader::read(path);
    } catch (const CatalogReader::Refused& refused) {
        Main::ShowFailure(Locales::Catalog_open_error(), QFile::decodeName(path), refused.reason());
        return std::nullopt;
    }
}

// --compare OLD NEW: the change report, written as a catalog is. The exit
// status as diff and cmp give it: 0 nothing changed, 1 something did, 2 an
// input or an output failed (said).
int compareCatalogs(const Options& options, CommandLineFrontend& frontend, QByteArray& writing)
{
    std::optional<Catalog> older = compareSide(options.compare[0], frontend);
    if (!older)
        return 2;
    std::optional<Catalog> newer = compareSide(options.compare[1], frontend);
    if (!newer)
        return 2;
    // A walk sees no deeper than its depth: what a saved catalog holds
    // below that is not compared.
    const bool anyWalk = FileSystem::isFolder(options.compare[0]) || FileSystem::isFolder(options.compare[1]);
    Main::State& s = Main::state();
    try {
        s.catalog = CatalogCompare::compare(*older, *newer,
                                            options.depthGiven || anyWalk ? std::optional<qint64>(options.depth)
                                                                          : std::nullopt);
    } catch (const ZendrikError& error) {
        Main::ShowFailure(Locales::Compare_error(), QString(), error.message());
        return 2;
    }
    older.reset();
    newer.reset();
    s.exports = Main::ExportOffers();
    s.exports.table = true;
    s.exports.listing = true;
    if (!writeOutputs(options, writing))
        return 2;
    return s.catalog.changeCounts->total() > 0 ? 1 : 0;
}

int usageError(const QByteArray& what, const QByteArray& value = QByteArray())
{
    say("zendrik: " + (value.isNull() ? what : what + ": " + value));
    std::fprintf(stderr, "\n%s", usage().constData());
    return 2;
}

int indexOf(const char* value, std::initializer_list<const char*> names)
{
    int i = 0;
    for (const char* name : names) {
        if (std::strcmp(value, name) == 0)
            return i;
        ++i;
    }
    return -1;
}

// An output of the run that goes to a file (or a stream) of its own.
struct Output {
    QString flag;
    const QByteArray* file;
    // Whether its format can go to a stream (ReplacingFile's rule).
    ReplacingFile::Streams streams;
    // The message its failure to write gives.
    QString (*failure)();
};

std::vector<Output> outputsOf(const Options& o)
{
    std::vector<Output> outputs;
    if (!o.pdf.isEmpty())
        outputs.push_back({"--pdf", &o.pdf, ReplacingFile::Streams::Allowed, [] { return Locales::Print_error(); }});
    for (const Exports::Kind& kind : Exports::kinds()) {
        const auto file = o.exports.find(kind.name);
        if (file != o.exports.end())
            outputs.push_back({kind.option, &file->second, kind.streams, kind.failure});
    }
    return outputs;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `file` is where standard output goes: "-", or the file, pipe or
// terminal that standard output is (/dev/stdout, or the name of the file it
// was redirected to).
bool goesToStdout(const QByteArray& file)
{
    if (file == "-")
        return true;
    struct stat target, out;
    return ::stat(file.constData(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 && sameFile(target, out);
}

// A key that is the same for two names of one file: its device and inode
// when it exists, else the absolute path of the file that writing would
// create, with every link on the way followed ("o", "./o", "dir/../o" and a
// link to "o" give one key, whether "o" exists yet or not).
QByteArray fileKey(const QByteArray& file)
{
    auto inodeKey = [](const struct stat& st) {
        return "inode " + QByteArray::number(quint64(st.st_dev)) + ' ' + QByteArray::number(quint64(st.st_ino));
    };
    struct stat st;
    if (const std::optional<int> fd = ReplacingFile::descriptorNamed(file)) {
        if (::fstat(*fd, &st) == 0)
            return inodeKey(st);
        return "descriptor " + QByteArray::number(*fd);
    }
    if (::stat(file.constData(), &st) == 0)
        return inodeKey(st);
    QByteArray written = file;
    try {
        written = ReplacingFile::writtenFile(file);
    } catch (const IOError&) {
        // Links that go round: writing fails later, whatever the other output.
    }
    if (::stat(written.constData(), &st) == 0)
        return inodeKey(st);
    QByteArray folder = SavedLocation::parentFolder(written);
    if (char* real = ::realpath(folder.constData(), nullptr)) {
        folder = real;
        std::free(real);
    }
    return "path " + folder + '/' + written.mid(written.lastIndexOf('/') + 1);
}

// A whole number written in digits only: no sign, no blanks, which
// toInt() would let pass.
std::optional<int> digitsValue(const QByteArray& value, int max)
{
    if (value.isEmpty() || value.size() > 9)
        return std::nullopt;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const int number = value.toInt();
    if (number > max)
        return std::nullopt;
    return number;
}

// Parses argv by hand so the folder and file names keep their exact bytes.
// Every mistake is found before anything is read or written. Returns -1 to
// go on, else the exit status.
int parse(int argc, char** argv, Options& o)
{
    std::set<QByteArray> seen;
    bool haveFolder = false;
    for (int i = 1; i < argc; ++i) {
        QByteArray arg = argv[i];
        QByteArray value;
        bool inlineValue = false;
        const int eq = arg.indexOf('=');
        if (arg.startsWith("--") && eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            inlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (inlineValue)
                return true;
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };
        // "--csv --list" is a file name forgotten, not a file called
        // "--list"; "--csv=--list" and "--csv ./--list" name one.
        auto isOption = [&] { return !inlineValue && value.startsWith('-') && value != "-"; };
        auto isFlag = [&](const char* name) { return arg == name; };
        const Exports::Kind* exportKind = nullptr;
        for (const Exports::Kind& kind : Exports::kinds()) {
            if (arg == kind.option.toLatin1())
                exportKind = &kind;
        }
        const bool takesNoValue = isFlag("--no-system-apps") || isFlag("--totals") || isFlag("--hidden")
            || isFlag("--list") || isFlag("--landscape") || isFlag("-h") || isFlag("--help") || isFlag("-V")
            || isFlag("--version");
        const bool takesValue = isFlag("--catalog") || isFlag("--open") || isFlag("--compare") || isFlag("--find")
            || isFlag("--depth") || isFlag("--sort") || isFlag("--order") || isFlag("--pdf") || isFlag("--paper")
            || isFlag("--exclude") || exportKind;
        if (!takesValue && !(takesNoValue && !inlineValue))
            return usageError("unknown argument", argv[i]);
        if (!seen.insert(arg).second && !isFlag("--open") && !isFlag("--exclude"))
            return usageError(arg + " is given more than once");

        if (isFlag("-h") || isFlag("--help")) {
            return printToStdout(usage());
        } else if (isFlag("-V") || isFlag("--version")) {
            return printToStdout(QByteArray("zendrik ") + ZENDRIK_VERSION + '\n');
        } else if (isFlag("--catalog")) {
            if (!takeValue() || value.isEmpty())
                return usageError("--catalog needs a folder");
            if (!inlineValue && value.startsWith('-'))
                return usageError("--catalog needs a folder, not the option", value);
            o.folder = value;
            haveFolder = true;
        } else if (isFlag("--open")) {
            if (!takeValue() || value.isEmpty())
                return usageError("--open needs a catalog file");
            if (isOption())
                return usageError("--open needs a catalog file, not the option", value);
            o.open.push_back(value);
        } else if (isFlag("--compare")) {
            for (int side = 0; side < 2; ++side) {
                if (side > 0)
                    inlineValue = false;
                if (!takeValue() || value.isEmpty())
                    return usageError("--compare needs two catalogs, OLD and NEW (folders or saved catalogs)");
                if (isOption())
                    return usageError("--compare needs a folder or a catalog file, not the option", value);
                o.compare.push_back(value);
            }
        } else if (isFlag("--find")) {
            if (!takeValue() || value.isEmpty())
                return usageError("--find needs a pattern");
            o.find = QString::fromUtf8(value);
        } else if (isFlag("--depth")) {
            const std::optional<int> depth = takeValue() ? digitsValue(value, 8) : std::nullopt;
            if (!depth)
                return usageError("--depth takes a whole number from 0 to 8", value);
            o.depth = *depth;
            o.depthGiven = true;
        } else if (isFlag("--sort")) {
            const int field = takeValue() ? indexOf(value.constData(), {"name", "kind", "size", "modified", "created"}) : -1;
            if (field < 0)
                return usageError("--sort takes name, kind, size, modified or created", value);
            o.sortFieldIndex = field;
        } else if (isFlag("--order")) {
            const int order = takeValue() ? indexOf(value.constData(), {"asc", "desc"}) : -1;
            if (order < 0)
                return usageError("--order takes asc or desc", value);
            o.sortSequenceIndex = order;
        } else if (isFlag("--paper")) {
            const auto paper = takeValue() ? paperForName(QString::fromLocal8Bit(value)) : std::nullopt;
            if (!paper)
                return usageError("--paper takes a paper name such as A4, Letter, Legal, A3 or A5", value);
            o.paper = paper;
        } else if (isFlag("--landscape")) {
            o.landscape = true;
        } else if (isFlag("--no-system-apps")) {
            o.systemApps = false;
        } else if (isFlag("--totals")) {
            o.totals = true;
        } else if (isFlag("--hidden")) {
            o.hidden = true;
        } else if (isFlag("--exclude")) {
            if (!takeValue())
                return usageError("--exclude needs a pattern");
            if (isOption())
                return usageError("--exclude needs a pattern, not the option (write --exclude=PATTERN)", value);
            const QString pattern = QString::fromUtf8(value);
            const QString problem = NamePatterns::problem(pattern);
            if (!problem.isEmpty())
                return usageError("--exclude takes a shell pattern (" + problem.toUtf8() + ")",
                                  value);
            o.exclusions << pattern;
        } else if (isFlag("--list")) {
            o.list = true;
        } else {
            if (!takeValue() || value.isEmpty())
                return usageError("a file name is missing after", arg);
            if (isOption())
                return usageError(arg + " needs a file name (or - for standard output), not the option", value);
            if (exportKind)
                o.exports[exportKind->name] = value;
            else
                o.pdf = value;
        }
    }
    if (haveFolder && !o.open.empty())
        return usageError("--catalog and --open do not go together");
    if (!o.compare.empty() && (haveFolder || !o.open.empty() || o.find))
        return usageError("--compare goes with neither --catalog, --open nor --find");
    if (!haveFolder && o.open.empty() && o.compare.empty())
        return usageError("--catalog FOLDER is missing (or --open FILE, or --compare OLD NEW)");
    struct stat st;
    if (haveFolder && ::stat(o.folder.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        return usageError("--catalog needs a folder, and this is not one", o.folder);

    // Two outputs in one file would leave one of them, or a mix of both.
    std::vector<QByteArray> toStdout;
    const std::vector<Output> outputs = outputsOf(o);
    for (const Output& output : outputs) {
        if (goesToStdout(*output.file))
            toStdout.push_back(output.flag.toLatin1());
    }
    if (o.listing())
        toStdout.push_back("--list");
    if (toStdout.size() > 1)
        return usageError("only one output can go to standard output, not both " + toStdout[0] + " and "
                          + toStdout[1]);
    for (size_t a = 0; a < outputs.size(); ++a) {
        for (size_t b = a + 1; b < outputs.size(); ++b) {
            // Standard output has been counted; "-" is no file's name here.
            if (goesToStdout(*outputs[a].file) || goesToStdout(*outputs[b].file))
                continue;
            if (fileKey(*outputs[a].file) == fileKey(*outputs[b].file))
                return usageError(outputs[a].flag.toLatin1() + " and " + outputs[b].flag.toLatin1()
                                      + " name the same file",
                                  *outputs[b].file);
        }
    }
    return -1;
}

// An output that its file cannot take (a folder, a device that is not a
// character device, a stream for the database) or that cannot be created
// where it is asked for (no such folder, a read-only one) is refused
// before the walk, which may take long, with the message its export would
// give. 0, else the exit status.
int checkTargets(const Options& o, Frontend& frontend)
{
    for (const Output& output : outputsOf(o)) {
        try {
            ReplacingFile::checkCreatable(*output.file, output.streams);
        } catch (const IOError& error) {
            frontend.showFailure(output.failure(), SavedLocation::shownName(*output.file), error.message());
            return 1;
        }
    }
    return 0;
}

void applyOptions(const Options& o)
{
    Main::RunChoices& choices = Main::state().choices;
    choices.depth = o.depth;
    choices.setSortFieldIndex(o.sortFieldIndex);
    choices.setSortSequenceIndex(o.sortSequenceIndex);
    choices.macOSApps = o.systemApps;
    choices.folderTotals = o.totals;
    choices.hiddenItems = o.hidden;
    choices.exclusions = o.exclusions;
}

} // namespace

// Qt's platform layer warns about a missing XDG_RUNTIME_DIR on machines
// without a desktop session; on the command line that is noise.
static void quietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QByteArray windowFile(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-')
        return QByteArray();
    struct stat st;
    if (::stat(argv[1], &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    return QByteArray(argv[1]);
}

bool wanted(int argc, char** argv)
{
    return argc > 1 && windowFile(argc, argv).isEmpty();
}

int run(int argc, char** argv)
{
    g_stderrTerminal = isatty(STDERR_FILENO);
    Options options;
    const int parsed = parse(argc, argv, options);
    if (parsed >= 0)
        return parsed;

    qInstallMessageHandler(quietQtMessages);
    // Fonts and PDF painting need a GUI application, but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zendrik"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZENDRIK_VERSION));

    Main::SetLanguageCode();
    applyOptions(options);

    CommandLineFrontend frontend;
    App::setFrontend(&frontend);
    if (const int refused = checkTargets(options, frontend)) {
        App::setFrontend(nullptr);
        return options.compare.empty() ? refused : 2;
    }
    std::unique_ptr<QSocketNotifier> interrupts;
    if (::pipe2(g_interruptPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        interrupts = std::make_unique<QSocketNotifier>(g_interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(interrupts.get(), &QSocketNotifier::activated, [] {
            char byte;
            while (::read(g_interruptPipe[0], &byte, 1) > 0) {
            }
            Main::requestStop();
        });
        installInterruptHandler();
    }
    // A reader that stops early (`| head`) must not end the run before the
    // files it was asked for are written.
    std::signal(SIGPIPE, SIG_IGN);

    // The exit status follows how the run ended and whether each output
    // was written, never how many messages were shown.
    const Main::State& s = Main::state();
    bool interrupted = false;
    Main::RunEnd end = Main::RunEnd::Failed;
    bool written = true;
    QByteArray writing; // the output under way
    std::optional<int> compared; // --compare's own status
    try {
        if (!options.compare.empty()) {
            compared = compareCatalogs(options, frontend, writing);
            end = Main::RunEnd::Complete;
        } else {
            // An opened catalog shows every level that was recorded unless a
            // depth is asked for.
            end = options.open.empty() ? Main::Main(options.folder)
                                       : Main::OpenCatalog(options.open, options.depthGiven ? options.depth : 8);
            frontend.clearProgress();
            if (end != Main::RunEnd::Stopped && s.exports.listing) {
                if (options.find)
                    CatalogFind::keepMatches(Main::state().catalog, CatalogFind::NamePattern(*options.find));
                written = writeOutputs(options, writing);
            }
        }
    } catch (const QuitSignal&) {
        interrupted = true;
    } catch (const std::bad_alloc&) {
        // An output ran out of memory (the run reports its own): its old
        // file stays, and no later output is tried.
        frontend.clearProgress();
        written = false;
        App::ReportOutOfMemory(QFile::decodeName(writing));
    }
    frontend.clearProgress();

    int status = 0;
    if (interrupted || g_interrupted || end == Main::RunEnd::Stopped) {
        say("zendrik: stopped");
        status = 1;
    } else if (end != Main::RunEnd::Complete || !written) {
        status = 1; // the run said why
    }
    // --compare keeps 0 and 1 for its answer: any trouble, a stop
    // included, is 2.
    if (!options.compare.empty())
        status = interrupted || g_interrupted || !compared ? 2 : *compared;

    for (const int signal : EndingSignals) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == onInterrupt)
            std::signal(signal, SIG_DFL);
    }
    App::setFrontend(nullptr);
    endBySignalReceived();
    // A walk given up on may still sit in a blocked read: leave without
    // running the destructors of what it might still be using.
    if (WalkJob::running() > 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}

} // namespace CommandLine
