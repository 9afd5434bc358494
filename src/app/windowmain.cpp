#include "app/windowmain.h"

#include "app/printstep.h"
#include "catalog/catalogrun.h"
#include "catalog/mainstate.h"
#include "catalog/walker.h"
#include "settings/frontend.h"
#include "outputs/csvexport.h"
#include "outputs/sqliteexport.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QUrl>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

namespace {
QLabel* rightLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(left, top, 146, 20);
    return label;
}
} // namespace

WindowMain::WindowMain(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(Locales::Window_Main());
    setWindowIcon(QIcon(QStringLiteral(":/zendrik_icon.svg")));
    buildMenusAndToolbar();
    buildControls();
    updateActions();
    // Fixed size: the controls sit at fixed places.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void WindowMain::buildControls()
{
    m_central = new QWidget(this);
    m_central->setFixedSize(480, 182);
    setCentralWidget(m_central);

    // The sort pop-ups speak the locale's language, which may differ from
    // the interface language of every other text.
    const QString& language = Main::state().languageCode;
    rightLabel(m_central, Locales::Label_Sort_by(), 80, 40);
    PopupMenu1 = new QComboBox(m_central);
    PopupMenu1->setGeometry(236, 40, 120, 20);
    PopupMenu1->addItems({Locales::PopupMenu1_Name(language), Locales::PopupMenu1_Kind(language),
                          Locales::PopupMenu1_Size(language), Locales::PopupMenu1_Date_Modified(language),
                          Locales::PopupMenu1_Date_Created(language)});

    rightLabel(m_central, Locales::Label_Sequence(), 80, 72);
    PopupMenu2 = new QComboBox(m_central);
    PopupMenu2->setGeometry(236, 72, 120, 20);
    PopupMenu2->addItems({Locales::PopupMenu2_Ascending(language), Locales::PopupMenu2_Descending(language)});

    QLabel* depthLabel = rightLabel(m_central, Locales::Label_Depth(), 80, 104);
    depthLabel->setToolTip(Locales::Tooltip_Set_subfolder_depth_level());
    PopupMenu3 = new QComboBox(m_central);
    PopupMenu3->setGeometry(236, 104, 46, 20);
    for (int depth = 0; depth <= 8; ++depth)
        PopupMenu3->addItem(QString::number(depth));
    PopupMenu3->setToolTip(Locales::Tooltip_Set_subfolder_depth_level());

    ProgressBar1 = new QProgressBar(m_central);
    ProgressBar1->setGeometry(40, 142, 268, 20);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    Button1 = new QPushButton(Locales::Button_Stop(), m_central);
    Button1->setGeometry(320, 142, 120, 20);
    Button1->setToolTip(Locales::Tooltip_Stop_the_currently_running_process());
    Button1->setEnabled(false);

    connect(PopupMenu1, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu1_SelectionChanged);
    connect(PopupMenu2, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu2_SelectionChanged);
    connect(PopupMenu3, qOverload<int>(&QComboBox::currentIndexChanged), this, &WindowMain::PopupMenu3_SelectionChanged);
    connect(Button1, &QPushButton::clicked, this, &WindowMain::Button1_Pressed);

    const Main::RunChoices& choices = Main::state().choices;
    PopupMenu1->setCurrentIndex(int(choices.sortFieldIndex));
    PopupMenu2->setCurrentIndex(int(choices.sortSequenceIndex));
    PopupMenu3->setCurrentIndex(int(choices.depth));
}

void WindowMain::buildMenusAndToolbar()
{
    setAcceptDrops(true);

    FileMenu = menuBar()->addMenu(Locales::Menu_File());
    QAction* select = FileMenu->addAction(Locales::Text_Select());
    connect(select, &QAction::triggered, this, [this] { runCatalog(QByteArray()); });
    FileMenu->addSeparator();
    QMenu* exportMenu = FileMenu->addMenu(Locales::Menu_Export());
    m_csvMenuItem = exportMenu->addAction(QStringLiteral("CSV"));
    m_sqliteMenuItem = exportMenu->addAction(QStringLiteral("SQLite"));
    connect(m_csvMenuItem, &QAction::triggered, this, [this] { guarded([] { Main::ExportCSV(); }); });
    connect(m_sqliteMenuItem, &QAction::triggered, this, [this] { guarded([] { Main::ExportSQLite(); }); });
    FileMenu->addSeparator();
    QAction* pageSetup = FileMenu->addAction(Locales::Menu_Page_Setup());
    pageSetup->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(pageSetup, &QAction::triggered, this, [this] { App::_PageSetup_Action(this); });
    FileMenu->addSeparator();
    QAction* quit = FileMenu->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QToolBar* toolbar = addToolBar(QStringLiteral("ToolbarWindowMain"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    folderAction = toolbar->addAction(QIcon(QStringLiteral(":/Foldericon.svg")), Locales::Folder_Literal());
    csvAction = toolbar->addAction(QIcon(QStringLiteral(":/CSVicon.svg")), QStringLiteral("CSV"));
    sqliteAction = toolbar->addAction(QIcon(QStringLiteral(":/SQLiteicon.svg")), QStringLiteral("SQLite"));
    folderAction->setToolTip(Locales::Window_Main());
    csvAction->setToolTip(Locales::Toolbar_Export_CSV());
    sqliteAction->setToolTip(Locales::Toolbar_Export_SQLite());
    connect(folderAction, &QAction::triggered, this, [this] { runCatalog(QByteArray()); });
    connect(csvAction, &QAction::triggered, this, [this] { guarded([] { Main::ExportCSV(); }); });
    connect(sqliteAction, &QAction::triggered, this, [this] { guarded([] { Main::ExportSQLite(); }); });
}

template <class Body>
void WindowMain::guarded(Body body)
{
    try {
        body();
    } catch (const QuitSignal&) {
        // The quit goes ahead from the event loop.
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
    FileMenu->setEnabled(!busy);
    PopupMenu1->setEnabled(!busy);
    PopupMenu2->setEnabled(!busy);
    PopupMenu3->setEnabled(!busy);
    Button1->setEnabled(busy);
    // The first failure of a walk hides the bar for the rest of the walk.
    ProgressBar1->setVisible(busy && !s.run.flagException);
    csvAction->setEnabled(s.results.flagCSV);
    m_csvMenuItem->setEnabled(s.results.flagCSV);
    sqliteAction->setEnabled(s.results.flagSQLite);
    m_sqliteMenuItem->setEnabled(s.results.flagSQLite);
}

void WindowMain::runCatalog(const QByteArray& folder)
{
    if (running())
        return;
    guarded([&] { Main::Main(folder); });
    if (m_quitAfterRun)
        QCoreApplication::quit();
}

void WindowMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WindowMain::dropEvent(QDropEvent* event)
{
    const Main::WindowFlags& windows = Main::state().windows;
    if (windows.flagWindowAbout || windows.flagWindowPreferences || running())
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    const QFileInfo info(path);
    if (!info.isDir() || !Main::FolderCheck(info.fileName()))
        return;
    event->acceptProposedAction();
    const QByteArray folder = QFile::encodeName(path);
    // Let the drag finish before the run takes over the event loop.
    QMetaObject::invokeMethod(this, [this, folder] { runCatalog(folder); }, Qt::QueuedConnection);
}

void WindowMain::closeEvent(QCloseEvent* event)
{
    if (running()) {
        // The run waits for its walk inside this event: stop it, and quit
        // once the run has unwound.
        Main::requestStop();
        m_quitAfterRun = true;
    }
    event->accept();
}

void WindowMain::PopupMenu1_SelectionChanged(int row)
{
    Main::state().choices.setSortFieldIndex(row);
}

void WindowMain::PopupMenu2_SelectionChanged(int row)
{
    Main::state().choices.setSortSequenceIndex(row);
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
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* close = box.addButton(Locales::Button_Close(), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.exec();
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
                                                     const QString& extension)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(QFile::decodeName(initialFolder));
    dialog.setNameFilter(filterName);
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first());
}

void WindowMain::printCatalog()
{
    runPrintStep(this);
}
