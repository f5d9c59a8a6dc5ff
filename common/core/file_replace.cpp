#include "common/core/file_replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kw {

void ReplaceFileContent(const std::string& path, std::string_view content) {
    using Step = FileWriteError::Step;
    std::string temp = path + ".XXXXXX";  // same folder, so the rename stays on one file system
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        throw FileWriteError(Step::Create, "cannot create a file beside " + path + ": " + std::strerror(errno));
    }
    // mkstemp makes the file private; give it the mode the old file had, or the usual one.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const auto fail = [&](Step step, const char* what, int err) {
        ::unlink(temp.c_str());
        throw FileWriteError(step, std::string("cannot ") + what + " " + path + ": " + std::strerror(err));
    };
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            fail(Step::Write, "write", err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        fail(Step::Write, "write", err);
    }
    if (::close(fd) != 0) fail(Step::Write, "write", errno);
    if (std::rename(temp.c_str(), path.c_str()) != 0) fail(Step::Replace, "replace", errno);
}

}  // namespace kw
