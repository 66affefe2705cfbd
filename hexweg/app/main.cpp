// The path finder's start: the application with its title, then the main
// window, which builds the board and loads the contest board.

#include "Main.h"

#include "kit/ui/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kit::ui::init_application(app, QStringLiteral("Trassor"));
    TMainForm MainForm;
    MainForm.show();
    return app.exec();
}
