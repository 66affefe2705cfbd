#pragma once
// The handler guard. Qt treats an exception that leaves a slot or an event
// handler as undefined behaviour, so every handler body runs inside guard():
// whatever it throws goes to the program's exception hook instead.

#include <exception>
#include <utility>

namespace kit::ui {

// Hands the exception to the hook set with set_exception_hook() (by default
// an error box with the message). Never throws; a hook that throws ends the
// program.
void handle_exception(std::exception_ptr error) noexcept;

// Runs body(); an exception it throws is handed to handle_exception() and
// does not leave guard().
template <class Body>
void guard(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        handle_exception(std::current_exception());
    }
}

}  // namespace kit::ui
