#pragma once
// The rule files of lemmo and the start-up failures. Rule files live in the
// directory "rules" below the working directory; their contents are 8-bit
// texts split into lines (CR, LF or CR LF end a line, NUL ends the text).

#include "kit/text/sorted_strings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lemmo {

// A failure during start-up. what() is the message line of the fatal report,
// in UTF-8 (all start-up messages are fixed German texts and ASCII names).
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of the rule files. Endings[k], Replacements[k] and
// Prerequisites[k] describe ending rule k; IgnoreList is sorted with
// kit::compare_text and searched with it.
struct RuleSet {
    std::vector<std::string> Endings;
    std::vector<std::string> Replacements;
    std::vector<std::vector<std::string>> Prerequisites;
    kit::SortedStrings IgnoreList;
};

// Reads one rule file, named as inside the rules directory ("end.txt",
// "prereq3.txt"). Returns the whole content, or nullopt when the file cannot
// be opened or read.
using RuleFileReader = std::function<std::optional<std::string>(const std::string& name)>;

// The reader for the rule files in dir.
RuleFileReader rule_files_in(std::filesystem::path dir);

// Loads end.txt, replace.txt, prereq0.txt ... (one per ending, in order) and
// ignore.txt, checking them as it goes. The first failure throws StartupError;
// no file after it is read, and no prerequisite file beyond the last ending.
RuleSet LoadRules(const RuleFileReader& read);

// The message for a text file that cannot be opened, from its errno value.
std::string text_open_error(int error);

}  // namespace lemmo
