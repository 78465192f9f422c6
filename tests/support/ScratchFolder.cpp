/*
 * Empties and creates a directory on construction, and deletes it on destruction.
 */
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

// Needs a running test, as current_test_info() is null outside one; the process id separates
// concurrent runs.
ScratchFolder::ScratchFolder(const std::string& prefix)
    : path_(std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
