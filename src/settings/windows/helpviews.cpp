#include "settings/windows/helpviews.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Pages built into the program in a text view: enough to read the help
// where the web engine is missing.
class TextHelpView : public HelpView {
public:
    explicit TextHelpView(QWidget* parent) : HelpView(parent), m_view(new QTextBrowser(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        m_view->setOpenExternalLinks(true);
        QObject::connect(m_view, &QTextBrowser::historyChanged, this, [this] {
            if (onHistoryChanged)
                onHistoryChanged();
        });
    }
    void load(const QUrl& url) override
    {
        // A text view reads files and the program's resources, no network.
        const bool ours = url.scheme() == QLatin1String("qrc") || url.isLocalFile();
        m_view->setSource(ours ? url : QUrl());
        if (onLoadFinished)
            onLoadFinished(ours && !m_view->toPlainText().isEmpty());
    }
    void back() override { m_view->backward(); }
    void forward() override { m_view->forward(); }
    bool canGoBack() const override { return m_view->isBackwardAvailable(); }
    bool canGoForward() const override { return m_view->isForwardAvailable(); }
    QUrl url() const override { return m_view->source(); }
    QString title() const override { return m_view->documentTitle(); }

private:
    QTextBrowser* m_view;
};

CreateHelpView webEngineFactory(QString* where)
{
    // Beside the program (the build tree, where the test programs sit too)
    // and where an installation puts it.
    const QStringList folders = {QCoreApplication::applicationDirPath(), QStringLiteral(ZENDRIK_MODULE_DIR)};
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("zendrik_webhelp")));
        if (auto create = reinterpret_cast<CreateHelpView>(module.resolve(CreateHelpViewSymbol))) {
            *where = module.fileName();
            return create;
        }
        *where = module.errorString();
    }
    return nullptr;
}

CreateHelpView& factory(QString* where = nullptr)
{
    static QString found;
    static CreateHelpView create = webEngineFactory(&found);
    if (where)
        *where = found;
    return create;
}

} // namespace

HelpView* createHelpView(QWidget* parent)
{
    if (CreateHelpView create = factory())
        return create(parent);
    return new TextHelpView(parent);
}

QString helpViewModule()
{
    QString where;
    factory(&where);
    return where;
}
