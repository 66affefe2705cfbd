#pragma once
// The main window of the path finder "Trassor  (Qelvo 2000 - A2)": the
// board's menus and tool bar, the result list of the last search and the
// status line. It owns the board, the random generator and the explorer
// window for the whole run.

#include "qelvo_a2.h"
#include "random.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class Tfexplor;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // ProgramDir is the directory that holds the contest board file; empty
    // means the directory of the program file. Creating the window builds
    // the board and the explorer and loads the contest board, which may
    // show an error box.
    explicit TMainForm(const QString& ProgramDir = {}, QWidget* Parent = nullptr);
    ~TMainForm() override;

public slots:
    // Searches a route on the current board and lists it.
    void Starten();

private slots:
    void Laden1Click();
    void Speichern1Click();
    void Zufallsfllung1Click();
    void Qelvo2000Feld1Click();
    void Beenden1Click();
    void FeldExplorer1Click();
    void Wegzeichnen1Click();
    void Ergebnisspeichern1Click();
    void ListBox1Click();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormCreate();
    void FormDestroy();
    void SearchEvent(int32_t Value, uint8_t Direction);

    void CreateToolBar();
    void CreateMenus();
    // Asks for a file name to save under; an existing file must be confirmed.
    // Empty when the user cancels either question.
    std::optional<QString> ChooseSaveName(const QString& Title, const QString& Filter);
    void SetStatus(const QString& Text);
    void ShowBoard(std::string_view Status);

    QString ProgramDir;

    std::array<QIcon, 5> ImageList1;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton7 = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton9 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QStatusBar* stat = nullptr;
    QLabel* statPanel0 = nullptr;

    QAction* Qelvo2000Feld1 = nullptr;
    QAction* Zufallsfllung1 = nullptr;
    QAction* Laden1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Beenden1 = nullptr;
    QAction* Starten1 = nullptr;
    QAction* FeldExplorer1 = nullptr;
    QAction* Wegzeichnen1 = nullptr;
    QAction* Ergebnisspeichern1 = nullptr;

    // The program's one board and one generator; the generator starts from
    // state 0, so every run fills the same sequence of random boards.
    std::unique_ptr<hexweg::TSpielbrett> Spielbrett;
    hexweg::TRandom Random;
    Tfexplor* fexplor = nullptr;  // owned as a child window
};
