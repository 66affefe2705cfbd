/*
 * Drives the main window through a fixture whose answers object is told which file or button to
 * pick before the action and records every dialog and box shown. The tests cover loading and
 * saving board files and random filling. A board file is 62 bytes, the 61 cell numbers in ring
 * order plus one byte no cell uses. Loading reads only the first 62 bytes and leaves the board
 * unchanged on any failure; saving asks before replacing a file, and a failed save leaves nothing
 * behind.
 */
#include "window_fixture.h"

#include <filesystem>
#include <functional>

namespace hexweg::ui_testing {
namespace {

using kit::ui::BoxKind;
using kit::ui::BoxRequest;
using kit::ui::FileDialogKind;
using kit::ui::FileDialogRequest;

using hexwegBoardFiles = HexwegWindow;

// The single error box expected after a failed load or save.
std::vector<BoxRequest> Error(const std::string& Text)
{
    return {{BoxKind::Error, QStringLiteral("Fehler"), Q(Text)}};
}

TEST_F(hexwegBoardFiles, LoadingTakesTheFirst62BytesOrChangesNothing)
{
    std::string centreTen = Board(1);
    // A centre of 10 sends every first jump off the board, so the result is the no-route line that
    // the all-3 board also gives.
    centreTen[0] = 10;
    std::string outerRing200 = Board(1);
    // Indices 37 to 60 are ring 4, which the all-1 route around the centre never reaches, so the
    // lines stay the same.
    for (int i = 37; i <= 60; ++i) outerRing200[static_cast<std::size_t>(i)] = static_cast<char>(200);

    const QStringList unchanged = UniformBoardLines(1);
    const struct {
        const char* what;
        std::function<std::optional<QString>()> choose;  // nothing: Abbrechen
        std::string (*message)(std::string_view);   // the error box, if any
        QStringList lines;
    } cases[] = {
        {"cancelled", []() -> std::optional<QString> { return std::nullopt; }, nullptr, unchanged},
        {"missing", [&]() -> std::optional<QString> { return Path(QStringLiteral("fehlt.dat")); }, ErrorFileNotFound,
         unchanged},
        {"a directory", [&]() -> std::optional<QString> { return dir.path(); }, ErrorFileNotFound, unchanged},
        {"61 bytes", [&]() -> std::optional<QString> { return Make(QStringLiteral("kurz.dat"), std::string(61, '\2')); },
         ErrorReadingFile, unchanged},
        {"62 bytes", [&]() -> std::optional<QString> { return Make(QStringLiteral("zwei.dat"), Board(2)); }, nullptr,
         UniformBoardLines(2)},
        {"100 bytes", [&]() -> std::optional<QString> { return Make(QStringLiteral("lang.dat"), Board(2) + std::string(38, '\3')); },
         nullptr, UniformBoardLines(2)},
        {"several GB, sparse",
         [&]() -> std::optional<QString> {
             const QString file = Make(QStringLiteral("riesig.dat"), Board(0));
             // 5 << 30 bytes is 5 GiB; only the first 62 bytes decide the board.
             std::filesystem::resize_file(file.toStdString(), std::uintmax_t{5} << 30);
             return file;
         },
         nullptr, UniformBoardLines(0)},
        {"centre 10", [&]() -> std::optional<QString> { return Make(QStringLiteral("zehn.dat"), centreTen); }, nullptr,
         UniformBoardLines(3)},
        {"outer ring 200", [&]() -> std::optional<QString> { return Make(QStringLiteral("gross.dat"), outerRing200); }, nullptr,
         unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh all-1 window.
        Start(Board(1));
        ASSERT_EQ(Lines(), unchanged);
        const std::optional<QString> name = c.choose();
        if (name)
            answers.choose_file(*name);
        else
            answers.cancel();
        Choose("Laden1");

        EXPECT_EQ(answers.file_dialogs().back(),
                  (FileDialogRequest{FileDialogKind::Open, QStringLiteral("Feld laden ..."),
                                     QStringLiteral("Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*")}));
        EXPECT_EQ(Lines(), c.lines);
        // The status stays at the search message in every case, including failures.
        EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
        EXPECT_EQ(answers.boxes(), c.message ? Error(c.message(name->toStdString())) : std::vector<BoxRequest>{});
        // After a cancel or an error the board still yields the all-1 bytes.
        if (!name || c.message) {
            EXPECT_EQ(SavedBoard(), Board(1)) << "the board keeps its numbers";
        }
        answers.forget_shown();
    }
}

TEST_F(hexwegBoardFiles, SavingAsksBeforeReplacingAFile)
{
    std::string contest = Board(1);
    contest[61] = 7;  // belongs to no cell, yet travels into every save
    const struct {
        const char* what;
        bool ok;
        std::string file;
        QString status;
    } cases[] = {
        {"OK", true, contest, QStringLiteral("Feld gespeichert !")},
        {"Abbrechen", false, "alt", QStringLiteral("Wegsuche ...")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(contest);
        // The file already exists: OK replaces "alt" with all 62 bytes, and cancel keeps "alt" and
        // the status.
        const QString file = Make(QStringLiteral("vorhanden.dat"), "alt");
        answers.choose_file(file);
        if (c.ok)
            answers.ok();
        else
            answers.cancel();
        Click("ToolButton1");
        EXPECT_EQ(answers.file_dialogs().back(),
                  (FileDialogRequest{FileDialogKind::Save, QStringLiteral("Feld speichern ..."),
                                     QStringLiteral("Felder (*.dat)|*.dat|Alle Dateien (*.*)|*.*")}));
        EXPECT_EQ(answers.boxes(), (std::vector<BoxRequest>{{BoxKind::Confirmation, QStringLiteral("Bestätigung"),
                                                             QStringLiteral("Die Datei '") + file +
                                                                 QStringLiteral("' existiert bereits ! Überschreiben ?")}}));
        EXPECT_EQ(ReadBytes(file), c.file);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(Lines(), UniformBoardLines(1));
        answers.forget_shown();
    }
}

TEST_F(hexwegBoardFiles, SavingIntoAnImpossiblePlaceReportsAndWritesNothing)
{
    Start(Board(1));
    // A path inside a missing folder and the directory itself, neither of which can be written as
    // a file.
    const QString places[] = {Path(QStringLiteral("gibt-es-nicht/feld.dat")), dir.path()};
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        answers.choose_file(place);
        Choose("Speichern1");
        EXPECT_EQ(answers.boxes(), Error(ErrorWritingFile(place.toStdString())));
        EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
        answers.forget_shown();
    }
    // A failed save must not create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("gibt-es-nicht"))));
    // The temporary directory must hold no file, hidden ones included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no temporary file remains";
}

TEST_F(hexwegBoardFiles, RandomFillsRepeatInEveryRun)
{
    Start(Board(1));
    Click("ToolButton7");
    EXPECT_EQ(Status(), QStringLiteral("Wegsuche ..."));
    const std::string first = SavedBoard();
    ASSERT_EQ(first.size(), 62u);
    // The generator restarts on each run, so the first fill always begins with these numbers, each
    // from 1 to 5.
    EXPECT_EQ(first.substr(0, 10), std::string({1, 1, 5, 2, 2, 4, 2, 1, 2, 3}));
    for (char number : first) EXPECT_TRUE(number >= 1 && number <= 5) << int(number);

    Choose("Zufallsfllung1");
    // A second fill continues the generator, so it differs from the first.
    EXPECT_NE(SavedBoard(), first);

    Start(Board(1));
    Choose("Zufallsfllung1");
    EXPECT_EQ(SavedBoard(), first) << "a new run starts the generator anew";
}

}  // namespace
}  // namespace hexweg::ui_testing
