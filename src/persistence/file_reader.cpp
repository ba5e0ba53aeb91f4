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

constexpr std::size_t BlockBytes = 65536;

#ifdef OSKEL_HAVE_POSIX_FILES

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
    text.resize(std::min(expected, MostFileBytes) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == text.size()) {
            if (used > MostFileBytes) {
                result = {{}, FileRefusal::TooLarge};
                return;
            }
            text.resize(std::min(used + std::max(used, BlockBytes), MostFileBytes + 1));
        }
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
    text.resize(used);
}

#endif

}  // namespace

#ifdef OSKEL_HAVE_POSIX_FILES

FileText ReadFileText(const fs::path& path) {
    FileText result;
    errno = 0;
    // Without O_NONBLOCK the open of a pipe would wait for a writer that may never come.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) return {{}, LastSystemError()};
    struct stat status = {};
    if (::fstat(file.Get(), &status) != 0) return {{}, LastSystemError()};
    if (S_ISDIR(status.st_mode)) return {{}, std::make_error_code(std::errc::is_a_directory)};
    if (!S_ISREG(status.st_mode)) return {{}, FileRefusal::NotARegularFile};
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > MostFileBytes) return {{}, FileRefusal::TooLarge};
    ReadToEnd(file.Get(), size, result);
    return result;
}

FileText ReadStandardInput() {
    FileText result;
    ReadToEnd(STDIN_FILENO, 0, result);
    return result;
}

#else

namespace {

FileText ReadStream(std::istream& stream) {
    FileText result;
    std::string& text = result.Text;
    char block[BlockBytes];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > MostFileBytes) return {{}, FileRefusal::TooLarge};
    }
    if (stream.bad()) return {{}, LastSystemError()};
    return result;
}

}  // namespace

FileText ReadFileText(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return {{}, error};
    if (fs::is_directory(status)) return {{}, std::make_error_code(std::errc::is_a_directory)};
    if (!fs::is_regular_file(status)) return {{}, FileRefusal::NotARegularFile};
    if (fs::file_size(path, error) > MostFileBytes) return {{}, FileRefusal::TooLarge};
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {{}, LastSystemError()};
    return ReadStream(stream);
}

FileText ReadStandardInput() {
    return ReadStream(std::cin);
}

#endif

}  // namespace oskel
