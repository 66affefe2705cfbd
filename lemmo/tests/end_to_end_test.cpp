// Runs the built lemmo program in temporary working directories and compares
// what it writes, byte for byte.

#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using lemmo_test::get;
using lemmo_test::put;
using lemmo_test::TempDir;

namespace {

// This sets up descriptor 0 of the child: /dev/null, closed, or a file holding one newline, as for
// a user pressing Enter.
enum class Stdin { Empty, Closed, OneLine };

struct Outcome {
    // This covers a child ended by a signal, such as the alarm below.
    int exit_code = -1;  // -1: did not exit normally
    std::string out;
    std::string err;
};

// Runs lemmo with args in dir/work; stdout and stderr go to files in dir.
Outcome run_lemmo(const TempDir& dir, const std::vector<std::string>& args, Stdin in = Stdin::Empty) {
    const fs::path work = dir.path() / "work";
    const fs::path out = dir.path() / "stdout";
    const fs::path err = dir.path() / "stderr";
    const fs::path line = dir.path() / "stdin";
    // The newline file is written on every run, though only Stdin::OneLine opens it.
    put(line, "\n");
    // execv needs a null-terminated array of char*. The strings of args stay alive until the exec,
    // because the child shares this frame.
    std::vector<char*> argv{const_cast<char*>(LEMMO_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid == 0) {
        // A program that waits for input it never gets is ended here, so a
        // hang shows as a failed test.
        ::alarm(60);
        // Exit code 127 means the child never got to run lemmo. No test expects it, so the test
        // then fails.
        if (::chdir(work.c_str()) != 0) ::_exit(127);
        if (in == Stdin::Closed) {
            ::close(0);
        } else {
            int fd = ::open(in == Stdin::Empty ? "/dev/null" : line.c_str(), O_RDONLY);
            ::dup2(fd, 0);
        }
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome o;
    // WEXITSTATUS means something only for a normal exit, hence the check and the -1 otherwise.
    o.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = get(out);
    o.err = get(err);
    return o;
}

std::string fatal(const std::string& message_cp1252) {
    // The report uses CR LF and 8-bit code page bytes. Each hex escape is closed by splitting the
    // literal, because a following hex letter such as 'c' would otherwise join the escape.
    return "Fataler Fehler bei der Initialisierung:\r\n  " + message_cp1252 +
           "\r\nDr\xfc" "cken Sie die Eingabetaste, um das Programm zu beenden\r\n";
}

// The literal is split after \xfc for the same reason: 'b' is a hex digit.
const std::string kUsage = "Aufruf: lemmo text.txt ausgabe.ndx, oder \xfc" "ber lemmo.bat";

// A working directory with a small rule set: "ies" -> "y" after a consonant,
// "s" dropped after any character, "the" ignored.
void put_rules(const TempDir& dir) {
    // The rules lie in "rules" below the working directory, as LoadRules expects.
    const fs::path rules = dir.path() / "work" / "rules";
    put(rules / "end.txt", "ies\r\ns\r\n");
    // The second line is empty, so ending 1, "s", is replaced by nothing.
    put(rules / "replace.txt", "y\r\n\r\n");
    // There is one prerequisite file per ending, numbered in the order of end.txt.
    put(rules / "prereq0.txt", "*\r\n");
    put(rules / "prereq1.txt", "?\r\n");
    put(rules / "ignore.txt", "the\r\n");
}

std::size_t entries(const fs::path& dir) {
    // This counts only the direct entries of dir, not their contents.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

struct FatalCase {
    const char* name;
    std::vector<std::string> args;
    Stdin in;
    bool with_rules;
    std::string message;
};

// Failure messages then name the case instead of dumping its bytes.
void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

class FatalStartup : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalStartup, WritesTheReportWaitsAndEndsWithOne) {
    const FatalCase& c = GetParam();
    TempDir dir;
    fs::create_directories(dir.path() / "work");
    if (c.with_rules) put_rules(dir);
    // The text file exists, so each failure comes from the arguments, the standard input or the
    // rules.
    put(dir.path() / "work" / "text.txt", "Flies the cats\r\n");
    // The "DirectoryAsText" case names this folder as its text.
    fs::create_directory(dir.path() / "work" / "folder");
    // The count taken before the run covers text.txt, folder and, when present, rules, so any file
    // lemmo creates shows as a difference.
    const std::size_t before = entries(dir.path() / "work");

    Outcome o = run_lemmo(dir, c.args, c.in);
    EXPECT_EQ(o.exit_code, 1);
    EXPECT_EQ(o.out, fatal(c.message));
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(entries(dir.path() / "work"), before);  // no index, no temporary file
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FatalStartup,
    testing::Values(
        FatalCase{"NoParameters", {}, Stdin::Empty, true, kUsage},
        FatalCase{"OneParameter", {"text.txt"}, Stdin::OneLine, true, kUsage},
        FatalCase{"ThreeParameters", {"text.txt", "out.ndx", "x"}, Stdin::Empty, true, kUsage},
        FatalCase{"StdinClosed", {}, Stdin::Closed, true, kUsage},
        FatalCase{"MissingTextBeforeMissingRules", {"missing.txt", "out.ndx"}, Stdin::Empty, false,
                  "Datei nicht gefunden"},
        FatalCase{"TextBelowAFile", {"text.txt/x", "out.ndx"}, Stdin::Empty, true, "Datei nicht gefunden"},
        FatalCase{"DirectoryAsText", {"folder", "out.ndx"}, Stdin::Empty, true, "Dateizugriff verweigert"},
        FatalCase{"NameTooLong", {std::string(5000, 'n'), "out.ndx"}, Stdin::Empty, true,
                  "Ung\xfcltiger Dateiname"},
        FatalCase{"MissingRules", {"text.txt", "out.ndx"}, Stdin::Closed, false,
                  "Datei rules\\end.txt kann nicht ge\xf6" "ffnet werden"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EndToEnd, WritesTheIndexAndNothingElse) {
    TempDir dir;
    put_rules(dir);
    // "The" is ignored, "flies" becomes "fly", and "cats" and "cat's" lose their s. "CAT" repeats
    // "cat", and \xc4 separates, leaving "pfel". Ctrl+Z ends the text before "ignored words".
    put(dir.path() / "work" / "text.txt",
        "The flies and the cats\r\nCAT cat's, \xc4pfel don't dont\x1a ignored words");
    put(dir.path() / "work" / "old.ndx", "old content\r\n");
    Outcome o = run_lemmo(dir, {"text.txt", "old.ndx"}, Stdin::Closed);
    EXPECT_EQ(o.exit_code, 0);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
    // The apostrophe sorts before every letter, so "don't" precedes "dont", while "cat" precedes
    // "cat'" as its prefix.
    EXPECT_EQ(get(dir.path() / "work" / "old.ndx"), "and\r\ncat\r\ncat'\r\ndon't\r\ndont\r\nfly\r\npfel\r\n");
    // The old index is replaced in place, and no temporary file is left beside it.
    EXPECT_EQ(entries(dir.path() / "work"), 3U);  // rules, text.txt, old.ndx
}

TEST(EndToEnd, AnEmptyTextGivesAnEmptyIndexFile) {
    TempDir dir;
    put_rules(dir);
    // Digits and punctuation only separate words, so the text holds none, yet an empty index file
    // is still created.
    put(dir.path() / "work" / "text.txt", "1234 -- !");
    Outcome o = run_lemmo(dir, {"text.txt", "out.ndx"});
    EXPECT_EQ(o.exit_code, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "work" / "out.ndx"));
    EXPECT_EQ(get(dir.path() / "work" / "out.ndx"), "");
}

TEST(EndToEnd, AnIndexInAMissingDirectoryFailsWithTwo) {
    TempDir dir;
    put_rules(dir);
    put(dir.path() / "work" / "text.txt", "cats");
    // The missing directory makes the write fail with exit code 2 and a report on stderr. The
    // count of 2 shows that nothing was created.
    Outcome o = run_lemmo(dir, {"text.txt", "missing/out.ndx"});
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Fehler beim Schreiben der Indexdatei 'missing/out.ndx': Pfad nicht gefunden\r\n");
    EXPECT_EQ(entries(dir.path() / "work"), 2U);
}

TEST(EndToEnd, AnIndexThatIsADirectoryFailsWithTwo) {
    TempDir dir;
    put_rules(dir);
    put(dir.path() / "work" / "text.txt", "cats");
    // A directory standing where the index should go is left empty.
    fs::create_directory(dir.path() / "work" / "out.ndx");
    Outcome o = run_lemmo(dir, {"text.txt", "out.ndx"});
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_EQ(o.err, "Fehler beim Schreiben der Indexdatei 'out.ndx': Der Name bezeichnet ein Verzeichnis\r\n");
    EXPECT_EQ(entries(dir.path() / "work" / "out.ndx"), 0U);
}

TEST(EndToEnd, AnUnwritableDirectoryKeepsTheOldIndex) {
    // The super-user can write despite the permission bits, so the test could not fail the write.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    TempDir dir;
    put_rules(dir);
    put(dir.path() / "work" / "text.txt", "cats");
    const fs::path locked = dir.path() / "work" / "locked";
    put(locked / "out.ndx", "old\r\n");
    // Read and execute only: no file can be created in locked, so the old index must survive
    // untouched.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    Outcome o = run_lemmo(dir, {"text.txt", "locked/out.ndx"});
    // Write permission is restored at once, since without it out.ndx could not be deleted from
    // locked afterwards.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_EQ(o.err, "Fehler beim Schreiben der Indexdatei 'locked/out.ndx': Zugriff verweigert\r\n");
    EXPECT_EQ(get(locked / "out.ndx"), "old\r\n");
    EXPECT_EQ(entries(locked), 1U);
}

}  // namespace
