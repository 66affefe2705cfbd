#pragma once
// Windows-1252, the 8-bit character set of every text the programs write to
// files and to the console. Sources and Qt speak Unicode; these convert at
// the edges.

#include <string>
#include <string_view>

namespace kit {

// Each byte to its Unicode character, as UTF-8. The five bytes that the
// character set leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same code, so no byte is lost.
std::string cp1252_to_utf8(std::string_view bytes);

// UTF-8 text to Windows-1252 bytes; a character the set cannot show becomes
// "?". Malformed UTF-8 bytes are taken as Windows-1252 bytes unchanged.
std::string utf8_to_cp1252(std::string_view utf8);

}  // namespace kit
