/*
 * Tests split_lines under several LineRules, and LineCursor returning "" once its lines are used
 * up.
 */
#include "kit/text/lines.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(SplitLines, AnyLineEnd) {
    const kit::LineRules any{};
    // "a\r\n" is one line, but "a\n\r" is "a" plus an empty line, since "\n\r" counts as two line
    // ends.
    struct Case { std::string text; Lines lines; } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\r", {"a", ""}},
        {"\r\n", {""}},
        {" x \r\n\r\n", {" x ", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::split_lines(c.text, any), c.lines) << c.text;
}

TEST(SplitLines, EndOfTextByte) {
    // Everything from the end-of-text byte on is dropped, including later lines.
    EXPECT_EQ(kit::split_lines(std::string("a\nb\0c\nd", 7), {true, '\0'}), (Lines{"a", "b"}));
    EXPECT_EQ(kit::split_lines("a\r\nb\x1a" "c", {false, '\x1a'}), (Lines{"a", "b"}));
}

TEST(SplitLines, CarriageReturnOnly) {
    const kit::LineRules cr{false, std::nullopt};
    // Here "\r\n" and a lone "\r" end a line while a lone "\n" stays inside the line.
    EXPECT_EQ(kit::split_lines("a\r\nb\nc\rd", cr), (Lines{"a", "b\nc", "d"}));
}

TEST(LineCursor, ReadsEmptyAfterEnd) {
    kit::LineCursor cur({"x", "y"});
    EXPECT_EQ(cur.next(), "x");
    EXPECT_EQ(cur.next(), "y");
    EXPECT_TRUE(cur.at_end());
    EXPECT_EQ(cur.next(), "");
    EXPECT_EQ(cur.next(), "");
}
