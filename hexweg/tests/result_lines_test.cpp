/*
 * Checks the fixed text the program shows, byte for byte as UTF-8. This covers the result line for
 * each search event, whose value is a jump length or one of PathFound, StartReached and NoPath,
 * and every status, error and confirmation message.
 */
#include "qelvo_a2.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hexweg {
namespace {

TEST(HexwegResultLines, OneLinePerSearchEvent)
{
    struct Case {
        int32_t value;
        uint8_t direction;
        std::string line;
    };
    // Lengths 0 and 1 take "Feld", 2 and above "Felder"; the length is printed in decimal up to
    // 255, and the direction by its DirName.
    const std::vector<Case> cases{
        {PathFound, 0, "Weg gefunden:"},
        {StartReached, 0, "Ausgangspunkt erreicht !"},
        {NoPath, 0, "Es konnte kein Weg gefunden werden !"},
        {0, NO, "Sprung: 0 Feld nach NO"},
        {1, NO, "Sprung: 1 Feld nach NO"},
        {2, O, "Sprung: 2 Felder nach O"},
        {3, SW, "Sprung: 3 Felder nach SW"},
        {4, SO, "Sprung: 4 Felder nach SO"},
        {5, W, "Sprung: 5 Felder nach W"},
        {255, NW, "Sprung: 255 Felder nach NW"},
    };
    // The event value is streamed on failure, so the message shows which case failed.
    for (const Case& c : cases) EXPECT_EQ(SearchEventLine(c.value, c.direction), c.line) << c.value;
}

TEST(HexwegMessages, KeepTheirWordingByteForByte)
{
    // The name carries a non-ASCII letter in UTF-8, showing that file names are inserted
    // unchanged.
    const std::string name = "Brett \xC3\xA4.dat";
    // The overwrite question is split after "\xC3\x9C" because a following "b" would otherwise be
    // read as part of the hex escape.
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string(StatusBoardBuilt), "Feld aufgebaut !"},
        {std::string(StatusSearching), "Wegsuche ..."},
        {std::string(StatusResultSaved), "Ergebnis gespeichert !"},
        {std::string(StatusBoardSaved), "Feld gespeichert !"},
        {std::string(StatusRandomFilled), "Feld wurde mit Zufallszahlen gef\xC3\xBCllt !"},
        {std::string(StatusContestLoaded), "Zahlen f\xC3\xBCr den Qelvo 2000 Aufg. 2 wurden geladen !"},
        {StatusFileLoaded(name), "Datei \"Brett \xC3\xA4.dat\" wurde geladen !"},
        {ErrorFileNotFound(name), "Kann Datei 'Brett \xC3\xA4.dat' nicht finden !"},
        {ErrorReadingFile(name), "Fehler bei Lesen der Datei 'Brett \xC3\xA4.dat' !"},
        {ErrorWritingFile(name), "Fehler beim schreiben in 'Brett \xC3\xA4.dat' !"},
        {ConfirmOverwrite(name), "Die Datei 'Brett \xC3\xA4.dat' existiert bereits ! \xC3\x9C" "berschreiben ?"},
        {std::string(ErrorContestFileMissing),
         "Kann Datei 'qelvo2k.dat' nicht finden !\n\rDie Datei muss sich Programmverzeichnis befinden !"},
        {std::string(ErrorContestFileLoad), "Fehler beim Laden der Datei 'qelvo2k.dat' !"},
        {std::string(ErrorBoxTitle), "Fehler"},
        {std::string(ConfirmBoxTitle), "Best\xC3\xA4tigung"},
        {std::string(ContestBoardFile), "qelvo2k.dat"},
    };
    // Each message is compared as a whole std::string, so a single differing byte fails.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace hexweg
