/*
 * Tests the board's file and random paths: loads of various sizes, failed opens, the round trip of
 * byte 61, saves that replace files or fail without leaving any, a saved board that gives the same
 * search result once loaded, and the generator's fixed output. Boards are inspected through
 * ring-order snapshots of their numbers and Tried marks. Files live in a fresh temporary directory
 * for each test.
 */
#include "board_helpers.h"
#include "qelvo_a2.h"
#include "random.h"

#include "kit/text/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace hexweg {
namespace {

namespace fs = std::filesystem;

// Snapshot of the 61 cell numbers in ring order, comparable with buffer bytes 0 to 60.
std::vector<uint8_t> Numbers(TSpielbrett& board)
{
    std::vector<uint8_t> numbers;
    for (const TCell* cell : RingOrder(board.Centre)) numbers.push_back(cell->Number);
    return numbers;
}

std::vector<uint8_t> Tried(TSpielbrett& board)
{
    std::vector<uint8_t> marks;
    for (const TCell* cell : RingOrder(board.Centre)) marks.push_back(cell->Tried);
    return marks;
}

std::string Pattern(std::size_t size)
{
    std::string bytes;
    // Bytes fall by 3 from 250 (250, 247, 244, ...), so no value repeats within 100 positions and
    // a shifted or truncated copy shows up.
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(250 - 3 * i));
    return bytes;
}

class HexwegBoardFile : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        kit::testing::put_file(dir / name, bytes);
        return dir / name;
    }

    static std::string Read(const fs::path& path) { return kit::testing::file_bytes(path); }

    kit::testing::TempDir temp{"hexweg"};
    const fs::path dir = temp.path();
};

TEST_F(HexwegBoardFile, LoadAcceptsSixtyTwoBytesOrMoreAndUsesTheFirstSixtyTwo)
{
    struct Case {
        std::size_t size;
        bool loads;
    };
    // Sizes 0 and 61 are short of a board, 62 is exact, and 100 checks that the extra bytes are
    // ignored.
    for (const Case c : {Case{0, false}, Case{61, false}, Case{62, true}, Case{100, true}}) {
        SCOPED_TRACE(c.size);
        TRandom random;
        TSpielbrett board(nullptr);
        board.RandomFill(random);
        const TNumberBuffer before = board.NumberBuffer;
        const auto numbersBefore = Numbers(board);
        board.Search();  // leaves Tried marks behind

        EXPECT_EQ(board.LoadBoard(Write("board.dat", Pattern(c.size))), c.loads);
        if (c.loads) {
            const std::string first = Pattern(62);
            EXPECT_EQ(std::string(board.NumberBuffer.begin(), board.NumberBuffer.end()), first);
            // Only the first 61 bytes reach cells; byte 61 stays in the buffer alone.
            EXPECT_EQ(Numbers(board), std::vector<uint8_t>(first.begin(), first.begin() + 61));
        } else {
            EXPECT_EQ(board.NumberBuffer, before);
            EXPECT_EQ(Numbers(board), numbersBefore);
        }
        // A short file is rejected, but the buffer is applied all the same.
        EXPECT_EQ(Tried(board), std::vector<uint8_t>(61, 0));
    }
}

TEST_F(HexwegBoardFile, FailedOpenChangesNothing)
{
    // A directory named like a board file and an absent file both fail to open. Unlike a short
    // file, they must also leave the Tried marks from the search untouched.
    fs::create_directory(dir / "sub.dat");
    for (const fs::path& path : {dir / "sub.dat", dir / "missing.dat"}) {
        SCOPED_TRACE(path.filename().string());
        TRandom random;
        TSpielbrett board(nullptr);
        board.RandomFill(random);
        board.Search();
        const TNumberBuffer buffer = board.NumberBuffer;
        const auto numbers = Numbers(board);
        const auto marks = Tried(board);

        EXPECT_FALSE(board.LoadBoard(path));
        EXPECT_EQ(board.NumberBuffer, buffer);
        EXPECT_EQ(Numbers(board), numbers);
        EXPECT_EQ(Tried(board), marks);
    }
}

TEST_F(HexwegBoardFile, Byte61TravelsFromLoadToSave)
{
    std::string bytes = Pattern(62);
    // Byte 61 belongs to no cell, so 7 can reach out.dat only by way of NumberBuffer.
    bytes[61] = 7;
    TSpielbrett board(nullptr);
    ASSERT_TRUE(board.LoadBoard(Write("in.dat", bytes)));
    ASSERT_TRUE(board.SaveBoard(dir / "out.dat"));
    EXPECT_EQ(Read(dir / "out.dat"), bytes);
}

TEST_F(HexwegBoardFile, SaveWritesCellsAndByte61AndReplacesLongerFiles)
{
    TSpielbrett board(nullptr);
    ASSERT_TRUE(board.SaveBoard(dir / "new.dat"));
    // A fresh board has all its numbers and its buffer at 0, so its save is 62 zero bytes.
    EXPECT_EQ(Read(dir / "new.dat"), std::string(62, '\0'));

    TRandom random;
    board.RandomFill(random);
    TRandom replay;
    std::string draws;
    // A second generator from the same seed repeats the 62 draws RandomFill made, giving the
    // expected file bytes.
    for (int i = 0; i < 62; ++i) draws.push_back(static_cast<char>(replay.Below(5) + 1));
    board.Centre->Number = 200;  // numbers are taken from the cells at save time
    draws[0] = static_cast<char>(200);

    // The 500-byte file must shrink to 62 bytes rather than keep its tail.
    const fs::path target = Write("old.dat", std::string(500, 'x'));
    ASSERT_TRUE(board.SaveBoard(target));
    EXPECT_EQ(Read(target), draws);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "no temporary left";
}

TEST_F(HexwegBoardFile, SavedBoardLoadsToTheSameSearchResult)
{
    testing::ResultList first;
    testing::ResultList second;
    TRandom random(77);
    // Each board reports into its own result list, so the two searches' lines can be compared
    // directly.
    TSpielbrett saved(first.Handler());
    TSpielbrett loaded(second.Handler());
    saved.RandomFill(random);
    ASSERT_TRUE(saved.SaveBoard(dir / "board.dat"));
    ASSERT_TRUE(loaded.LoadBoard(dir / "board.dat"));
    EXPECT_EQ(loaded.NumberBuffer, saved.NumberBuffer);
    saved.Search();
    loaded.Search();
    EXPECT_EQ(second.lines, first.lines);
}

TEST_F(HexwegBoardFile, SaveIntoMissingDirectoryFailsAndLeavesNoFile)
{
    TSpielbrett board(nullptr);
    EXPECT_FALSE(board.SaveBoard(dir / "missing" / "board.dat"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(HexwegBoardFile, SaveIntoReadOnlyDirectoryFailsAndLeavesNoFile)
{
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // If the probe file can be created, this user is not held to directory permissions, so the
    // failure cannot be tested.
    if (std::ofstream(locked / "probe")) {
        fs::remove(locked / "probe");
        GTEST_SKIP() << "directory permissions are not enforced for this user";
    }
    TSpielbrett board(nullptr);
    EXPECT_FALSE(board.SaveBoard(locked / "board.dat"));
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(HexwegRandomFill, FirstFillIsFixedAndTheSecondDiffers)
{
    TRandom random;
    TSpielbrett board(nullptr);
    // The search leaves Tried marks, which the fill must clear.
    board.Search();
    board.RandomFill(random);
    const auto first = Numbers(board);
    // The first draw moves state 0 to 1, and (1 * 5) >> 32 is 0, which gives number 1.
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 10),
              (std::vector<uint8_t>{1, 1, 5, 2, 2, 4, 2, 1, 2, 3}));
    for (uint8_t n : board.NumberBuffer) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
    }
    EXPECT_EQ(Tried(board), std::vector<uint8_t>(61, 0));

    board.RandomFill(random);
    EXPECT_NE(Numbers(board), first);
}

TEST(HexwegRandom, BelowScalesTheNextStateIntoRange)
{
    TRandom random;
    EXPECT_EQ(random.Below(5), 0u);
    EXPECT_EQ(random.CurrentState(), 1u);
    // 134775814 * 1000 / 2^32 is about 31.4, truncated to 31.
    EXPECT_EQ(random.Below(1000), 31u);  // state 134775814
    EXPECT_EQ(random.CurrentState(), 134775814u);
    EXPECT_EQ(random.Below(0), 0u);

    TRandom wrap(0xFFFFFFFFu);
    // 4160191484 * 100 / 2^32 is about 96.9, truncated to 96.
    EXPECT_EQ(wrap.Below(100), 96u);  // the state wraps to 4160191484
    EXPECT_EQ(wrap.CurrentState(), 4160191484u);
}

}  // namespace
}  // namespace hexweg
