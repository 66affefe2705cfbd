#pragma once
// Splitting 8-bit texts into lines. The programs read their files by
// different rules, so the rules are spelled out per call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct LineRules {
    // true: CR, LF and CR LF each end a line. false: only CR ends a line
    // (an LF right after it belongs to that line end); a lone LF is text.
    bool lone_lf_ends_line = true;
    // A byte that ends the text where it first occurs (0 or 26), if any.
    std::optional<char> end_of_text;
};

// The lines of the text. A line end at the very end does not start a further,
// empty line; an empty text has no lines; an unterminated last line counts.
std::vector<std::string> split_lines(std::string_view text, const LineRules& rules);

// Lines read one after another, where lines asked for after the end read as
// empty text.
class LineCursor {
public:
    explicit LineCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // The next line, or "" once the lines are used up.
    const std::string& next();
    bool at_end() const { return pos_ >= lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
};

}  // namespace kit
