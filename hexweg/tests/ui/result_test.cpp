/*
 * Tests the result list of the main window: the lines each uniform board yields, and saving them
 * as text with CRLF after every line. Saving asks before replacing a file, and a failed write
 * shows an error box while changing nothing. Starten1 searches the same board again.
 */
#include "window_fixture.h"

namespace hexweg::ui_testing {
namespace {

using kit::ui::BoxKind;
using kit::ui::BoxRequest;
using kit::ui::FileDialogKind;
using kit::ui::FileDialogRequest;

using hexwegResult = HexwegWindow;

TEST_F(hexwegResult, LinesOfUniformBoards)
{
    Start(Board(1));
    for (int n : {0, 1, 2, 3}) {
        SCOPED_TRACE(n);
        // Each load replaces the result lines with those of the new board.
        Load(Board(static_cast<uint8_t>(n)));
        EXPECT_EQ(Lines(), UniformBoardLines(n));
    }
}

TEST_F(hexwegResult, SavingWritesEveryLineWithCrLf)
{
    // The all-1 route writes eight lines, and the all-3 board only the no-route line.
    const struct {
        int board;
        std::string bytes;
    } cases[] = {
        {1, "Weg gefunden:\r\nSprung: 1 Feld nach NO\r\nSprung: 1 Feld nach NW\r\nSprung: 1 Feld nach W\r\n"
            "Sprung: 1 Feld nach SW\r\nSprung: 1 Feld nach SO\r\nSprung: 1 Feld nach O\r\n"
            "Ausgangspunkt erreicht !\r\n"},
        {3, "Es konnte kein Weg gefunden werden !\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        Start(Board(static_cast<uint8_t>(c.board)));
        // The name has no extension, and the file must appear under exactly that name.
        const QString file = Path(QStringLiteral("ergebnis%1").arg(c.board));
        answers.choose_file(file);
        Click("ToolButton9");
        EXPECT_EQ(answers.file_dialogs().back(),
                  (FileDialogRequest{FileDialogKind::Save, QStringLiteral("Suchergebnis speichern ..."),
                                     QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*")}));
        EXPECT_EQ(ReadBytes(file), c.bytes) << "exactly the chosen name, no extension added";
        EXPECT_EQ(Status(), QStringLiteral("Ergebnis gespeichert !"));
        EXPECT_TRUE(answers.boxes().empty());
    }
}

TEST_F(hexwegResult, SavingOverAFileAsksFirstAndFailuresChangeNothing)
{
    Start(Board(3));
    const QString file = Make(QStringLiteral("vorhanden.txt"), "alt");
    const BoxRequest question{BoxKind::Confirmation, QStringLiteral("Bestätigung"),
                              QStringLiteral("Die Datei '") + file + QStringLiteral("' existiert bereits ! Überschreiben ?")};

    // Cancelling the question keeps the old contents and the status.
    answers.choose_file(file).cancel();
    Choose("Ergebnisspeichern1");
    EXPECT_EQ(ReadBytes(file), "alt");
    EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));

    answers.choose_file(file).ok();
    Choose("Ergebnisspeichern1");
    EXPECT_EQ(ReadBytes(file), "Es konnte kein Weg gefunden werden !\r\n");
    // Both attempts asked the question, and the list keeps both because nothing was forgotten in
    // between.
    EXPECT_EQ(answers.boxes(), (std::vector<BoxRequest>{question, question}));

    answers.forget_shown();
    // Starten1 resets the status, so the check below shows that the failed save leaves it
    // unchanged.
    Choose("Starten1");
    const QString nowhere = Path(QStringLiteral("gibt-es-nicht/ergebnis.txt"));
    answers.choose_file(nowhere);
    Choose("Ergebnisspeichern1");
    EXPECT_EQ(answers.boxes(), (std::vector<BoxRequest>{{BoxKind::Error, QStringLiteral("Fehler"),
                                                         QStringLiteral("Fehler beim schreiben in '") + nowhere +
                                                             QStringLiteral("' !")}}));
    EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
    EXPECT_EQ(Lines(), UniformBoardLines(3));
}

TEST_F(hexwegResult, StartenSearchesTheSameBoardAgain)
{
    Start(Board(1));
    answers.choose_file(Path(QStringLiteral("ergebnis.txt")));
    Choose("Ergebnisspeichern1");
    ASSERT_EQ(Status(), QStringLiteral("Ergebnis gespeichert !"));
    // A new search resets the status and yields the same lines again.
    Choose("Starten1");
    EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
    EXPECT_EQ(Lines(), UniformBoardLines(1));
}

}  // namespace
}  // namespace hexweg::ui_testing
