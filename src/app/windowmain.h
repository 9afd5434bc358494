#pragma once

#include "catalog/mainstate.h"
#include "outputs/exports.h"
#include "settings/frontend.h"

#include <QList>
#include <QMainWindow>

class MainMenuBar;
class QAction;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QUrl;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class Toolbar1;

// The one document window, from which catalog runs are driven, and the
// window's side of the core's seam: it answers the core's questions with
// dialogs and derives every control's state from what the core reports.
class WindowMain : public QMainWindow, public Frontend {
    Q_OBJECT
public:
    // The window takes the menu bar (which may be built before it) for its
    // own; without one it builds its own.
    explicit WindowMain(MainMenuBar* menuBar = nullptr, QWidget* parent = nullptr);
    ~WindowMain() override;

    // Frontend: the core's questions
    void showMessage(const QString& message, const QString& explanation) override;
    void showFailure(const QString& message, const QString& explanation, const QString& cause) override;
    std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder, const QString& actionCaption) override;
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                             const QString& extension, const QString& suggestedName) override;
    void printCatalog() override;
    void openUrl(const QString& url) override;
    // Frontend: what happened; the controls follow the catalog's state.
    void runStarted() override;
    void walkProgress(qint64 items) override;
    void walkFolder(const QString& path) override;
    void walkFailed() override { updateActions(); }
    void walkEnded(WalkEnd end) override;
    void exportsChanged() override { updateActions(); }
    void titleChanged(const QString& title) override { setWindowTitle(title); }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QComboBox* PopupMenu2 = nullptr;
    QComboBox* PopupMenu3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    Toolbar1* ToolbarWindowMain = nullptr;
    MainMenuBar* menuBar = nullptr;
    QMenu* FileMenu = nullptr;
    // Toolbar buttons: Folder, and one per export (Exports::kinds()).
    QAction* folderAction = nullptr;
    QAction* exportButton(const QString& name) const;
    // What the last action came to ("Saved 1,024 rows to Documents.csv"),
    // in the status bar below the controls, until the next action.
    QLabel* StatusLine = nullptr;

    // Starts a catalog run on `folder`, or asks for one when it is empty.
    // Refused while a run is in progress. Returns when the run is over.
    void runCatalog(const QByteArray& folder);
    // Opens a catalog saved before (asks for one in a file dialog when
    // `file` is empty): its listing, print step and exports as after a run.
    void openCatalog(const QByteArray& file);
    // Keeps the items of the current catalog whose names match a pattern
    // asked for, and the folders above them.
    void findInCatalog();
    // What changed from the current catalog to another one, chosen in a
    // dialog: a saved catalog, or a folder walked now. The change report
    // then prints and exports as a catalog does (Main::CompareWith).
    enum class CompareSide { SavedCatalog, Folder };
    void compareWith(CompareSide side);
    // The same with the other side given: a saved catalog or a folder.
    void compareWithOther(const QByteArray& other);
    // Runs a command of the core: a quit request unwinds silently, any
    // other escaped error goes to the last-resort reporter.
    void guarded(const std::function<void()>& body);
    // File > Export's items and their toolbar buttons: the export's save
    // step, then what it came to in the status line.
    void runExport(const Exports::Kind& kind);

    // Items dropped on the window: a run on the first when it is an
    // ordinary folder and nothing else is going on; true when taken.
    bool Event_DropObject(const QList<QUrl>& items);

    // A toolbar item was pressed: its name (any case) says what to do.
    void ToolbarWindowMain_Pressed(QAction* item);

    // The window closes; also when the application quits.
    std::function<void()> onClosed;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // The keyboard's road: F10 to the menus, Tab through the toolbar.
    void buildKeyboardAccess();
    void setStatus(const QString& text);
    // The count of items read and the folder being read, as far as it fits.
    void showWalkProgress();
    int statusRoom() const;
    // A count in the interface language's digits and grouping.
    static QString count(qint64 number);
    // Every control's state, from the catalog's: busy while a walk runs,
    // the exports as the last run offers them.
    void updateActions();
    bool running() const;

    void PopupMenu1_Opening();
    void PopupMenu2_Opening();
    void PopupMenu3_Opening();
    void PopupMenu1_SelectionChanged(int row);
    void relistOpenedCatalog();
    void PopupMenu2_SelectionChanged(int row);
    void PopupMenu3_SelectionChanged(int row);
    void Button1_Pressed();
    void Event_Opening();
    void Event_Closing();

    QWidget* m_central = nullptr;
    bool m_opened = false;
    bool m_quitAfterRun = false;
    // The items the walk reported last: a walk given up on after a stop
    // leaves no records to count.
    qint64 m_itemsWalked = 0;
    QString m_folderBeingRead;
    // The file the last save dialog chose, for the status line.
    QByteArray m_lastSaveFile;
};

// The one message dialog of the window and of start-up: a warning with a
// single Close button in the interface language.
void showMessageBox(QWidget* parent, const QString& message, const QString& explanation);
// The explanation with the cause of a failure on a line of its own after
// it: the box's smaller text has the room that a terminal gives the cause.
QString explanationWithCause(const QString& explanation, const QString& cause);
// The same for a failure whose cause is known: the path (or what the
// explanation names) on one unbroken line, the system's reason below it.
void showFailureBox(QWidget* parent, const QString& message, const QString& explanation, const QString& cause);
// An address that no program opened, where it can be selected and copied.
void showAddressBox(QWidget* parent, const QString& address);
