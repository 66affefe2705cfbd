// The main of every window test: one QApplication on the offscreen platform
// (unless the caller chose a platform), German like the programs, and a
// fallback that fails any dialog a test did not expect instead of waiting
// for a user who is not there.

#include "kit/ui/application.h"
#include "kit/ui/dialogs.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

namespace {

QtMessageHandler previous_handler = nullptr;

class UnexpectedDialogs : public kit::ui::DialogAnswers {
public:
    bool answer_box(const kit::ui::BoxRequest& box) override
    {
        ADD_FAILURE() << "unexpected box \"" << box.title.toStdString() << "\": " << box.text.toStdString();
        return false;
    }
    std::optional<QString> answer_file_dialog(const kit::ui::FileDialogRequest& dialog) override
    {
        ADD_FAILURE() << "unexpected file dialog: " << dialog.title.toStdString();
        return std::nullopt;
    }
};

// The offscreen platform cannot raise windows or pass size hints to a window
// manager; its notices about that say nothing about the program under test.
void quiet_platform_notices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    previous_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previous_handler = qInstallMessageHandler(quiet_platform_notices);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kit::ui::install_german_translations(app);
    UnexpectedDialogs unexpected;
    kit::ui::set_dialog_answers(&unexpected);
    const int result = RUN_ALL_TESTS();
    kit::ui::set_dialog_answers(nullptr);
    return result;
}
