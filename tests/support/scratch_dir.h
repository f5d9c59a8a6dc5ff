#pragma once
// A fresh empty working directory for the length of a test; the previous one is restored after.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "astro/datafile.h"

namespace kwtest {

class ScratchDir {
public:
    ScratchDir() {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "kwtest-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// The folder the test started in (the program directory, with the data files).
    const std::filesystem::path& programDir() const { return previous_; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }
    /// Copies a file of the program directory in, optionally under another name.
    void copyFromProgramDir(const std::string& name, const std::string& as = {}) const {
        std::filesystem::copy_file(previous_ / name, path_ / (as.empty() ? name : as),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    /// Copies the library's data files of the program directory in (the *.DAT files and the precise
    /// ephemeris's star table), so the library finds them here.
    void copyDataFilesFromProgramDir() const {
        for (const astro::DataFile file : {astro::DataFile::Sun, astro::DataFile::Venus, astro::DataFile::Mars,
                                           astro::DataFile::Jupiter, astro::DataFile::Saturn, astro::DataFile::Stars,
                                           astro::DataFile::StarTable}) {
            const std::string name = astro::DataFileName(file);
            if (std::filesystem::is_regular_file(previous_ / name)) copyFromProgramDir(name);
        }
    }
    /// The names of the files and folders in the working folder now.
    std::set<std::string> names() const {
        std::set<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) all.insert(entry.path().filename());
        return all;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    /// Copies the data files and the Moon pictures (*.ico) of the program directory in.
    void copyProgramFilesFromProgramDir() const {
        copyDataFilesFromProgramDir();
        for (const auto& entry : std::filesystem::directory_iterator(previous_)) {
            if (entry.is_regular_file() && entry.path().extension() == ".ico") {
                copyFromProgramDir(entry.path().filename().string());
            }
        }
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

/// A working folder of the test's own with copies of the data files, as the program folder has them:
/// what the screens save (a sight book, a log, a PDF) stays in it.
struct ProgramFolder : ScratchDir {
    ProgramFolder() { copyDataFilesFromProgramDir(); }
};

}  // namespace kwtest
