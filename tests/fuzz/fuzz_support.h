#pragma once
// What the fuzz targets share: the input as text, a scratch folder in which the readers of the
// current directory find the files a target writes, and the check that turns a silent fault (a value
// that is not a number, kw::ShowsForbiddenWord; an exception no caller expects) into a crash that the
// fuzzer records.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kwfuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run at once (abort) with `what`: the driver or libFuzzer then keeps the input.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

#define KWFUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::kwfuzz::Fail(#condition, __FILE__, __LINE__))

/// The inputs split at each `separator` (an input without one is one piece).
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

/// The scratch folder of this process: made on first use under the temporary folder, removed at exit
/// (a crashed run leaves it, with the files of the input that crashed).
class Scratch {
public:
    static Scratch& Get() {
        static Scratch scratch;
        return scratch;
    }
    const std::filesystem::path& path() const { return path_; }

    /// Copies the data file `name` of the source tree (data/) into the folder, once.
    void CopyDataFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(KW_SOURCE_DIR) / "data" / name, path_ / name,
                                   std::filesystem::copy_options::skip_existing);
    }

    /// Copies the data files of every body and of the catalogue (SUN.DAT ... STARPM.DAT), sound, once:
    /// the targets that run a whole command.
    void CopyEveryDataFile() {
        if (everyDataFile_) return;
        for (const char* f : {"SUN.DAT", "VENUS.DAT", "MARS.DAT", "JUPITER.DAT", "SATURN.DAT", "STARPM.DAT"}) {
            CopyDataFile(f);
        }
        everyDataFile_ = true;
    }

    /// Replaces the file `name` in the folder by `content`. Each write gets a modification time of its
    /// own, so a reader that keeps a parsed file until its time or size changes reads it afresh.
    void Write(const std::string& name, std::string_view content) {
        const std::filesystem::path file = path_ / name;
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            if (!out) Fail("the scratch file cannot be written", __FILE__, __LINE__);
        }
        ++writes_;
        const struct timespec times[2] = {{1000000000 + writes_, 0}, {1000000000 + writes_, 0}};
        if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0) {
            Fail("the scratch file's time cannot be set", __FILE__, __LINE__);
        }
    }

    void Remove(const std::string& name) {
        std::error_code ignored;
        std::filesystem::remove(path_ / name, ignored);
    }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kwfuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch folder", __FILE__, __LINE__);
        path_ = pattern;
    }

    std::filesystem::path path_;
    long writes_ = 0;
    bool everyDataFile_ = false;
};

/// While it lives, the current directory is the scratch folder, where the readers open their bare
/// file names; the directory before is restored after, so the fuzzer's relative paths keep working.
class InScratch {
public:
    InScratch() : previous_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (previous_ < 0 || ::chdir(Scratch::Get().path().c_str()) != 0) {
            Fail("cannot enter the scratch folder", __FILE__, __LINE__);
        }
    }
    ~InScratch() {
        if (::fchdir(previous_) != 0) Fail("cannot leave the scratch folder", __FILE__, __LINE__);
        ::close(previous_);
    }
    InScratch(const InScratch&) = delete;
    InScratch& operator=(const InScratch&) = delete;

private:
    int previous_;
};

}  // namespace kwfuzz
