/*
 * Implements the look-up, insertion and growth of WordSet, an open-addressing table with linear
 * probing. find_slot walks from hash & mask_ to a free slot or to a slot matching in probe bits,
 * head and, for strings over 8 bytes, the stored bytes. insert_slow places a new string, doubling
 * the table first when the load would pass 70%. grow recomputes each hash from the slot and bytes_
 * alone.
 */
#include "core/word_set.h"

#include <cstring>
#include <new>

namespace lemmo {

namespace {

// This must be a power of two, so that mask_ turns a hash into a slot index.
constexpr std::size_t kInitialSlots = 1024;

}  // namespace

WordSet::WordSet() : slots_(kInitialSlots), mask_(kInitialSlots - 1) {}

// The length is decoded 7 bits a byte, low bits first. The bytes 0xAC 0x02 give 0x2C | 2 << 7 =
// 300, and the key starts right after them.
std::string_view WordSet::long_key_at(std::uint64_t offset) const {
    const char* p = bytes_.data() + offset;
    std::size_t size = 0;
    unsigned shift = 0;
    for (;;) {
        auto byte = static_cast<unsigned char>(*p++);
        size |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
        shift += 7;
    }
    return {p, size};
}

std::size_t WordSet::find_slot(std::string_view s, std::uint64_t head, std::uint64_t h) const {
    const std::uint64_t want = probe_bits(h, s.size());
    for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
        const Slot& slot = slots_[i];
        // Probing always ends, because insert_slow keeps at most 70% of the slots full. A used
        // slot's meta is never 0, since probe_bits carries a set bit.
        if (slot.meta == 0) return i;
        // For up to 8 bytes, head plus length (inside the probe bits) fix the string. Longer
        // strings are confirmed by comparing the bytes stored in bytes_.
        if ((slot.meta >> 40) == want && slot.head == head &&
            (s.size() <= 8 || long_key_at(slot.meta & kOffsetMask) == s))
            return i;
    }
}

bool WordSet::contains(std::string_view s) const {
    const Hashed h = hash(s);
    return slots_[find_slot(s, h.head, h.hash)].meta != 0;
}

bool WordSet::insert_slow(std::string_view s, const Hashed& hashed) {
    const std::uint64_t head = hashed.head;
    const std::uint64_t h = hashed.hash;
    std::size_t i = find_slot(s, head, h);
    if (slots_[i].meta != 0) return false;
    // The table grows before an insert would pass 70% load: with 716 entries in 1024 slots, 717 *
    // 10 = 7170 > 7168.
    if ((size_ + 1) * 10 > slots_.size() * 7) {
        grow();
        // After grow the slot found before is stale, so the search is repeated in the new table.
        i = find_slot(s, head, h);
    }
    // A short string stores offset 0 in the low 40 bits; only the probe bits tell such a slot from
    // a free one.
    slots_[i] = Slot{head, (probe_bits(h, s.size()) << 40) | (s.size() > 8 ? store_long(s) : 0)};
    ++size_;
    return true;
}

std::uint64_t WordSet::store_long(std::string_view s) {
    const std::uint64_t offset = bytes_.size();
    // Offsets must fit the 40 low bits of meta; 10 bytes bound the length prefix of any 64-bit
    // size.
    if (offset + s.size() + 10 > kOffsetMask) throw std::bad_alloc();
    for (std::size_t size = s.size();; size >>= 7) {
        bytes_.push_back(static_cast<char>((size & 0x7F) | (size > 0x7F ? 0x80 : 0)));
        if (size <= 0x7F) break;
    }
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return offset;
}

void WordSet::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.meta == 0) continue;
        // The low 8 probe bits hold the length, or 255 for 255 and more; that cap only matters for
        // long keys, which take their length from bytes_.
        const std::size_t n = (slot.meta >> 40) & 0xFF;
        std::uint64_t h;
        if (n <= 8) {
            char bytes[8];
            std::memcpy(bytes, &slot.head, 8);
            // For up to 8 bytes, with_head uses only head and n, so the slot alone recreates the
            // hash.
            h = word_hash::with_head(bytes, n, slot.head);
        } else {
            std::string_view key = long_key_at(slot.meta & kOffsetMask);
            h = word_hash::with_head(key.data(), key.size(), slot.head);
        }
        std::size_t i = h & mask_;
        while (slots_[i].meta != 0) i = (i + 1) & mask_;
        slots_[i] = slot;
    }
}

}  // namespace lemmo
