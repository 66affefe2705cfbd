/*
 * Answers dialogs from a FIFO queue and records every request. The constructor installs the object
 * and keeps the answers installed before, the destructor puts them back and fails the test for
 * leftovers. Boxes take Ok or Cancel entries, file dialogs File or Cancel; a front entry of the
 * wrong kind fails the test and stays queued. PrintTo lets gtest print requests in failure
 * messages.
 */
#include "kit/ui/testing/queued_answers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kit::ui::testing {

QueuedAnswers::QueuedAnswers() : before(set_dialog_answers(this)) {}

QueuedAnswers::~QueuedAnswers()
{
    // Restored first, so no dialog can reach this object once it is gone.
    set_dialog_answers(before);
    EXPECT_TRUE(queue.empty()) << queue.size() << " queued dialog answer(s) were not used";
}

QueuedAnswers& QueuedAnswers::choose_file(const QString& path)
{
    queue.push_back({Answer::File, path});
    return *this;
}

QueuedAnswers& QueuedAnswers::ok()
{
    queue.push_back({Answer::Ok, {}});
    return *this;
}

QueuedAnswers& QueuedAnswers::cancel()
{
    queue.push_back({Answer::Cancel, {}});
    return *this;
}

void QueuedAnswers::forget_shown()
{
    shown_boxes.clear();
    shown_dialogs.clear();
}

bool QueuedAnswers::answer_box(const BoxRequest& box)
{
    // Recorded before any check, so boxes() lists error and information boxes too.
    shown_boxes.push_back(box);
    if (box.kind != BoxKind::Confirmation) return true;
    // A File entry is not consumed here; the file dialog it was queued for still gets it.
    if (queue.empty() || queue.front().kind == Answer::File) {
        ADD_FAILURE() << "no answer queued for the confirmation box: " << box.text.toStdString();
        return false;
    }
    const bool ok = queue.front().kind == Answer::Ok;
    queue.pop_front();
    return ok;
}

std::optional<QString> QueuedAnswers::answer_file_dialog(const FileDialogRequest& dialog)
{
    shown_dialogs.push_back(dialog);
    if (queue.empty() || queue.front().kind == Answer::Ok) {
        ADD_FAILURE() << "no answer queued for the file dialog: " << dialog.title.toStdString();
        return std::nullopt;
    }
    const Answer answer = queue.front();
    queue.pop_front();
    if (answer.kind == Answer::Cancel) return std::nullopt;
    return answer.file;
}

}  // namespace kit::ui::testing

namespace kit::ui {

namespace {

const char* kind_name(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Error: return "error";
    case BoxKind::Confirmation: return "confirmation";
    case BoxKind::Information: return "information";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

}  // namespace

void PrintTo(const BoxRequest& box, std::ostream* out)
{
    *out << kind_name(box.kind) << " box \"" << box.title.toStdString() << "\": \"" << box.text.toStdString() << '"';
}

void PrintTo(const FileDialogRequest& dialog, std::ostream* out)
{
    *out << (dialog.kind == FileDialogKind::Open ? "open" : "save") << " dialog \"" << dialog.title.toStdString()
         << "\" filter \"" << dialog.filter.toStdString() << '"';
}

}  // namespace kit::ui
