// Reading a data file whole: only regular files, never more than the limit, and
// never a wait (a FIFO with no writer is refused at once, not read).

#include "graphics/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mathsol::graphics {
namespace {

namespace fs = std::filesystem;

class FileBytes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mathsol-file-bytes-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path write(const char* name, const std::string& bytes) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  fs::path dir_;
};

TEST_F(FileBytes, ReadsARegularFileWholeUpToItsLimit) {
  std::string data = "MS\0\xff\n" + std::string(3000, 'x');
  std::vector<unsigned char> out;
  std::string err;
  ASSERT_TRUE(read_file_bytes(write("f", data), data.size(), out, &err)) << err;
  EXPECT_EQ(std::string(out.begin(), out.end()), data);
  ASSERT_TRUE(read_file_bytes(write("empty", ""), 10, out, &err)) << err;
  EXPECT_TRUE(out.empty());
}

TEST_F(FileBytes, RefusesWhatItCannotOrMustNotRead) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder");
  struct Case {
    fs::path path;
    std::size_t limit;
    const char* why;  ///< nullptr: any reason
  } cases[] = {
      {write("big", std::string(101, 'x')), 100, "file too large"},
      {dir_ / "fifo", 100, "not a regular file"},  // no writer: opening must not wait
      {dir_ / "folder", 100, "not a regular file"},
      {dir_ / "missing", 100, nullptr},  // the system's reason
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> out = {1, 2, 3};
    std::string err;
    EXPECT_FALSE(read_file_bytes(c.path, c.limit, out, &err)) << c.path;
    if (c.why) {
      EXPECT_EQ(err, c.why) << c.path;
    } else {
      EXPECT_FALSE(err.empty()) << c.path;
    }
    EXPECT_EQ(out, (std::vector<unsigned char>{1, 2, 3})) << "left as it was: " << c.path;
  }
}

}  // namespace
}  // namespace mathsol::graphics
