#pragma once
// Helpers shared by the lemmo tests: temporary directories and in-memory rule
// files.

#include "core/rules.h"
#include "kit/text/testing/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace lemmo_test {

namespace fs = std::filesystem;

using kit::testing::TempDir;

inline void put(const fs::path& p, const std::string& bytes) { kit::testing::put_file(p, bytes); }
inline std::string get(const fs::path& p) { return kit::testing::file_bytes(p); }

// Rule files held in memory, by name ("end.txt"); remembers which were asked for.
struct RuleFiles {
    std::map<std::string, std::string> files;
    std::vector<std::string> opened;

    lemmo::RuleFileReader reader() {
        return [this](const std::string& name) -> std::optional<std::string> {
            opened.push_back(name);
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
};

// A rule of a test rule set: ending, replacement, prerequisite lines.
struct Rule {
    std::string ending;
    std::string replacement;
    std::vector<std::string> patterns;
};

inline lemmo::RuleSet make_rules(const std::vector<Rule>& rules, std::vector<std::string> ignore = {}) {
    lemmo::RuleSet set;
    for (const Rule& r : rules) {
        set.Endings.push_back(r.ending);
        set.Replacements.push_back(r.replacement);
        set.Prerequisites.push_back(r.patterns);
    }
    set.IgnoreList = kit::SortedStrings::from_unsorted(std::move(ignore));
    return set;
}

}  // namespace lemmo_test
