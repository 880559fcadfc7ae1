// addpath of folders named in the program: the translator looks for the
// functions that the program calls in them too.
#include <algorithm>
#include <string>

#include "runtime/base/folder_tree.h"
#include "statements/reader.h"
#include "statements/steps.h"

namespace {

// The folders of text, a list that ":" parts (as genpath and path give).
void add_folders(parser_t& p, const std::string& text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = std::min(text.find(':', start), text.size());
    std::string dir = text.substr(start, end - start);
    if (!dir.empty() && dir[0] != '-') p.project->add_search_dir(dir.c_str());
    start = end + 1;
  }
}

}  // namespace

// M: addpath('lib')   addpath('a', 'b', '-end')   addpath(genpath('tools'))
// The folders are searched from here on while the program is translated; the
// call itself stays (it changes nothing in a compiled program).
void note_search_path(parser_t& p) {
  tokens_t& t = p.statement;
  if (!p.project || !t.istype(0, T_NAME) || !t.is(0, "addpath") || !t.istype(1, '(')) return;
  for (int k = 2;; ++k) {
    if (t.istype(k, T_QUOTED)) {
      add_folders(p, literal_text(t, k));
      k += 1;
    } else if (t.is(k, "genpath") && t.istype(k + 1, '(') && t.istype(k + 2, T_QUOTED) &&
               t.istype(k + 3, ')')) {
      add_folders(p, zl::folder_tree(literal_text(t, k + 2)));
      k += 4;
    } else {
      return;  // a folder known only when the program runs
    }
    if (!t.istype(k, ',')) return;
  }
}
