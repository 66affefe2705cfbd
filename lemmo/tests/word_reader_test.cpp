/*
 * Tests WordReader, which pulls bytes from a ByteSource into blocks of a chosen size and hands out
 * lower-case words as string views until an empty view marks the end. Every table case is read
 * with several block and chunk sizes so that word boundaries move across block edges. Further
 * sources check that a read error ends the text and is kept in error(), and that a word longer
 * than several blocks stays whole. The last test compares the eight-bytes-at-a-time classifiers
 * with the byte tables.
 */
#include "core/char_classes.h"
#include "core/word_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

using lemmo::ByteSource;
using lemmo::MemorySource;
using lemmo::ReadChunk;
using lemmo::WordReader;
using Words = std::vector<std::string>;

namespace {

Words read_all(WordReader& reader) {
    Words words;
    // Stops at the first empty view; each view is copied into a string before the next read.
    for (std::string_view w = reader.ReadWord(); !w.empty(); w = reader.ReadWord()) words.emplace_back(w);
    return words;
}

struct ReadCase {
    const char* name;
    std::string text;
    Words words;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadWordCases : public testing::TestWithParam<ReadCase> {};

// Every case is read with blocks and source chunks of several sizes, so words
// and separators fall across block boundaries at every position.
TEST_P(ReadWordCases, CutsTheTextIntoLowerCaseWords) {
    const ReadCase& c = GetParam();
    for (std::size_t block : {1, 2, 3, 7, 4096}) {
        // npos hands the whole text over in one chunk, while 1 and 5 split it into small pieces.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::string_view::npos}) {
            MemorySource source(c.text, chunk);
            WordReader reader(source, block);
            EXPECT_EQ(read_all(reader), c.words) << "block " << block << ", chunk " << chunk;
            // A source that ends normally leaves error() at 0.
            EXPECT_EQ(reader.error(), 0);
        }
    }
}

// A word starts only at a letter and runs through letters and apostrophes, so leading apostrophes
// are dropped and trailing ones kept: "''x" gives "x" and "it's'" stays whole. In AllByteValues
// the upper-case and lower-case alphabets each sit between non-word bytes, giving two identical
// words. The apostrophe there stands between two non-word bytes and makes no word.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWordCases,
    testing::Values(
        ReadCase{"Empty", "", {}},
        ReadCase{"NoLetters", "123 ,.;'' \r\n\t\xe4\xdf", {}},
        ReadCase{"CaseFolded", "Cat cat CAT", {"cat", "cat", "cat"}},
        ReadCase{"LastWordWithoutLineEnd", "one two", {"one", "two"}},
        ReadCase{"OneLetterAtTheEnd", "  A", {"a"}},
        ReadCase{"Apostrophes", "Don't 'tis dogs' ''x it's' ' o'", {"don't", "tis", "dogs'", "x", "it's'", "o'"}},
        ReadCase{"HighBytesSeparate", "Stra\xdf" "e \xff\x80Q\x9a", {"stra", "e", "q"}},
        ReadCase{"DigitsAndPunctuation", "12abc3 d-e_f[G]`h{i}", {"abc", "d", "e", "f", "g", "h", "i"}},
        ReadCase{"NulIsASeparator", std::string("x\0y\0", 4), {"x", "y"}},
        ReadCase{"CtrlZEndsTheText", "alpha beta\x1a gamma \x1a delta", {"alpha", "beta"}},
        ReadCase{"CtrlZInsideAWord", "alp\x1aha", {"alp"}},
        ReadCase{"CtrlZFirst", "\x1a" "alpha", {}},
        ReadCase{"AllByteValues",
                 [] {
                     // Every byte except 26, which would end the text.
                     std::string all;
                     for (int b = 0; b < 256; ++b)
                         if (b != 26) all += static_cast<char>(b);
                     return all;
                 }(),
                 {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hands out text, then fails with error instead of reporting the end.
class FailingSource : public ByteSource {
public:
    // The first read copies as much of the text as fits; every later read returns no bytes with
    // the error instead of marking the end.
    FailingSource(std::string text, int error) : text_(std::move(text)), error_(error) {}
    ReadChunk read(char* buffer, std::size_t capacity) override {
        if (done_) return {0, error_};
        std::size_t n = std::min(capacity, text_.size());
        std::memcpy(buffer, text_.data(), n);
        done_ = true;
        return {n, 0};
    }

private:
    std::string text_;
    int error_;
    bool done_ = false;
};

TEST(ReadWord, AReadErrorEndsTheTextAndIsKept) {
    FailingSource source("alpha beta", EIO);
    WordReader reader(source, 64);
    // Words read before the failure are still returned, and the error stays available afterwards.
    EXPECT_EQ(read_all(reader), (Words{"alpha", "beta"}));
    EXPECT_EQ(reader.error(), EIO);
}

// Letters forever, then a blank: a word far longer than a block.
class LongWordSource : public ByteSource {
public:
    explicit LongWordSource(std::size_t letters) : left_(letters) {}
    ReadChunk read(char* buffer, std::size_t capacity) override {
        // Sends 'Q' bytes, as many as fit, until left_ runs out. It then sends one blank to end
        // the word, and after that zero bytes for the end.
        if (left_ == 0 && !blank_sent_) {
            blank_sent_ = true;
            buffer[0] = ' ';
            return {1, 0};
        }
        std::size_t n = std::min(capacity, left_);
        std::memset(buffer, 'Q', n);
        left_ -= n;
        return {n, 0};
    }

private:
    std::size_t left_;
    bool blank_sent_ = false;
};

TEST(ReadWord, AWordLongerThanManyBlocksStaysWhole) {
    // Three default blocks plus 17 letters, so the word crosses several block edges and must come
    // back folded to lower case.
    const std::size_t length = 3 * WordReader::kDefaultBlock + 17;
    LongWordSource source(length);
    WordReader reader(source);
    Words words = read_all(reader);
    ASSERT_EQ(words.size(), 1U);
    EXPECT_EQ(words[0], std::string(length, 'q'));
}

// The eight-byte classification used where no vector instructions are
// available agrees with the byte table for every byte in every position.
TEST(ByteClasses, EightAtATimeAgreesWithTheTable) {
    for (unsigned b = 0; b < 256; ++b) {
        for (unsigned lane = 0; lane < 8; ++lane) {
            // Each lane holds 0x20 except lane number lane, which holds b: XOR with b ^ 0x20
            // shifted into that lane turns 0x20 into b. For b = 0x41 and lane 2, the shifted value
            // is 0x61 << 16.
            const std::uint64_t v = 0x2020202020202020ULL ^ ((std::uint64_t{b} ^ 0x20) << (8 * lane));
            const std::uint64_t bit = std::uint64_t{0x80} << (8 * lane);
            // Only the top bit of the lane under test is checked. non_word_bytes must set it where
            // kWordByte is 0, and letter_bytes where kStartsWord is true.
            EXPECT_EQ((lemmo::non_word_bytes(v) & bit) != 0, lemmo::kWordByte[b] == 0) << b << " " << lane;
            EXPECT_EQ((lemmo::letter_bytes(v) & bit) != 0, lemmo::kStartsWord[b]) << b << " " << lane;
        }
    }
}

}  // namespace
