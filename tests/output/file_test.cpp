// Whole M-files through the file translation: the .cpp text, the headers and the summary,
// each compared in full with its golden file (ZV_UPDATE_GOLDEN=1 rewrites them).
#include <cstdlib>
#include <map>

#include "output/ctext.h"
#include "tests/statements/translate_fixture.h"

namespace {

const std::string golden_dir = ZV_SOURCE_DIR "/tests/output/golden/";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The outputs of one M-file as the project writes them.
struct file_outputs {
  std::string cpp, summary;
  std::map<std::string, std::string> headers;  // declaration file name -> text
};

class file_translation : public translate_test {
 protected:
  // Translates every function of the M-file `base`.m of the golden folder.
  file_outputs translate_file(const std::string& base, bool scan_only = false) {
    std::string path = golden_dir + "m/" + base + ".m";
    std::snprintf(current_file, sizeof current_file, "%s", path.c_str());
    current_line = 1;
    std::ifstream m_file(path);
    std::ostringstream cpp, summary;
    summary << base << ".m\n";
    file_outputs out;
    for (int ordinal = 1;; ordinal++) {
      symbol_type table;
      table.merge(project_table, 2);
      parser_t p;
      init_parser(p, project, table, nullptr, scan_only);
      std::ostringstream header;
      std::string header_name;
      int more = translate_function(p, ordinal, base.c_str(), m_file, cpp, header_name, header,
                                    summary);
      if (!scan_only) out.headers[header_name] = header.str();
      if (!more) break;
    }
    current_line = 0;
    std::ostringstream printed;
    ctext_type text;
    text.print(printed, cpp.str().c_str());
    out.cpp = printed.str();
    out.summary = summary.str();
    return out;
  }

  void expect_golden(const std::string& name, const std::string& text) {
    std::string path = golden_dir + name;
    if (std::getenv("ZV_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(text, read_file(path)) << path;
  }

  void expect_file(const std::string& base, const std::vector<std::string>& headers) {
    SCOPED_TRACE(base);
    file_outputs out = translate_file(base);
    expect_golden(base + ".cpp", out.cpp);
    expect_golden(base + ".r", out.summary);
    std::vector<std::string> names;
    for (const auto& h : out.headers) names.push_back(h.first);
    EXPECT_EQ(names, headers);
    for (const auto& h : out.headers) expect_golden(h.first, h.second);
  }

  void SetUp() override {
    translate_test::SetUp();
    project.known["helper"] = "function 1 1 0 0 0 0 0";
  }
};

TEST_F(file_translation, function_file_with_two_functions) {
  expect_file("twofun", {"helper.h", "twofun.h"});
}

TEST_F(file_translation, script_file) { expect_file("scr", {"scr.h"}); }

TEST_F(file_translation, function_with_globals_and_a_structure) {
  expect_file("glob", {"glob.h"});
}

TEST_F(file_translation, wrappers_for_fewer_inputs_when_nargin_is_used) {
  expect_file("three", {"three.h"});
}

TEST_F(file_translation, wrappers_for_fewer_outputs) { expect_file("pair", {"pair.h"}); }

TEST_F(file_translation, statements_of_every_kind) { expect_file("mixed", {"mixed.h"}); }

TEST_F(file_translation, command_forms) { expect_file("commands", {"commands.h"}); }

// Directives before the header are comments to M: the file stays a function
// file and the arguments keep the declared types.
TEST_F(file_translation, directives_before_the_header) { expect_file("scalars", {"scalars.h"}); }

// With echo on, the echo text of each source line (or of a whole block) goes
// before its code.
TEST_F(file_translation, echo_text_before_the_code) { expect_file("echoed", {"echoed.h"}); }

// A scan writes only the summary, from the first statement that decides
// between function and script.
TEST_F(file_translation, scan_only_writes_the_summary) {
  file_outputs out = translate_file("twofun", true);
  EXPECT_EQ(out.cpp, "");
  EXPECT_TRUE(out.headers.empty());
  EXPECT_EQ(out.summary,
            "twofun.m\n[called]\ntwofun function 2 2 1 0 0 0 0\n[feval]\n[extern]\n[declare]\n"
            "x double 0 0 0 0 0 0 0\nvarargin cell_of_double 0 0 0 0 0 0 0\n"
            "a double 0 0 0 0 0 0 0\nb double 0 0 0 0 0 0 0\nx_M double 0 0 0 0 0 0 0\n"
            "[called]\nhelper function 1 1 0 0 0 0 0\n[feval]\n[extern]\n[declare]\n"
            "x double 0 0 0 0 0 0 0\ny double 0 0 0 0 0 0 0\n");
  EXPECT_TRUE(project.asked.empty());
}

TEST(prototypes, definition_lines_become_declarations) {
  std::ostringstream out;
  extract_prototypes("M<double> f(M<double> x) {\nx=1;\nC_a s(M<double> y) {\nM<double> g(){\n"
                     "double h() {\n M<double> k() {\nM<double> z() { \nM<double> last {",
                     out);
  EXPECT_EQ(out.str(),
            "M<double> f(M<double> x);\nC_a s(M<double> y);\ndouble h();\nM<double> last;\n");
}

}  // namespace
