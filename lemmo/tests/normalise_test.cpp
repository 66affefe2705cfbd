/*
 * Tests Normaliser in two layers. Normalise applies the first applicable rule once and reports
 * whether it changed the word. reduce repeats that until no rule applies or a guard stops it. The
 * guard's bounds come from max_length and max_steps, which are checked on a small rule set.
 */
#include "core/normalise.h"
#include "test_support.h"

#include <gtest/gtest.h>

using lemmo::Normaliser;
using lemmo_test::make_rules;
using lemmo_test::Rule;
using Rules = std::vector<Rule>;

namespace {

struct StepCase {
    const char* name;
    Rules rules;
    std::string word;
    std::string after;  // after one step; equal to word when no rule applies
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class NormaliseStep : public testing::TestWithParam<StepCase> {};

// Normalise must return true exactly when the word changed, so every case whose rule applies has
// an after that differs from word.
TEST_P(NormaliseStep, AppliesTheFirstApplicableRule) {
    const StepCase& c = GetParam();
    Normaliser n(make_rules(c.rules));
    std::string word = c.word;
    EXPECT_EQ(n.Normalise(word), c.after != c.word);
    EXPECT_EQ(word, c.after);
}

const Rules kS = {{"s", "", {"?"}}};

// Patterns are read backwards from the byte before the ending. For "xbas" with ending "s" the stem
// is "xba"; pattern "ab" checks 'a' against w[2] and 'b' against w[1] and matches, while "xabs"
// fails at once. Rules are tried in file order, not by ending length, so in FileOrderNotLength "s"
// wins and "foxes" becomes "foxe".
INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseStep,
    testing::Values(
        StepCase{"IesAfterConsonant", {{"ies", "y", {"*"}}}, "flies", "fly"},
        StepCase{"IesAfterVowel", {{"ies", "y", {"*"}}}, "eies", "eies"},
        StepCase{"ConsonantThenVowel", {{"ing", "", {"*%"}}}, "hoping", "hop"},
        StepCase{"VowelBeforeEnding", {{"ing", "", {"*%"}}}, "seeing", "seeing"},
        StepCase{"OneStepOnly", kS, "bass", "bas"},
        StepCase{"NothingBeforeTheEnding", kS, "s", "s"},
        StepCase{"AnyByteForQuestionMark", kS, "\xfc's", "\xfc'"},
        StepCase{"PercentIsLowerCaseVowels", {{"s", "", {"%"}}}, "ys", "y"},
        StepCase{"PercentNotUpperCase", {{"s", "", {"%"}}}, "Ys", "Ys"},
        StepCase{"StarTakesUpperCase", {{"s", "", {"*"}}}, "Ys", "Y"},
        StepCase{"StarNotApostrophe", {{"s", "", {"*"}}}, "x's", "x's"},
        StepCase{"PercentNotApostrophe", {{"s", "", {"%"}}}, "x's", "x's"},
        StepCase{"LiteralIsCaseSensitive", {{"s", "", {"T"}}}, "ts", "ts"},
        StepCase{"LiteralMatches", {{"s", "", {"t"}}}, "ts", "t"},
        StepCase{"PatternReadBackwards", {{"s", "", {"ab"}}}, "xbas", "xba"},
        StepCase{"PatternNotReadForwards", {{"s", "", {"ab"}}}, "xabs", "xabs"},
        StepCase{"PatternLongerThanStem", {{"s", "", {"???"}}}, "its", "its"},
        StepCase{"PatternAsLongAsStem", {{"s", "", {"???"}}}, "cats", "cat"},
        StepCase{"EmptyPatternNeverMatches", {{"s", "", {""}}}, "cats", "cats"},
        StepCase{"SecondPatternMatches", {{"s", "", {"x", "", "t"}}}, "cats", "cat"},
        StepCase{"EndingIsCaseSensitive", {{"S", "", {"?"}}}, "cats", "cats"},
        StepCase{"EmptyEndingEndsEveryWord", {{"", "e", {"*%*"}}}, "hop", "hope"},
        StepCase{"FirstRuleInFileOrder", {{"es", "", {"?"}}, {"s", "", {"?"}}}, "foxes", "fox"},
        StepCase{"FileOrderNotLength", {{"s", "", {"?"}}, {"es", "", {"?"}}}, "foxes", "foxe"},
        StepCase{"LaterRuleWhenPatternsFail", {{"ies", "y", {"%"}}, {"s", "", {"?"}}}, "flies", "flie"},
        StepCase{"ReplacementKeptAsWritten", {{"ies", "Y", {"*"}}}, "flies", "flY"},
        StepCase{"EmptyWord", {{"", "x", {"?"}}}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReduceCase {
    const char* name;
    Rules rules;
    std::string word;
    std::string base;
};

void PrintTo(const ReduceCase& c, std::ostream* os) { *os << c.name; }

class Reduce : public testing::TestWithParam<ReduceCase> {};

// reduce changes the word in place, and the expected base is its final form.
TEST_P(Reduce, RepeatsUntilNoRuleAppliesOrTheGuardStops) {
    const ReduceCase& c = GetParam();
    Normaliser n(make_rules(c.rules));
    std::string word = c.word;
    n.reduce(word);
    EXPECT_EQ(word, c.base);
}

// In GrowingPair "ax" has length 2 and each rule adds one byte, so the bound is 4. "ax" goes to
// "ayy" then "ayxx", and the next step would give five bytes, so "ayxx" is kept. LongRunOfS strips
// one s per step across 100000 steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reduce,
    testing::Values(
        ReduceCase{"IsLosesItsS", kS, "is", "i"},
        ReduceCase{"LoneSStays", kS, "s", "s"},
        ReduceCase{"BassTwice", kS, "bass", "ba"},
        ReduceCase{"LongRunOfS", kS, "a" + std::string(100000, 's'), "a"},
        ReduceCase{"ChainOfRules", {{"iness", "y", {"*"}}, {"s", "", {"?"}}}, "happinesss", "happy"},
        // The replacement re-creates its own ending: the form repeats at once.
        ReduceCase{"SelfCycle", {{"s", "s", {"?"}}}, "cats", "cats"},
        ReduceCase{"TwoFormCycle", {{"ab", "ba", {"?"}}, {"ba", "ab", {"?"}}}, "xab", "xba"},
        ReduceCase{"LongerCycle", {{"a", "b", {"?"}}, {"b", "c", {"?"}}, {"c", "a", {"?"}}}, "xa", "xa"},
        // Growing without end: stopped before passing the word's length plus
        // what each rule would add once.
        ReduceCase{"GrowingEnding", {{"s", "ss", {"?"}}}, "cats", "catss"},
        ReduceCase{"GrowingEmptyEnding", {{"", "ab", {"?"}}}, "cat", "catab"},
        ReduceCase{"GrowingPair", {{"x", "yy", {"?"}}, {"y", "xx", {"?"}}}, "ax", "ayxx"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rules add 1, 2 and a negative amount that counts as nothing, so max_length(10) is 10 + 1 + 2
// = 13. The expected max_steps(10) is (rules + 1) times (max_length + 1), that is (3 + 1) * 14 =
// 56.
TEST(Reduce, BoundsFollowTheRulesAndTheWord) {
    Normaliser n(make_rules({{"s", "ss", {"?"}}, {"ab", "abcd", {"?"}}, {"ies", "y", {"*"}}}));
    EXPECT_EQ(n.max_length(10), 10U + 1 + 2);
    EXPECT_EQ(n.max_steps(10), (3U + 1) * (13 + 1));
}

}  // namespace
