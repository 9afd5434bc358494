#pragma once

#include "settings/frontend.h"

#include <QMainWindow>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;

// The one document window, and the window's side of the core's seam.
class WindowMain : public QMainWindow, public Frontend {
    Q_OBJECT
public:
    explicit WindowMain(QWidget* parent = nullptr);

    // Frontend: the core's questions
    void showMessage(const QString& message, const QString& explanation) override;
    std::optional<QByteArray> chooseFolder(const QByteArray& initialFolder, const QString& actionCaption) override;
    std::optional<QByteArray> chooseSaveFile(const QByteArray& initialFolder, const QString& filterName,
                                             const QString& extension) override;
    void printCatalog() override;
    // Frontend: what happened; the controls follow the catalog's state.
    void runStarted() override { updateActions(); }
    void walkFailed() override { updateActions(); }
    void walkEnded(WalkEnd) override { updateActions(); }
    void exportsAvailable(bool, bool) override { updateActions(); }
    void titleChanged(const QString& title) override { setWindowTitle(title); }

    QComboBox* PopupMenu1 = nullptr;
    QComboBox* PopupMenu2 = nullptr;
    QComboBox* PopupMenu3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QAction* folderAction = nullptr;
    QAction* csvAction = nullptr;
    QAction* sqliteAction = nullptr;
    QMenu* FileMenu = nullptr;

    // Starts a catalog run on `folder`, or asks for one when it is empty.
    void runCatalog(const QByteArray& folder);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenusAndToolbar();
    // Every control's state, from the catalog's: busy while a walk runs,
    // the exports as the last run offers them.
    void updateActions();
    // Runs a command of the core: a quit request unwinds silently, any
    // other escaped error goes to the last-resort reporter.
    template <class Body>
    void guarded(Body body);
    bool running() const;

    void PopupMenu1_SelectionChanged(int row);
    void PopupMenu2_SelectionChanged(int row);
    void PopupMenu3_SelectionChanged(int row);
    void Button1_Pressed();

    QWidget* m_central = nullptr;
    QAction* m_csvMenuItem = nullptr;
    QAction* m_sqliteMenuItem = nullptr;
    bool m_quitAfterRun = false;
};
