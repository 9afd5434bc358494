#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

// The part of the Help window that shows pages, with a history. The web
// engine behind the real one is large, and only Help needs it: it lives in
// a module of its own (zendrik_webhelp) that is loaded when Help first
// opens, so the command line and the rest of the window never load it.
class HelpView : public QWidget {
public:
    explicit HelpView(QWidget* parent) : QWidget(parent) {}
    ~HelpView() override = default;

    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    virtual QUrl url() const = 0;
    // The page's own title, once it has loaded.
    virtual QString title() const = 0;

    // Called whenever the page or the history changed, and when a load
    // ended (true: the page came).
    std::function<void()> onHistoryChanged;
    std::function<void(bool ok)> onLoadFinished;
};

// The name of the module's function that makes the view:
//   extern "C" HelpView* zendrikCreateHelpView(QWidget* parent);
using CreateHelpView = HelpView* (*)(QWidget* parent);
inline constexpr const char* CreateHelpViewSymbol = "zendrikCreateHelpView";
