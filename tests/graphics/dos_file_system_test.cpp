// DOS paths looked up on the host: drive c, names in any case, both separators.

#include "graphics/dos_file_system.h"

#include <gtest/gtest.h>

#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

namespace fs = std::filesystem;

class DosFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // drive/ is drive c: TC/Bgi/VGA16.DRV, and a folder that has two names
    // differing only in case; cwd/ is the current directory.
    fs::create_directories(root_.path() / "drive" / "TC" / "Bgi");
    fs::create_directories(root_.path() / "drive" / "twin" / "Name");
    fs::create_directories(root_.path() / "drive" / "twin" / "NAME");
    fs::create_directories(root_.path() / "cwd" / "Sub");
    write_bytes(root_.path() / "drive" / "TC" / "Bgi" / "VGA16.DRV", {1});
    write_bytes(root_.path() / "cwd" / "Here.Drv", {2});
    write_bytes(root_.path() / "cwd" / "Sub" / "x.txt", {3});
  }

  TempDir root_;
};

TEST_F(DosFileSystemTest, FindsNamesInAnyCase) {
  struct Case {
    const char* dos_path;
    const char* found;  // below the temporary folder, or null for not found
  };
  const Case cases[] = {
      {"c:\\tc\\bgi\\vga16.drv", "drive/TC/Bgi/VGA16.DRV"},
      {"C:\\TC\\BGI\\VGA16.DRV", "drive/TC/Bgi/VGA16.DRV"},
      {"c:/tc/bgi/Vga16.Drv", "drive/TC/Bgi/VGA16.DRV"},
      {"c:\\\\tc\\.\\bgi\\\\vga16.drv", "drive/TC/Bgi/VGA16.DRV"},
      {"c:\\tc\\nowhere\\..\\bgi\\vga16.drv", "drive/TC/Bgi/VGA16.DRV"},
      {"c:\\..\\..\\tc\\bgi\\vga16.drv", "drive/TC/Bgi/VGA16.DRV"},  // no higher than c:
      {"c:tc\\bgi", "drive/TC/Bgi"},
      {"\\tc\\bgi\\", "drive/TC/Bgi"},
      {"c:", "drive"},
      {"c:\\twin\\name", "drive/twin/NAME"},  // no exact match: the first in order
      {"c:\\twin\\Name", "drive/twin/Name"},  // the exact match first
      {"here.drv", "cwd/Here.Drv"},
      {"SUB\\X.TXT", "cwd/Sub/x.txt"},
      {"", "cwd"},
      {"c:\\tc\\bgi\\egavga.drv", nullptr},
      {"d:\\tc\\bgi\\vga16.drv", nullptr},
      {"c:\\tc\\bgi\\vga16.drv\\more", nullptr},                            // a file is no folder
      {"c:\\tc\\bgi\\vga16.drv\\..\\vga16.drv", "drive/TC/Bgi/VGA16.DRV"},  // ".." by name
      {"vga16.drv", nullptr},  // not in the current directory
  };
  CurrentDirectory cwd(root_.path() / "cwd");
  DosFileSystem dos(root_.path() / "drive");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dos_path);
    std::optional<fs::path> found = dos.find(c.dos_path);
    if (!c.found) {
      EXPECT_FALSE(found) << *found;
      continue;
    }
    ASSERT_TRUE(found);
    std::error_code ec;
    EXPECT_TRUE(fs::equivalent(*found, root_.path() / c.found, ec)) << *found;
    EXPECT_EQ(fs::canonical(*found).filename(), fs::path(c.found).filename());
  }
}

TEST_F(DosFileSystemTest, NulCharactersAndMissingDrivesNameNothing) {
  DosFileSystem dos(root_.path() / "drive");
  using namespace std::string_view_literals;
  EXPECT_FALSE(dos.find("c:\\tc\\bgi\\vga16.drv\0.txt"sv));
  EXPECT_FALSE(dos.find("c:\\tc\0\\bgi"sv));
  DosFileSystem no_drive(root_.path() / "no such folder");
  EXPECT_FALSE(no_drive.find("c:\\tc"));
  EXPECT_FALSE(no_drive.find("c:"));
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
