#pragma once
// Reducing words to their base forms by the ending rules.
//
// A rule k has an ending, a replacement and prerequisite patterns. A pattern
// is read from the ending towards the start of the word: its first character
// is compared with the byte just before the ending, its second with the one
// before that. "?" admits any byte, "%" a lower-case vowel (kVowels), "*" an
// upper-case letter or a lower-case consonant (kConsonants), any other byte
// itself. An empty pattern, or one longer than the part before the ending,
// never matches.

#include "core/char_classes.h"
#include "core/rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lemmo {

class Normaliser {
public:
    // Compiles the rules; rules must hold as many replacements and
    // prerequisite lists as endings.
    explicit Normaliser(const RuleSet& rules);

    // Applies the first rule, in file order, whose ending ends word and one of
    // whose patterns matches: cuts the ending off and appends the
    // replacement. Returns whether a rule applied.
    bool Normalise(std::string& word) const;

    // Applies Normalise until no rule applies. A rule set that would go on
    // forever is stopped (see reduce in normalise.cpp): when the word comes
    // back to a form it already had, when it would grow longer than
    // max_length(), or after max_steps() steps.
    void reduce(std::string& word) const;

    // The longest form reduce lets a word of length n reach: n plus what every
    // rule would add if each applied once.
    std::size_t max_length(std::size_t n) const { return n + growth_; }
    // The most steps reduce makes on a word of length n.
    std::size_t max_steps(std::size_t n) const { return (rules_.size() + 1) * (max_length(n) + 1); }

private:
    using Pattern = std::vector<ByteSet>;
    struct Rule {
        std::string ending;
        std::string replacement;
        std::vector<Pattern> patterns;
    };

    // The index of the rule Normalise would apply, if any.
    std::optional<std::size_t> applicable(std::string_view word) const;
    void apply(std::string& word, const Rule& rule) const;

    std::vector<Rule> rules_;
    // Per last byte of a word: the rules whose ending can end such a word
    // (ending with that byte, or empty), in file order.
    std::array<std::vector<std::uint32_t>, 256> by_last_byte_;
    std::size_t growth_ = 0;
};

}  // namespace lemmo
