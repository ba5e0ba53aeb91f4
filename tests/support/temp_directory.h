/*
 * Gives each test its own empty folder under the system temporary directory, named after the
 * running gtest suite and test plus a random number, and deletes the whole tree when the object is
 * destroyed. Paths inside it come from operator/, and the static Write and Read helpers move a
 * whole file's bytes in binary mode, so line endings are never translated.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace oskel::testing {

// A fresh directory for one test, removed with everything in it afterwards.
class TempDirectory {
public:
    TempDirectory() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("oskel-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');      // parameterised test names carry a "/"
        name += "-" + std::to_string(std::random_device()());  // runs may overlap
        Root = std::filesystem::temp_directory_path() / name;
        // Clears anything already there under the same name, so the folder always starts empty.
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root);
    }
    ~TempDirectory() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(Root, error);
    }
    // Copying is deleted so that exactly one object removes the folder.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return Root / name; }
    const std::filesystem::path& Path() const { return Root; }
    std::string String() const { return Root.string(); }

    static void Write(const std::filesystem::path& path, std::string_view text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path Root;
};

}  // namespace oskel::testing
