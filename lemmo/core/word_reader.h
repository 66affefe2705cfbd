#pragma once
// Streaming the text and cutting it into words. The text is read in blocks,
// never whole, so a book or a corpus of any size passes through a fixed
// buffer; only a single word longer than a block needs more.

#include "core/char_classes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lemmo {

// Where the bytes of a text come from.
struct ReadChunk {
    std::size_t size = 0;  // bytes placed in the buffer; 0 at the end of the text
    int error = 0;         // 0, or the errno value of a failed read
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Places up to capacity bytes into buffer.
    virtual ReadChunk read(char* buffer, std::size_t capacity) = 0;
};

// A text held in memory, handed out at most chunk bytes at a time (so tests
// can cut it at every position).
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view text, std::size_t chunk = std::string_view::npos)
        : text_(text), chunk_(chunk) {}
    ReadChunk read(char* buffer, std::size_t capacity) override;

private:
    std::string_view text_;
    std::size_t chunk_;
};

// An open file, read with plain read(2) calls.
class FileSource : public ByteSource {
public:
    // Opens path for reading. On failure returns null and sets error to the
    // errno value; a directory fails with EISDIR.
    static std::unique_ptr<FileSource> open(const std::string& path, int& error);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ReadChunk read(char* buffer, std::size_t capacity) override;

private:
    explicit FileSource(int fd) : fd_(fd) {}
    int fd_;
};

// Cuts a text into words. A word is a maximal run of letters and apostrophes
// that starts with a letter ("A"-"Z", "a"-"z"); letters are lower-cased. Every
// other byte separates words, bytes from 128 up included. The text ends at its
// first Ctrl+Z (26) or at the end of the source.
//
// The text passes through a buffer a block at a time. Word boundaries are
// found from bit masks, one bit per byte for 64 bytes at a time, so finding a
// word does not wait for the end of the one before it. A run of word
// characters that reaches the end of the buffer is kept and read again with
// the next block.
class WordReader {
public:
    static constexpr std::size_t kDefaultBlock = std::size_t{1} << 16;

    // Every word handed out is followed by at least this many bytes that may
    // be read, whatever their values.
    static constexpr std::size_t kSlack = 8;

    explicit WordReader(ByteSource& source, std::size_t block_size = kDefaultBlock);

    // The next word, or "" when the text holds no further word. The view is
    // valid until the next call.
    std::string_view ReadWord() {
        const std::size_t end = next_word(0);
        return {word_.data(), end};
    }

    // The next words, up to N of them, into words; returns how many (fewer
    // than N only at the end of the text). The views are valid until the next
    // call of ReadWords or ReadWord.
    template <std::size_t N>
    std::size_t ReadWords(std::array<std::string_view, N>& words) {
        std::array<std::size_t, N + 1> at;
        at[0] = 0;
        std::size_t count = 0;
        while (count < N) {
            const std::size_t end = next_word(at[count]);
            if (end == at[count]) break;
            at[++count] = end;
        }
        // The buffer may have moved while words were added: views only now.
        for (std::size_t i = 0; i < count; ++i) words[i] = {word_.data() + at[i], at[i + 1] - at[i]};
        return count;
    }

    // 0, or the errno value of a read that failed; the text counts as ended
    // there and what was read of it is incomplete.
    int error() const { return error_; }

private:
    // Zero bytes after the text in the buffer: separators, and room for
    // reading 64 bytes from any position before the end.
    static constexpr std::size_t kPad = 64;

    // Copies the next word, lower-cased, into word_ from offset at; returns
    // the offset where it ends, or at when the text holds no further word.
    std::size_t next_word(std::size_t at);
    // One bit per byte of the 64 bytes from offset chunk: set for word
    // characters.
    std::uint64_t word_bits(std::size_t chunk) const;
    // Makes the chunk at offset chunk the current one; carry is 1 when the
    // byte before it is a word character.
    void enter_chunk(std::size_t chunk, std::uint64_t carry);
    // Reads the next block after the bytes from keep_from on, which move to
    // the front. False once the text has ended.
    bool refill(std::size_t keep_from);

    ByteSource& source_;
    std::size_t block_size_;
    std::vector<unsigned char> buffer_;  // the text, then kPad zero bytes
    std::size_t size_ = 0;               // bytes of text in buffer_
    std::size_t chunk_ = 0;              // offset of the current chunk of 64 bytes
    std::uint64_t chunk_bits_ = 0;       // its word characters
    std::uint64_t starts_ = 0;           // its runs of word characters not yet read
    std::size_t kept_run_ = 0;           // bytes at the front kept as the start of an unfinished run
    bool ended_ = false;
    int error_ = 0;
    std::vector<char> word_;  // the words of a batch, then at least kSlack bytes
};

namespace detail {

inline std::uint64_t load_le64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// The 0x80 bits of the eight bytes of m, gathered into the low eight bits.
inline std::uint64_t gather_high_bits(std::uint64_t m) {
    return ((m & 0x8080808080808080ULL) * 0x0002040810204081ULL) >> 56;
}

}  // namespace detail

inline std::uint64_t WordReader::word_bits(std::size_t chunk) const {
    const unsigned char* p = buffer_.data() + chunk;
    std::uint64_t word = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step: letters are the bytes that, with bit 5 set,
    // lie in 'a'..'z' (compared signed after moving the range to -128).
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i shift = _mm_set1_epi8(static_cast<char>('a' + 128));
    const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + 26));
    const __m128i apostrophe = _mm_set1_epi8('\'');
    for (unsigned step = 0; step < 4; ++step) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * step));
        const __m128i letter = _mm_cmplt_epi8(_mm_sub_epi8(_mm_or_si128(v, lower), shift), limit);
        const __m128i mark = _mm_or_si128(letter, _mm_cmpeq_epi8(v, apostrophe));
        word |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(mark))) << (16 * step);
    }
#else
    std::uint64_t non_word = 0;
    for (unsigned group = 0; group < 8; ++group)
        non_word |= detail::gather_high_bits(non_word_bytes(detail::load_le64(p + 8 * group))) << (8 * group);
    word = ~non_word;
#endif
    return word;
}

inline void WordReader::enter_chunk(std::size_t chunk, std::uint64_t carry) {
    chunk_ = chunk;
    chunk_bits_ = word_bits(chunk);
    starts_ = chunk_bits_ & ~((chunk_bits_ << 1) | carry);
}

inline std::size_t WordReader::next_word(std::size_t at) {
    for (;;) {
        // The next run of word characters: its start from the chunk's start
        // bits, its end from the first clear bit after it.
        while (starts_ == 0) {
            if (chunk_ + 64 >= size_) {
                if (!refill(size_)) return at;
                continue;
            }
            enter_chunk(chunk_ + 64, chunk_bits_ >> 63);
        }
        std::size_t start = chunk_ + static_cast<std::size_t>(std::countr_zero(starts_));
        starts_ &= starts_ - 1;
        std::size_t from = start;
        if (start == 0 && kept_run_ > 64) {
            // A run kept from the block before: known to go on to kept_run_.
            from = kept_run_;
            enter_chunk(from & ~std::size_t{63}, 1);
        }
        std::uint64_t rest = ~chunk_bits_ & (~std::uint64_t{0} << (from - chunk_));
        while (rest == 0) {  // the zero bytes after the text end every run
            enter_chunk(chunk_ + 64, 1);
            rest = ~chunk_bits_;
        }
        const std::size_t end = chunk_ + static_cast<std::size_t>(std::countr_zero(rest));
        if (end == size_ && !ended_) {
            // The run may go on in the next block: read it again from there.
            refill(start);
            continue;
        }
        // An apostrophe does not start a word; the word starts at the run's
        // first letter, if it has one.
        while (start != end && !kStartsWord[buffer_[start]]) ++start;
        if (start == end) continue;

        const std::size_t length = end - start;
        if (word_.size() < at + length + kSlack) word_.resize(std::max(at + length + kSlack, 2 * word_.size()));
        // Eight bytes at a time, lower-cased by setting bit 5 (the apostrophe
        // has it already); bytes past the word are read from the padding and
        // written into the slack.
        const unsigned char* in = buffer_.data() + start;
        char* out = word_.data() + at;
        for (std::size_t i = 0; i < length; i += 8) {
            std::uint64_t v;
            std::memcpy(&v, in + i, 8);
            v |= 0x2020202020202020ULL;
            std::memcpy(out + i, &v, 8);
        }
        return at + length;
    }
}

}  // namespace lemmo
