// The setup window's lists and the driver arguments its choices give.
#include "setup/choices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <utility>

#include "config/Ini.h"
#include "driver/Isopt.h"
#include "driver/Zorvex2.h"
#include "project/Library.h"
#include "symbols/Datatype.h"

namespace {

using args_t = std::vector<std::string>;

TEST(setup_choices, arguments_of_each_mode) {
  struct row {
    window_choices_t c;
    args_t args;
  };
  window_choices_t plain;
  plain.front_end = true;
  plain.data_type = "double";
  plain.main_file = "/home/u/work/newton.m";
  window_choices_t make_mex = plain;
  make_mex.make_only = true;
  make_mex.target = 1;
  make_mex.data_type = "float";
  window_choices_t setup;
  setup.data_type = "double";
  window_choices_t parallel = setup;
  parallel.parallel = true;
  row rows[] = {
      // A standalone program without "Create makefile only": two empty arguments.
      {plain, {"/r/setup", "newton.m", "", "", "-dt:double"}},
      {make_mex, {"/r/setup", "newton.m", "-mexhelp", "-make", "-dt:float"}},
      {setup, {"/r/setup", "-build", "-compiler:gnu", "-target:unix", "-dt:double"}},
      {parallel, {"/r/setup", "-build:mt", "-compiler:gnu", "-target:unix", "-dt:double"}},
  };
  for (const row& r : rows) EXPECT_EQ(driver_arguments(r.c, "/r/setup"), r.args);
}

// The driver's compiler and target codes of the setup arguments of a choice.
std::pair<int, int> configured(const window_choices_t& w) {
  args_t args = driver_arguments(w, "setup");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  options_args a{(int)argv.size(), argv.data()};
  std::string compiler, target;
  EXPECT_TRUE(read_options(a).build);
  EXPECT_TRUE(isopt(a, "compiler", compiler) && isopt(a, "target", target));
  return {compiler_of_letter(compiler[0]), target_of_text(target.c_str())};
}

// Every compiler offered is one the driver knows and can build the runtime
// library with; each of its systems is a target the driver knows.
TEST(setup_choices, every_compiler_and_system_is_one_the_driver_builds_for) {
  ASSERT_FALSE(compiler_choices().empty());
  for (std::size_t i = 0; i < compiler_choices().size(); i++) {
    const compiler_choice_t& c = compiler_choices()[i];
    ASSERT_FALSE(c.systems.empty()) << c.compiler.caption;
    for (std::size_t s = 0; s < c.systems.size(); s++) {
      window_choices_t w;
      w.compiler = (int)i;
      w.system = (int)s;
      w.data_type = "double";
      Ini ini;
      std::tie(ini.compiler, ini.target) = configured(w);
      EXPECT_NE(ini.target, OS_UNKNOWN) << c.systems[s].caption;
      EXPECT_NE(make_command(ini, 0, false, false).find(" ZRLIB=0"), std::string::npos)
          << c.compiler.caption;
    }
  }
}

// The first choices give the configuration that the shipped zorvex.ini holds.
TEST(setup_choices, first_choices_are_the_shipped_configuration) {
  std::ifstream f(ZV_SOURCE_DIR "/data/zorvex.ini");
  std::string version, section, compiler, target;
  std::getline(f, version) && std::getline(f, section) && std::getline(f, compiler) &&
      std::getline(f, target);
  std::pair<int, int> codes = configured(window_choices_t());
  EXPECT_EQ(compiler, std::string("Compiler=") + compiler_name(codes.first));
  EXPECT_EQ(target, std::string("Target=") + target_name(codes.second));
  EXPECT_EQ(compiler_choices()[0].compiler.caption, std::string("GNU C++ (g++)"));
  EXPECT_EQ(system_choices(0)[0].caption, std::string("Linux (Unix)"));
}

TEST(setup_choices, data_types_before_struct_without_a_star) {
  std::string path = ::testing::TempDir() + "setup_types.dt";
  std::ofstream(path) << "3.00\ndouble doubles\ncomplex internal only *\nfloat floats\n"
                         "struct structure *\nint32 after struct\n2\n";
  datatype_t types;
  types.load(path.c_str());
  EXPECT_EQ(data_type_names(types), args_t({"double", "float"}));
  // The library number line makes float the default type.
  EXPECT_EQ(data_type_selection(types, true), 1);
  EXPECT_EQ(data_type_selection(types, false), 0);
}

TEST(setup_choices, completion_messages) {
  EXPECT_EQ(library_built_message("libzrlib0.a"),
            "Library libzrlib0.a built OK!\n\nYou can now start using ZORVEX");
  EXPECT_EQ(library_failed_message("libzrlib1.a", "/r/logfile.txt"),
            "Failed to build library libzrlib1.a.\n\nPlease contact technical support at\n\n"
            "https://zorvex.example/support\n\nInclude the file /r/logfile.txt");
}

}  // namespace
