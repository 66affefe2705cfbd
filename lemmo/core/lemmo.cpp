/*
 * run works in two phases. Start-up checks the parameter count, opens the text and loads the
 * rules. Any failure there writes the fatal report to standard output, waits for Enter and exits
 * with 1. The second phase builds the Normaliser and WordReader and lets collect_words add each
 * new, non-ignored word's reduced form to the index. It then releases the text and writes the
 * index, replacing the output file. Failures in this phase give one line on standard error and
 * exit 2. Fixed texts are written in UTF-8 and converted to Windows-1252, while path names pass
 * through unchanged.
 */
#include "core/lemmo.h"

#include "kit/text/cp1252.h"
#include "kit/text/file_io.h"

#include <array>
#include <cerrno>
#include <memory>
#include <new>

namespace lemmo {

namespace {

constexpr std::string_view kUsage = "Aufruf: lemmo text.txt ausgabe.ndx, oder über lemmo.bat";
constexpr std::string_view kOutOfMemory = "Nicht genügend Arbeitsspeicher";

// Only the fixed parts are converted, and the name is inserted byte for byte. For example, "a.txt"
// with ENOENT gives "Fehler beim Lesen der Textdatei 'a.txt': Pfad nicht gefunden" plus CR LF.
std::string failure_line(std::string_view what, std::string_view name, int error) {
    return kit::utf8_to_cp1252(std::string(what) + " '") + std::string(name) +
           kit::utf8_to_cp1252("': " + io_error_reason(error) + "\r\n");
}

}  // namespace

std::string fatal_report(std::string_view message) {
    return kit::utf8_to_cp1252("Fataler Fehler bei der Initialisierung:\r\n  " + std::string(message) +
                               "\r\nDrücken Sie die Eingabetaste, um das Programm zu beenden\r\n");
}

// Related errno values share one reason, and any other value shows its number: an errno of 5 gives
// "E/A-Fehler 5".
std::string io_error_reason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "Pfad nicht gefunden";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case EISDIR:
            return "Der Name bezeichnet ein Verzeichnis";
        case ENOSPC:
        case EDQUOT:
            return "Nicht genügend Speicherplatz auf dem Datenträger";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt";
        case ENAMETOOLONG:
            return "Ungültiger Dateiname";
        case EMFILE:
        case ENFILE:
            return "Zu viele geöffnete Dateien";
        case ENOMEM:
            return std::string(kOutOfMemory);
        default:
            return "E/A-Fehler " + std::to_string(error);
    }
}

std::string read_failure_message(std::string_view name, int error) {
    return failure_line("Fehler beim Lesen der Textdatei", name, error);
}

std::string write_failure_message(std::string_view name, int error) {
    return failure_line("Fehler beim Schreiben der Indexdatei", name, error);
}

int collect_words(WordReader& reader, const RuleSet& rules, const Normaliser& normaliser,
                  WordIndex& index) {
    // What a word adds to the index depends on nothing but the word, so a
    // word seen before has nothing more to add.
    WordSet seen;
    // Words are taken a batch at a time: all of a batch are hashed and their
    // slots prefetched before the first is looked up, so the waits for the
    // memory of rare words overlap instead of adding up.
    constexpr std::size_t kBatch = 32;
    std::array<std::string_view, kBatch> words;
    std::array<WordSet::Hashed, kBatch> hashes;
    std::string form;
    for (;;) {
        const std::size_t count = reader.ReadWords(words);
        for (std::size_t i = 0; i < count; ++i) {
            hashes[i] = WordSet::hash_padded(words[i]);  // the reader leaves slack after each word
            seen.prefetch(hashes[i]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            // A word seen before is dropped before the ignore list is checked, so repeated ignored
            // words also cost one hash look-up.
            if (!seen.insert(words[i], hashes[i])) continue;
            if (rules.IgnoreList.contains(words[i])) continue;
            // The view is copied because reduce rewrites the form in place, and reusing form keeps
            // its capacity.
            form.assign(words[i]);
            normaliser.reduce(form);
            index.add(form);
        }
        // A short batch means the reader had no more words. A text that ends after exactly a full
        // batch takes one more call, which returns 0.
        if (count < kBatch) break;
    }
    // A read error is reported only after the loop, and run then discards the index built so far.
    return reader.error();
}

std::unique_ptr<ByteSource> open_text_file(const std::string& path, int& error) {
    return FileSource::open(path, error);
}

int run(const std::vector<std::string>& params, Console& console, const std::filesystem::path& rules_dir,
        const TextOpener& open_text) {
    std::unique_ptr<ByteSource> text;
    RuleSet rules;
    try {
        // A wrong parameter count takes the same fatal path as any other start-up failure.
        if (params.size() != 2) throw StartupError(std::string(kUsage));
        int error = 0;
        text = open_text(params[0], error);
        if (!text) throw StartupError(text_open_error(error));
        rules = LoadRules(rule_files_in(rules_dir));
    } catch (const std::bad_alloc&) {
        console.write_out(fatal_report(kOutOfMemory));
        console.wait_for_enter();
        return kExitStartup;
    } catch (const std::exception& e) {
        console.write_out(fatal_report(e.what()));
        console.wait_for_enter();
        return kExitStartup;
    } catch (...) {
        console.write_out(fatal_report("Unbekannter Fehler"));
        console.wait_for_enter();
        return kExitStartup;
    }

    try {
        const Normaliser normaliser(rules);
        WordIndex index;
        WordReader reader(*text);
        if (int error = collect_words(reader, rules, normaliser, index); error != 0) {
            console.write_err(read_failure_message(params[0], error));
            return kExitAfterStartup;
        }
        // The text source is released before the index is written.
        text.reset();
        if (int error = kit::write_file_replacing(params[1], index.file_bytes()); error != 0) {
            console.write_err(write_failure_message(params[1], error));
            return kExitAfterStartup;
        }
    } catch (const std::bad_alloc&) {
        console.write_err(kit::utf8_to_cp1252("Fehler beim Erstellen des Index: " + std::string(kOutOfMemory) + "\r\n"));
        return kExitAfterStartup;
    }
    return kExitOk;
}

}  // namespace lemmo
