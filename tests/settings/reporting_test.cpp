/*
 * Tests how App reports exceptions through the installed frontend. HandleException turns an
 * exception and the name of the place that caught it into one message: Error with a number, then
 * the exception's type and the place, and a cause where the error has words for it; IOError and
 * QuitSignal show nothing. If the message dialog itself throws, HandleException shows a plain
 * fallback and returns false. Event_UnhandledException shows the call stack and reports not
 * handled, Quit calls the quit handler and throws QuitSignal, and Guard lets running out of memory
 * and quit requests through while handing other errors to its reporter.
 */
#include "settings/frontend.h"
#include "settings/errors.h"
#include "settings/locales.h"
#include "settings/reporting.h"
#include "support/recordingfrontend.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {
// A frontend whose message dialog itself fails once.
class FailingOnceFrontend : public RecordingFrontend {
public:
    // Set on the first call so only that call throws; the reporter's fallback message, shown
    // second, is recorded.
    bool failed = false;
    void showMessage(const QString& message, const QString& explanation) override
    {
        if (!failed) {
            failed = true;
            throw std::runtime_error("dialog broke");
        }
        RecordingFrontend::showMessage(message, explanation);
    }
};
} // namespace

TEST(HandleException, ComposesNumberTypeAndLocation)
{
    // The expected texts are English; the language is set again at the end so a later test does
    // not inherit another one.
    Locales::setInterfaceLanguage("en");
    RecordingFrontend ui;
    struct Case {
        std::function<void()> raise;
        QString message;
        QString explanation;
        QString cause; // the reason in words, where the error has one
    } cases[] = {
        {[] { throw DatabaseError(19, "constraint"); }, "Error 19", "DatabaseException\nMain.LoadDatabase", "constraint"},
        {[] { throw RuntimeError(0, "x"); }, "Error 0", "RuntimeException\nMain.LoadDatabase", "x"},
        {[] { throw ShellNotAvailableError(7, "x"); }, "Error 7", "ShellNotAvailableException\nMain.LoadDatabase", "x"},
        {[] { throw std::bad_alloc(); }, "Error 0", "OutOfMemoryException\nMain.LoadDatabase", ""},
        {[] { throw std::out_of_range("row"); }, "Error 0", "std::out_of_range\nMain.LoadDatabase", ""},
        // No thread can start: the system's number and its words, not 0.
        {[] { throw std::system_error(EAGAIN, std::generic_category(), "thread"); }, "Error " + QString::number(EAGAIN),
         "std::system_error\nMain.LoadDatabase", QString::fromLocal8Bit(std::strerror(EAGAIN))},
    };
    // Errors without a number of their own report 0 and no cause; bad_alloc is named
    // OutOfMemoryException, out_of_range by its standard type name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explanation.toStdString());
        // Cleared per case so the size check counts only this case's message.
        ui.messages.clear();
        try {
            // Thrown inside the try so HandleException receives the exception as caught, through
            // its std::exception base.
            c.raise();
        } catch (const std::exception& e) {
            EXPECT_TRUE(App::HandleException(e, "Main.LoadDatabase"));
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, c.message);
        EXPECT_EQ(ui.messages[0].explanation, c.explanation);
        EXPECT_EQ(ui.messages[0].cause, c.cause);
    }
    Locales::setInterfaceLanguage("en");
}

TEST(HandleException, InputOutputErrorsAndQuitAreSilent)
{
    RecordingFrontend ui;
    // Neither error reaches the frontend, yet both count as handled.
    EXPECT_TRUE(App::HandleException(IOError(5, "disk"), "Main.ExportCSV"));
    EXPECT_TRUE(App::HandleException(QuitSignal(), "Main.Main"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(HandleException, FailureInsideTheReporterReturnsFalse)
{
    Locales::setInterfaceLanguage("en");
    FailingOnceFrontend ui;
    // The first dialog throws inside the reporter, which then shows a generic message naming
    // itself and returns false.
    EXPECT_FALSE(App::HandleException(RuntimeError(3, "x"), "Main.Main"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Error");
    EXPECT_EQ(ui.messages[0].explanation, "Exception in App.HandleException");
    Locales::setInterfaceLanguage("en");
}

TEST(HandleException, MessageFollowsTheInterfaceLanguage)
{
    Locales::setInterfaceLanguage("de");
    RecordingFrontend ui;
    App::HandleException(RuntimeError(0, "x"), "Main.Main");
    ASSERT_EQ(ui.messages.size(), 1u);
    // Under German the heading comes from Locales::Text_Error for de, with the number after a
    // blank.
    EXPECT_EQ(ui.messages[0].message, Locales::Text_Error("de") + " 0");
    Locales::setInterfaceLanguage("en");
}

TEST(UnhandledException, ShowsTheStackAndIsNeverHandled)
{
    Locales::setInterfaceLanguage("en");
    RecordingFrontend ui;
    // The stack's names are joined with blanks in the explanation; the false result leaves the
    // exception unhandled.
    EXPECT_FALSE(App::Event_UnhandledException(RuntimeError(1, "x"), {"Main.Main", "App.Run"}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Stack exception");
    EXPECT_EQ(ui.messages[0].explanation, "Main.Main App.Run");
    Locales::setInterfaceLanguage("en");
}

TEST(Quit, UnwindsWithoutAMessage)
{
    RecordingFrontend ui;
    bool asked = false;
    App::setQuitHandler([&] { asked = true; });
    // Quit calls the handler and unwinds by throwing QuitSignal, with no message.
    EXPECT_THROW(App::Quit(), QuitSignal);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(ui.messages.empty());
    // Reset so a later Quit does not call a lambda that refers to this test's local flag after it
    // is gone.
    App::setQuitHandler({});
}

// No operation goes on after running out of memory, and telling it per
// item would repeat it without end: every guard lets it pass, as it lets a
// quit request pass, to the run or the face that ends on it once.
TEST(Guard, LetsAQuitAndRunningOutOfMemoryPass)
{
    RecordingFrontend ui;
    int reported = 0;
    // Counts reports in place of the frontend, so only Guard's choice of what to report is
    // checked.
    const auto report = [&](const std::exception&, const QString&) {
        ++reported;
        return true;
    };
    // The body returns 0 on success; the second function maps a caught exception to -1, and report
    // is told of it.
    const auto guarded = [&](std::function<void()> body) {
        return App::Guard(QStringLiteral("Main.FileKind"), [&] { body(); return 0; },
                          [](const std::exception&) { return -1; }, report);
    };
    // Both are rethrown unreported.
    EXPECT_THROW(guarded([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(guarded([] { throw QuitSignal(); }), QuitSignal);
    EXPECT_EQ(reported, 0);
    // An ordinary error is reported once, and Guard returns the fallback's -1.
    EXPECT_EQ(guarded([] { throw RuntimeError(3, "x"); }), -1);
    EXPECT_EQ(reported, 1);

    // Reporting out of memory is a call of its own: the heading from Locales, the given path as
    // explanation and the system's words for ENOMEM as cause.
    App::ReportOutOfMemory(QStringLiteral("/data"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, Locales::Out_of_memory());
    EXPECT_EQ(ui.messages[0].explanation, "/data");
    EXPECT_EQ(ui.messages[0].cause, QString::fromLocal8Bit(std::strerror(ENOMEM)));
}
