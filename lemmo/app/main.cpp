// lemmo: writes the sorted word index of a text file.
//   lemmo text.txt ausgabe.ndx
// The rule files are read from "rules" below the working directory.

#include "core/lemmo.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nobody to tell; the exit code still says it
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

class ProcessConsole : public lemmo::Console {
public:
    void write_out(std::string_view bytes) override { write_all(STDOUT_FILENO, bytes); }
    void write_err(std::string_view bytes) override { write_all(STDERR_FILENO, bytes); }
    void wait_for_enter() override {
        char c = 0;
        for (;;) {
            ssize_t n = ::read(STDIN_FILENO, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == '\n') return;
        }
    }
};

// A closed standard descriptor would be reused by the next file opened, and
// waiting for Enter would then read the text. /dev/null stands in for it.
void keep_standard_descriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            int null_fd = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
            if (null_fd >= 0 && null_fd != fd) ::close(null_fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    keep_standard_descriptors();
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
    ProcessConsole console;
    return lemmo::run(params, console, "rules");
}
