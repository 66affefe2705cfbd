#pragma once
// Whole-file reading and crash-safe replacing of files. Bytes go in and out
// unchanged: no line-end or character set conversion happens here.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct ReadResult {
    std::string bytes;
    int error = 0;  // 0 or an errno value (ENOENT, EACCES, EISDIR, ...)
    bool ok() const { return error == 0; }
};

// Reads at most max_bytes bytes from the start of the file. A directory
// fails with EISDIR; a file larger than max_bytes is not read past the limit.
ReadResult read_file(const std::filesystem::path& path,
                     std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// Writes bytes to a temporary file beside path, flushes it to disk and
// renames it over path. Returns 0 or an errno value. On failure the target is
// untouched and no temporary file remains. An existing target keeps its
// permission bits.
int write_file_replacing(const std::filesystem::path& path, std::string_view bytes);

// Every line followed by "\r\n", the last one included; no lines give "".
std::string join_lines_crlf(const std::vector<std::string>& lines);

}  // namespace kit
