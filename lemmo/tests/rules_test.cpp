/*
 * Tests LoadRules, which asks a RuleFileReader for files by name in a fixed order: end.txt,
 * replace.txt, then prereq0.txt onwards with one per ending, and ignore.txt last. RuleFiles
 * answers from a map and records each name asked for, so the tests check both the RuleSet built
 * and how far loading got. Each failure case expects a StartupError with a German message and no
 * requests after the failing file. The last two tests cover rule_files_in over a real directory
 * and the errno texts of text_open_error.
 */
#include "core/rules.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

using lemmo::LoadRules;
using lemmo::RuleSet;
using lemmo::StartupError;
using lemmo_test::RuleFiles;
using Files = std::map<std::string, std::string>;
using Names = std::vector<std::string>;

namespace {

struct FailureCase {
    const char* name;
    Files files;
    std::string message;
    Names opened;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoadRulesFailure : public testing::TestWithParam<FailureCase> {};

// FAIL runs only if LoadRules returns. After the throw, opened must show that no file after the
// failing one was requested.
TEST_P(LoadRulesFailure, StopsAtTheFirstFailureWithItsMessage) {
    const FailureCase& c = GetParam();
    RuleFiles rf{c.files, {}};
    try {
        LoadRules(rf.reader());
        FAIL() << "no failure";
    } catch (const StartupError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(rf.opened, c.opened);
}

// Two complete rules; the second replacement line is empty, giving an empty replacement.
const Files kTwoRules = {{"end.txt", "ies\r\ns\r\n"}, {"replace.txt", "y\r\n\r\n"},
                         {"prereq0.txt", "*\r\n"}, {"prereq1.txt", "?"}, {"ignore.txt", "the\r\n"}};

// Both helpers take the map by value and return a changed copy, leaving kTwoRules as it is.
Files without(Files f, const std::string& name) {
    f.erase(name);
    return f;
}
Files with(Files f, const std::string& name, const std::string& bytes) {
    f[name] = bytes;
    return f;
}

// The count check comes after replace.txt and before any prerequisite file is opened. A
// prerequisite file counts as empty when it has no bytes or its first byte is NUL. The message
// paths put a backslash after rules.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRulesFailure,
    testing::Values(
        FailureCase{"MissingEndings", {}, "Datei rules\\end.txt kann nicht geöffnet werden", {"end.txt"}},
        FailureCase{"MissingReplacements", without(kTwoRules, "replace.txt"),
                    "Datei rules\\replace.txt kann nicht geöffnet werden", {"end.txt", "replace.txt"}},
        FailureCase{"ThreeEndingsTwoReplacements",
                    {{"end.txt", "a\r\nb\r\nc\r\n"}, {"replace.txt", "x\r\ny\r\n"}},
                    "Anzahl Endungen nicht gleich Anzahl Ersetzungen", {"end.txt", "replace.txt"}},
        FailureCase{"EmptyPrerequisitesOfEndingOne",
                    {{"end.txt", "a\nb\nc\n"}, {"replace.txt", "x\ny\nz\n"}, {"prereq0.txt", "?"},
                     {"prereq1.txt", ""}, {"prereq2.txt", "?"}, {"ignore.txt", ""}},
                    "Leere Voraussetzungsdatei", {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt"}},
        FailureCase{"PrerequisitesEmptyBeforeTheirNul", with(kTwoRules, "prereq0.txt", std::string("\0*\r\n", 4)),
                    "Leere Voraussetzungsdatei", {"end.txt", "replace.txt", "prereq0.txt"}},
        FailureCase{"MissingPrerequisites", without(kTwoRules, "prereq1.txt"),
                    "Datei rules\\prereq1.txt kann nicht geöffnet werden",
                    {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt"}},
        FailureCase{"MissingIgnoreList", without(kTwoRules, "ignore.txt"),
                    "Datei rules\\ignore.txt kann nicht geöffnet werden",
                    {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt", "ignore.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    Files files;
    Names endings;
    Names replacements;
    std::vector<Names> prerequisites;
    Names ignore;
    Names opened;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadRulesSuccess : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadRulesSuccess, HoldsTheLinesOfTheFiles) {
    const LoadCase& c = GetParam();
    RuleFiles rf{c.files, {}};
    RuleSet rules = LoadRules(rf.reader());
    EXPECT_EQ(rules.Endings, c.endings);
    EXPECT_EQ(rules.Replacements, c.replacements);
    EXPECT_EQ(rules.Prerequisites, c.prerequisites);
    EXPECT_EQ(rules.IgnoreList.items(), c.ignore);
    EXPECT_EQ(rf.opened, c.opened);
}

// With no endings, no prerequisite file is asked for, even when prereq0.txt exists. CR, LF and
// CRLF each end a line, and a last line without an ending still counts. A line end at the end of a
// file adds no empty line, so a prerequisite file holding only a line end gives one empty pattern
// and is not empty. Five endings read only prereq0 to prereq4. Reading stops at a NUL, while tab,
// space, high bytes and 0x1a stay as they are. The ignore list comes out sorted.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRulesSuccess,
    testing::Values(
        LoadCase{"NoRulesNeedNoPrerequisites",
                 {{"end.txt", ""}, {"replace.txt", ""}, {"prereq0.txt", "?"}, {"ignore.txt", ""}},
                 {}, {}, {}, {}, {"end.txt", "replace.txt", "ignore.txt"}},
        LoadCase{"TwoRulesAndSortedIgnoreList", with(kTwoRules, "ignore.txt", "the\r\nAnd\r\nof\r\ndon't\r\ndont"),
                 {"ies", "s"}, {"y", ""}, {{"*"}, {"?"}}, {"And", "don't", "dont", "of", "the"},
                 {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt", "ignore.txt"}},
        LoadCase{"LineEndsAndEmptyLines",
                 {{"end.txt", "a\rb\nc\r\n\r\nd\n"}, {"replace.txt", "1\n2\n3\n\n5"},
                  {"prereq0.txt", "\r\n"}, {"prereq1.txt", "?"}, {"prereq2.txt", "x\r\r"},
                  {"prereq3.txt", "?"}, {"prereq4.txt", "?"}, {"prereq5.txt", "never read"},
                  {"ignore.txt", "\n"}},
                 {"a", "b", "c", "", "d"}, {"1", "2", "3", "", "5"}, {{""}, {"?"}, {"x", ""}, {"?"}, {"?"}},
                 {""},
                 {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt", "prereq2.txt", "prereq3.txt",
                  "prereq4.txt", "ignore.txt"}},
        LoadCase{"NulEndsTheTextOddBytesStay",
                 {{"end.txt", std::string("s\r\n\xfc\x1a\r\n\0ly\r\n", 10)}, {"replace.txt", "\t\r\n \r\n"},
                  {"prereq0.txt", "?"}, {"prereq1.txt", "\x80"}, {"ignore.txt", std::string("\0", 1)}},
                 {"s", "\xfc\x1a"}, {"\t", " "}, {{"?"}, {"\x80"}}, {},
                 {"end.txt", "replace.txt", "prereq0.txt", "prereq1.txt", "ignore.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// rule_files_in returns a reader over the directory. A directory named like the file reads as
// absent, just as a missing file does.
TEST(RuleFilesIn, ReadsFilesOfTheDirectoryOnly) {
    lemmo_test::TempDir dir;
    lemmo_test::put(dir.path() / "end.txt", "s\r\n");
    std::filesystem::create_directory(dir.path() / "replace.txt");
    auto read = lemmo::rule_files_in(dir.path());
    EXPECT_EQ(read("end.txt"), std::optional<std::string>("s\r\n"));
    EXPECT_EQ(read("replace.txt"), std::nullopt);
    EXPECT_EQ(read("ignore.txt"), std::nullopt);
}

// Several errno values share one text. Values with no text of their own, such as ELOOP, give
// "E/A-Fehler" followed by the number, as EIO gives 5.
TEST(TextOpenError, MapsErrnoToThePlatformTexts) {
    const std::vector<std::pair<int, std::string>> cases = {
        {ENOENT, "Datei nicht gefunden"},         {ENOTDIR, "Datei nicht gefunden"},
        {EACCES, "Dateizugriff verweigert"},      {EPERM, "Dateizugriff verweigert"},
        {EISDIR, "Dateizugriff verweigert"},      {ENAMETOOLONG, "Ungültiger Dateiname"},
        {EMFILE, "Zu viele geöffnete Dateien"},   {ENFILE, "Zu viele geöffnete Dateien"},
        {EIO, "E/A-Fehler 5"},                    {ELOOP, "E/A-Fehler " + std::to_string(ELOOP)},
    };
    // Streaming the errno names the failing case.
    for (const auto& [error, text] : cases) EXPECT_EQ(lemmo::text_open_error(error), text) << error;
}

}  // namespace
