#include "engine/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {
const char* notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return S_ISREG(mode) ? nullptr : "is not a regular file";
}

std::string megabytes(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }
}  // namespace

bool readWholeFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    const std::string tooLarge = "is larger than " + megabytes(maxBytes);
    auto fail = [&](const std::string& why) {
        out.clear();
        error = path + ": " + why;
        return false;
    };
    // Look before opening: opening a FIFO waits for a writer, and opening a device may act.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail("cannot be read");
    if (const char* why = notRegular(st.st_mode)) return fail(why);
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return fail(tooLarge);
    // Non-blocking all the same, in case the path was swapped for a FIFO since.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail("cannot be read");
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = "cannot be read";
    else if (const char* w = notRegular(st.st_mode))
        why = w;
    // Read to the cap and no further: a file that grows while it is read is still caught.
    char buf[65536];
    while (why.empty()) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = "cannot be read";
        if (n <= 0) break;
        if (out.size() + static_cast<size_t>(n) > maxBytes)
            why = tooLarge;
        else
            out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!why.empty()) return fail(why);
    return true;
}

bool jsonDepthWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace engine
