/*
 * Reads a whole file or the standard input into memory, or hands a file over in fixed-size blocks,
 * and refuses anything above MostFileBytes. Where unistd.h exists, the path is opened without
 * blocking, and Refusal checks the open descriptor with fstat before any byte is read; ReadToEnd
 * or a block loop then reads until read returns zero. Elsewhere, Refusal checks the path through
 * std::filesystem, and ReadStream or an ifstream loop does the reading. Every failure comes back
 * as a std::error_code, taken from errno through LastSystemError or from FileRefusal, and a failed
 * FileText holds empty text.
 */
#include "persistence/file_reader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iostream>

#include "persistence/file_refusal.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define OSKEL_HAVE_POSIX_FILES 1
#endif

namespace oskel {

namespace fs = std::filesystem;

namespace {

// The growth step of ReadToEnd, and the size of the one buffer that ReadFileBlocks and ReadStream
// read into.
constexpr std::size_t BlockBytes = 65536;

#ifdef OSKEL_HAVE_POSIX_FILES

// Owns one descriptor and closes it when destroyed, but only if it is not negative, so a failed
// open (-1) is carried along without a close. Copies are deleted so that the descriptor is closed
// just once.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : Value(descriptor) {}
    ~Descriptor() {
        if (Value >= 0) ::close(Value);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Value; }

private:
    int Value;
};

// Reads to the end into one buffer meant for `expected` bytes; one extra byte sees the end
// without a second buffer. More than MostFileBytes ends the read (a file may grow meanwhile).
void ReadToEnd(int descriptor, std::size_t expected, FileText& result) {
    std::string& text = result.Text;
    // For example, expected 1000 gives a buffer of 1001 bytes: after 1000 bytes the next read goes
    // into the spare byte, returns 0, and the buffer never grows.
    text.resize(std::min(expected, MostFileBytes) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == text.size()) {
            // Reached only when the capped buffer of MostFileBytes + 1 bytes is full, so at least
            // one byte past the limit was read.
            if (used > MostFileBytes) {
                result = {{}, FileRefusal::TooLarge};
                return;
            }
            // Grows by the larger of the bytes read so far and BlockBytes, capped at MostFileBytes
            // + 1. From stdin (expected 0), the sizes run 1, 65537, 131074, and so on.
            text.resize(std::min(used + std::max(used, BlockBytes), MostFileBytes + 1));
        }
        // Cleared so that a failure which leaves errno untouched is reported as EIO by
        // LastSystemError.
        errno = 0;
        const ssize_t count = ::read(descriptor, text.data() + used, text.size() - used);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            result = {{}, LastSystemError()};
            return;
        }
        used += static_cast<std::size_t>(count);
    }
    // Drops the unused tail, including the spare byte.
    text.resize(used);
}

// Without O_NONBLOCK the open of a pipe would wait for a writer that may never come.
int OpenForReading(const fs::path& path) {
    errno = 0;
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Why an open file is not read, if it is not: not a plain file, or larger than MostFileBytes.
std::error_code Refusal(const Descriptor& file, std::size_t& size) {
    // A negative descriptor means the open failed; errno still holds the open's error, because
    // nothing has run since.
    if (file.Get() < 0) return LastSystemError();
    struct stat status = {};
    if (::fstat(file.Get(), &status) != 0) return LastSystemError();
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return FileRefusal::NotARegularFile;
    // Used only to size ReadToEnd's first buffer; the read loops apply the cap again in case the
    // file grows.
    size = static_cast<std::size_t>(status.st_size);
    if (size > MostFileBytes) return FileRefusal::TooLarge;
    return {};
}

#endif

}  // namespace

#ifdef OSKEL_HAVE_POSIX_FILES

FileText ReadFileText(const fs::path& path) {
    FileText result;
    const Descriptor file(OpenForReading(path));
    std::size_t size = 0;
    // On every return the descriptor is closed when `file` leaves scope.
    if (const std::error_code refusal = Refusal(file, size)) return {{}, refusal};
    ReadToEnd(file.Get(), size, result);
    return result;
}

std::error_code ReadFileBlocks(const fs::path& path, const std::function<void(std::string_view)>& block) {
    const Descriptor file(OpenForReading(path));
    std::size_t size = 0;
    if (const std::error_code refusal = Refusal(file, size)) return refusal;
    // Reused for each read, so every view handed to `block` stays valid only until the next read
    // overwrites the buffer.
    std::string buffer(BlockBytes, '\0');
    std::size_t total = 0;
    while (true) {
        errno = 0;
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) return {};
        if (count < 0) {
            if (errno == EINTR) continue;
            return LastSystemError();
        }
        total += static_cast<std::size_t>(count);
        // Checked before `block` is called, so `block` never receives more than MostFileBytes in
        // total.
        if (total > MostFileBytes) return FileRefusal::TooLarge;  // it grew meanwhile
        block(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
}

FileText ReadStandardInput() {
    FileText result;
    // The size of the standard input is not known, so the buffer starts at one byte and grows.
    ReadToEnd(STDIN_FILENO, 0, result);
    return result;
}

#else

namespace {

FileText ReadStream(std::istream& stream) {
    FileText result;
    std::string& text = result.Text;
    char block[BlockBytes];
    // A short last read sets failbit, yet gcount still holds the tail, so the tail is appended;
    // the loop ends when a read yields nothing.
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > MostFileBytes) return {{}, FileRefusal::TooLarge};
    }
    // bad() tells an input error apart from the eof and fail flags that a normal end leaves set.
    if (stream.bad()) return {{}, LastSystemError()};
    return result;
}

}  // namespace

// Why the file is not read, if it is not: not a plain file, or larger than MostFileBytes.
std::error_code Refusal(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return error;
    if (fs::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
    if (!fs::is_regular_file(status)) return FileRefusal::NotARegularFile;
    if (fs::file_size(path, error) > MostFileBytes) return FileRefusal::TooLarge;
    return error;
}

FileText ReadFileText(const fs::path& path) {
    if (const std::error_code refusal = Refusal(path)) return {{}, refusal};
    // Cleared so that an open failure which sets no errno is reported as EIO.
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {{}, LastSystemError()};
    return ReadStream(stream);
}

std::error_code ReadFileBlocks(const fs::path& path, const std::function<void(std::string_view)>& block) {
    if (const std::error_code refusal = Refusal(path)) return refusal;
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return LastSystemError();
    std::string buffer(BlockBytes, '\0');
    std::size_t total = 0;
    while (stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || stream.gcount() > 0) {
        total += static_cast<std::size_t>(stream.gcount());
        if (total > MostFileBytes) return FileRefusal::TooLarge;
        block(std::string_view(buffer.data(), static_cast<std::size_t>(stream.gcount())));
    }
    return stream.bad() ? LastSystemError() : std::error_code();
}

FileText ReadStandardInput() {
    return ReadStream(std::cin);
}

#endif

}  // namespace oskel
