/*
 * Tests the update check against a local HTTP server that stands in for the site. VersionServer
 * listens on the loopback interface, counts each complete request and answers with one fixed body
 * and status, or never answers at all. The tests cover how version texts are parsed and turned
 * into numbers, how many requests each kind of answer costs, the timeout and cancellation, and
 * what the menu commands show and open. UpdateCheckTest gives each test a home of its own to save
 * the site in, and a frontend that records messages and opened addresses.
 */
#include "settings/nsuserdefaults.h"
#include "settings/windows/updatecheck.h"
#include "settings/windows/website.h"
#include "support/recordingfrontend.h"
#include "support/temphome.h"
#include "support/whenshown.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <optional>

namespace {

// The maker's site as a test plays it: an HTTP server on this machine that
// answers every request for the version file with one body, and counts.
class VersionServer {
public:
    // listen picks any free loopback port, which site() reads back, so no test names a port. With
    // answers false, the server still reads and counts requests but never writes a reply, for the
    // timeout and cancel cases.
    explicit VersionServer(QByteArray body, bool answers = true) : m_body(std::move(body)), m_answers(answers)
    {
        m_server.listen(QHostAddress::LocalHost);
        // The loop takes every connection that is waiting, not only one per signal.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // A request can arrive over several reads, so the bytes are gathered in m_request
                // until the blank line that ends the headers appears. That one buffer is shared by
                // all sockets.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    // Counted only once the headers are whole, so a request split over several
                    // reads counts once.
                    ++requests;
                    // The request line reads method, path and protocol separated by spaces, so the
                    // second word is the path; value(1) gives an empty array when there is none.
                    paths << m_request.split(' ').value(1);
                    m_request.clear();
                    if (!m_answers)
                        return; // a server that never answers
                    // Content-Length and Connection: close mark where the body ends. The status
                    // comes from the public field, so a test can pair an error status with a valid
                    // body.
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                    // disconnectFromHost closes only after the bytes already written have been
                    // sent, so the client gets the whole answer.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // The base address of this server's port; tests append the version file's path or save it as
    // the site.
    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Complete requests seen, which the tests compare with the number of tries the check reports.
    int requests = 0;
    QList<QByteArray> paths;
    // Sent with every answer; a test sets it after construction and before the check runs.
    QByteArray status = "200 OK";

private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
    bool m_answers;
};

// A home of the test's own, whose settings name the test's site.
class UpdateCheckTest : public ::testing::Test {
protected:
    // Set back to 0 after each test, so a timeout one test chose does not reach the next.
    void TearDown() override { UpdateCheck::setTimeoutMs(0); }
    // The commands read the site from this saved setting, which lives in the test's own home.
    void useSite(const QString& site) { NSUserDefaults::SaveString(QStringLiteral("webSite"), site); }

    TempHome home;
    RecordingFrontend ui;
};

// What the check showed: the texts of the message box it opened, and its
// buttons.
struct Shown {
    QString text, informative;
    QStringList buttons;
};
// Notes what `box` shows and presses `press`, by its text (the last button
// where none has that text).
void answer(QMessageBox& box, Shown& shown, const QString& press)
{
    // Read before any click, because the click closes the box.
    shown.text = box.text();
    shown.informative = box.informativeText();
    // chosen stays null when press matches no button, as with the empty press of the up-to-date
    // case, and then the last button listed is clicked.
    QAbstractButton* chosen = nullptr;
    for (QAbstractButton* button : box.buttons()) {
        shown.buttons << button->text();
        if (button->text() == press)
            chosen = button;
    }
    (chosen ? chosen : box.buttons().last())->click();
}

} // namespace

// Cases give the number as major * 10000 + minor * 100 + patch: "1.10.0" gives 10000 + 1000 + 0 =
// 11000, and "99.99.99" gives 999999. Leading zeros are read as numbers, so "01.2.4" and "1.02.04"
// both give 10204.
TEST(VersionText, TheSitesRules)
{
    const struct {
        const char* text;
        bool valid;
        qint64 number; // when valid
    } cases[] = {
        {"1.2.4", true, 10204},    {"1.2.5", true, 10205},   {"1.0.0", true, 10000},  {"1.10.0", true, 11000},
        {"01.2.4", true, 10204},   {"1.02.04", true, 10204}, {"2.0.0", true, 20000},  {"99.99.99", true, 999999},
        {"1.2.3.4", true, 10203},  // the patch reads 3.4
        {"123.4.5", false, 0},     // the first "." at position 4
        {"1..2.3", false, 0},      // no minor number
        {"1.22.", false, 0},       // nothing after the second "."
        {"1.2.a", false, 0},       {"1.2.4\n", false, 0},    {"1.234", false, 0},     {"12345", false, 0},
        {".1.2.3", false, 0},      {"1.2.-4", false, 0},     {"1.2.٤", false, 0},    {"1.2. 4", false, 0},
    };
    for (const auto& c : cases) {
        // All the cases share one test, so each failure is labelled with the text that caused it.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpdateCheck::isValidVersionText(QString::fromUtf8(c.text)), c.valid);
        // A number is only expected for texts the rules accept.
        if (c.valid) {
            EXPECT_EQ(UpdateCheck::offeredNumber(QString::fromUtf8(c.text)), c.number);
        }
    }
    // The running version, 1.2.4, against which the next test compares: "1.2.5" is newer and
    // "1.0.0" older.
    EXPECT_EQ(UpdateCheck::runningNumber(), 10204);
}

// Each case runs one check with a 5000 ms limit against a fresh server. Any valid version other
// than the running one counts as an update, older ones included. "1.2", the empty body and the 404
// page each cost four requests, while the other invalid bodies cost one. Only the body decides, so
// an error status with "1.2.4" still gives UpToDate.
TEST_F(UpdateCheckTest, AskingTheSiteByTheRules)
{
    const struct {
        QByteArray body;
        QByteArray status;
        UpdateCheck::Outcome outcome;
        int requests;
    } cases[] = {
        {"1.2.4", "200 OK", UpdateCheck::Outcome::UpToDate, 1},
        {"01.2.4", "200 OK", UpdateCheck::Outcome::UpToDate, 1},
        {"1.2.5", "200 OK", UpdateCheck::Outcome::UpdateAvailable, 1},
        {"1.0.0", "200 OK", UpdateCheck::Outcome::UpdateAvailable, 1},
        {"1.10.0", "200 OK", UpdateCheck::Outcome::UpdateAvailable, 1},
        {"1.2.3.4", "200 OK", UpdateCheck::Outcome::UpdateAvailable, 1},
        {"1.2.4\n", "200 OK", UpdateCheck::Outcome::InvalidResponse, 1}, // no second try
        {"123.4.5", "200 OK", UpdateCheck::Outcome::InvalidResponse, 1},
        {"1..2.3", "200 OK", UpdateCheck::Outcome::InvalidResponse, 1},
        {"1.22.", "200 OK", UpdateCheck::Outcome::InvalidResponse, 1},
        {"1.2.a", "200 OK", UpdateCheck::Outcome::InvalidResponse, 1},
        {"1.2", "200 OK", UpdateCheck::Outcome::InvalidResponse, 4},     // the wrong length: four tries
        {"", "200 OK", UpdateCheck::Outcome::NoResponse, 4},
        {"<html><body>Not Found</body></html>", "404 Not Found", UpdateCheck::Outcome::InvalidResponse, 4},
        {"1.2.4", "500 Internal Server Error", UpdateCheck::Outcome::UpToDate, 1}, // only the body counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString() + " " + c.status.toStdString());
        // A new server per case starts its counts and path list at zero, on a new port.
        VersionServer server(c.body);
        server.status = c.status;
        const UpdateCheck::Result result = UpdateCheck::check(server.site() + "/zendrik/version.txt", 5000);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(server.requests, c.requests);
        EXPECT_EQ(result.requests, c.requests);
        // The first request's path shows that the check asked for exactly the version file.
        EXPECT_EQ(server.paths.value(0), "/zendrik/version.txt");
    }
}

TEST_F(UpdateCheckTest, AServerThatNeverAnswers)
{
    // This server reads requests but never answers, so each of the four tries has to wait out its
    // 100 ms limit.
    VersionServer silent("1.2.4", false);
    QElapsedTimer clock;
    clock.start();
    const UpdateCheck::Result result = UpdateCheck::check(silent.site() + "/zendrik/version.txt", 100);
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::NoResponse);
    EXPECT_EQ(silent.requests, 4);
    // 4 * 90 rather than 4 * 100 leaves 10 ms per try for timers that fire early.
    EXPECT_GE(clock.elapsed(), 4 * 90); // timers may fire a little early

    // Nobody listening at all: no response either.
    QTcpServer closed;
    // Listening and then closing gives a port that was free a moment ago and now refuses
    // connections.
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_EQ(UpdateCheck::check(QStringLiteral("http://127.0.0.1:%1/zendrik/version.txt").arg(port), 1000).outcome,
              UpdateCheck::Outcome::NoResponse);
}

TEST_F(UpdateCheckTest, TheWaitCanBeCancelled)
{
    VersionServer silent("1.2.4", false);
    QElapsedTimer clock;
    clock.start();
    // The third argument returns true once 200 ms have passed. The check then ends with Cancelled,
    // far inside its 30000 ms limit and after a single request.
    const UpdateCheck::Result result = UpdateCheck::check(silent.site() + "/zendrik/version.txt", 30000,
                                                          [&] { return clock.elapsed() > 200; });
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(silent.requests, 1);
}

// Each case saves a fresh server as the site and runs the menu command. Results the check shows
// itself come in a QMessageBox, which WhenShown answers. No response or an invalid one goes to the
// frontend's message list instead, so an empty list selects the box branch.
TEST_F(UpdateCheckTest, TheCommandsDialogsAndTheDownload)
{
    const struct {
        QByteArray body;
        bool box; // the check's own message box; failures come through the one message dialog
        QString press;
        QString text;
        QString informative;
        QStringList buttons;
        QStringList opened;
    } cases[] = {
        {"1.2.4", true, "", "zendrik is up-to-date", "", {"OK"}, {}},
        {"1.2.5", true, "Download", "an update is available", "Click Download to get version 1.2.5",
         {"Download", "Cancel"}, {"/download/zendrik.dmg"}},
        {"1.0.0", true, "Cancel", "an update is available", "Click Download to get version 1.0.0",
         {"Download", "Cancel"}, {}},
        {"", false, "", "No response from the server", "", {"Close"}, {}},
        {"1.2.a", false, "", "Invalid response from the server", "", {"Close"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        VersionServer server(c.body);
        useSite(server.site());
        ui.opened.clear();
        ui.messages.clear();
        Shown shown;
        // optional, so the failure cases make no watch at all; a watch that never saw its box
        // would fail the test when destroyed.
        std::optional<WhenShown<QMessageBox>> boxShown;
        if (c.box)
            boxShown.emplace([&](QMessageBox& box) { answer(box, shown, c.press); });
        // The box is modal, so while the command runs, its event loop lets WhenShown's timer find
        // the box and press the case's button.
        App::_CheckforUpdates_Action(1);
        if (ui.messages.empty()) {
            EXPECT_EQ(shown.text, c.text);
            EXPECT_EQ(shown.informative, c.informative);
            QStringList buttons = shown.buttons;
            // '&' marks a shortcut letter in a button's text; it is removed so the plain words can
            // be compared.
            for (QString& b : buttons)
                b.remove('&');
            EXPECT_EQ(buttons, c.buttons);
        } else {
            // The failures come through the one message dialog.
            EXPECT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].message, c.text);
            EXPECT_EQ(ui.messages[0].explanation, "");
            // Runs the events still queued after the message, before the next case builds its
            // server.
            QApplication::processEvents();
        }
        QStringList expected;
        // Only Download opens an address: the site followed by the download path. OK and Cancel
        // open nothing.
        for (const QString& path : c.opened)
            expected << server.site() + path;
        EXPECT_EQ(ui.opened, expected);
    }
}

// With nothing saved, both commands open their defaults. Acceptable saved values replace them, and
// refused ones fall back to the defaults.
TEST_F(UpdateCheckTest, SupportAndPrivacyOpenTheirAddresses)
{
    App::_HelpSupport_Action();
    App::_HelpPrivacy_Action();
    EXPECT_EQ(ui.opened, QStringList({"mailto:support@zendrik.example?subject=zendrik",
                                      "https://zendrik.example/privacy-policy.html"}));
    // Configured elsewhere, they follow.
    ui.opened.clear();
    NSUserDefaults::SaveString("supportAddress", "help@example.org");
    NSUserDefaults::SaveString("webSite", "https://example.org/");
    App::_HelpSupport_Action();
    App::_HelpPrivacy_Action();
    EXPECT_EQ(ui.opened, QStringList({"mailto:help@example.org?subject=zendrik", "https://example.org/privacy-policy.html"}));
    // An address that would add recipients or headers to the mail is not
    // taken, nor a site that is not https.
    ui.opened.clear();
    // A query in the support address would add to the mail, and the site is plain http on a host
    // that is not local; both are refused.
    NSUserDefaults::SaveString("supportAddress", "help@example.org?cc=someone@else.org");
    NSUserDefaults::SaveString("webSite", "http://example.org");
    App::_HelpSupport_Action();
    App::_HelpPrivacy_Action();
    EXPECT_EQ(ui.opened, QStringList({"mailto:support@zendrik.example?subject=zendrik",
                                      "https://zendrik.example/privacy-policy.html"}));
}

// By these cases https is taken for any host, while http is taken only for the local machine's own
// names. Other schemes, a missing scheme and the empty text are refused.
TEST(WebSiteSettings, OnlySafeAddressesAreTaken)
{
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"https://example.org", true},      {"https://example.org/sub", true}, {"http://127.0.0.1:8080", true},
        {"http://localhost:1", true},       {"http://[::1]:80", true},         {"http://example.org", false},
        {"ftp://example.org", false},       {"file:///etc", false},            {"javascript:alert(1)", false},
        {"example.org", false},             {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebSite::isAcceptableSite(c.address), c.taken);
    }
}

TEST(WebSiteSettings, OnlyOneSupportAddressIsTaken)
{
    // Declared first, because this test has no fixture and its saved setting needs a home of its
    // own.
    const TempHome home;
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"help@example.org", true},
        {"  help@example.org ", true}, // taken trimmed
        {"help@example.org?cc=someone@else.org", false},
        {"help@example.org,someone@else.org", false},
        {"help@example.org;x", false},
        {"help", false},
        {"", false},
        // Percent-encoded, the same comma, @ or ? reaches the mail.
        {"me%40good.org%2Cevil@x.org", false},
        {"help@example.org%3Fcc%3Dsomeone", false},
        {"help@example.org#cc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case overwrites the single saved setting, so no case sees another's. A refused
        // address gives the default, and a taken one comes back trimmed.
        NSUserDefaults::SaveString("supportAddress", c.address);
        EXPECT_EQ(WebSite::supportAddress(),
                  c.taken ? QString::fromUtf8(c.address).trimmed() : QStringLiteral("support@zendrik.example"));
    }
}
