#include "programming/program_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "persistence/file_writer.h"

namespace oskel {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// What the last failed call of the C library reported; an input/output error where it said nothing.
std::error_code SystemReason() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

}  // namespace

std::vector<std::string> SplitProgramText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::string ProgramText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

ProgramFileContents ReadProgramFile(const std::string& path) {
    ProgramFileContents contents;
    errno = 0;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        contents.Failure = SystemReason();
        return contents;
    }
    std::string text;
    char block[65536];
    std::size_t count;
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0) {
        text.append(block, count);
        // Nothing after a NUL belongs to the program: a device that never ends ends here.
        if (std::memchr(block, '\0', count) != nullptr) break;
    }
    if (std::ferror(file.get())) {
        contents.Failure = SystemReason();
        return contents;
    }
    contents.Lines = SplitProgramText(text);
    return contents;
}

std::error_code WriteProgramFile(const std::string& path, const std::vector<std::string>& lines) {
    DiskFileWriter writer;
    return ReplaceFileContent(path, ProgramText(lines), writer);
}

}  // namespace oskel
