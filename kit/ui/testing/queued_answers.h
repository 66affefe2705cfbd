#pragma once
// Answers a window test's dialogs in the order queued, and records every box
// and file dialog shown. While one exists it is the installed DialogAnswers;
// its destruction puts back the one before.
//
//   kit::ui::testing::QueuedAnswers answers;
//   answers.choose_file(path).ok();       // the save dialog, then the question
//   ... trigger the menu item ...
//   EXPECT_EQ(answers.boxes(), ...);
//
// Error and information boxes need no queued answer: they have only "OK".
// A dialog with nothing fitting queued is a test failure and is cancelled;
// answers left unused at destruction are a test failure too.

#include "kit/ui/dialogs.h"
#include "kit/ui/testing/printers.h"

#include <QString>

#include <deque>
#include <iosfwd>
#include <optional>
#include <vector>

namespace kit::ui::testing {

class QueuedAnswers : public DialogAnswers {
public:
    QueuedAnswers();
    ~QueuedAnswers() override;
    QueuedAnswers(const QueuedAnswers&) = delete;
    QueuedAnswers& operator=(const QueuedAnswers&) = delete;

    // The next file dialog returns path.
    QueuedAnswers& choose_file(const QString& path);
    // The next confirmation box is answered "OK".
    QueuedAnswers& ok();
    // The next file dialog or confirmation box is cancelled ("Abbrechen").
    QueuedAnswers& cancel();

    const std::vector<BoxRequest>& boxes() const { return shown_boxes; }
    const std::vector<FileDialogRequest>& file_dialogs() const { return shown_dialogs; }
    void forget_shown();

    bool answer_box(const BoxRequest& box) override;
    std::optional<QString> answer_file_dialog(const FileDialogRequest& dialog) override;

private:
    struct Answer {
        enum Kind { File, Ok, Cancel } kind;
        QString file;
    };
    std::deque<Answer> queue;
    std::vector<BoxRequest> shown_boxes;
    std::vector<FileDialogRequest> shown_dialogs;
    DialogAnswers* before = nullptr;
};

}  // namespace kit::ui::testing

namespace kit::ui {
// Printable forms for test failure messages.
void PrintTo(const BoxRequest& box, std::ostream* out);
void PrintTo(const FileDialogRequest& dialog, std::ostream* out);
}  // namespace kit::ui
