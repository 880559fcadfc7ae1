// genpath's walk, shared by the runtime (genpath) and the translator (which
// searches the folders of addpath(genpath('lib')) for the program's functions).
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zl {
// dir and every folder below it, in name order, without the private, class
// (@) and package (+) folders, joined by ":"; empty when dir is no folder.
inline std::string folder_tree(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "";
  std::string out = dir;
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (e.is_directory(ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (name != "private" && name[0] != '@' && name[0] != '+') out += ":" + folder_tree(dir + "/" + name);
  return out;
}
}  // namespace zl
