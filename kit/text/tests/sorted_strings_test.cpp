/*
 * Tests compare_text's case-insensitive, character-by-character order, SortedStrings with
 * duplicates accepted or ignored, and sort_text_unique.
 */
#include "kit/text/sorted_strings.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

TEST(CompareText, CaseInsensitiveCharacterByCharacter) {
    EXPECT_EQ(kit::compare_text("Cat", "cAT"), 0);
    // No numeric order: '1' sorts before '2', so "10" comes first.
    EXPECT_LT(kit::compare_text("10", "2"), 0);
    EXPECT_LT(kit::compare_text("ab", "abc"), 0);
    EXPECT_LT(kit::compare_text("don't", "dont"), 0);
    EXPECT_LT(kit::compare_text("z", "\xe4"), 0);  // bytes above 127 after ASCII
    EXPECT_GT(kit::compare_text("b", "A"), 0);
}

TEST(SortedStrings, AcceptingDuplicates) {
    auto list = kit::SortedStrings::from_unsorted({"2", "10", "b", "A", "a"});
    EXPECT_EQ(list.items(), (Strings{"10", "2", "A", "a", "b"}));
    // In accepting mode add returns true and an equal string goes after those already present: "B"
    // after "b".
    EXPECT_TRUE(list.add("B"));
    EXPECT_EQ(list.items(), (Strings{"10", "2", "A", "a", "b", "B"}));
    EXPECT_EQ(list.find("1"), std::nullopt);
    EXPECT_TRUE(list.contains("2"));
    EXPECT_FALSE(list.contains(" 2"));
}

TEST(SortedStrings, IgnoringDuplicates) {
    kit::SortedStrings list(kit::SortedStrings::Duplicates::Ignore);
    for (const char* w : {"cat", "Cat", "dog", "CAT", "ant"}) list.add(w);
    EXPECT_EQ(list.items(), (Strings{"ant", "cat", "dog"}));
    // find ignores case and returns the index in sorted order: "DOG" finds "dog" at 2.
    EXPECT_EQ(list.find("DOG"), 2u);

    Strings words{"b", "a", "B", "a"};
    kit::sort_text_unique(words);
    EXPECT_EQ(words, (Strings{"a", "b"}));
}
