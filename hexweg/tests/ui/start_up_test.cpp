/*
 * Checks the path finder's main window at start-up through the HexwegWindow fixture. The installed
 * program must load and search the contest board beside the executable at once. A missing file, a
 * directory of that name or a short file instead yields one error box, an empty list, a blank
 * picture and an all-zero board. Other tests pin the missing-file text, the names, texts,
 * shortcuts and order of menu items and tool buttons, the explorer window's geometry, and that
 * "Beenden1" hides the window. Where the board is compared, it is read back by saving it through
 * SavedBoard.
 */
#include "window_fixture.h"

#include <QCoreApplication>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

namespace hexweg::ui_testing {
namespace {

using kit::ui::BoxKind;
using kit::ui::BoxRequest;

using hexwegStartUp = HexwegWindow;

TEST_F(hexwegStartUp, InstalledContestBoardIsLoadedAndSearched)
{
    // The contest board shipped beside the test executable must be exactly 62 bytes, each a number
    // from 1 to 5, before the window's result is worth comparing against it.
    const std::string contest = ReadBytes(QDir(QCoreApplication::applicationDirPath()).filePath(Q(ContestBoardFile)));
    ASSERT_EQ(contest.size(), 62u);
    for (char number : contest) EXPECT_TRUE(number >= 1 && number <= 5) << int(number);

    // StartInstalled uses the default constructor, so the window looks for the board in the
    // executable's own directory, not in the fixture's program directory.
    StartInstalled();
    EXPECT_TRUE(answers.boxes().empty());
    EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
    const QStringList lines = Lines();
    // The header line, at least 10 jump lines and the closing line make at least 12 lines.
    ASSERT_GE(lines.size(), 12) << "a route of at least 10 jumps";
    EXPECT_EQ(lines.front(), QStringLiteral("Weg gefunden:"));
    EXPECT_EQ(lines.back(), QStringLiteral("Ausgangspunkt erreicht !"));
    // Saving right after start-up must give back the contest file byte for byte, so loading did
    // not alter the numbers.
    EXPECT_EQ(SavedBoard(), contest);
}

TEST_F(hexwegStartUp, WithoutAReadableContestBoardTheBoardStaysEmpty)
{
    const struct {
        const char* what;
        std::optional<std::string> contest;
        bool directory;
        std::string_view message;
    } cases[] = {
        {"missing", std::nullopt, false, ErrorContestFileMissing},
        {"a directory of that name", std::nullopt, true, ErrorContestFileMissing},
        {"61 bytes", std::string(61, '\1'), false, ErrorContestFileLoad},
    };
    // Each case starts from a fresh window and an emptied program directory, and forget_shown
    // drops the boxes of the previous case, so exactly one box is expected per case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        ProgramDir().removeRecursively();
        // A directory carrying the board file's name gets the same message as a missing file, not
        // the load error that the 61-byte file, one short of a board, gets.
        if (c.directory) ProgramDir().mkpath(Q(ContestBoardFile));
        answers.forget_shown();
        Start(c.contest);
        EXPECT_EQ(answers.boxes(), (std::vector<BoxRequest>{{BoxKind::Error, QStringLiteral("Fehler"), Q(c.message)}}));
        EXPECT_EQ(Status(), QStringLiteral("Feld aufgebaut !"));
        EXPECT_TRUE(Lines().isEmpty());
        const QImage picture = Picture();
        int painted = 0;
        // Counts every pixel of the shown picture that differs from the widget's window background
        // colour; any drawn cell would make the count non-zero.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) painted += picture.pixelColor(x, y) != Background();
        EXPECT_EQ(painted, 0) << "the board view is blank";
        // After a failed load the board holds zeros, as Board(0) gives for all 62 bytes.
        EXPECT_EQ(SavedBoard(), Board(0));
    }
}

TEST_F(hexwegStartUp, MissingContestBoardMessageHasLineFeedThenCarriageReturn)
{
    Start(std::nullopt);
    ASSERT_EQ(answers.boxes().size(), 1u);
    // The two sentences are joined by a line feed followed by a carriage return, in that order.
    EXPECT_EQ(answers.boxes()[0].text, QStringLiteral("Kann Datei 'qelvo2k.dat' nicht finden !\n\r"
                                                      "Die Datei muss sich Programmverzeichnis befinden !"));
}

TEST_F(hexwegStartUp, ComponentsCarryTheirNamesTextsAndShortCuts)
{
    Start(Board(1));
    EXPECT_EQ(form->objectName(), QStringLiteral("MainForm"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trassor  (Qelvo 2000 - A2)"));
    EXPECT_EQ(form->pos(), QPoint(307, 221));

    const struct {
        const char* name;
        const char* text;
        QKeySequence key;
        bool checkable, checked;
    } items[] = {
        {"Qelvo2000Feld1", "&Qelvo 2000 - Feld", QKeySequence(Qt::Key_F5), false, false},
        {"Zufallsfllung1", "&Zufallsfüllung", QKeySequence(QStringLiteral("Ctrl+R")), false, false},
        {"Laden1", "&Laden", QKeySequence(QStringLiteral("Ctrl+L")), false, false},
        {"Speichern1", "&Speichern", QKeySequence(QStringLiteral("Ctrl+S")), false, false},
        {"Beenden1", "B&eenden", QKeySequence(QStringLiteral("Ctrl+E")), false, false},
        {"Starten1", "&Starten", QKeySequence(Qt::Key_F6), false, false},
        {"FeldExplorer1", "&Feld - Explorer", QKeySequence(Qt::Key_F7), true, true},
        {"Wegzeichnen1", "&Weg zeichnen", QKeySequence(QStringLiteral("Ctrl+W")), true, false},
        {"Ergebnisspeichern1", "E&rgebnis speichern", QKeySequence(Qt::Key_F8), false, false},
    };
    // Of the nine items only FeldExplorer1 starts checked; Wegzeichnen1 can be toggled but starts
    // unchecked.
    for (const auto& i : items) {
        SCOPED_TRACE(i.name);
        const QAction* a = Item(i.name);
        EXPECT_EQ(a->text(), QString::fromUtf8(i.text));
        EXPECT_EQ(a->shortcut(), i.key);
        EXPECT_EQ(a->isCheckable(), i.checkable);
        EXPECT_EQ(a->isChecked(), i.checked);
    }
    const struct {
        const char* name;
        const char* title;
        QStringList items;
    } menus[] = {
        {"Feld1", "&Feld", {"Qelvo2000Feld1", "Zufallsfllung1", "N1", "Laden1", "Speichern1", "N2", "Beenden1"}},
        {"Suche1", "S&uche", {"Starten1"}},
        {"Extra1", "E&xtra", {"FeldExplorer1", "Wegzeichnen1", "N3", "Ergebnisspeichern1"}},
    };
    for (const auto& m : menus) {
        const auto* menu = Find<QMenu>(m.name);
        EXPECT_EQ(menu->title(), QString::fromUtf8(m.title));
        QStringList names;
        // Separators are compared by their object names N1, N2 and N3 alongside the real items.
        for (const QAction* a : menu->actions()) names << a->objectName();
        EXPECT_EQ(names, m.items) << m.name;
    }

    const struct {
        const char* name;
        const char* hint;
    } buttons[] = {
        {"ToolButton2", "Feld aus Datei laden"}, {"ToolButton7", "Zufallszahlen"},
        {"ToolButton4", "Qelvo - Zahlen"},        {"ToolButton1", "Feld in Datei speichern"},
        {"ToolButton9", "Ergebnis speichern"},
    };
    QStringList order;
    // Only children named ToolButton* count, so other toolbar children do not disturb the order;
    // ToolButton3 and ToolButton5 take part in the order, but their hints, icons and sizes are not
    // checked here.
    for (const QObject* child : Find<QToolBar>("ToolBar1")->children())
        if (child->objectName().startsWith(QStringLiteral("ToolButton"))) order << child->objectName();
    EXPECT_EQ(order, (QStringList{"ToolButton2", "ToolButton3", "ToolButton7", "ToolButton4", "ToolButton5",
                                  "ToolButton1", "ToolButton9"}));
    for (const auto& b : buttons) {
        const auto* button = Find<QToolButton>(b.name);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.hint)) << b.name;
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(b.hint)) << b.name;
        EXPECT_FALSE(button->icon().isNull()) << b.name;
        EXPECT_EQ(button->size(), QSize(25, 24)) << b.name;
    }
    EXPECT_FALSE(Find<QListWidget>("ListBox1")->accessibleName().isEmpty());
    EXPECT_EQ(Find<QStatusBar>("stat")->height(), 19);

    const auto* explorer = Find<QWidget>("fexplor");
    EXPECT_EQ(explorer->windowTitle(), QStringLiteral("Feld - Explorer"));
    EXPECT_TRUE(explorer->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(explorer->size(), QSize(352, 293));
    EXPECT_EQ(explorer->minimumSize(), explorer->maximumSize()) << "not resizable";
    EXPECT_EQ(explorer->pos(), QPoint(474, 211));
    EXPECT_EQ(Find<QWidget>("Image")->size(), QSize(352, 293));
}

TEST_F(hexwegStartUp, BeendenClosesTheProgram)
{
    Start(Board(1));
    ASSERT_TRUE(form->isVisible());
    // Choosing the menu item hides the form; the test checks visibility, not that the object is
    // destroyed.
    Choose("Beenden1");
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace hexweg::ui_testing
