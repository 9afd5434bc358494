#include "app/commandline.h"

#include "catalog/catalogrun.h"
#include "catalog/mainstate.h"
#include "catalog/walkjob.h"
#include "outputs/csvexport.h"
#include "outputs/replacingfile.h"
#include "outputs/report/catalogpdf.h"
#include "outputs/sqliteexport.h"
#include "outputs/textlisting.h"
#include "settings/errors.h"
#include "settings/frontend.h"
#include "settings/reporting.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace CommandLine {
namespace {

const char* const Usage =
    "Usage: zendrik --catalog FOLDER [options]\n"
    "Catalogs FOLDER and writes the catalog without a window.\n"
    "\n"
    "  --catalog FOLDER    the folder to catalog\n"
    "  --depth N           levels of subfolders to include, 0 to 8 (default 0)\n"
    "  --sort FIELD        name, kind, size, modified or created (default name)\n"
    "  --order ORDER       asc or desc (default asc)\n"
    "  --no-system-apps    do not add /System/Applications to /Applications\n"
    "  --pdf FILE          write the printed report to FILE as PDF\n"
    "  --csv FILE          export the catalog as CSV to FILE\n"
    "  --sqlite FILE       export the catalog as an SQLite database to FILE\n"
    "  --list              also write the listing to standard output\n"
    "                      (the default when no output file is given)\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "\n"
    "Messages go to standard error. Exit status: 0 after a complete run,\n"
    "1 when the run reported a failure or was interrupted, 2 for bad arguments.\n"
    "On a terminal, Ctrl-C stops the walk like the window's Stop button.\n";

struct Options {
    QByteArray folder;
    qint64 depth = 0;
    qint64 sortFieldIndex = 0;
    qint64 sortSequenceIndex = 0;
    bool systemApps = true;
    QByteArray pdf;
    QByteArray csv;
    QByteArray sqlite;
    bool list = false;
};

// Ctrl-C: the handler only writes a byte to a pipe, which the event loop
// that waits for the walk reads (the only safe way out of a signal
// handler), and from there it is the Stop button's request.
int g_interruptPipe[2] = {-1, -1};

void onInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_interruptPipe[1], &byte, 1);
    // A second Ctrl-C ends the process the usual way.
    std::signal(SIGINT, SIG_DFL);
}

class CommandLineFrontend : public Frontend {
public:
    explicit CommandLineFrontend(const Options& options)
        : m_options(options), m_progress(isatty(STDERR_FILENO))
    {
        m_clock.start();
    }

    int failures = 0;
    QByteArray nextSaveFile;

    void showMessage(const QString& message, const QString& explanation) override
    {
        clearProgress();
        ++failures;
        const QByteArray text = explanation.isEmpty() ? message.toUtf8() : (message + ": " + explanation).toUtf8();
        std::fprintf(stderr, "%s\n", text.constData());
    }

    std::optional<QByteArray> chooseFolder(const QByteArray&, const QString&) override
    {
        return std::nullopt; // the folder always comes from --catalog
    }

    std::optional<QByteArray> chooseSaveFile(const QByteArray&, const QString&, const QString&) override
    {
        if (nextSaveFile.isEmpty())
            return std::nullopt;
        return nextSaveFile;
    }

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
                         qMax(0, Main::state().results.fileArray.rowCount() - 1));
            std::fflush(stderr);
        }
    }

    void printCatalog() override
    {
        clearProgress();
        if (!m_options.pdf.isEmpty())
            writePdf();
        const bool anyFile = !m_options.pdf.isEmpty() || !m_options.csv.isEmpty() || !m_options.sqlite.isEmpty();
        if (m_options.list || !anyFile)
            writeListing();
    }

    void writeListing()
    {
        const auto texts = isatty(STDOUT_FILENO) ? TextListing::Texts::Escaped : TextListing::Texts::AsTheyAre;
        try {
            ReplacingFile out("-");
            out.open();
            TextListing::write(out, texts);
            out.commit();
        } catch (const IOError& error) {
            ++failures;
            std::fprintf(stderr, "zendrik: standard output: %s\n", qPrintable(error.message()));
        }
    }

    void writePdf()
    {
        try {
            if (!writeCatalogPdf(m_options.pdf, Main::state().printerSettings)) {
                ++failures;
                std::fprintf(stderr, "zendrik: the report could not be produced; no PDF written\n");
            }
        } catch (const IOError& error) {
            // The run reports the print error; say what went wrong with the file.
            std::fprintf(stderr, "zendrik: %s: %s\n", m_options.pdf.constData(), qPrintable(error.message()));
            throw;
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
    const Options& m_options;
    bool m_progress;
    bool m_progressShown = false;
    QElapsedTimer m_clock;
    qint64 m_nextProgress = 0;
};

int usageError(const char* what, const char* value = nullptr)
{
    if (value)
        std::fprintf(stderr, "zendrik: %s: %s\n\n%s", what, value, Usage);
    else
        std::fprintf(stderr, "zendrik: %s\n\n%s", what, Usage);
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

// Parses argv by hand so the folder and file names keep their exact bytes.
// Returns -1 to go on, else the exit status.
int parse(int argc, char** argv, Options& o)
{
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
        auto isFlag = [&](const char* name) { return arg == name; };

        if (isFlag("--help")) {
            std::fputs(Usage, stdout);
            return 0;
        } else if (isFlag("--version")) {
            std::printf("zendrik %s\n", ZENDRIK_VERSION);
            return 0;
        } else if (isFlag("--catalog")) {
            if (!takeValue() || value.isEmpty())
                return usageError("--catalog needs a folder");
            o.folder = value;
            haveFolder = true;
        } else if (isFlag("--depth")) {
            bool ok = false;
            const int depth = takeValue() ? value.toInt(&ok) : -1;
            if (!ok || depth < 0 || depth > 8)
                return usageError("--depth takes a whole number from 0 to 8", value.constData());
            o.depth = depth;
        } else if (isFlag("--sort")) {
            const int field = takeValue() ? indexOf(value.constData(), {"name", "kind", "size", "modified", "created"}) : -1;
            if (field < 0)
                return usageError("--sort takes name, kind, size, modified or created", value.constData());
            o.sortFieldIndex = field;
        } else if (isFlag("--order")) {
            const int order = takeValue() ? indexOf(value.constData(), {"asc", "desc"}) : -1;
            if (order < 0)
                return usageError("--order takes asc or desc", value.constData());
            o.sortSequenceIndex = order;
        } else if (isFlag("--no-system-apps") && !inlineValue) {
            o.systemApps = false;
        } else if (isFlag("--list") && !inlineValue) {
            o.list = true;
        } else if (isFlag("--pdf") || isFlag("--csv") || isFlag("--sqlite")) {
            if (!takeValue() || value.isEmpty())
                return usageError("a file name is missing after", arg.constData());
            (isFlag("--pdf") ? o.pdf : isFlag("--csv") ? o.csv : o.sqlite) = value;
        } else {
            return usageError("unknown argument", argv[i]);
        }
    }
    if (!haveFolder)
        return usageError("--catalog FOLDER is missing");
    return -1;
}

void applyOptions(const Options& o)
{
    Main::RunChoices& choices = Main::state().choices;
    choices.depth = o.depth;
    choices.setSortFieldIndex(o.sortFieldIndex);
    choices.setSortSequenceIndex(o.sortSequenceIndex);
    choices.macOSApps = o.systemApps;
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

bool wanted(int argc, char** argv)
{
    return argc > 1 && std::strncmp(argv[1], "--", 2) == 0;
}

int run(int argc, char** argv)
{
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

    CommandLineFrontend frontend(options);
    App::setFrontend(&frontend);
    std::unique_ptr<QSocketNotifier> interrupts;
    if (::pipe2(g_interruptPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        interrupts = std::make_unique<QSocketNotifier>(g_interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(interrupts.get(), &QSocketNotifier::activated, [] {
            char byte;
            while (::read(g_interruptPipe[0], &byte, 1) > 0) {
            }
            Main::requestStop();
        });
        std::signal(SIGINT, onInterrupt);
    }
    // A reader that stops early (`| head`) must not end the run before the
    // files it was asked for are written.
    std::signal(SIGPIPE, SIG_IGN);

    Main::Main(options.folder);
    frontend.clearProgress();

    const Main::State& s = Main::state();
    int status = 0;
    if (s.run.stop) {
        std::fprintf(stderr, "zendrik: stopped\n");
        status = 1;
    } else if (!s.results.flagCSV) {
        status = 1; // the run ended early and said why
    }
    if (!options.csv.isEmpty() && s.results.flagCSV) {
        frontend.nextSaveFile = options.csv;
        Main::ExportCSV();
    }
    if (!options.sqlite.isEmpty() && s.results.flagSQLite) {
        frontend.nextSaveFile = options.sqlite;
        Main::ExportSQLite();
    }
    if (frontend.failures > 0)
        status = 1;

    std::signal(SIGINT, SIG_DFL);
    App::setFrontend(nullptr);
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
