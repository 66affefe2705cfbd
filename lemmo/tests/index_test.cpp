/*
 * Tests that collect_words, fed by a WordReader over a MemorySource and a Normaliser, writes index
 * bytes holding each distinct base form once, sorted, one per CRLF line. Fixed cases each pin one
 * behaviour. A second test rebuilds the index from generated text with index_plainly, a
 * byte-by-byte restatement of the same rules, and requires identical bytes at the default block
 * size and at a five-byte block. The remaining tests check the console messages, and that run
 * reports a read error in the text and writes no index file.
 */
#include "core/lemmo.h"
#include "test_support.h"

#include "kit/text/file_io.h"
#include "kit/text/sorted_strings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>

using lemmo::collect_words;
using lemmo::MemorySource;
using lemmo::Normaliser;
using lemmo::RuleSet;
using lemmo::WordIndex;
using lemmo::WordReader;
using lemmo_test::make_rules;
using lemmo_test::Rule;
using Rules = std::vector<Rule>;
using Strings = std::vector<std::string>;

namespace {

// Runs the whole pipeline on text and returns the bytes the index file would hold. collect_words
// must report 0, so a failed read shows up here as well as in the returned bytes. The block
// argument sets the WordReader's block size, which lets callers force words across block edges.
std::string index_of(std::string_view text, const RuleSet& rules, std::size_t block = WordReader::kDefaultBlock) {
    MemorySource source(text);
    WordReader reader(source, block);
    Normaliser normaliser(rules);
    WordIndex index;
    EXPECT_EQ(collect_words(reader, rules, normaliser, index), 0);
    return index.file_bytes();
}

// One table row: the text, rules and ignore list given to make_rules, and the exact index bytes
// expected, with CRLF after every line and nothing at all for an empty index.
struct IndexCase {
    const char* name;
    std::string text;
    Rules rules;
    Strings ignore;
    std::string index;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class IndexFile : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexFile, HoldsTheSortedDistinctBaseForms) {
    const IndexCase& c = GetParam();
    EXPECT_EQ(index_of(c.text, make_rules(c.rules, c.ignore)), c.index);
}

const Rules kFlies = {{"ies", "y", {"*"}}};
const Rules kS = {{"s", "", {"?"}}};

// Traces: in RulesRepeat the rule s→"" needs one byte before the s, so "is" becomes "i", a lone
// "s" stays, and "bass" goes to "bas" then "ba". IgnoredWordStillABaseForm and BaseFormNotLookedUp
// show that the ignore list is checked on the word as read, before reduction: "flies" reduces to
// the ignored "fly" and is still indexed. In FirstSpellingKept the "fly" from FLY is not added
// beside "flY", so the index treats those two spellings as one word.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexFile,
    testing::Values(
        IndexCase{"EmptyText", "", {}, {}, ""},
        IndexCase{"NoLetters", "1984 -- 42 \xe4\xf6\r\n", {}, {}, ""},
        IndexCase{"CaseFolded", "Cat cat CAT", {}, {}, "cat\r\n"},
        IndexCase{"LastWordWhole", "one two", {}, {}, "one\r\ntwo\r\n"},
        IndexCase{"Sorted", "zebra apple Mango b'c bc", {}, {}, "apple\r\nb'c\r\nbc\r\nmango\r\nzebra\r\n"},
        IndexCase{"ApostropheMakesADifferentWord", "dont don't Dont", {}, {}, "don't\r\ndont\r\n"},
        IndexCase{"IgnoreEntryWithoutApostrophe", "dont don't", {}, {"dont"}, "don't\r\n"},
        IndexCase{"IgnoreAnyCapitalisation", "the cat THE", {}, {"The"}, "cat\r\n"},
        IndexCase{"IgnoredWordStillABaseForm", "Flies fly", kFlies, {"fly"}, "fly\r\n"},
        IndexCase{"BaseFormNotLookedUp", "cats cat", kS, {"cat"}, "cat\r\n"},
        IndexCase{"RulesRepeat", "is s bass", kS, {}, "ba\r\ni\r\ns\r\n"},
        IndexCase{"UmlautSeparates", "Stra\xdf" "e", {}, {}, "e\r\nstra\r\n"},
        IndexCase{"LeadingApostrophe", "'tis", {}, {}, "tis\r\n"},
        IndexCase{"CtrlZEndsTheText", "alpha\x1a beta", {}, {}, "alpha\r\n"},
        // The first spelling of a base form is the one kept.
        IndexCase{"FirstSpellingKept", "Flies FLY skies sky", {{"ies", "Y", {"*"}}}, {}, "flY\r\nskY\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reading of the text, the rules and the index written out plainly, one
// character and one rule at a time, with a sorted list that ignores
// duplicates.
bool matches(char pattern, char c) {
    // Pattern bytes: '?' matches any byte, '%' the lower-case vowels a e i o u y, and '*' any
    // upper-case ASCII letter or a lower-case consonant other than y. Any other byte matches only
    // itself, case-sensitively. An apostrophe matches neither '%' nor '*'.
    switch (pattern) {
        case '?': return true;
        case '%': return std::string_view("aeiouy").find(c) != std::string_view::npos;
        case '*': return (c >= 'A' && c <= 'Z') || std::string_view("bcdfghjklmnpqrstvwxz").find(c) != std::string_view::npos;
        default: return pattern == c;
    }
}

// One step of the rules, in file order. A rule applies when the word ends in its ending and one of
// its non-empty patterns, read from the byte just before the ending towards the start, fits inside
// the stem. Example: "hoping" with ending "ing" and pattern "*%" has s = 3; '*' checks w[2]='p'
// and '%' checks w[1]='o', so the word becomes "hop". Returns true on the first replacement and
// false if no rule applies.
bool normalise_plainly(const RuleSet& rules, std::string& w) {
    for (std::size_t k = 0; k < rules.Endings.size(); ++k) {
        const std::string& e = rules.Endings[k];
        if (w.size() < e.size() || w.compare(w.size() - e.size(), e.size(), e) != 0) continue;
        const std::size_t s = w.size() - e.size();
        for (const std::string& p : rules.Prerequisites[k]) {
            // An empty pattern never matches, and a pattern longer than the stem cannot fit.
            if (p.empty() || p.size() > s) continue;
            bool all = true;
            for (std::size_t i = 1; i <= p.size() && all; ++i) all = matches(p[i - 1], w[s - i]);
            if (all) {
                w = w.substr(0, s) + rules.Replacements[k];
                return true;
            }
        }
    }
    return false;
}

// Reference index. Only the part before the first Ctrl+Z byte counts; find gives npos when there
// is none, so all the text is kept. A word starts at an ASCII letter and runs on through letters
// and apostrophes, folded to lower case by adding 32.
std::string index_plainly(std::string_view text, const RuleSet& rules) {
    text = text.substr(0, text.find('\x1a'));
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // Repeated base forms are ignored rather than added twice.
    kit::SortedStrings index(kit::SortedStrings::Duplicates::Ignore);
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && !letter(text[i])) ++i;
        if (i >= text.size()) break;
        std::string w;
        for (; i < text.size() && (letter(text[i]) || text[i] == '\''); ++i)
            w += (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] + 32) : text[i];
        // Steps past the byte that ended the word. That byte is neither a letter nor an
        // apostrophe, so no word is lost, and past the end the outer check stops the loop.
        ++i;
        // Checked on the word as read, before any rule. The IgnoreAnyCapitalisation case expects
        // the list to match regardless of capitalisation.
        if (rules.IgnoreList.contains(w)) continue;
        // Repeats with no step limit, so every rule set passed here must reach a form no rule
        // changes.
        while (normalise_plainly(rules, w)) {
        }
        index.add(w);
    }
    // Each item is followed by CRLF, the layout WordIndex::file_bytes is compared against.
    return kit::join_lines_crlf(index.items());
}

// Text with English-like words, odd capitalisation, apostrophes, NUL, Ctrl+Z
// (rarely) and bytes from 128 up, from a fixed seed.
std::string mixed_text(unsigned seed, std::size_t words) {
    // Stems and tails combine into inflected and look-alike words. The same seed always gives the
    // same text, so a failure names a reproducible input.
    static const char* const stems[] = {"fl", "cat", "hop", "see", "bass", "happ", "run", "don", "quick",
                                        "the", "is", "th", "bu", "sing", "b", "r", "walk", "stud", "x"};
    static const char* const tails[] = {"",   "s",  "ies", "ing", "ed", "ly", "iness", "ness", "ment",
                                        "'s", "'t", "es",  "y",   "e",  "ss", "ping",  "ted",  "'"};
    // The NUL gap is built with an explicit length of 1, since a plain literal would give an empty
    // view.
    static const std::string_view gaps[] = {" ", "  ", "\r\n", ", ", ". ", "-", "'", "\xe4", "\xdf", {"\0", 1}, "7"};
    std::mt19937 gen(seed);
    std::string text;
    for (std::size_t n = 0; n < words; ++n) {
        std::string w = std::string(stems[gen() % std::size(stems)]) + tails[gen() % std::size(tails)];
        // About one word in five gets a capital first letter by subtracting 32. Every stem starts
        // with a lower-case letter, so the result stays a letter.
        if (gen() % 5 == 0) w[0] = static_cast<char>(w[0] - 32);
        if (gen() % 23 == 0) for (char& c : w) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        text += w;
        text += gaps[gen() % std::size(gaps)];
        // Rare Ctrl+Z bytes cut the text short, exercising the end-of-text rule inside longer
        // inputs.
        if (gen() % 3000 == 0) text += '\x1a';
    }
    return text;
}

TEST(IndexFile, EqualsTheIndexBuiltPlainly) {
    // The shipped rules from LEMMO_RULES_DIR plus two made-up sets. One has an ignore entry in
    // mixed case. The other has an empty ending, an upper-case replacement, and a two-byte ending
    // with two patterns.
    RuleSet shipped = lemmo::LoadRules(lemmo::rule_files_in(LEMMO_RULES_DIR));
    const std::vector<RuleSet> rule_sets = {
        shipped,
        make_rules({{"ies", "y", {"*"}}, {"ing", "", {"*%"}}, {"s", "", {"?"}}}, {"the", "is", "Don't"}),
        make_rules({{"ies", "Y", {"*"}}, {"", "e", {"*%*"}}, {"'s", "", {"??", "%"}}}, {"X"}),
    };
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const std::string text = mixed_text(seed, 4000);
        for (std::size_t r = 0; r < rule_sets.size(); ++r) {
            const std::string expected = index_plainly(text, rule_sets[r]);
            EXPECT_EQ(index_of(text, rule_sets[r]), expected) << "seed " << seed << ", rules " << r;
            // A five-byte block makes most words cross block boundaries, which must not change the
            // index.
            EXPECT_EQ(index_of(text, rule_sets[r], 5), expected) << "seed " << seed << ", rules " << r;
        }
    }
}

// Messages are bytes for the console: CRLF line ends and single non-ASCII bytes. EIO shows as a
// numbered read error, while ENOENT, ENOSPC and EACCES each get their own text on a write failure.
TEST(Messages, AreConsoleBytes) {
    EXPECT_EQ(lemmo::fatal_report("Datei nicht gefunden"),
              "Fataler Fehler bei der Initialisierung:\r\n"
              "  Datei nicht gefunden\r\n"
              "Dr\xfc" "cken Sie die Eingabetaste, um das Programm zu beenden\r\n");
    EXPECT_EQ(lemmo::read_failure_message("b\xfc" "cher.txt", EIO),
              "Fehler beim Lesen der Textdatei 'b\xfc" "cher.txt': E/A-Fehler 5\r\n");
    EXPECT_EQ(lemmo::write_failure_message("fehlt/x.ndx", ENOENT),
              "Fehler beim Schreiben der Indexdatei 'fehlt/x.ndx': Pfad nicht gefunden\r\n");
    EXPECT_EQ(lemmo::write_failure_message("x.ndx", ENOSPC),
              "Fehler beim Schreiben der Indexdatei 'x.ndx': Nicht gen\xfcgend Speicherplatz auf dem Datentr\xe4ger\r\n");
    EXPECT_EQ(lemmo::write_failure_message("x.ndx", EACCES),
              "Fehler beim Schreiben der Indexdatei 'x.ndx': Zugriff verweigert\r\n");
}

// The console of a test: what was written, and how often Enter was awaited.
struct RecordingConsole : lemmo::Console {
    // Stdout and stderr bytes are collected separately; waits counts calls to wait_for_enter.
    std::string out, err;
    int waits = 0;
    void write_out(std::string_view b) override { out += b; }
    void write_err(std::string_view b) override { err += b; }
    void wait_for_enter() override { ++waits; }
};

// Hands out its text, then fails.
class FailingSource : public lemmo::ByteSource {
public:
    // The first call copies up to 11 bytes of "some words " and reports no error; every later call
    // returns no bytes with EIO.
    lemmo::ReadChunk read(char* buffer, std::size_t capacity) override {
        if (done_) return {0, EIO};
        done_ = true;
        std::memcpy(buffer, "some words ", std::min<std::size_t>(capacity, 11));
        return {std::min<std::size_t>(capacity, 11), 0};
    }

private:
    bool done_ = false;
};

TEST(Run, AReadErrorInTheTextLeavesNoIndex) {
    lemmo_test::TempDir dir;
    const auto rules = dir.path() / "rules";
    // The three rule files exist but are empty, so startup succeeds with no rules and the read
    // error is the only failure.
    for (const char* name : {"end.txt", "replace.txt", "ignore.txt"}) lemmo_test::put(rules / name, "");
    const auto index = dir.path() / "out.ndx";
    RecordingConsole console;
    // The opener sets error to 0 and returns a FailingSource, so the text opens and the failure
    // comes during reading.
    int code = lemmo::run({"text.txt", index.string()}, console, rules,
                          [](const std::string&, int& error) -> std::unique_ptr<lemmo::ByteSource> {
                              error = 0;
                              return std::make_unique<FailingSource>();
                          });
    EXPECT_EQ(code, lemmo::kExitAfterStartup);
    EXPECT_EQ(console.out, "");
    EXPECT_EQ(console.err, "Fehler beim Lesen der Textdatei 'text.txt': E/A-Fehler 5\r\n");
    EXPECT_EQ(console.waits, 0);
    EXPECT_FALSE(std::filesystem::exists(index));
    // The directory must hold only the rules folder: neither an index nor any other file was left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
