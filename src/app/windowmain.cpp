#include "app/windowmain.h"

#include "app/mainmenubar.h"
#include "app/printstep.h"
#include "app/toolbar1.h"
#include "catalog/catalogfind.h"
#include "catalog/catalogopen.h"
#include "catalog/catalogrun.h"
#include "catalog/comparerun.h"
#include "catalog/completion.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "outputs/exports.h"
#include "outputs/savedlocation.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/nsuserdefaults.h"
#include "settings/reporting.h"
#include "settings/windows/windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>

namespace {

QLabel* rightLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, top, 146, 20);
    return label;
}

// The sort pop-ups' width in the languages whose words need more room.
int sortPopupWidth(const QString& languageCode)
{
    static const QHash<QString, int> widths = {{"nl", 141}, {"de", 135}, {"it", 130},
                                               {"pt", 135}, {"ru", 138}, {"es", 171}};
    return widths.value(languageCode, 120);
}

// Rows rebuilt in the language of the sort pop-ups, unless that is English,
// whose rows the pop-up was built with.
void rebuildRows(QComboBox* popup, const QStringList& rows)
{
    const QString& language = Main::state().languageCode;
    if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        return;
    const QSignalBlocker quiet(popup); // removing rows is no choice of the user's
    popup->clear();
    popup->resize(sortPopupWidth(language), popup->height());
    popup->addItems(rows);
}

// A stored row that the pop-up does not have selects its first row.
// Selecting it counts as a choice, so that the state follows the row even
// when the row was already selected.
void selectStoredRow(QComboBox* popup, qint64 row)
{
    {
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(-1);
    }
    popup->setCurrentIndex(row >= 0 && row < popup->count() ? int(row) : 0);
}

} // namespace

void showFailureBox(QWidget* parent, const QString& message, const QString& explanation, const QString& cause)
{
    // The path on a line of its own, never broken; the system's reason
    // below it, as the command line says it.
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    QString details;
    if (!explanation.isEmpty())
        details += QStringLiteral("<p style=\"white-space:pre\">") + explanation.toHtmlEscaped() + QStringLiteral("</p>");
    if (!cause.isEmpty())
        details += QStringLiteral("<p>") + cause.toHtmlEscaped() + QStringLiteral("</p>");
    box.setInformativeText(details);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* close = box.addButton(Locales::Button_Close(), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.exec();
}

void showAddressBox(QWidget* parent, const QString& address)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    box.setText(Locales::Address_not_opened());
    box.setInformativeText(address);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* close = box.addButton(Locales::Button_Close(), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.exec();
}

void showMessageBox(QWidget* parent, const QString& message, const QString& explanation)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* close = box.addButton(Locales::Button_Close(), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.exec();
}

QString explanationWithCause(const QString& explanation, const QString& cause)
{
    if (cause.isEmpty() || explanation.isEmpty())
        return explanation + cause;
    return explanation + QLatin1Char('\n') + cause;
}

WindowMain::WindowMain(MainMenuBar* bar, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Locales::Window_Main());
    setWindowIcon(QIcon(QStringLiteral(":/zendrik_icon.svg")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    menuBar = bar ? bar : new MainMenuBar;
    setMenuBar(menuBar);
    FileMenu = menuBar->menu(QStringLiteral("FileMenu"));

    ToolbarWindowMain = new Toolbar1(this);
    addToolBar(ToolbarWindowMain);
    folderAction = ToolbarWindowMain->item(QStringLiteral("Folder"));
    connect(ToolbarWindowMain, &Toolbar1::pressed, this, &WindowMain::ToolbarWindowMain_Pressed);

    buildControls();
    buildKeyboardAccess();
    // Below the controls' 480 x 182, the window's own status bar: a line
    // that never widens the window, whatever it says.
    StatusLine = new QLabel(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(StatusLine, 1);
    // Fixed size: the controls sit at fixed places.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    updateActions();
}

void WindowMain::buildKeyboardAccess()
{
    // F10 opens the first menu, as on other desktops; Alt and the menus'
    // mnemonics are the menu bar's own.
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menus, &QShortcut::activated, this, [this] {
        if (!menuBar->actions().isEmpty())
            menuBar->setActiveAction(menuBar->actions().first());
    });
    // Escape stops a walk as Stop does, at once (a button's own shortcut
    // would wait for its click animation).
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, this, [this] {
        if (Button1->isEnabled())
            Button1_Pressed();
    });
}

QString WindowMain::count(qint64 number)
{
    return QLocale(Locales::interfaceLanguage()).toString(number);
}

void WindowMain::setStatus(const QString& text)
{
    // One line: a long file name is cut in its middle.
    StatusLine->setText(StatusLine->fontMetrics().elidedText(text, Qt::ElideMiddle, statusRoom()));
    StatusLine->setToolTip(text);
}

void WindowMain::runStarted()
{
    m_itemsWalked = 0;
    m_folderBeingRead.clear();
    setStatus(QString());
    updateActions();
}

void WindowMain::walkProgress(qint64 items)
{
    m_itemsWalked = items;
    showWalkProgress();
}

void WindowMain::walkFolder(const QString& path)
{
    m_folderBeingRead = path;
    showWalkProgress();
}

void WindowMain::showWalkProgress()
{
    // The count first: a long path is cut in its middle, the count never.
    const QString items = Locales::Status_Items_read().arg(count(m_itemsWalked));
    if (m_folderBeingRead.isEmpty()) {
        setStatus(items);
        return;
    }
    const int room = statusRoom() - StatusLine->fontMetrics().horizontalAdvance(items + QStringLiteral(" \u2014 "));
    const QString folder = StatusLine->fontMetrics().elidedText(m_folderBeingRead, Qt::ElideMiddle, std::max(room, 0));
    setStatus(folder.isEmpty() ? items : items + QStringLiteral(" \u2014 ") + folder);
}

int WindowMain::statusRoom() const
{
    return m_central->width() - 2 * statusBar()->layout()->contentsMargins().left() - 8;
}

void WindowMain::walkEnded(WalkEnd end)
{
    // The walk's records are the run's now; a walk given up on kept none,
    // and its last report is what there is to say.
    const qint64 recorded = Main::state().catalog.fileArray.rowCount();
    const qint64 items = recorded > 0 ? recorded : m_itemsWalked;
    if (end == WalkEnd::Stopped)
        setStatus(Locales::Status_Stopped_after().arg(count(items)));
    else if (end == WalkEnd::Complete)
        setStatus(Locales::Status_Catalogued().arg(count(items)));
    else
        setStatus(QString()); // the failure has its own message
    updateActions();
}

WindowMain::~WindowMain()
{
    if (&App::frontend() == this)
        App::setFrontend(nullptr);
}

void WindowMain::buildControls()
{
    m_central = new QWidget(this);
    m_central->setFixedSize(480, 182);
    setCentralWidget(m_central);

    Label1 = rightLabel(m_central, Locales::Label_Sort_by(), 80, 40);
    PopupMenu1 = new QComboBox(m_central);
    PopupMenu1->setGeometry(236, 40, 120, 20);
    PopupMenu1->addItems({QStringLiteral("Name"), QStringLiteral("Kind"), QStringLiteral("Size"),
                          QStringLiteral("Date Modified"), QStringLiteral("Date Created")});

    Label2 = rightLabel(m_central, Locales::Label_Sequence(), 80, 72);
    PopupMenu2 = new QComboBox(m_central);
    PopupMenu2->setGeometry(236, 72, 120, 20);
    PopupMenu2->addItems({QStringLiteral("Ascending"), QStringLiteral("Descending")});

    Label3 = rightLabel(m_central, Locales::Label_Depth(), 80, 104);
    Label3->setToolTip(Locales::Tooltip_Set_subfolder_depth_level());
    PopupMenu3 = new QComboBox(m_central);
    PopupMenu3->setGeometry(236, 104, 46, 20);
    for (int depth = 0; depth <= 8; ++depth)
        PopupMenu3->addItem(QString::number(depth));
    PopupMenu3->setToolTip(Locales::Tooltip_Set_subfolder_depth_level());

    ProgressBar1 = new QProgressBar(m_central);
    ProgressBar1->setGeometry(40, 142, 268, 20);
    ProgressBar1->setRange(0, 0); // indeterminate: it says a run works, not how far
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Button1 = new QPushButton(Locales::Button_Stop(), m_central);
    Button1->setGeometry(320, 142, 120, 20);
    Button1->setToolTip(Locales::Tooltip_Stop_the_currently_running_process());
    Button1->setEnabled(false);

    setTabOrder(PopupMenu1, PopupMenu2);
    setTabOrder(PopupMenu2, PopupMenu3);
    setTabOrder(PopupMenu3, Button1);

    connect(PopupMenu1, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu1_SelectionChanged);
    connect(PopupMenu2, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu2_SelectionChanged);
    connect(PopupMenu3, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu3_SelectionChanged);
    connect(Button1, &QPushButton::clicked, this, &WindowMain::Button1_Pressed);

    PopupMenu1_Opening();
    PopupMenu2_Opening();
    PopupMenu3_Opening();
}

void WindowMain::PopupMenu1_Opening()
{
    const QString& language = Main::state().languageCode;
    rebuildRows(PopupMenu1, {Locales::PopupMenu1_Name(language), Locales::PopupMenu1_Kind(language),
                             Locales::PopupMenu1_Size(language), Locales::PopupMenu1_Date_Modified(language),
                             Locales::PopupMenu1_Date_Created(language)});
    selectStoredRow(PopupMenu1, Main::state().choices.sortFieldIndex);
}

void WindowMain::PopupMenu2_Opening()
{
    const QString& language = Main::state().languageCode;
    rebuildRows(PopupMenu2, {Locales::PopupMenu2_Ascending(language), Locales::PopupMenu2_Descending(language)});
    // Both sort pop-ups take the same width.
    PopupMenu2->resize(PopupMenu1->width(), PopupMenu2->height());
    selectStoredRow(PopupMenu2, Main::state().choices.sortSequenceIndex);
}

void WindowMain::PopupMenu3_Opening()
{
    selectStoredRow(PopupMenu3, Main::state().choices.depth);
}

void WindowMain::guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const QuitSignal&) {
        // The quit goes ahead from the event loop.
    } catch (const std::bad_alloc&) {
        // An export ran out of memory (a run reports its own): said once,
        // and the window stays, its old files untouched.
        App::ReportOutOfMemory(QString());
    } catch (const std::exception& error) {
        App::Event_UnhandledException(error, {});
        QCoreApplication::exit(1);
    }
}

bool WindowMain::running() const
{
    return Main::state().run.phase != Main::RunPhase::Idle;
}

void WindowMain::updateActions()
{
    const Main::State& s = Main::state();
    const bool busy = s.run.phase == Main::RunPhase::Walking;
    folderAction->setEnabled(!busy);
    // Quit stays: it stops the walk and quits.
    for (const char* item : {"FileSelect", "FileOpenCatalog", "FileFind", "PageSetup"})
        menuBar->item(QString::fromLatin1(item))->setEnabled(!busy);
    menuBar->menu(QStringLiteral("Export"))->setEnabled(!busy);
    // A comparison starts from a catalog that is listed, not from a change
    // report.
    menuBar->menu(QStringLiteral("CompareWith"))->setEnabled(!busy && s.catalog.listed && !s.catalog.changeCounts);
    PopupMenu1->setEnabled(!busy);
    PopupMenu2->setEnabled(!busy);
    PopupMenu3->setEnabled(!busy);
    Button1->setEnabled(busy);
    // The first failure of a walk hides the bar for the rest of the walk.
    ProgressBar1->setVisible(busy && !s.run.flagException);
    for (const Exports::Kind& kind : Exports::kinds()) {
        const bool offered = Exports::offered(kind);
        exportButton(kind.name)->setEnabled(offered);
        menuBar->item(kind.name)->setEnabled(offered);
    }
}

QAction* WindowMain::exportButton(const QString& name) const
{
    return ToolbarWindowMain->item(name);
}

void WindowMain::runCatalog(const QByteArray& folder)
{
    if (running())
        return;
    guarded([&] { Main::Main(folder); });
    if (m_quitAfterRun)
        close(); // the close that came during the run, now that it is over
}

void WindowMain::ToolbarWindowMain_Pressed(QAction* item)
{
    const QString name = item->objectName();
    if (name.compare(QLatin1String("Folder"), Qt::CaseInsensitive) == 0)
        runCatalog(QByteArray());
    else if (const Exports::Kind* kind = Exports::find(name))
        runExport(*kind);
}

void WindowMain::runExport(const Exports::Kind& kind)
{
    setStatus(QString());
    m_lastSaveFile.clear();
    const bool wasOffered = Exports::offered(kind);
    guarded([&kind] { kind.save(std::nullopt); });
    // An export is offered once per run: the offer goes once its file is
    // in place, and only then.
    if (!wasOffered || Exports::offered(kind) || m_lastSaveFile.isEmpty())
        return;
    const QString name = m_lastSaveFile == "-" ? m_lastSaveFile : QFileInfo(QFile::decodeName(m_lastSaveFile)).fileName();
    setStatus(Locales::Status_Saved_rows().arg(count(Main::state().catalog.fileArray.rowCount()), name));
}

void WindowMain::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        Event_Opening();
        m_opened = true;
    }
    QMainWindow::showEvent(event);
}

void WindowMain::Event_Opening()
{
    WindowPlacement::restore(this, Main::state().app.windowMainXY);
    setAcceptDrops(true);
}

void WindowMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (m_opened)
        WindowPlacement::remember(this, Main::state().app.windowMainXY);
}

void WindowMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WindowMain::dropEvent(QDropEvent* event)
{
    if (Event_DropObject(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool WindowMain::Event_DropObject(const QList<QUrl>& items)
{
    const Main::WindowFlags& windows = Main::state().windows;
    if (windows.flagWindowAbout || windows.flagWindowPreferences || running())
        return false;
    if (items.isEmpty() || !items.first().isLocalFile())
        return false;
    const QString path = items.first().toLocalFile();
    const QFileInfo info(path);
    if (info.isFile() && (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
                          || info.suffix().compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0)) {
        // A catalog saved before, as File > Open Catalog opens it.
        const QByteArray file = QFile::encodeName(path);
        QMetaObject::invokeMethod(this, [this, file] { openCatalog(file); }, Qt::QueuedConnection);
        return true;
    }
    if (!info.isDir() || !Main::FolderCheck(info.fileName()))
        return false;
    const QByteArray folder = QFile::encodeName(path);
    // Let the drag finish before the run takes over the event loop.
    QMetaObject::invokeMethod(this, [this, folder] { runCatalog(folder); }, Qt::QueuedConnection);
    return true;
}

void WindowMain::closeEvent(QCloseEvent* event)
{
    if (running()) {
        // The run waits for its walk inside an event of this window: stop
        // it, and close once the run has unwound.
        Main::requestStop();
        m_quitAfterRun = true;
        event->ignore();
        return;
    }
    Event_Closing();
    event->accept();
}

void WindowMain::Event_Closing()
{
    App::Guard(
        QStringLiteral("WindowMain.Closing"),
        [this] {
            NSUserDefaults::SaveString(QStringLiteral("windowMainXY"), Main::state().app.windowMainXY);
            if (onClosed)
                onClosed();
        },
        [](const std::exception&) {});
}

void WindowMain::PopupMenu1_SelectionChanged(int row)
{
    Main::state().choices.setSortFieldIndex(row);
    relistOpenedCatalog();
}

void WindowMain::PopupMenu2_SelectionChanged(int row)
{
    Main::state().choices.setSortSequenceIndex(row);
    relistOpenedCatalog();
}

void WindowMain::relistOpenedCatalog()
{
    // A catalog read from a file is sorted anew at once, without reading it
    // again; a walk's pop-ups choose for the next run.
    Catalog& catalog = Main::state().catalog;
    // A change report is made from its two catalogs, not from a table of
    // its own: it keeps its order until the next comparison.
    if (!m_opened || running() || catalog.origin != Catalog::Origin::File || catalog.changeCounts)
        return;
    guarded([&catalog] {
        if (Main::RelistCatalog(catalog))
            Main::PrintListedCatalog(catalog);
    });
}

void WindowMain::openCatalog(const QByteArray& given)
{
    if (running())
        return;
    QByteArray file = given;
    if (file.isEmpty()) {
        QFileDialog dialog(this);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({Locales::Catalog_files() + QStringLiteral(" (*.sqlite *.csv)"),
                               QFileDialog::tr("All Files (*)")});
        dialog.setDirectory(QFile::decodeName(SavedLocation::documentsFolder()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = QFile::encodeName(dialog.selectedFiles().first());
    }
    setStatus(QString());
    // Every level that was recorded is shown.
    guarded([&file] { Main::OpenCatalog({file}, 8); });
    updateActions();
}

void WindowMain::compareWith(CompareSide side)
{
    if (running() || !Main::state().catalog.listed || Main::state().catalog.changeCounts)
        return;
    QFileDialog dialog(this);
    dialog.setWindowTitle(Locales::Menu_Compare_With());
    dialog.setDirectory(QFile::decodeName(SavedLocation::documentsFolder()));
    if (side == CompareSide::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({Locales::Catalog_files() + QStringLiteral(" (*.sqlite *.csv)"),
                               QFileDialog::tr("All Files (*)")});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    compareWithOther(QFile::encodeName(dialog.selectedFiles().first()));
}

void WindowMain::compareWithOther(const QByteArray& other)
{
    if (running() || !Main::state().catalog.listed || Main::state().catalog.changeCounts)
        return;
    setStatus(QString());
    guarded([&other] { Main::CompareWith(other); });
    updateActions();
    if (m_quitAfterRun)
        close(); // the close that came during the walk, now that it is over
}

void WindowMain::findInCatalog()
{
    Catalog& catalog = Main::state().catalog;
    if (running() || !catalog.listed)
        return;
    QString title = Locales::Menu_Find();
    title.chop(1); // "Find…" gives "Find"
    bool ok = false;
    const QString pattern =
        QInputDialog::getText(this, title, Locales::Find_prompt(), QLineEdit::Normal, QString(), &ok);
    if (!ok || pattern.isEmpty())
        return;
    guarded([&] {
        CatalogFind::keepMatches(catalog, CatalogFind::NamePattern(pattern));
        Main::state().exports.saved.clear();
        Main::announceExports();
        Main::PrintListedCatalog(catalog);
    });
}

void WindowMain::PopupMenu3_SelectionChanged(int row)
{
    Main::state().choices.depth = row;
}

void WindowMain::Button1_Pressed()
{
    Main::requestStop();
}

void WindowMain::showMessage(const QString& message, const QString& explanation)
{
    showMessageBox(this, message, explanation);
}

void WindowMain::showFailure(const QString& message, const QString& explanation, const QString& cause)
{
    showFailureBox(this, message, explanation, cause);
}

std::optional<QByteArray> WindowMain::chooseFolder(const QByteArray& initialFolder, const QString& actionCaption)
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(QFile::decodeName(initialFolder));
    dialog.setLabelText(QFileDialog::Accept, actionCaption);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first());
}

std::optional<QByteArray> WindowMain::chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                                     const QString& extension, const QString& suggestedName)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QFile::decodeName(initialFolder));
    dialog.setNameFilter(filterName);
    dialog.setDefaultSuffix(extension);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    m_lastSaveFile = QFile::encodeName(dialog.selectedFiles().first());
    return m_lastSaveFile;
}

void WindowMain::printCatalog()
{
    // What the run came to stays said unless something was printed.
    if (const std::optional<qint64> sheets = runPrintStep(this))
        setStatus(Locales::Status_Printed().arg(count(*sheets)));
}

void WindowMain::openUrl(const QString& url)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    // No mail program or browser took it: the address, to copy by hand.
    const QUrl address(url);
    showAddressBox(this, address.scheme() == QLatin1String("mailto") ? address.path() : url);
}
