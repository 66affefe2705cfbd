#pragma once
// The program lemmo: start-up with the rule files, then one pass over the
// text that collects the base forms of its words, then the index file.
//
// Exit codes: 0 success; 1 a start-up failure (reported in the fatal
// three-line form on standard output, after which one line is read from
// standard input); 2 a failure after start-up (reading the text, writing the
// index, memory), reported as one line on standard error. Console bytes are
// Windows-1252, lines end with CR LF.

#include "core/normalise.h"
#include "core/rules.h"
#include "core/word_index.h"
#include "core/word_reader.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lemmo {

inline constexpr int kExitOk = 0;
inline constexpr int kExitStartup = 1;
inline constexpr int kExitAfterStartup = 2;

// The console as the program uses it.
class Console {
public:
    virtual ~Console() = default;
    virtual void write_out(std::string_view bytes) = 0;
    virtual void write_err(std::string_view bytes) = 0;
    // Reads one line from standard input; returns at its end or on an error.
    virtual void wait_for_enter() = 0;
};

// The fatal start-up report for a message given in UTF-8, as console bytes.
std::string fatal_report(std::string_view message);

// The messages for failures after start-up, as console bytes (one line with
// CR LF). name is the path as given on the command line, kept byte for byte.
std::string read_failure_message(std::string_view name, int error);
std::string write_failure_message(std::string_view name, int error);

// The German reason for an errno value after start-up.
std::string io_error_reason(int error);

// Reads the whole text and adds the base form of every word not on the ignore
// list to index. Each distinct word is looked at once: further occurrences
// cost one hash look-up. Returns 0 or the errno value of a failed read.
int collect_words(WordReader& reader, const RuleSet& rules, const Normaliser& normaliser,
                  WordIndex& index);

// Opens the text file named on the command line; on failure returns null and
// sets error to an errno value.
using TextOpener = std::function<std::unique_ptr<ByteSource>(const std::string& path, int& error)>;

// Opens files with FileSource.
std::unique_ptr<ByteSource> open_text_file(const std::string& path, int& error);

// The whole program. params are the command line parameters after the
// program's name; the rule files are read from rules_dir.
int run(const std::vector<std::string>& params, Console& console, const std::filesystem::path& rules_dir,
        const TextOpener& open_text = open_text_file);

}  // namespace lemmo
