#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Helpers of the fuzz targets: a broken rule ends the run with a message, which libFuzzer
// records as a crash together with its input.
namespace oskel::fuzz {

[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Require(const std::string& violation) {
    if (!violation.empty()) Fail(violation);
}

// A folder of its own for each fuzzing process, removed when the process ends.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oskel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) Fail("no scratch directory");
        Path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path Path;
};

inline void WriteBytes(const std::filesystem::path& path, const unsigned char* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file) Fail("cannot write the input file");
}

}  // namespace oskel::fuzz
