#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace oskel {

// A whole file's bytes, or why they could not be read.
struct FileText {
    std::string Text;
    std::error_code Failure;  // nothing when the file was read
};

// Reads a plain file of at most MostFileBytes into one buffer. Anything else is refused at
// once, without waiting on it or reading it: a folder, a device, a pipe (even one with no
// writer), a larger file.
FileText ReadFileText(const std::filesystem::path& path);

// Reads a plain file of at most MostFileBytes as ReadFileText does, but hands its bytes to
// `block` a block at a time, so that reading it costs one block of memory. Nothing when the
// whole file was read; the blocks handed so far are then all of it.
std::error_code ReadFileBlocks(const std::filesystem::path& path,
                               const std::function<void(std::string_view)>& block);

// Reads the standard input to its end, refused once it passes MostFileBytes.
FileText ReadStandardInput();

}  // namespace oskel
