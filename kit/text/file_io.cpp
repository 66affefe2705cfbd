/*
 * Reads whole files and replaces files through POSIX calls, with an Fd guard closing descriptors
 * on every return. read_file loops over read() into a 64 KiB stack buffer until end of file or the
 * byte limit. write_file_replacing writes to a temporary file in the target's directory, fsyncs,
 * closes and renames it over the target.
 */
#include "kit/text/file_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// Closes the descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    int get() const { return fd_; }
    // Sets fd_ to -1 so the destructor will not close again, and returns the close error so a
    // failing close is reported rather than lost.
    int release_and_close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

}  // namespace

ReadResult read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    ReadResult result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.error = errno;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0) {
        // open succeeds on a directory, so this check turns it into EISDIR; a failing fstat only
        // skips the reservation.
        if (S_ISDIR(st.st_mode)) {
            result.error = EISDIR;
            return result;
        }
        if (S_ISREG(st.st_mode) && st.st_size > 0)
            result.bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), max_bytes));
    }
    char buffer[1 << 16];
    while (result.bytes.size() < max_bytes) {
        std::size_t want = std::min(sizeof buffer, max_bytes - result.bytes.size());
        ssize_t got = ::read(fd.get(), buffer, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            // A read error discards what was read, so bytes are never returned together with an
            // error.
            result.bytes.clear();
            return result;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return result;
}

int write_file_replacing(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    // The temporary sits in the target's directory so the final rename stays on one filesystem;
    // "feld.dat" alone gives "./.feld.dat.XXXXXX".
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    int raw = ::mkstemp(tmpl.data());
    if (raw < 0) return errno;
    Fd fd(raw);
    auto fail = [&](int err) {
        ::unlink(tmpl.c_str());
        return err;
    };

    struct stat existing {};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return fail(EISDIR);
        mode = existing.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and restored at once; with umask
        // 022 a new file gets 0644 instead of the 0600 mkstemp creates it with.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0) return fail(errno);

    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (int err = fd.release_and_close(); err != 0) return fail(err);
    if (::rename(tmpl.c_str(), path.c_str()) != 0) return fail(errno);
    return 0;
}

std::string join_lines_crlf(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const auto& l : lines) total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace kit
