#pragma once
// Every text the path finder shows its user: the result lines of a search,
// the status line texts and the texts of its message boxes. Strings are
// UTF-8; the window shows them as Unicode. File names are inserted as given.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hexweg {

// The result list line for one search event (see TSearchEvent): "Weg
// gefunden:", "Ausgangspunkt erreicht !", "Es konnte kein Weg gefunden werden
// !" or, for a jump, "Sprung: 3 Felder nach SW". Direction must be 0 to 5.
std::string SearchEventLine(int32_t Value, uint8_t Direction);

// Writes the result lines (UTF-8, as shown) to a text file in Windows-1252,
// each line followed by CR LF; no lines give an empty file. The file is
// replaced whole or not at all. Returns whether it was written.
bool SaveResult(const std::filesystem::path& Name, const std::vector<std::string>& Lines);

// Titles of the message boxes.
inline constexpr std::string_view ErrorBoxTitle = "Fehler";
inline constexpr std::string_view ConfirmBoxTitle = "Bestätigung";

// The contest board, expected in the program's directory.
inline constexpr std::string_view ContestBoardFile = "qelvo2k.dat";

// Status line texts.
inline constexpr std::string_view StatusBoardBuilt = "Feld aufgebaut !";
inline constexpr std::string_view StatusSearching = "Wegsuche ...";
inline constexpr std::string_view StatusResultSaved = "Ergebnis gespeichert !";
inline constexpr std::string_view StatusBoardSaved = "Feld gespeichert !";
inline constexpr std::string_view StatusRandomFilled = "Feld wurde mit Zufallszahlen gefüllt !";
inline constexpr std::string_view StatusContestLoaded = "Zahlen für den Qelvo 2000 Aufg. 2 wurden geladen !";
std::string StatusFileLoaded(std::string_view Name);

// Error box texts.
std::string ErrorFileNotFound(std::string_view Name);
std::string ErrorReadingFile(std::string_view Name);
std::string ErrorWritingFile(std::string_view Name);
// The two lines are separated by a line feed followed by a carriage return.
inline constexpr std::string_view ErrorContestFileMissing =
    "Kann Datei 'qelvo2k.dat' nicht finden !\n\rDie Datei muss sich Programmverzeichnis befinden !";
inline constexpr std::string_view ErrorContestFileLoad = "Fehler beim Laden der Datei 'qelvo2k.dat' !";

// Confirmation box text before replacing an existing file.
std::string ConfirmOverwrite(std::string_view Name);

}  // namespace hexweg
