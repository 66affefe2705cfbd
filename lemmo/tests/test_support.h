#pragma once
// Helpers shared by the lemmo tests: temporary directories and in-memory rule
// files.

#include "core/rules.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace lemmo_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("lemmo_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
