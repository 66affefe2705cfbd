/*
 * Tests which texts parse as 32-bit integers, including the "$" and "0x" hex prefixes, and the
 * German message to_int throws for the rest.
 */
#include "kit/text/int_conv.h"

#include <gtest/gtest.h>

TEST(ParseInt, AcceptedAndRejectedTexts) {
    // Leading blanks are accepted but trailing ones are not; one past INT32_MAX and far larger
    // values give nullopt instead of wrapping.
    struct Case { const char* text; std::optional<std::int32_t> value; } cases[] = {
        {"0", 0}, {"12", 12}, {"-7", -7}, {"+3", 3}, {"  5", 5}, {"$1F", 31}, {"0x10", 16},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"", std::nullopt}, {" ", std::nullopt}, {"5 ", std::nullopt}, {"1a", std::nullopt},
        {"-", std::nullopt}, {"2147483648", std::nullopt}, {"$", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(kit::parse_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(ToInt, MessageQuotesTheText) {
    try {
        kit::to_int("x\xfc");
        FAIL() << "no error";
    } catch (const kit::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'xü' ist kein gültiger Integerwert");
    }
    EXPECT_EQ(kit::to_int("42"), 42);
}
