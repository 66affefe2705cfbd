#include "core/normalise.h"

namespace lemmo {

namespace {

ByteSet pattern_set(unsigned char c) {
    switch (c) {
        case '?': return ByteSet::all();
        case '%': return kVowels;
        case '*': return kConsonants;
        default: return ByteSet::single(c);
    }
}

}  // namespace

Normaliser::Normaliser(const RuleSet& rules) {
    rules_.reserve(rules.Endings.size());
    for (std::size_t k = 0; k < rules.Endings.size(); ++k) {
        Rule rule{rules.Endings[k], rules.Replacements[k], {}};
        for (const std::string& line : rules.Prerequisites[k]) {
            if (line.empty()) continue;  // never matches
            Pattern p;
            p.reserve(line.size());
            for (char c : line) p.push_back(pattern_set(static_cast<unsigned char>(c)));
            rule.patterns.push_back(std::move(p));
        }
        if (rule.replacement.size() > rule.ending.size())
            growth_ += rule.replacement.size() - rule.ending.size();
        rules_.push_back(std::move(rule));
    }
    for (std::size_t k = 0; k < rules_.size(); ++k) {
        const std::string& e = rules_[k].ending;
        if (e.empty()) {
            for (auto& bucket : by_last_byte_) bucket.push_back(static_cast<std::uint32_t>(k));
        } else {
            by_last_byte_[static_cast<unsigned char>(e.back())].push_back(static_cast<std::uint32_t>(k));
        }
    }
}

std::optional<std::size_t> Normaliser::applicable(std::string_view word) const {
    // An empty word has nothing before any ending, so no pattern can match.
    if (word.empty()) return std::nullopt;
    for (std::uint32_t k : by_last_byte_[static_cast<unsigned char>(word.back())]) {
        const Rule& rule = rules_[k];
        if (!word.ends_with(rule.ending)) continue;
        const std::size_t s = word.size() - rule.ending.size();
        for (const Pattern& p : rule.patterns) {
            if (p.size() > s) continue;
            std::size_t i = 0;
            while (i < p.size() && p[i].contains(static_cast<unsigned char>(word[s - 1 - i]))) ++i;
            if (i == p.size()) return k;
        }
    }
    return std::nullopt;
}

void Normaliser::apply(std::string& word, const Rule& rule) const {
    word.resize(word.size() - rule.ending.size());
    word += rule.replacement;
}

bool Normaliser::Normalise(std::string& word) const {
    std::optional<std::size_t> k = applicable(word);
    if (!k) return false;
    apply(word, rules_[*k]);
    return true;
}

// A sensible rule set shortens a word or rewrites its end a few times and then
// stops. One whose replacement re-creates an ending that applies again would
// run forever, by cycling through the same forms or by growing without end.
// Three bounds stop it, and leave the word in its last form:
//  - a cycle: the form equals one seen before (Brent's method: one saved form,
//    renewed after 1, 2, 4, ... steps, finds every cycle);
//  - growth: a step that would make the word longer than max_length(n) is not
//    made;
//  - a last resort: after max_steps(n) steps, room for every rule to apply
//    once per character the word may ever have, and then once more.
void Normaliser::reduce(std::string& word) const {
    std::optional<std::size_t> k = applicable(word);
    if (!k) return;
    const std::size_t longest = max_length(word.size());
    const std::size_t steps = max_steps(word.size());
    std::string saved = word;
    std::size_t period = 1;
    std::size_t since_saved = 0;
    for (std::size_t step = 0; k && step < steps; ++step) {
        const Rule& rule = rules_[*k];
        if (word.size() - rule.ending.size() + rule.replacement.size() > longest) return;
        apply(word, rule);
        if (word == saved) return;
        if (++since_saved == period) {
            saved = word;
            period *= 2;
            since_saved = 0;
        }
        k = applicable(word);
    }
}

}  // namespace lemmo
