/*
 * Tests conversion between UTF-8 and the single-byte encoding both ways, a round trip of all 256
 * byte values, and bad input.
 */
#include "kit/text/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, GermanTextsBothWays) {
    EXPECT_EQ(kit::utf8_to_cp1252("Drücken Sie über ß €"), "Dr\xfc" "cken Sie \xfc" "ber \xdf \x80");
    EXPECT_EQ(kit::cp1252_to_utf8("Dr\xfc" "cken \x80\x84"), "Drücken €„");
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(kit::utf8_to_cp1252(kit::cp1252_to_utf8(all)), all);
}

TEST(Cp1252, UnmappableAndMalformedInput) {
    // A character the encoding lacks becomes '?'.
    EXPECT_EQ(kit::utf8_to_cp1252("a→b"), "a?b");
    EXPECT_EQ(kit::utf8_to_cp1252("a\xfc"), "a\xfc");
}
