/*
 * Builds the German texts the window shows: one line per search event, and status and error texts
 * with a file name spliced in. The result file converts each UTF-8 line to Windows-1252, joins the
 * lines with CR LF and writes them in one replacing write.
 */
#include "result_lines.h"

#include "qelvo_a2.h"

#include "kit/text/cp1252.h"
#include "kit/text/file_io.h"

namespace hexweg {

std::string SearchEventLine(int32_t Value, uint8_t Direction)
{
    switch (Value) {
    case PathFound:
        return "Weg gefunden:";
    case StartReached:
        return "Ausgangspunkt erreicht !";
    case NoPath:
        return "Es konnte kein Weg gefunden werden !";
    default:
        break;
    }
    // Lengths 0 and 1 take the singular, so a jump of 1 towards NO gives "Sprung: 1 Feld nach NO",
    // while 3 gives "Felder".
    const std::string_view unit = Value < 2 ? " Feld " : " Felder ";
    std::string line = "Sprung: " + std::to_string(Value);
    line += unit;
    line += "nach ";
    // std::array::at throws std::out_of_range for a Direction above 5 instead of reading past the
    // names.
    line += DirName.at(Direction);
    return line;
}

namespace {

std::string Quoted(std::string_view before, std::string_view name, std::string_view after)
{
    std::string text(before);
    text += name;
    text += after;
    return text;
}

}  // namespace

std::string StatusFileLoaded(std::string_view Name)
{
    return Quoted("Datei \"", Name, "\" wurde geladen !");
}

std::string ErrorFileNotFound(std::string_view Name)
{
    return Quoted("Kann Datei '", Name, "' nicht finden !");
}

std::string ErrorReadingFile(std::string_view Name)
{
    return Quoted("Fehler bei Lesen der Datei '", Name, "' !");
}

std::string ErrorWritingFile(std::string_view Name)
{
    return Quoted("Fehler beim schreiben in '", Name, "' !");
}

std::string ConfirmOverwrite(std::string_view Name)
{
    return Quoted("Die Datei '", Name, "' existiert bereits ! Überschreiben ?");
}

bool SaveResult(const std::filesystem::path& Name, const std::vector<std::string>& Lines)
{
    std::vector<std::string> bytes;
    bytes.reserve(Lines.size());
    // Each line is converted on its own before joining, so the CR LF separators are added to
    // already converted bytes.
    for (const std::string& line : Lines) bytes.push_back(kit::utf8_to_cp1252(line));
    return kit::write_file_replacing(Name, kit::join_lines_crlf(bytes)) == 0;
}

}  // namespace hexweg
