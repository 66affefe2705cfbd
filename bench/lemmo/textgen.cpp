// Writes an English-like text of a given size to standard output, the same
// bytes for the same seed on every machine: a Zipf-distributed vocabulary of
// common function words and invented words with English endings, sentences
// with capitals and punctuation, lines of about 70 characters, paragraphs.
//
//   lemmo_textgen <megabytes> [seed]

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Adds a fixed increment to the state and mixes the sum with shifts, xors and multiplications.
    // Only 64-bit unsigned arithmetic is used, and it wraps, so one seed gives one sequence on
    // every platform.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Reduces modulo n, so n must not be zero. For n = 45 the result is next() % 45, a value from
    // 0 to 44.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // Keeps the top 53 bits and scales them by 2^-53. The result is a double in [0, 1), and every
    // such value is exactly representable.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // With p = 0 this is never true, and with p = 1 it is always true, because unit() stays below
    // 1.
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

// Vose's alias method: one draw in constant time from a fixed distribution.
class Alias {
public:
    // Builds two tables of n entries: column i yields i with probability prob_[i] and otherwise
    // alias_[i]. The weights are first scaled so that their mean is 1. Example: weights {1, 3}
    // scale to {0.5, 1.5}. Column 0 gets prob 0.5 and alias 1, column 1 drops to 1.0 and is kept
    // whole, so draws return 0 a quarter of the time.
    explicit Alias(const std::vector<double>& weights) : prob_(weights.size()), alias_(weights.size()) {
        const std::size_t n = weights.size();
        double total = 0;
        for (double w : weights) total += w;
        std::vector<double> scaled(n);
        std::vector<std::size_t> small, large;
        for (std::size_t i = 0; i < n; ++i) {
            scaled[i] = weights[i] * static_cast<double>(n) / total;
            (scaled[i] < 1.0 ? small : large).push_back(i);
        }
        while (!small.empty() && !large.empty()) {
            std::size_t s = small.back(), l = large.back();
            small.pop_back();
            prob_[s] = scaled[s];
            alias_[s] = l;
            // The large entry gives up what fills column s to 1. Once it falls below 1, it becomes
            // a small column itself.
            scaled[l] -= 1.0 - scaled[s];
            if (scaled[l] < 1.0) {
                large.pop_back();
                small.push_back(l);
            }
        }
        // Entries left on either list are 1 up to rounding error, so they are kept whole. This
        // also covers an entry that rounding left on the wrong list.
        for (std::size_t i : large) prob_[i] = 1.0;
        for (std::size_t i : small) prob_[i] = 1.0;
    }
    // Picks a column uniformly, then keeps it or takes its alias with one more uniform draw. Each
    // call uses two random numbers, whatever n is.
    std::size_t draw(Random& r) const {
        std::size_t i = r.below(prob_.size());
        return r.unit() < prob_[i] ? i : alias_[i];
    }

private:
    std::vector<double> prob_;
    std::vector<std::size_t> alias_;
};

// These are vocabulary ranks 0 onwards. The Zipf weighting below makes the earliest entries the
// most frequent words.
const char* const kFunctionWords[] = {
    "the", "of", "and", "to", "a", "in", "is", "that", "it", "was", "for", "on", "are", "as", "with",
    "his", "they", "at", "be", "this", "from", "I", "have", "or", "by", "one", "had", "not", "but",
    "what", "all", "were", "when", "we", "there", "can", "an", "your", "which", "their", "said", "if",
    "do", "will", "each", "about", "how", "up", "out", "them", "then", "she", "many", "some", "so",
    "these", "would", "other", "into", "has", "more", "her", "two", "like", "him", "see", "time",
    "could", "no", "make", "than", "first", "been", "its", "who", "now", "people", "my", "made",
    "over", "did", "down", "only", "way", "find", "use", "may", "water", "long", "little", "very",
    "after", "words", "called", "just", "where", "most", "know", "don't", "it's", "can't", "I'm",
    "through", "back", "much", "before", "also", "around", "another", "came", "come", "work",
    "three", "must", "because", "does", "part", "even", "place", "well", "such", "here", "take",
    "why", "things", "help", "put", "years", "different", "away", "again", "off", "went", "old",
    "number", "great", "tell", "men", "say", "small", "every", "found", "still", "between", "name",
    "should", "home", "big", "give", "air", "line", "set", "own", "under", "read", "last", "never",
    "us", "left", "end", "along", "while", "might", "next", "sound", "below", "saw", "something",
    "thought", "both", "few", "those", "always", "looked", "show", "large", "often", "together",
    "asked", "house", "don't", "world", "going", "want", "school", "important", "until", "form",
};

// Syllable parts are drawn uniformly. Empty onsets give syllables that start with a vowel, and
// repeated entries make some parts more likely.
const char* const kOnsets[] = {"b", "br", "c", "ch", "cl", "cr", "d", "dr", "f", "fl", "fr", "g", "gl",
                               "gr", "h", "j", "k", "l", "m", "n", "p", "pl", "pr", "qu", "r", "s",
                               "sc", "sh", "sk", "sl", "sm", "sn", "sp", "st", "str", "t", "th", "tr",
                               "v", "w", "wh", "y", "z", "", ""};
const char* const kVowels[] = {"a", "e", "i", "o", "u", "a", "e", "i", "o", "ai", "ea", "ee", "oo", "ou", "ie", "y"};
// Four empty codas out of 28 leave a syllable open about one time in seven when a coda is drawn.
const char* const kCodas[] = {"b", "ck", "d", "ft", "g", "k", "l", "ll", "m", "n", "nd", "ng", "nt", "p",
                              "r", "rk", "rn", "rt", "s", "sh", "st", "t", "th", "x", "", "", "", ""};

struct Ending {
    const char* text;
    double weight;
};
// Relative weights for an Alias, which normalises them, so they need not sum to any total. The
// bare stem, with weight 40, is the most common form.
const Ending kEndings[] = {{"", 40}, {"s", 14}, {"es", 2},   {"ed", 8},   {"ing", 8},  {"ly", 3},
                           {"er", 5}, {"ers", 3}, {"est", 1}, {"ness", 1}, {"ment", 1}, {"ments", 0.5},
                           {"ies", 1}, {"y", 3},  {"'s", 2},  {"ful", 0.7}, {"less", 0.5}, {"ion", 2},
                           {"ions", 1}, {"able", 0.5}, {"ity", 0.6}, {"al", 1.5}, {"ous", 0.6}};

std::string invent(Random& r) {
    std::string w;
    // Mostly one or two syllables, as in English prose.
    const double p = r.unit();
    // Cuts one uniform draw into three ranges: below 0.45 gives one syllable (45%), below 0.85 two
    // (40%), otherwise three (15%).
    const std::size_t syllables = p < 0.45 ? 1 : p < 0.85 ? 2 : 3;
    for (std::size_t s = 0; s < syllables; ++s) {
        w += kOnsets[r.below(std::size(kOnsets))];
        w += kVowels[r.below(std::size(kVowels))];
        // The last syllable always draws a coda, which may be empty; inner syllables draw one 30%
        // of the time. Example: "br" + "ea" + "nd".
        if (s + 1 == syllables || r.chance(0.3)) w += kCodas[r.below(std::size(kCodas))];
    }
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lemmo_textgen <megabytes> [seed]\n");
        return 2;
    }
    // Megabytes are decimal and may be fractional, so 2.5 gives 2,500,000 bytes. Output stops
    // after the sentence that reaches the target, so it overshoots by up to one sentence, a
    // paragraph break and the final newline.
    const std::uint64_t target = static_cast<std::uint64_t>(std::atof(argv[1]) * 1000000.0);
    // Without a second argument the seed is 1; the same arguments always give the same text.
    Random r(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);

    // The vocabulary: function words first (the most frequent ranks), then
    // invented stems, each with an ending drawn by weight; some stems are
    // names and keep a capital.
    std::vector<std::string> words(std::begin(kFunctionWords), std::end(kFunctionWords));
    std::vector<double> ending_weights;
    for (const Ending& e : kEndings) ending_weights.push_back(e.weight);
    const Alias endings(ending_weights);
    // Each stem yields three forms, so the vocabulary holds the function words plus 72,000
    // entries, duplicates included.
    const std::size_t stems = 24000;
    for (std::size_t i = 0; i < stems; ++i) {
        std::string stem = invent(r);
        // An invented stem always starts with a lowercase letter, from either its onset or its
        // vowel. This shift therefore turns about 3% of stems into capitalised names.
        if (r.chance(0.03)) stem[0] = static_cast<char>(stem[0] - 'a' + 'A');
        for (int forms = 0; forms < 3; ++forms) words.push_back(stem + kEndings[endings.draw(r)].text);
    }
    std::vector<double> zipf(words.size());
    // Rank i weighs 1/(i+2.7)^1.05. The offset flattens the head: rank 0 weighs about 0.35 and
    // rank 1 about 0.25, a ratio near 0.7 rather than the 0.5 of a plain 1/(i+1) law.
    for (std::size_t i = 0; i < words.size(); ++i) zipf[i] = 1.0 / std::pow(static_cast<double>(i) + 2.7, 1.05);
    const Alias pick(zipf);

    std::string out;
    out.reserve(1 << 22);
    std::uint64_t written = 0;
    std::size_t column = 0;
    // Breaks the line before a token when a space plus the token would pass column 72. column
    // counts characters since the last newline, so tokens that fit keep lines at most 72
    // characters long.
    auto emit = [&](const std::string& token) {
        if (column + token.size() + 1 > 72) {
            out += '\n';
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out += token;
        column += token.size();
    };
    std::size_t sentences_in_paragraph = 0;
    // written counts bytes already flushed and out.size() the buffered ones, so their sum is the
    // total produced so far.
    while (written + out.size() < target) {
        // A sentence has 4 to 21 tokens.
        const std::size_t length = 4 + r.below(18);
        bool quoted = r.chance(0.05);
        for (std::size_t i = 0; i < length; ++i) {
            // One token in a hundred is a number from 0 to 1999 instead of a vocabulary word.
            std::string token = r.chance(0.01) ? std::to_string(r.below(2000)) : words[pick.draw(r)];
            // Only a lowercase first letter is raised, so numbers, names and "I" stay as they are.
            if (i == 0 && token[0] >= 'a' && token[0] <= 'z') token[0] = static_cast<char>(token[0] - 'a' + 'A');
            if (i == 0 && quoted) token = "\"" + token;
            if (i + 1 == length) {
                double p = r.unit();
                // One draw picks the end mark: 85% full stop, 8% question mark, 7% exclamation
                // mark.
                token += p < 0.85 ? "." : p < 0.93 ? "?" : "!";
                if (quoted) token += "\"";
            } else if (r.chance(0.08)) {
                token += r.chance(0.85) ? "," : ";";
            } else if (r.chance(0.004)) {
                token += " -";
            }
            emit(token);
        }
        // The bound 3 + below(6) is drawn anew after each sentence. A paragraph therefore ends
        // after at least 3 and at most 8 sentences.
        if (++sentences_in_paragraph >= 3 + r.below(6)) {
            out += "\n\n";
            // A new paragraph starts at column 0, so its first token gets no leading space.
            column = 0;
            sentences_in_paragraph = 0;
        }
        // Flushes only between sentences, once about 4 MiB have been buffered.
        if (out.size() >= (1 << 22)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            written += out.size();
            out.clear();
        }
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Exits with status 1 when the final flush fails, for example on a full disk.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
