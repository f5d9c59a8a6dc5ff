#pragma once
// Finding and reading the library's read-only data files.
//
// A file is looked up by its bare name in the current directory, then in the folder of the running
// executable; within a folder the name is matched without regard to letter case. Parsed contents are
// kept in memory keyed on the file's identity, size and modification time, which are checked at every
// call, so a changed, replaced or removed file is seen at once: results are those of a fresh read.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace astro {

/// A data file is missing, unreadable, short or holds something that is not a number.
/// what() names the file and the fault; file() gives the bare name.
class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& file, const std::string& fault)
        : std::runtime_error(file + ": " + fault), file_(file) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

/// Full path of the data file `name` (current directory first, then the executable's folder, letter
/// case ignored). Throws DataFileError when neither folder holds it.
std::string LocateDataFile(const std::string& name);

/// The first `count` numbers of the text file `name`, read in sequence; commas, blanks and line ends
/// separate them and carry no other meaning. Anything after them is ignored.
/// Throws DataFileError when the file is missing or ends (or stops holding numbers) before `count`.
std::vector<double> ReadNumbers(const std::string& name, std::size_t count);

/// The whole content of the binary file `name`. Throws DataFileError when it is missing or unreadable.
std::shared_ptr<const std::vector<unsigned char>> ReadBytes(const std::string& name);

}  // namespace astro
