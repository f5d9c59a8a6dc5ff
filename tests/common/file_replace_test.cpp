#include "common/core/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/file_size_limit.h"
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
    int step = -1;
    {
        const kwtest::FileSizeLimit limit(3);  // the write is cut short after three bytes
        step = stepOf("keep.log");
    }
    EXPECT_EQ(step, static_cast<int>(Step::Write));
    EXPECT_EQ(dir.read("keep.log"), "kept\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 2u);  // keep.log and folder.log only
}

}  // namespace
