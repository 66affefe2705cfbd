/*
 * Keeps the distinct words of a text. add folds A-Z to lower case in a copy and lets the WordSet
 * decide whether that folded form is new; only then is the original spelling stored. sorted and
 * file_bytes order the kept spellings with kit::text_less and join them with CR LF.
 */
#include "core/word_index.h"

#include "kit/text/sorted_strings.h"

#include <algorithm>

namespace lemmo {

bool WordIndex::add(std::string_view word) {
    std::string folded(word);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Duplicates are judged on the folded form, so after "Cat" the word "cat" is refused and "Cat"
    // stays the kept spelling.
    if (!folded_.insert(folded)) return false;
    words_.emplace_back(word);
    return true;
}

std::vector<std::string_view> WordIndex::sorted() const {
    std::vector<std::string_view> out(words_.begin(), words_.end());
    // No two words compare equal, so any sort gives the one order.
    std::sort(out.begin(), out.end(), kit::text_less);
    return out;
}

std::string WordIndex::file_bytes() const {
    std::vector<std::string_view> words = sorted();
    std::size_t total = 0;
    // Each word takes its bytes plus 2 for CR LF, so one reservation fits the whole file: "and"
    // and "cat" give 5 + 5 = 10 bytes.
    for (std::string_view w : words) total += w.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (std::string_view w : words) {
        bytes += w;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace lemmo
