#include "persistence/file_writer.h"

#include <fstream>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define OSKEL_HAVE_FSYNC 1
#endif

namespace oskel {

namespace fs = std::filesystem;

#ifdef OSKEL_HAVE_FSYNC

bool DiskFileWriter::WriteFile(const fs::path& path, std::string_view content) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    bool written = true;
    while (written && !content.empty()) {
        const ssize_t count = ::write(descriptor, content.data(), content.size());
        written = count > 0;
        if (written) content.remove_prefix(static_cast<std::size_t>(count));
    }
    // Without the sync a power loss right after the rename can leave an empty file.
    written = written && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

#else

bool DiskFileWriter::WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    stream.close();
    return !stream.fail();
}

#endif

namespace {

// A link is followed, so that the file it names is replaced and the link stays.
fs::path ResolvedTarget(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) return target;
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

// The rename would replace a write-protected file; such a file is left alone instead.
bool MayWrite(const fs::path& target) {
    std::error_code error;
    if (!fs::exists(target, error)) return !error;
    // Opening for update neither creates nor truncates.
    return std::fstream(target, std::ios::in | std::ios::out | std::ios::binary).is_open();
}

}  // namespace

bool ReplaceFileContent(const fs::path& target, std::string_view content, FileWriter& writer) {
    const fs::path path = ResolvedTarget(target);
    if (!MayWrite(path)) return false;
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    if (!writer.WriteFile(temporary, content)) {
        if (fs::is_regular_file(temporary, error)) fs::remove(temporary, error);
        return false;
    }
    if (fs::exists(path, error)) fs::permissions(temporary, fs::status(path, error).permissions(), error);
    fs::rename(temporary, path, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

}  // namespace oskel
