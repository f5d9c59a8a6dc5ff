#pragma once
// Saving a file so that a failure never damages what was saved before.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kw {

/// A failed save: which step failed and the system's reason in what().
class FileWriteError : public std::runtime_error {
public:
    enum class Step { Create, Write, Replace };
    FileWriteError(Step step, const std::string& what) : std::runtime_error(what), step_(step) {}
    Step step() const { return step_; }

private:
    Step step_;
};

/// Replaces the file at `path` (absolute, or relative to the current directory) with `content`.
/// The content goes to a temporary file beside it, is flushed to disk, and only then renamed over
/// the old file, which keeps its permissions. On any failure the old file is untouched, no temporary
/// file is left, and FileWriteError says which step failed: Create (the temporary file cannot be
/// made, e.g. no such folder), Write (the content could not be written in full, e.g. a full disk) or
/// Replace (the rename failed, e.g. `path` is a folder).
void ReplaceFileContent(const std::string& path, std::string_view content);

}  // namespace kw
