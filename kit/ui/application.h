#pragma once
// Application hooks: title, German translations, the exception hook, the idle
// handler, letting pending events run, and waits that sleep in the event
// dispatcher instead of spinning.

#include <QMetaObject>
#include <QString>

#include <exception>
#include <functional>

class QApplication;
class QObject;

namespace kit::ui {

// Everything a program sets up before creating its main window: the German
// translations, the application title and the default exception hook.
void init_application(QApplication& app, const QString& title);

// The program's title as the desktop names it (task bar, dialogs). Not
// appended to window captions: each window sets its own caption in full.
void set_application_title(const QString& title);
QString application_title();

// Loads Qt's own German texts, so standard dialogs say "Abbrechen", "Öffnen",
// "Speichern", and makes German the default locale. Returns false when the
// translation file is missing; the program then runs with Qt's English texts.
bool install_german_translations(QApplication& app);

// Receives every exception caught by guard(). An empty hook restores the
// default: an error box with exception_message() and the program goes on.
using ExceptionHook = std::function<void(std::exception_ptr)>;
void set_exception_hook(ExceptionHook hook);

// The text an exception carries: what() read as UTF-8, or a German
// placeholder for exceptions that are not std::exception.
QString exception_message(std::exception_ptr error);

// Calls handler whenever this thread's event loop is about to sleep,
// including inside nested loops and when events are still pending, so the
// handler must be cheap and idempotent. It runs inside guard() and stops when
// context is destroyed or the connection is disconnected.
QMetaObject::Connection on_idle(QObject* context, std::function<void()> handler);

// Runs the events that are pending now and returns.
void process_pending_events();

// A nested event loop that sleeps in the dispatcher until quit(). While any
// such loop runs, closing a window other than a dialog is refused, so a
// waiting handler never sees its window destroyed under it.
class NestedWait {
public:
    NestedWait() = default;
    NestedWait(const NestedWait&) = delete;
    NestedWait& operator=(const NestedWait&) = delete;

    // Returns at once when quit() was called before.
    void exec();
    void quit();

private:
    struct Loop;
    Loop* running = nullptr;
    bool quit_requested = false;
};

// True while a NestedWait runs.
bool waiting();

// Lets events run for ms milliseconds without using the CPU.
void pause_ms(int ms);

}  // namespace kit::ui
