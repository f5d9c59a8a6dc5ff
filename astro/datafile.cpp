#include "astro/datafile.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace astro {
namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// `name` in `folder`: the exact name if present, else the first entry equal to it ignoring case.
std::string FindInFolder(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    if (IsRegularFile(exact)) return exact;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (SameNameIgnoringCase(entry->d_name, name) && IsRegularFile(folder + "/" + entry->d_name)) {
            found = folder + "/" + entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string ExecutableFolder() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    std::string path(buffer, static_cast<std::size_t>(n));
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity Identify(const std::string& name, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw DataFileError(name, "cannot be read");
    return {st.st_dev, st.st_ino, st.st_size,
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

std::string ReadWhole(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(name, "cannot be opened");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw DataFileError(name, "cannot be read");
    return content.str();
}

// The numbers of a text file up to its end or to the first token that is not a number.
struct ParsedNumbers {
    std::vector<double> numbers;
    bool stoppedAtGarbage = false;
};

ParsedNumbers ParseNumbers(const std::string& text) {
    ParsedNumbers parsed;
    std::size_t i = 0;
    const auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        if (i >= text.size()) break;
        std::size_t j = i;
        while (j < text.size() && !isSeparator(text[j])) ++j;
        const std::string token = text.substr(i, j - i);
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size() || errno == ERANGE || token.find_first_of("xXnN") != std::string::npos) {
            parsed.stoppedAtGarbage = true;
            break;
        }
        parsed.numbers.push_back(value);
        i = j;
    }
    return parsed;
}

template <typename Content>
struct CacheEntry {
    FileIdentity identity;
    std::shared_ptr<const Content> content;
};

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::string LocateDataFile(const std::string& name) {
    std::string path = FindInFolder(".", name);
    if (path.empty()) {
        const std::string exeFolder = ExecutableFolder();
        if (!exeFolder.empty()) path = FindInFolder(exeFolder, name);
    }
    if (path.empty()) throw DataFileError(name, "file not found");
    return path;
}

std::vector<double> ReadNumbers(const std::string& name, std::size_t count) {
    static std::map<std::string, CacheEntry<ParsedNumbers>> cache;
    const std::string path = LocateDataFile(name);
    const FileIdentity identity = Identify(name, path);
    std::shared_ptr<const ParsedNumbers> parsed;
    {
        std::lock_guard<std::mutex> lock(CacheMutex());
        auto it = cache.find(path);
        if (it != cache.end() && it->second.identity == identity) parsed = it->second.content;
    }
    if (!parsed) {
        parsed = std::make_shared<const ParsedNumbers>(ParseNumbers(ReadWhole(name, path)));
        // The file may have changed while it was read; keep the entry only if it still matches.
        if (Identify(name, path) == identity) {
            std::lock_guard<std::mutex> lock(CacheMutex());
            cache[path] = {identity, parsed};
        }
    }
    if (parsed->numbers.size() < count) {
        std::ostringstream fault;
        fault << (parsed->stoppedAtGarbage ? "holds something that is not a number after "
                                            : "ends after ")
              << parsed->numbers.size() << " numbers; " << count << " are needed";
        throw DataFileError(name, fault.str());
    }
    return std::vector<double>(parsed->numbers.begin(), parsed->numbers.begin() + static_cast<long>(count));
}

std::shared_ptr<const std::vector<unsigned char>> ReadBytes(const std::string& name) {
    static std::map<std::string, CacheEntry<std::vector<unsigned char>>> cache;
    const std::string path = LocateDataFile(name);
    const FileIdentity identity = Identify(name, path);
    {
        std::lock_guard<std::mutex> lock(CacheMutex());
        auto it = cache.find(path);
        if (it != cache.end() && it->second.identity == identity) return it->second.content;
    }
    const std::string raw = ReadWhole(name, path);
    auto bytes = std::make_shared<const std::vector<unsigned char>>(raw.begin(), raw.end());
    if (Identify(name, path) == identity) {
        std::lock_guard<std::mutex> lock(CacheMutex());
        cache[path] = {identity, bytes};
    }
    return bytes;
}

}  // namespace astro
