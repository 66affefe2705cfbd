/*
 * Parses 32-bit integers by hand and reports failure as a German ConversionError.
 */
#include "kit/text/int_conv.h"

#include "kit/text/cp1252.h"

namespace kit {

// The text is Windows-1252, so it is converted to keep what() valid UTF-8.
ConversionError::ConversionError(std::string_view text_cp1252)
    : std::runtime_error("'" + cp1252_to_utf8(text_cp1252) + "' ist kein gültiger Integerwert") {}

std::optional<std::int32_t> parse_int(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, or only blanks, fails.
    if (i >= text.size()) return std::nullopt;
    std::int64_t value = 0;
    // Negative numbers may reach 2147483648; checking after each digit keeps value far below the
    // int64 limit, so "-$80000000" gives -2147483648 and "2147483648" fails.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * base + digit;
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t to_int(std::string_view text) {
    if (auto v = parse_int(text)) return *v;
    throw ConversionError(text);
}

}  // namespace kit
