#pragma once
// A set of byte strings for the hot path of lemmo: one hash and, mostly, one
// memory access per look-up. A slot of 16 bytes holds the first 8 bytes of its
// string, its length and part of its hash, so a word of up to 8 bytes is
// found without looking anywhere else; longer strings lie packed in one byte
// array.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace lemmo {

// The string hash of WordSet: fixed-size loads, two multiplications for a
// string of up to 8 bytes, a few more for longer ones.
namespace word_hash {

__extension__ typedef unsigned __int128 uint128;

inline std::uint64_t fold_mul(std::uint64_t a, std::uint64_t b) {
    uint128 r = static_cast<uint128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}
inline std::uint64_t load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline std::uint64_t load32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline constexpr std::uint64_t kSecret[4] = {0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL,
                                             0x8EBC6AF09C88C6E3ULL, 0x589965CC75374CC3ULL};

// The first min(n, 8) bytes as a little-endian number, the rest zero.
inline std::uint64_t head_of(const char* p, std::size_t n) {
    if (n >= 8) return load64(p);
    if (n >= 4) return load32(p) | ((load32(p + n - 4) >> (8 * (8 - n))) << 32);
    std::uint64_t v = 0;
    if (n > 0) v = static_cast<unsigned char>(p[0]);
    if (n > 1) v |= std::uint64_t{static_cast<unsigned char>(p[1])} << 8;
    if (n > 2) v |= std::uint64_t{static_cast<unsigned char>(p[2])} << 16;
    return v;
}

// The hash of the n bytes at p, whose head is head. Up to 8 bytes the head
// holds them all: a bijective mix of it and the length (the finaliser of
// splitmix64).
inline std::uint64_t with_head(const char* p, std::size_t n, std::uint64_t head) {
    if (n <= 8) {
        std::uint64_t x = head ^ (n * 0x9E3779B97F4A7C15ULL);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        return x ^ (x >> 31);
    }
    std::uint64_t seed = kSecret[0];
    std::size_t left = n - 8;
    const char* q = p + 8;
    while (left > 16) {
        seed = fold_mul(load64(q) ^ kSecret[1], load64(q + 8) ^ seed);
        q += 16;
        left -= 16;
    }
    const std::uint64_t tail =
        left >= 8 ? load64(q + left - 8) ^ fold_mul(load64(q) ^ kSecret[3], seed) : head_of(q, left) ^ seed;
    return fold_mul(kSecret[1] ^ n, fold_mul(head ^ kSecret[1], tail ^ kSecret[2]) ^ kSecret[3]);
}

}  // namespace word_hash

class WordSet {
public:
    WordSet();

    // A string's hash, computed once for a prefetch and the look-up after it.
    struct Hashed {
        std::uint64_t head;
        std::uint64_t hash;
    };
    static Hashed hash(std::string_view s) {
        const std::uint64_t head = word_hash::head_of(s.data(), s.size());
        return {head, word_hash::with_head(s.data(), s.size(), head)};
    }
    // The same for a string followed by at least 8 bytes that may be read:
    // its head is one load, without branching on the length.
    static Hashed hash_padded(std::string_view s) {
        const std::size_t n = s.size();
        const std::uint64_t mask = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
        const std::uint64_t head = word_hash::load64(s.data()) & mask;
        return {head, word_hash::with_head(s.data(), n, head)};
    }

    // Asks the processor to fetch the slot where a look-up of the string
    // starts, so that look-ups of several strings overlap their waits.
    void prefetch(const Hashed& h) const { __builtin_prefetch(&slots_[h.hash & mask_]); }

    // Adds s unless an equal string is held; returns whether it was added.
    // h must be hash(s).
    bool insert(std::string_view s, const Hashed& h) {
        // The common case, a string held in its first slot, inline.
        const Slot& first = slots_[h.hash & mask_];
        if (first.head == h.head && (first.meta >> 40) == probe_bits(h.hash, s.size())) {
            if (s.size() <= 8) return false;
            // A long string's entry: one length byte (below 128), then the bytes.
            if (s.size() < 128 &&
                std::memcmp(bytes_.data() + (first.meta & kOffsetMask) + 1 + 8, s.data() + 8, s.size() - 8) == 0)
                return false;
        }
        return insert_slow(s, h);
    }
    bool insert(std::string_view s) { return insert(s, hash(s)); }
    bool contains(std::string_view s) const;
    std::size_t size() const { return size_; }

private:
    struct Slot {
        std::uint64_t head = 0;  // the first 8 bytes, padded with zeros
        // 0: free. Else the top 24 bits are probe_bits, the low 40 bits the
        // offset in bytes_ of a string over 8 bytes.
        std::uint64_t meta = 0;
    };

    static constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << 40) - 1;

    // A set bit, 15 bits of the hash and the length (255 for 255 and more).
    static std::uint64_t probe_bits(std::uint64_t h, std::size_t n) {
        return (std::uint64_t{1} << 23) | ((h >> 49) << 8) | (n < 255 ? n : 255);
    }

    bool insert_slow(std::string_view s, const Hashed& h);
    std::size_t find_slot(std::string_view s, std::uint64_t head, std::uint64_t h) const;
    std::string_view long_key_at(std::uint64_t offset) const;
    std::uint64_t store_long(std::string_view s);
    void grow();

    std::vector<Slot> slots_;
    std::size_t mask_;
    std::size_t size_ = 0;
    // Strings over 8 bytes: the length (7 bits a byte, low bits first), then
    // the bytes.
    std::vector<char> bytes_;
};

}  // namespace lemmo
