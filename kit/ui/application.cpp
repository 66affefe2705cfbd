/*
 * Implements the application hooks. Exceptions caught by guard() reach handle_exception, which
 * calls the installed hook or, when it is empty, shows an error box. Each NestedWait::exec runs
 * its own QEventLoop with a CloseBlocker installed on the application, and a file-wide depth
 * counter lets waiting() tell whether any wait is running.
 */
#include "kit/ui/application.h"

#include "kit/ui/dialogs.h"
#include "kit/ui/guard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <utility>

namespace kit::ui {

namespace {

ExceptionHook& exception_hook()
{
    // A function-local static holding the hook; empty means the default error box.
    static ExceptionHook hook;
    return hook;
}

void show_exception(std::exception_ptr error)
{
    error_box(QApplication::activeWindow(), exception_message(error));
}

// Refuses to close ordinary windows while a nested wait runs; dialogs may
// still close, since a wait can itself be waiting for one.
class CloseBlocker : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && qobject_cast<const QDialog*>(widget) == nullptr) {
                // ignore() plus returning true swallows the close, so the window stays open.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

// Waits can nest, so a count rather than a flag: waiting() stays true until the outermost exec
// returns.
int wait_depth = 0;

}  // namespace

struct NestedWait::Loop {
    QEventLoop loop;
};

void init_application(QApplication& app, const QString& title)
{
    install_german_translations(app);
    set_application_title(title);
    set_exception_hook({});
}

void set_application_title(const QString& title)
{
    // The application name, not the display name: Qt would append the
    // display name to every window caption.
    QCoreApplication::setApplicationName(title);
}

QString application_title()
{
    return QCoreApplication::applicationName();
}

bool install_german_translations(QApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Parented to app so it lives as long as the application; deleted at once if loading fails.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void set_exception_hook(ExceptionHook hook)
{
    exception_hook() = std::move(hook);
}

QString exception_message(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

void handle_exception(std::exception_ptr error) noexcept
{
    try {
        if (exception_hook())
            exception_hook()(error);
        else
            show_exception(error);
    } catch (...) {
        std::terminate();
    }
}

QMetaObject::Connection on_idle(QObject* context, std::function<void()> handler)
{
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // Without a dispatcher instance the handler is dropped and an empty connection is returned.
    if (dispatcher == nullptr) return {};
    return QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context,
                            [handler = std::move(handler)] { guard(handler); });
}

void process_pending_events()
{
    QCoreApplication::processEvents();
}

void NestedWait::exec()
{
    // A quit() called before exec() found no running loop, so only this flag remembers it.
    if (quit_requested) return;
    CloseBlocker blocker;
    qApp->installEventFilter(&blocker);
    Loop loop;
    // running is set only for the loop's lifetime, so quit() never reaches a destroyed loop.
    running = &loop;
    ++wait_depth;
    loop.loop.exec();
    --wait_depth;
    running = nullptr;
    // Each nested wait has its own filter; removing this one leaves an outer wait's filter
    // blocking closes.
    qApp->removeEventFilter(&blocker);
}

void NestedWait::quit()
{
    quit_requested = true;
    if (running != nullptr) running->loop.quit();
}

bool waiting()
{
    return wait_depth > 0;
}

void pause_ms(int ms)
{
    NestedWait wait;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // The single-shot timer ends the wait once, after ms milliseconds.
    QObject::connect(&timer, &QTimer::timeout, [&wait] { wait.quit(); });
    timer.start(ms);
    wait.exec();
}

}  // namespace kit::ui
