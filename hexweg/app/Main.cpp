/*
 * Builds the main window of the route search and routes user commands to the board and the
 * explorer. FormCreate creates the board with SearchEvent as its callback, opens the explorer and
 * loads the contest board. Every load and random fill goes through ShowBoard, which redraws the
 * explorer's board, clears the list and runs Starten at once. During Search each callback adds a
 * row at the top of the list and, while route drawing is checked, a jump on the explorer.
 * Selecting a row hands its row number to MarkJump.
 */
#include "Main.h"

#include "Explor.h"
#include "result_lines.h"

#include "kit/ui/accessible.h"
#include "kit/ui/dialogs.h"
#include "kit/ui/guard.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Resources must be registered from outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(hexweg);
}

namespace {

// Description and pattern pairs are separated by |.
const QString BoardFilter = QStringLiteral("Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*");
const QString ResultFilter = QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");

QString Text(std::string_view Utf8Text)
{
    // Passes the length explicitly, so a string_view without a terminating null still converts
    // correctly.
    return QString::fromUtf8(Utf8Text.data(), static_cast<qsizetype>(Utf8Text.size()));
}

std::string Utf8(const QString& Name)
{
    // Gives UTF-8 bytes, used for names in messages and for the saved result lines.
    return Name.toStdString();
}

std::filesystem::path FilePath(const QString& Name)
{
    // Uses the local 8-bit file name encoding through QFile::encodeName rather than UTF-8, so the
    // path reaches the file system the way Qt itself would pass it.
    return std::filesystem::path(QFile::encodeName(Name).toStdString());
}

// As the platform's file test: a directory is not a file.
bool FileExists(const QString& Name)
{
    const QFileInfo info(Name);
    // A directory of that name counts as missing. Laden1Click then reports file not found, and
    // ChooseSaveName asks no overwrite question.
    return info.exists() && !info.isDir();
}

// Result lines are 13 pixels high, whatever the style would choose.
class TItemHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Keeps the style's width and fixes only the height.
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), 13};
    }
};

}  // namespace

TMainForm::TMainForm(const QString& ProgramDir_, QWidget* Parent)
    : QMainWindow(Parent), ProgramDir(ProgramDir_.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramDir_)
{
    // Registers the icon resources before CreateToolBar loads them from :/pictures.
    InitPictures();
    setWindowTitle(QStringLiteral("Trassor  (Qelvo 2000 - A2)"));
    kit::ui::name_widget(this, QStringLiteral("MainForm"), windowTitle());
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    move(307, 221);
    resize(282, 350);

    CreateToolBar();
    CreateMenus();

    // The list and the status panel must exist before FormCreate, whose first board load fills the
    // list and sets the status.
    ListBox1 = new QListWidget(this);
    kit::ui::name_widget(ListBox1, QStringLiteral("ListBox1"), QStringLiteral("Suchergebnis"));
    ListBox1->setItemDelegate(new TItemHeight(ListBox1));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    setCentralWidget(ListBox1);
    // The signal also fires when clear() drops the selection; ListBox1Click then finds nothing
    // selected and does nothing.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TMainForm::ListBox1Click);

    stat = statusBar();
    kit::ui::name_widget(stat, QStringLiteral("stat"), QStringLiteral("Statuszeile"));
    stat->setFixedHeight(19);
    // The panel's text is what a screen reader reads, so it gets no
    // accessible name of its own.
    statPanel0 = new QLabel(QStringLiteral("..."), stat);
    statPanel0->setObjectName(QStringLiteral("statPanel0"));
    statPanel0->setMinimumWidth(50);
    stat->addWidget(statPanel0, 1);

    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

void TMainForm::CreateToolBar()
{
    // The Picture arguments passed to button below are indices into this array, in this order.
    ImageList1 = {QIcon(QStringLiteral(":/pictures/open_folder.xpm")), QIcon(QStringLiteral(":/pictures/disk.xpm")),
                  QIcon(QStringLiteral(":/pictures/page_arrow.xpm")), QIcon(QStringLiteral(":/pictures/figure.xpm")),
                  QIcon(QStringLiteral(":/pictures/dice.xpm"))};

    ToolBar1 = new QToolBar(this);
    kit::ui::name_widget(ToolBar1, QStringLiteral("ToolBar1"), QStringLiteral("Werkzeugleiste"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(30);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // Picture must be 0 to 4. Each tool button connects to the same slot as its menu item.
    const auto button = [this](const char* Name, const QString& Hint, int Picture, void (TMainForm::*Click)()) {
        auto* b = new QToolButton(ToolBar1);
        kit::ui::name_widget(b, QString::fromLatin1(Name), {}, Hint);
        b->setIcon(ImageList1[static_cast<std::size_t>(Picture)]);
        b->setAutoRaise(true);
        b->setFixedSize(25, 24);
        connect(b, &QToolButton::clicked, this, Click);
        ToolBar1->addWidget(b);
        return b;
    };
    // A fixed-width empty frame used as a spacer, drawn as a sunken vertical line when Divider is
    // set.
    const auto gap = [this](const char* Name, int Width, bool Divider) {
        auto* g = new QFrame(ToolBar1);
        g->setObjectName(QString::fromLatin1(Name));
        g->setFixedSize(Width, 24);
        if (Divider) g->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        ToolBar1->addWidget(g);
    };

    ToolButton2 = button("ToolButton2", QStringLiteral("Feld aus Datei laden"), 0, &TMainForm::Laden1Click);
    gap("ToolButton3", 12, false);
    ToolButton7 = button("ToolButton7", QStringLiteral("Zufallszahlen"), 4, &TMainForm::Zufallsfllung1Click);
    ToolButton4 = button("ToolButton4", QStringLiteral("Qelvo - Zahlen"), 3, &TMainForm::Qelvo2000Feld1Click);
    gap("ToolButton5", 24, true);
    ToolButton1 = button("ToolButton1", QStringLiteral("Feld in Datei speichern"), 1, &TMainForm::Speichern1Click);
    ToolButton9 = button("ToolButton9", QStringLiteral("Ergebnis speichern"), 2, &TMainForm::Ergebnisspeichern1Click);
}

void TMainForm::CreateMenus()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setAccessibleName(QStringLiteral("Menü"));

    const auto menu = [&](const char* Name, const QString& Caption) {
        QMenu* m = MainMenu1->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Name));
        // The menu's action gets the same object name as the menu.
        m->menuAction()->setObjectName(QString::fromLatin1(Name));
        return m;
    };
    // Short cuts work from every window of the program, the explorer too.
    const auto item = [this](QMenu* Menu, const char* Name, const QString& Caption, const QKeySequence& Key,
                             void (TMainForm::*Click)()) {
        QAction* a = Menu->addAction(Caption);
        kit::ui::name_action(a, QString::fromLatin1(Name));
        a->setShortcut(Key);
        a->setShortcutContext(Qt::ApplicationShortcut);
        connect(a, &QAction::triggered, this, Click);
        return a;
    };
    const auto separator = [](QMenu* Menu, const char* Name) {
        Menu->addSeparator()->setObjectName(QString::fromLatin1(Name));
    };

    QMenu* Feld1 = menu("Feld1", QStringLiteral("&Feld"));
    Qelvo2000Feld1 = item(Feld1, "Qelvo2000Feld1", QStringLiteral("&Qelvo 2000 - Feld"), Qt::Key_F5,
                          &TMainForm::Qelvo2000Feld1Click);
    Zufallsfllung1 = item(Feld1, "Zufallsfllung1", QStringLiteral("&Zufallsfüllung"), Qt::CTRL | Qt::Key_R,
                          &TMainForm::Zufallsfllung1Click);
    separator(Feld1, "N1");
    Laden1 = item(Feld1, "Laden1", QStringLiteral("&Laden"), Qt::CTRL | Qt::Key_L, &TMainForm::Laden1Click);
    Speichern1 = item(Feld1, "Speichern1", QStringLiteral("&Speichern"), Qt::CTRL | Qt::Key_S,
                      &TMainForm::Speichern1Click);
    separator(Feld1, "N2");
    Beenden1 = item(Feld1, "Beenden1", QStringLiteral("B&eenden"), Qt::CTRL | Qt::Key_E, &TMainForm::Beenden1Click);

    QMenu* Suche1 = menu("Suche1", QStringLiteral("S&uche"));
    Starten1 = item(Suche1, "Starten1", QStringLiteral("&Starten"), Qt::Key_F6, &TMainForm::Starten);

    QMenu* Extra1 = menu("Extra1", QStringLiteral("E&xtra"));
    FeldExplorer1 = item(Extra1, "FeldExplorer1", QStringLiteral("&Feld - Explorer"), Qt::Key_F7,
                         &TMainForm::FeldExplorer1Click);
    // Starts checked because FormCreate shows the explorer.
    FeldExplorer1->setCheckable(true);
    FeldExplorer1->setChecked(true);
    Wegzeichnen1 = item(Extra1, "Wegzeichnen1", QStringLiteral("&Weg zeichnen"), Qt::CTRL | Qt::Key_W,
                        &TMainForm::Wegzeichnen1Click);
    // Starts unchecked, so searches draw no route until the user turns this on.
    Wegzeichnen1->setCheckable(true);
    separator(Extra1, "N3");
    Ergebnisspeichern1 = item(Extra1, "Ergebnisspeichern1", QStringLiteral("E&rgebnis speichern"), Qt::Key_F8,
                              &TMainForm::Ergebnisspeichern1Click);
}

void TMainForm::FormCreate()
{
    // The board is built before the explorer, because the explorer needs the board's Centre.
    Spielbrett = std::make_unique<hexweg::TSpielbrett>(
        [this](int32_t Value, uint8_t Direction) { SearchEvent(Value, Direction); });
    fexplor = new Tfexplor(this);
    // Must be set before the first DrawBoard, which reads the cells in ring order from this cell.
    fexplor->Centre = Spielbrett->Centre;
    fexplor->show();
    // Remains shown only if the contest board fails to load; otherwise ShowBoard and the search
    // replace it.
    SetStatus(Text(hexweg::StatusBoardBuilt));
    Qelvo2000Feld1Click();
}

void TMainForm::FormDestroy()
{
    // Runs in the destructor body, before the QWidget base deletes the child windows, so the board
    // is freed while the explorer and the list still exist.
    Spielbrett.reset();
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    // The explorer belongs in front of its owner.
    if (fexplor->isVisible()) fexplor->raise();
}

void TMainForm::SetStatus(const QString& Status)
{
    statPanel0->setText(Status);
}

void TMainForm::ShowBoard(std::string_view Status)
{
    // Redrawing the board also wipes the route lines and rings of the last search.
    fexplor->DrawBoard();
    ListBox1->clear();
    SetStatus(Text(Status));
    // Every new board is searched at once.
    Starten();
}

void TMainForm::Starten()
{
    kit::ui::guard([this] {
        SetStatus(Text(hexweg::StatusSearching));
        ListBox1->clear();
        // Jump points are cleared along with the list, so both start empty. The picture and the
        // pen point are not reset here, so on a repeated search with route drawing on, new lines
        // continue from where the last route ended.
        fexplor->ClearJumpPoints();
        Spielbrett->Search();
    });
}

void TMainForm::SearchEvent(int32_t Value, uint8_t Direction)
{
    // Both end events record a zero jump, like the jump rows; any other negative value gets only a
    // list line.
    if (Value == hexweg::NoPath || Value == hexweg::StartReached) {
        fexplor->AddJumpPoint(0, 0);
    } else if (Value >= 0) {
        if (Wegzeichnen1->isChecked()) fexplor->DrawJump(Value, Direction);
        fexplor->AddJumpPoint(Value, Direction);
    }
    // Inserting at row 0 puts the newest event on top, so the list reads in reverse order of the
    // callbacks.
    ListBox1->insertItem(0, Text(hexweg::SearchEventLine(Value, Direction)));
}

void TMainForm::ListBox1Click()
{
    kit::ui::guard([this] {
        const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
        // The row number becomes the result line index for MarkJump.
        if (!selected.isEmpty()) fexplor->MarkJump(ListBox1->row(selected.first()));
    });
}

void TMainForm::Laden1Click()
{
    kit::ui::guard([this] {
        const auto name = kit::ui::open_file_dialog(this, QStringLiteral("Feld laden ..."), BoardFilter);
        if (!name) return;
        // Checking first gives a not-found message, rather than a read error, for a missing file.
        if (!FileExists(*name)) return kit::ui::error_box(this, Text(hexweg::ErrorFileNotFound(Utf8(*name))));
        if (!Spielbrett->LoadBoard(FilePath(*name)))
            return kit::ui::error_box(this, Text(hexweg::ErrorReadingFile(Utf8(*name))));
        ShowBoard(hexweg::StatusFileLoaded(Utf8(*name)));
    });
}

std::optional<QString> TMainForm::ChooseSaveName(const QString& Title, const QString& Filter)
{
    const auto name = kit::ui::save_file_dialog(this, Title, Filter);
    if (!name) return std::nullopt;
    // Declining the overwrite question counts as cancelling.
    if (FileExists(*name) && !kit::ui::confirmation_box(this, Text(hexweg::ConfirmOverwrite(Utf8(*name)))))
        return std::nullopt;
    return name;
}

void TMainForm::Speichern1Click()
{
    kit::ui::guard([this] {
        const auto name = ChooseSaveName(QStringLiteral("Feld speichern ..."), BoardFilter);
        if (!name) return;
        if (!Spielbrett->SaveBoard(FilePath(*name)))
            return kit::ui::error_box(this, Text(hexweg::ErrorWritingFile(Utf8(*name))));
        SetStatus(Text(hexweg::StatusBoardSaved));
    });
}

void TMainForm::Zufallsfllung1Click()
{
    kit::ui::guard([this] {
        // Each fill advances the one shared generator.
        Spielbrett->RandomFill(Random);
        ShowBoard(hexweg::StatusRandomFilled);
    });
}

void TMainForm::Qelvo2000Feld1Click()
{
    kit::ui::guard([this] {
        // ContestBoardFile is looked up in ProgramDir, not in the working directory.
        const QString file = QDir(ProgramDir).filePath(Text(hexweg::ContestBoardFile));
        if (!FileExists(file)) return kit::ui::error_box(this, Text(hexweg::ErrorContestFileMissing));
        if (!Spielbrett->LoadBoard(FilePath(file))) return kit::ui::error_box(this, Text(hexweg::ErrorContestFileLoad));
        ShowBoard(hexweg::StatusContestLoaded);
    });
}

void TMainForm::Beenden1Click()
{
    kit::ui::guard([this] { close(); });
}

void TMainForm::FeldExplorer1Click()
{
    kit::ui::guard([this] {
        fexplor->setVisible(!fexplor->isVisible());
        // Sets the check mark from the window's state after the toggle, so the mark matches what
        // is shown.
        FeldExplorer1->setChecked(fexplor->isVisible());
    });
}

void TMainForm::Wegzeichnen1Click()
{
    // The item is checkable: choosing it has already toggled its check mark,
    // which the search events read. Nothing drawn so far changes.
}

void TMainForm::Ergebnisspeichern1Click()
{
    kit::ui::guard([this] {
        const auto name = ChooseSaveName(QStringLiteral("Suchergebnis speichern ..."), ResultFilter);
        if (!name) return;
        std::vector<std::string> lines;
        // Rows are saved top to bottom, newest event first.
        for (int i = 0; i < ListBox1->count(); ++i) lines.push_back(Utf8(ListBox1->item(i)->text()));
        if (!hexweg::SaveResult(FilePath(*name), lines))
            return kit::ui::error_box(this, Text(hexweg::ErrorWritingFile(Utf8(*name))));
        SetStatus(Text(hexweg::StatusResultSaved));
    });
}
