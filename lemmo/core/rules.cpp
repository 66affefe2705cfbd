/*
 * Loads the rule files through a RuleFileReader. end.txt and replace.txt must have equal line
 * counts. Each ending k needs a non-empty prereqk.txt, and ignore.txt becomes a SortedStrings. A
 * missing file or a mismatch throws StartupError with a German message. rule_files_in builds a
 * reader for a directory, and text_open_error gives the start-up reason for a failed open of the
 * text.
 */
#include "core/rules.h"

#include "kit/text/file_io.h"
#include "kit/text/lines.h"

#include <cerrno>
#include <utility>

namespace lemmo {

namespace {

std::vector<std::string> load(const RuleFileReader& read, const std::string& name) {
    std::optional<std::string> bytes = read(name);
    // The message names the file the way users know it, with a backslash.
    if (!bytes) throw StartupError("Datei rules\\" + name + " kann nicht geöffnet werden");
    return kit::split_lines(*bytes, kit::LineRules{true, '\0'});
}

}  // namespace

RuleFileReader rule_files_in(std::filesystem::path dir) {
    // The lambda owns its own copy of dir, so the reader outlives the argument.
    return [dir = std::move(dir)](const std::string& name) -> std::optional<std::string> {
        kit::ReadResult r = kit::read_file(dir / name);
        // The cause of the failure is dropped; load reports only the file name.
        if (!r.ok()) return std::nullopt;
        return std::move(r.bytes);
    };
}

RuleSet LoadRules(const RuleFileReader& read) {
    RuleSet rules;
    rules.Endings = load(read, "end.txt");
    rules.Replacements = load(read, "replace.txt");
    if (rules.Endings.size() != rules.Replacements.size())
        throw StartupError("Anzahl Endungen nicht gleich Anzahl Ersetzungen");
    rules.Prerequisites.reserve(rules.Endings.size());
    for (std::size_t k = 0; k < rules.Endings.size(); ++k) {
        // Files are numbered from 0, so the third ending reads "prereq2.txt".
        rules.Prerequisites.push_back(load(read, "prereq" + std::to_string(k) + ".txt"));
        if (rules.Prerequisites.back().empty()) throw StartupError("Leere Voraussetzungsdatei");
    }
    rules.IgnoreList = kit::SortedStrings::from_unsorted(load(read, "ignore.txt"));
    return rules;
}

std::string text_open_error(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "Datei nicht gefunden";
        case EACCES:
        case EPERM:
        // A directory given as the text counts as access denied here.
        case EISDIR:
            return "Dateizugriff verweigert";
        case ENAMETOOLONG:
            return "Ungültiger Dateiname";
        case EMFILE:
        case ENFILE:
            return "Zu viele geöffnete Dateien";
        default:
            return "E/A-Fehler " + std::to_string(error);
    }
}

}  // namespace lemmo
