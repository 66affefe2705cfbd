/*
 * Tests WordSet, whose insert reports whether a string was new and whose contains and size reflect
 * what was inserted. It is checked against edge-case strings and against std::set over many
 * pseudo-random strings. A last test requires hash_padded on a view with bytes after its end to
 * give the same hash and head as hash on the bare string.
 */
#include "core/word_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using lemmo::WordSet;

namespace {

// Strings of the lengths where the set changes how it stores them (inline up
// to 8 bytes, one length byte below 128), pairs that differ only in their last
// byte, and NUL and high bytes.
std::vector<std::string> edge_strings() {
    std::vector<std::string> out = {"", std::string("\0", 1), std::string("\0\0", 2), "\xff", "\x80\x80"};
    for (std::size_t n : {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 24, 25, 127, 128, 129, 300, 100000}) {
        std::string s(n, 'w');
        // Letters step by 7 through the alphabet, so n = 3 gives "aho", and its partner with the
        // last byte changed is "ah'".
        for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
        out.push_back(s);
        s.back() = '\'';
        out.push_back(s);
    }
    return out;
}

TEST(WordSet, HoldsEachStringOnce) {
    WordSet set;
    const auto strings = edge_strings();
    // Every edge string is distinct, so each first insert must succeed.
    for (const std::string& s : strings) EXPECT_TRUE(set.insert(s)) << s.size();
    for (const std::string& s : strings) {
        EXPECT_FALSE(set.insert(s)) << s.size();
        EXPECT_TRUE(set.contains(s)) << s.size();
    }
    EXPECT_EQ(set.size(), strings.size());
    EXPECT_FALSE(set.contains("absent"));
    EXPECT_FALSE(set.contains(std::string(100000, 'w')));
}

TEST(WordSet, GrowsAndAgreesWithStdSet) {
    WordSet set;
    std::set<std::string> reference;
    std::uint64_t x = 12345;
    for (int i = 0; i < 60000; ++i) {
        // A fixed linear congruential sequence. High bits give a number and other bits add up to
        // 11 'q' bytes, so repeats happen, and insert must return false for them exactly as
        // std::set does.
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        std::string s = std::to_string(x >> 45) + std::string((x >> 20) % 12, 'q');
        EXPECT_EQ(set.insert(s), reference.insert(s).second);
    }
    EXPECT_EQ(set.size(), reference.size());
    for (const std::string& s : reference) ASSERT_TRUE(set.contains(s));
}

TEST(WordSet, PaddedHashEqualsPlainHash) {
    for (const std::string& s : edge_strings()) {
        // The view ends before eight padding bytes, which must not change either result.
        std::string padded = s + std::string(8, '\x55');
        const std::string_view view(padded.data(), s.size());
        EXPECT_EQ(WordSet::hash_padded(view).hash, WordSet::hash(s).hash) << s.size();
        EXPECT_EQ(WordSet::hash_padded(view).head, WordSet::hash(s).head) << s.size();
    }
}

}  // namespace
