#pragma once
// The word index: the distinct base forms of a text, compared as
// kit::compare_text compares (ASCII letters case-insensitively, an apostrophe
// before every letter), written sorted, one per line.

#include "core/word_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace lemmo {

class WordIndex {
public:
    // Adds word unless an equal one (case-insensitively) is held; the first
    // spelling added is the one kept. Returns whether it was added.
    bool add(std::string_view word);

    std::size_t size() const { return words_.size(); }

    // The words in sorted order.
    std::vector<std::string_view> sorted() const;

    // The index file: every word followed by CR LF, sorted; no words, no
    // bytes.
    std::string file_bytes() const;

private:
    WordSet folded_;                  // the words with A-Z lower-cased
    std::vector<std::string> words_;  // the spelling kept for each
};

}  // namespace lemmo
