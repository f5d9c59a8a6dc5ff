#include "common/core/file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Step = kw::FileWriteError::Step;

std::size_t FilesIn(const fs::path& dir) { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

TEST(ReplaceFileContent, ReplacesWholeAndKeepsThePermissions) {
    kwtest::ScratchDir dir;
    dir.write("a.log", "old text that is longer\r\n");
    ::chmod("a.log", 0640);
    kw::ReplaceFileContent("a.log", "new\r\n");
    EXPECT_EQ(dir.read("a.log"), "new\r\n");
    struct stat st {};
    ::stat("a.log", &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesIn(dir.path()), 1u);
    kw::ReplaceFileContent("b.log", "");
    EXPECT_EQ(dir.read("b.log"), "");
}

TEST(ReplaceFileContent, EachFailingStepLeavesTheOldFileAndNoTemporary) {
    kwtest::ScratchDir dir;
    dir.write("keep.log", "kept\r\n");
    fs::create_directory(dir.path() / "folder.log");
    const auto stepOf = [](const std::string& path) {
        try {
            kw::ReplaceFileContent(path, "new text");
        } catch (const kw::FileWriteError& e) {
            return static_cast<int>(e.step());
        }
        return -1;
    };
    EXPECT_EQ(stepOf("no/such/folder/x.log"), static_cast<int>(Step::Create));
    EXPECT_EQ(stepOf("folder.log"), static_cast<int>(Step::Replace));
    // A file-size limit cuts the write short after a few bytes, for root too.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    tiny.rlim_cur = 3;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const int step = stepOf("keep.log");
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(step, static_cast<int>(Step::Write));
    EXPECT_EQ(dir.read("keep.log"), "kept\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 2u);  // keep.log and folder.log only
}

}  // namespace
