// The Help window's view on the web engine, built as a module of its own
// and loaded when Help first opens (see settings/windows/helpview.h).

#include "settings/windows/helpview.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

// Passes each call straight to a QWebEngineView that fills the whole widget, and turns its signals
// into the HelpView callbacks.
class WebHelpView : public HelpView {
public:
    explicit WebHelpView(QWidget* parent) : HelpView(parent), m_view(new QWebEngineView(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        // A new address is reported as a history change, because the back and forward state may
        // have changed with it.
        QObject::connect(m_view, &QWebEngineView::urlChanged, this, [this] { changed(); });
        QObject::connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
            // The history callback runs before the load callback, so the window already sees the
            // new state when it is told the load ended.
            changed();
            if (onLoadFinished)
                onLoadFinished(ok);
        });
    }

    void load(const QUrl& url) override { m_view->load(url); }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    bool canGoBack() const override { return m_view->history()->canGoBack(); }
    bool canGoForward() const override { return m_view->history()->canGoForward(); }
    QUrl url() const override { return m_view->url(); }
    QString title() const override { return m_view->title(); }

private:
    void changed()
    {
        if (onHistoryChanged)
            onHistoryChanged();
    }
    QWebEngineView* m_view;
};

} // namespace

// Unmangled and exported so that QLibrary::resolve finds it under CreateHelpViewSymbol. The view
// is made a child of parent.
extern "C" Q_DECL_EXPORT HelpView* zendrikCreateHelpView(QWidget* parent)
{
    return new WebHelpView(parent);
}
