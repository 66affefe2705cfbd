#pragma once
// The byte classes of lemmo: which bytes of a text make up words, and the
// fixed sets behind the pattern characters "%" and "*" of the prerequisite
// patterns. All bytes are 8-bit characters; nothing here depends on a locale.

#include <array>
#include <cstdint>
#include <string_view>

namespace lemmo {

// A set of byte values, 256 bits.
class ByteSet {
public:
    constexpr ByteSet() = default;

    static constexpr ByteSet all() {
        ByteSet s;
        s.bits_ = {~0ULL, ~0ULL, ~0ULL, ~0ULL};
        return s;
    }
    static constexpr ByteSet of(std::string_view bytes) {
        ByteSet s;
        for (char c : bytes) s.add(static_cast<unsigned char>(c));
        return s;
    }
    static constexpr ByteSet single(unsigned char c) {
        ByteSet s;
        s.add(c);
        return s;
    }
    static constexpr ByteSet range(unsigned char first, unsigned char last) {
        ByteSet s;
        for (unsigned c = first; c <= last; ++c) s.add(static_cast<unsigned char>(c));
        return s;
    }

    constexpr ByteSet operator|(const ByteSet& other) const {
        ByteSet s;
        for (std::size_t i = 0; i < 4; ++i) s.bits_[i] = bits_[i] | other.bits_[i];
        return s;
    }
    constexpr bool contains(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1U; }
    constexpr bool operator==(const ByteSet&) const = default;

private:
    constexpr void add(unsigned char c) { bits_[c >> 6] |= 1ULL << (c & 63); }
    std::array<std::uint64_t, 4> bits_{};
};

// "%": the lower-case vowels, "y" included.
inline constexpr ByteSet kVowels = ByteSet::of("aeiouy");
// "*": every upper-case letter and the lower-case consonants.
inline constexpr ByteSet kConsonants = ByteSet::range('A', 'Z') | ByteSet::of("bcdfghjklmnpqrstvwxz");

static_assert(kVowels.contains('y') && !kVowels.contains('Y') && !kVowels.contains('\''));
static_assert(kConsonants.contains('E') && !kConsonants.contains('e') && !kConsonants.contains('\''));

// The byte a text character contributes to a word: letters lower-cased, the
// apostrophe itself, and 0 for every separator (digits, blanks, controls,
// punctuation and all bytes from 128 up).
inline constexpr std::array<unsigned char, 256> kWordByte = [] {
    std::array<unsigned char, 256> t{};
    for (unsigned c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c);
    for (unsigned c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c - 'A' + 'a');
    t['\''] = '\'';
    return t;
}();

// Only a letter starts a word; an apostrophe before it is skipped.
inline constexpr std::array<bool, 256> kStartsWord = [] {
    std::array<bool, 256> t{};
    for (unsigned c = 'a'; c <= 'z'; ++c) t[c] = true;
    for (unsigned c = 'A'; c <= 'Z'; ++c) t[c] = true;
    return t;
}();

// For 8 bytes read little-endian: 0x80 in each byte that is a letter, 0 in
// the others.
inline constexpr std::uint64_t letter_bytes(std::uint64_t v) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    const std::uint64_t folded = (v & ~high) | (0x20 * ones);  // each byte at most 0x7F
    const std::uint64_t from_a = (folded + (0x80 - 'a') * ones) & high;
    const std::uint64_t past_z = (folded + (0x80 - 'z' - 1) * ones) & high;
    return from_a & ~past_z & ~v;  // ~v: bytes from 128 up are no letters
}

// For 8 bytes read little-endian: 0x80 in each byte that is not a word
// character (a letter or the apostrophe), 0 in the others. Lower-casing a word
// byte is setting bit 5 (0x20), which the apostrophe has already.
inline constexpr std::uint64_t non_word_bytes(std::uint64_t v) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    const std::uint64_t t = v ^ ('\'' * ones);
    const std::uint64_t apostrophe = ~(((t & ~high) + ~high) | t) & high;
    return ~(letter_bytes(v) | apostrophe) & high;
}

static_assert(letter_bytes(0x2720'7A41'615A'405BULL) == 0x0000'8080'8080'0000ULL);
static_assert(non_word_bytes(0x2720'7A41'615A'405BULL) == 0x0080'0000'0000'8080ULL);
static_assert(non_word_bytes(0xC1E1'7B60'1A00'2726ULL) == 0x8080'8080'8080'0080ULL);

// Ctrl+Z: the text ends just before its first occurrence.
inline constexpr char kEndOfText = 26;

}  // namespace lemmo
