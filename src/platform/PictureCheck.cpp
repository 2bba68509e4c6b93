// The cheap check of a player's picture: the file's size from the file system, then its header only.
#include "platform/PlayerPicture.h"
#include "platform/internal/PictureHeader.h"
#include "platform/internal/PictureRefusals.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using internal::PictureHeader;

// A file read through a window of 64 KiB, so that walking a JPEG's many small segments costs a few
// system calls, not one per segment.
class FileSource : public internal::ByteSource {
  public:
    // The window's buffer is made at once; filled_ starts at 0, so the first read fills it.
    FileSource(int fd, uint64_t size) : fd_(fd), size_(size), window_(windowSize) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t at, uint8_t* out, size_t n) override {
        // Written as `n > size_ - at` so that `at + n` cannot overflow; only bytes within the size
        // given at construction can be read, even if the file has grown since.
        if (at > size_ || n > size_ - at) return false;
        while (n > 0) {
            // A read starting outside the window refills it from `at`, so the offset after a
            // refill is 0.
            if (at < start_ || at >= start_ + filled_) {
                if (!fill(at)) return false;
            }
            const size_t offset = static_cast<size_t>(at - start_);
            // A read that runs past the window's end copies what it holds, then loops to refill
            // from the next byte.
            const size_t part = std::min(n, filled_ - offset);
            std::memcpy(out, window_.data() + offset, part);
            out += part;
            at += part;
            n -= part;
        }
        return true;
    }

  private:
    static constexpr size_t windowSize = 64 * 1024;
    // filled_ is cleared first, so a failed fill leaves no old window to read from; EINTR is
    // retried, while an error or end of file (0 bytes) fails the read.
    bool fill(uint64_t at) {
        filled_ = 0;
        start_ = at;
        for (;;) {
            const ssize_t got = ::pread(fd_, window_.data(), windowSize, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            filled_ = static_cast<size_t>(got);
            return true;
        }
    }
    int fd_;
    uint64_t size_;
    std::vector<uint8_t> window_;
    uint64_t start_ = 0;
    size_t filled_ = 0;
};

// The first matching refusal wins: not a picture, damaged, unsupported, too small, too large. The
// pixel count is multiplied in 64 bits, so 70000 x 70000 (4.9 billion) cannot overflow.
// Orientation is taken only from a JPEG; other formats get 1.
PictureInfo judge(const PictureHeader& header, const std::string& name) {
    PictureInfo info;
    info.format = header.format;
    info.width = header.width;
    info.height = header.height;
    info.orientation = header.format == PictureFormat::jpeg ? header.orientation : 1;
    if (header.format == PictureFormat::none) {
        info.refusal = internal::refusedNotAPicture(name);
    } else if (header.problem == PictureHeader::Problem::damaged) {
        info.refusal = internal::refusedDamaged(name);
    } else if (header.problem == PictureHeader::Problem::unsupported) {
        info.refusal = internal::refusedUnsupportedJpeg(name);
    } else if (header.width < minPictureSide || header.height < minPictureSide) {
        info.refusal = internal::refusedTooSmall(name, header.width, header.height);
    } else if (static_cast<uint64_t>(header.width) * static_cast<uint64_t>(header.height) >
               maxPicturePixels) {
        info.refusal = internal::refusedTooLarge(name, header.width, header.height);
    }
    return info;
}

PictureInfo refused(std::string sentence) {
    PictureInfo info;
    info.refusal = std::move(sentence);
    return info;
}

// The refusal for a file of `size` bytes, or nothing when the size is fine.
std::string sizeRefusal(uint64_t size, const std::string& name) {
    // An empty file is refused as empty, before any size limit.
    if (size == 0) return internal::refusedEmpty(name);
    if (size > maxPictureFileBytes) return internal::refusedFileTooLarge(name);
    return {};
}

} // namespace

// Trailing slashes are dropped, so "dir/pic.png/" gives "pic.png"; a path without a slash comes
// back whole.
std::string fileNameOf(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string nameForSentence(const std::string& name) {
    std::string text = name;
    for (char& c : text) {
        // Control characters and DEL become '?', so a name cannot break the sentence it is shown
        // in; bytes of 0x80 and above (UTF-8) are kept by the unsigned comparison.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return text;
}

PictureInfo checkPictureBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
    // The same size rules as for a file, then the header read from memory.
    if (std::string why = sizeRefusal(bytes.size(), name); !why.empty()) return refused(why);
    internal::MemorySource source(bytes.data(), bytes.size());
    return judge(internal::readPictureHeader(source), name);
}

PictureFormat pictureFormatOf(const std::string& path) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a file that cannot be opened
    // has format none.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return PictureFormat::none;
    struct stat st;
    uint8_t start[8] = {};
    ssize_t got = 0;
    // Only a regular file is read, and only its first 8 bytes; anything else gives zero bytes and
    // so format none.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::pread(fd, start, sizeof start, 0);
    ::close(fd);
    internal::MemorySource source(start, got > 0 ? static_cast<size_t>(got) : 0);
    // Just the signature: the header walk stops at the first missing byte, and the format is known
    // by then.
    return internal::readPictureHeader(source).format;
}

PictureInfo checkPicture(const std::string& path) {
    const std::string name = fileNameOf(path);
    // An empty path is never opened and is refused as missing.
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // errno is read straight after the failed open: a missing file or a path through a
        // non-folder is missing, any other failure (such as permission) unreadable.
        return refused(errno == ENOENT || errno == ENOTDIR || path.empty()
                           ? internal::refusedMissing(name)
                           : internal::refusedUnreadable(name));
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return refused(internal::refusedUnreadable(name));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return refused(internal::refusedFolder(name));
    }
    // A pipe or a device could block or never end: only plain files are pictures.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refused(internal::refusedNotAPicture(name));
    }
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    if (std::string why = sizeRefusal(size, name); !why.empty()) {
        ::close(fd);
        return refused(why);
    }
    // The source only reads through the descriptor; it is closed here once the header walk is
    // done.
    FileSource source(fd, size);
    PictureInfo info = judge(internal::readPictureHeader(source), name);
    ::close(fd);
    return info;
}

} // namespace platform
