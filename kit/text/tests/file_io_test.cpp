/*
 * Tests read_file (all bytes, a prefix, errno on failure), write_file_replacing (whole
 * replacement, kept mode, no temporary file left, errors) and join_lines_crlf, each in its own
 * TempDir.
 */
#include "kit/text/file_io.h"
#include "kit/text/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using kit::testing::TempDir;

void put(const fs::path& p, const std::string& bytes) { kit::testing::put_file(p, bytes); }

// Counts a directory's entries; used to show that no temporary file is left beside the target.
std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

}  // namespace

TEST(ReadFile, ReadsAllOrAPrefixAndReportsErrno) {
    TempDir dir;
    // The length argument keeps the embedded NUL; built from the literal alone, the string would
    // stop there.
    std::string bytes("a\0b\x1a\xff\r\n", 7);
    put(dir.path() / "f", bytes);

    EXPECT_EQ(kit::read_file(dir.path() / "f").bytes, bytes);
    EXPECT_EQ(kit::read_file(dir.path() / "f", 3).bytes, bytes.substr(0, 3));
    EXPECT_EQ(kit::read_file(dir.path() / "missing").error, ENOENT);
    EXPECT_EQ(kit::read_file(dir.path()).error, EISDIR);
}

TEST(WriteFileReplacing, ReplacesWholeAndKeepsPermissions) {
    TempDir dir;
    fs::path target = dir.path() / "out.txt";
    // Longer than the new content, so any leftover tail would show in the read-back below.
    put(target, "old content that is longer");
    ::chmod(target.c_str(), 0640);

    ASSERT_EQ(kit::write_file_replacing(target, "new"), 0);
    EXPECT_EQ(kit::read_file(target).bytes, "new");
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(dir.path()), 1u) << "no temporary file may remain";
}

TEST(WriteFileReplacing, FailureLeavesTargetAndNoTemporaryFile) {
    TempDir dir;
    EXPECT_EQ(kit::write_file_replacing(dir.path() / "no" / "such" / "dir.txt", "x"), ENOENT);
    EXPECT_EQ(kit::write_file_replacing(dir.path(), "x"), EISDIR);

    // Root can create files in a directory without write permission, so the EACCES case runs only
    // for other users.
    if (::geteuid() != 0) {  // root writes anywhere
        fs::path ro = dir.path() / "ro";
        fs::create_directory(ro);
        put(ro / "keep.txt", "keep");
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(kit::write_file_replacing(ro / "keep.txt", "lost"), EACCES);
        fs::permissions(ro, fs::perms::owner_all);
        EXPECT_EQ(kit::read_file(ro / "keep.txt").bytes, "keep");
        EXPECT_EQ(entries(ro), 1u);
    }
    // The temp dir holds only the ro directory, and only when the non-root branch created it.
    EXPECT_EQ(entries(dir.path()), 0u + (::geteuid() != 0 ? 1u : 0u));
}

TEST(JoinLinesCrlf, EndsEveryLine) {
    EXPECT_EQ(kit::join_lines_crlf({}), "");
    EXPECT_EQ(kit::join_lines_crlf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}
