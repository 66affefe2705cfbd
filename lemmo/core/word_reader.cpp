/*
 * Defines the byte sources and the block refill of WordReader. MemorySource hands out a string in
 * slices, and FileSource wraps a read-only descriptor. refill moves an unfinished run to the front
 * of the buffer, reads the next block behind it, cuts the text at the first Ctrl+Z, and zero-pads
 * the buffer before making offset 0 the current chunk.
 */
#include "core/word_reader.h"

#include "core/char_classes.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lemmo {

ReadChunk MemorySource::read(char* buffer, std::size_t capacity) {
    // n is the smallest of the caller's room, the slice size and what is left: with 10 bytes left,
    // chunk 3 and capacity 65536, it hands out 3. When nothing is left, it returns the empty chunk
    // that marks the end.
    std::size_t n = std::min({capacity, chunk_, text_.size()});
    if (n == 0) return {};
    std::memcpy(buffer, text_.data(), n);
    text_.remove_prefix(n);
    return {n, 0};
}

std::unique_ptr<FileSource> FileSource::open(const std::string& path, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    struct stat st {};
    // open(2) succeeds on a directory, so a directory is caught here by its fstat mode and
    // reported as EISDIR.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = EISDIR;
        return nullptr;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    error = 0;
    return std::unique_ptr<FileSource>(new FileSource(fd));
}

FileSource::~FileSource() { ::close(fd_); }

ReadChunk FileSource::read(char* buffer, std::size_t capacity) {
    for (;;) {
        ssize_t n = ::read(fd_, buffer, capacity);
        if (n >= 0) return {static_cast<std::size_t>(n), 0};
        // A read interrupted by a signal is tried again; any other failure ends with its errno
        // value.
        if (errno != EINTR) return {0, errno};
    }
}

WordReader::WordReader(ByteSource& source, std::size_t block_size)
    : source_(source), block_size_(std::max<std::size_t>(block_size, 1)), buffer_(kPad, 0) {}

bool WordReader::refill(std::size_t keep_from) {
    if (ended_) return false;
    const std::size_t keep = size_ - keep_from;
    // The kept bytes and their target may overlap, hence memmove; with keep_from 0 they are
    // already in place.
    if (keep != 0 && keep_from != 0) std::memmove(buffer_.data(), buffer_.data() + keep_from, keep);
    // The buffer only grows, so keep + block + kPad bytes always fit: a kept run of 100 bytes with
    // 65536-byte blocks needs 65700.
    if (buffer_.size() < keep + block_size_ + kPad) buffer_.resize(keep + block_size_ + kPad);
    unsigned char* fresh = buffer_.data() + keep;
    ReadChunk chunk = source_.read(reinterpret_cast<char*>(fresh), block_size_);
    std::size_t got = chunk.size;
    // A failed read ends the text like an empty one; the errno value stays available through
    // error().
    if (chunk.error != 0) {
        error_ = chunk.error;
        got = 0;
    }
    if (got == 0) ended_ = true;
    // Bytes from the first Ctrl+Z on are dropped and the text counts as ended, so nothing after it
    // is ever cut into words.
    if (const void* eot = got == 0 ? nullptr : std::memchr(fresh, kEndOfText, got)) {
        got = static_cast<std::size_t>(static_cast<const unsigned char*>(eot) - fresh);
        ended_ = true;
    }
    size_ = keep + got;
    // The zero padding ends every run inside the buffer and keeps the 64-byte loads of word_bits
    // within written bytes.
    std::memset(buffer_.data() + size_, 0, kPad);
    // This records how far the kept run is already known to reach, so next_word can resume there
    // instead of scanning it again.
    kept_run_ = keep;
    // carry 0: nothing precedes offset 0, so a run there counts as starting.
    enter_chunk(0, 0);
    return true;
}

}  // namespace lemmo
