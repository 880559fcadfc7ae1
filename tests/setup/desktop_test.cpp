// The program group's .desktop entries.
#include "setup/desktop.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Searching for "\nKey=" means a key on the first line is never found and "Name" never matches
// "GenericName="; the value runs to the next newline or to the end of the text, and a missing key
// gives "".
std::string value_of(const std::string& text, const std::string& key) {
  std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  at += key.size() + 2;
  return text.substr(at, text.find('\n', at) - at);
}

// Quoting survives a root directory with a blank, a dollar sign and a percent sign.
TEST(setup_desktop, entries_start_setup_and_open_the_readme) {
  // In Exec the path is quoted, the dollar sign is preceded by two backslashes and each percent
  // sign doubled; in the file URL the blank, dollar and percent are percent-encoded (%20, %24,
  // %25) and each resulting percent sign doubled again.
  std::vector<desktop_entry_t> e = desktop_entries("/opt/my zorvex$1%/setup", "/opt/my zorvex$1%/");
  ASSERT_EQ(e.size(), 4u);
  struct row {
    const char *file, *name, *exec;
  } rows[] = {
      {"zorvex.desktop", "ZORVEX", "\"/opt/my zorvex\\\\$1%%/setup\" -zorvex"},
      {"zorvex-setup.desktop", "ZORVEX Setup", "\"/opt/my zorvex\\\\$1%%/setup\""},
      {"zorvex-readme.desktop", "README", "xdg-open \"file:///opt/my%%20zorvex%%241%%25/README.md\""},
      {"zorvex-guide.desktop", "User's Guide",
       "xdg-open \"file:///opt/my%%20zorvex%%241%%25/README.md#using-zorvex\""},
  };
  for (std::size_t i = 0; i < e.size(); i++) {
    EXPECT_EQ(e[i].file, rows[i].file);
    // rfind at position 0 tests whether the text starts with these lines.
    EXPECT_EQ(e[i].text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u);
    EXPECT_EQ(value_of(e[i].text, "Name"), rows[i].name);
    EXPECT_EQ(value_of(e[i].text, "Exec"), rows[i].exec);
  }
}

TEST(setup_desktop, written_to_the_applications_folder_and_replaced) {
  std::string data = ::testing::TempDir() + "setup_xdg_data";
  // A leftover folder from an earlier run is removed first, then a stale zorvex.desktop is planted
  // to show that writing replaces it.
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data + "/applications");
  std::ofstream(data + "/applications/zorvex.desktop") << "old entry\n";
  // XDG_DATA_HOME is saved here and restored or unset at the end, so later tests see the original
  // environment.
  const char* before = getenv("XDG_DATA_HOME");
  std::string saved = before ? before : "";
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  EXPECT_EQ(applications_folder(), data + "/applications");
  std::string failed;
  EXPECT_TRUE(write_desktop_entries("/r/setup", "/r/", failed));
  for (const desktop_entry_t& e : desktop_entries("/r/setup", "/r/")) {
    std::ifstream f(data + "/applications/" + e.file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), e.text);
  }
  // A relative value is not a valid XDG_DATA_HOME: the default under HOME holds.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(applications_folder(), std::string(getenv("HOME")) + "/.local/share/applications");
  // A folder that cannot be made: the first entry is named.
  setenv("XDG_DATA_HOME", "/proc/zv-none", 1);
  // Folders cannot be created under /proc, so writing fails and failed names the path of the first
  // entry.
  EXPECT_FALSE(write_desktop_entries("/r/setup", "/r/", failed));
  EXPECT_EQ(failed, "/proc/zv-none/applications/zorvex.desktop");
  if (before) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::filesystem::remove_all(data);
}

}  // namespace
