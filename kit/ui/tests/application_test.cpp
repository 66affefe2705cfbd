/*
 * These tests check the kit/ui application helpers. guard should hand every exception's message to
 * the installed hook and still let later calls run. on_idle should run its callback once the event
 * loop goes idle, under the same guard. While NestedWait runs its own loop, waiting() should be
 * true and windows should refuse to close. pause_ms should process pending events, and the
 * application title and German Qt texts should be set. HookRecorder installs the hook on
 * construction and clears it on destruction, so each test that uses it leaves the default hook
 * behind.
 */
#include "kit/ui/application.h"
#include "kit/ui/guard.h"
#include "kit/ui/testing/printers.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kit::ui {
namespace {

// Records what reaches the exception hook and restores the default after.
class HookRecorder {
public:
    HookRecorder()
    {
        set_exception_hook([this](std::exception_ptr error) { messages << exception_message(error); });
    }
    ~HookRecorder() { set_exception_hook({}); }
    QStringList messages;
};

TEST(Guard, HandsEveryExceptionToTheHook)
{
    HookRecorder hook;
    bool after = false;
    guard([] { throw std::runtime_error("Ungültige Position"); });
    // A thrown value that is not a std::exception is expected to reach the hook as "Unbekannter
    // Fehler".
    guard([] { throw 42; });
    // A callable that throws nothing still runs after the two failed guards.
    guard([&] { after = true; });
    // Messages arrive in throw order, and the third guard adds none.
    EXPECT_EQ(hook.messages, (QStringList{QStringLiteral("Ungültige Position"), QStringLiteral("Unbekannter Fehler")}));
    EXPECT_TRUE(after);
}

TEST(Idle, RunsWhenTheLoopIsAboutToSleepAndIsGuarded)
{
    HookRecorder hook;
    QObject context;
    NestedWait wait;
    int calls = 0;
    on_idle(&context, [&] {
        ++calls;
        // quit comes before the throw, so the nested loop ends even though the callback fails.
        wait.quit();
        throw std::runtime_error("im Leerlauf");
    });
    wait.exec();
    // Idle can fire more than once before exec returns, hence at least one call rather than
    // exactly one.
    EXPECT_GE(calls, 1);
    // ASSERT, so front() is never read on an empty list.
    ASSERT_FALSE(hook.messages.isEmpty());
    EXPECT_EQ(hook.messages.front(), QStringLiteral("im Leerlauf"));
}

TEST(NestedWait, RefusesToCloseWindowsWhileItRuns)
{
    QWidget window;
    window.show();
    NestedWait wait;
    // Starts true, so the check fails if the timer never ran.
    bool closed_while_waiting = true;
    bool waiting_seen = false;
    // A zero-delay timer fires only inside the loop that wait.exec runs.
    QTimer::singleShot(0, [&] {
        waiting_seen = waiting();
        closed_while_waiting = window.close();
        wait.quit();
    });
    wait.exec();
    EXPECT_TRUE(waiting_seen);
    EXPECT_FALSE(closed_while_waiting);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(window.close());
}

TEST(NestedWait, QuitBeforeExecReturnsAtOnce)
{
    NestedWait wait;
    // A quit already requested must make exec return at once instead of blocking.
    wait.quit();
    wait.exec();
    EXPECT_FALSE(waiting());
}

TEST(Pause, LetsPendingEventsRun)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    pause_ms(1);
    EXPECT_TRUE(ran);
}

TEST(Application, TitleAndGermanTexts)
{
    set_application_title(QStringLiteral("Trassor"));
    EXPECT_EQ(application_title(), QStringLiteral("Trassor"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace kit::ui
