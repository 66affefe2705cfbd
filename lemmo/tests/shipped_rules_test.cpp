// The English rules shipped in rules/: a table of real words and the base
// forms they must keep giving, so a change to the rules that breaks ordinary
// prose shows up here.

#include "core/normalise.h"
#include "core/rules.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Loaded once on first use and shared by both tests. A missing or broken rule file would throw
// StartupError from the first test that calls this.
const lemmo::RuleSet& shipped() {
    static const lemmo::RuleSet rules = lemmo::LoadRules(lemmo::rule_files_in(LEMMO_RULES_DIR));
    return rules;
}

// The Normaliser is built once from the shipped rules and reduce is called on it as const. The
// word, taken by value, is reduced in place and returned.
std::string base_form(std::string word) {
    static const lemmo::Normaliser normaliser(shipped());
    normaliser.reduce(word);
    return word;
}

// Inputs are lower case, as the word reader hands them on. The ignore list plays no part here,
// since reduce only applies rules. The last group holds words that end like an inflection but must
// come back unchanged.
TEST(ShippedRules, GiveSensibleBaseForms) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // plurals and the third person
        {"cats", "cat"}, {"dogs", "dog"}, {"flies", "fly"}, {"cities", "city"}, {"classes", "class"},
        {"boxes", "box"}, {"watches", "watch"}, {"wishes", "wish"}, {"heroes", "hero"}, {"shoes", "shoe"},
        {"ideas", "idea"}, {"days", "day"}, {"views", "view"}, {"tables", "table"}, {"dies", "die"},
        {"cat's", "cat"}, {"dogs'", "dog"}, {"buses", "bus"}, {"photos", "photo"},
        // -ing
        {"running", "run"}, {"stopping", "stop"}, {"hoping", "hope"}, {"hopping", "hop"}, {"making", "make"},
        {"walking", "walk"}, {"reading", "read"}, {"singing", "sing"}, {"playing", "play"}, {"trying", "try"},
        {"seeing", "see"}, {"having", "have"}, {"dancing", "dance"}, {"changing", "change"},
        {"using", "use"}, {"closing", "close"}, {"creating", "create"}, {"writing", "write"},
        {"visiting", "visit"}, {"opening", "open"}, {"coming", "come"}, {"handling", "handle"},
        {"watching", "watch"}, {"continuing", "continue"}, {"eating", "eat"}, {"breaking", "break"},
        // -ed
        {"walked", "walk"}, {"hoped", "hope"}, {"stopped", "stop"}, {"tried", "try"}, {"died", "die"},
        {"played", "play"}, {"needed", "need"}, {"used", "use"}, {"changed", "change"}, {"loved", "love"},
        {"danced", "dance"}, {"created", "create"}, {"wanted", "want"}, {"watched", "watch"},
        {"decided", "decide"}, {"opened", "open"}, {"agreed", "agree"}, {"missed", "miss"},
        // -ly, -ness, -ment
        {"quickly", "quick"}, {"really", "real"}, {"happily", "happy"}, {"probably", "probable"},
        {"simply", "simple"}, {"completely", "complete"}, {"basically", "basic"}, {"carefully", "careful"},
        {"happiness", "happy"}, {"kindness", "kind"}, {"kindnesses", "kind"}, {"awareness", "aware"},
        {"government", "govern"}, {"movement", "move"}, {"agreement", "agree"}, {"statements", "state"},
        // short, irregular and look-alike words stay whole
        {"this", "this"}, {"is", "is"}, {"was", "was"}, {"has", "has"}, {"bus", "bus"}, {"us", "us"},
        {"sing", "sing"}, {"thing", "thing"}, {"king", "king"}, {"bring", "bring"}, {"string", "string"},
        {"bed", "bed"}, {"red", "red"}, {"shed", "shed"}, {"need", "need"}, {"hundred", "hundred"},
        {"only", "only"}, {"early", "early"}, {"family", "family"}, {"apply", "apply"}, {"supply", "supply"},
        {"business", "business"}, {"witness", "witness"}, {"moment", "moment"}, {"document", "document"},
        {"class", "class"}, {"gas", "gas"}, {"famous", "famous"}, {"analysis", "analysis"}, {"news", "news"},
        {"its", "its"}, {"yes", "yes"}, {"don't", "don't"},
    };
    // Streaming the word makes a failure name the entry that went wrong.
    for (const auto& [word, base] : cases) EXPECT_EQ(base_form(word), base) << word;
}

// The list tells "don't" from "dont", matching the index, where the apostrophe makes a different
// word.
TEST(ShippedRules, IgnoreCommonFunctionWords) {
    for (const char* word : {"the", "a", "and", "of", "is", "was", "this", "don't", "it's", "nothing", "during"})
        EXPECT_TRUE(shipped().IgnoreList.contains(word)) << word;
    for (const char* word : {"cat", "dont", "run", "house"})
        EXPECT_FALSE(shipped().IgnoreList.contains(word)) << word;
}

}  // namespace
