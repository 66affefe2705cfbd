/*
 * Splits text into lines by LineRules and hands them out through LineCursor.
 */
#include "kit/text/lines.h"

namespace kit {

std::vector<std::string> split_lines(std::string_view text, const LineRules& rules) {
    // Cutting at the end byte first means line ends after it are never seen.
    if (rules.end_of_text) {
        auto end = text.find(*rules.end_of_text);
        if (end != std::string_view::npos) text = text.substr(0, end);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            ++i;
            // CR LF is one line end, so no empty line appears between them.
            if (i < text.size() && text[i] == '\n') ++i;
            start = i;
        } else if (c == '\n' && rules.lone_lf_ends_line) {
            lines.emplace_back(text.substr(start, i - start));
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

const std::string& LineCursor::next() {
    // A static empty string lets the returned reference stay valid after the lines run out.
    static const std::string empty;
    if (pos_ >= lines_.size()) return empty;
    return lines_[pos_++];
}

}  // namespace kit
