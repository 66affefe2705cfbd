#pragma once
// Integer conversion of texts typed by users or read from files.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kit {

// The failure of a conversion; what() is the German message in UTF-8, quoting
// the text: "'abc' ist kein gültiger Integerwert".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text_cp1252);
};

// Accepts leading blanks, an optional sign, and decimal digits, or "$"/"0x"
// followed by hexadecimal digits; nothing may follow. The value must fit in
// 32 bits signed. text is Windows-1252.
std::optional<std::int32_t> parse_int(std::string_view text);

// As parse_int, but throws ConversionError on failure.
std::int32_t to_int(std::string_view text);

}  // namespace kit
