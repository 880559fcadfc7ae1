// Runtime library build: make commands per compiler and a real make run over a stub
// makefile in a scratch root directory.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "driver/base/run_commands.h"
#include "project/Library.h"
#include "project_fixture.h"
#include "support/fatal_capture.h"

namespace fs = std::filesystem;

namespace {

// Each row gives the compiler, target, type number, accelerator and multithread switches with the
// expected command. For example, GNU with number 2, accelerator and mt yields ZRLIB=2 and FLAGS
// holding the three BLAS defines followed by -D_ZORVEX_MT=1. WATCOM adds -u and picks its makefile
// by target.
TEST(library_build, make_command_per_compiler) {
  struct {
    int compiler, target, number;
    bool accelerator, mt;
    const char* command;
  } cases[] = {
      {CC_BORLAND, OS_WIN32, 1, false, true, "make ZRLIB=1 \"FLAGS= -D_ZORVEX_MT=1\" -f bc.mak"},
      {CC_VISUAL, OS_WIN32, 0, false, false, "nmake ZRLIB=0 \"FLAGS= \" -f vc.mak"},
      {CC_WATCOM, OS_DOS4GW, 0, false, false, "wmake ZRLIB=0 -u \"FLAGS= \" -f watcom4g.mak"},
      {CC_WATCOM, OS_OS2, 0, false, false, "wmake ZRLIB=0 -u \"FLAGS= \" -f wat_os2.mak"},
      {CC_WATCOM, OS_WIN32, 0, true, false,
       "wmake ZRLIB=0 -u \"FLAGS= -D_BLAS1 -D_BLAS3 -D_BLASNO_\" -f watcom.mak"},
      {CC_GNU, OS_UNIX, 2, true, true,
       "make ZRLIB=2 \"FLAGS= -D_BLAS1 -D_BLAS3 -D_BLASNO_ -D_ZORVEX_MT=1\" -f gnu.mak"},
      {CC_GNU, OS_UNIX, 0, false, false, "make ZRLIB=0 \"FLAGS= \" -f gnu.mak"},
  };
  // A fresh Ini per row, so only compiler and target differ from the defaults.
  for (auto& c : cases) {
    Ini ini;
    ini.compiler = c.compiler;
    ini.target = c.target;
    EXPECT_EQ(make_command(ini, c.number, c.accelerator, c.mt), c.command);
  }
  // The runner hands make the FLAGS value as one argument.
  EXPECT_EQ(split_command("make ZRLIB=0 \"FLAGS= -D_A -D_B\" -f gnu.mak")[2], "FLAGS= -D_A -D_B");
}

// A -l linker name becomes lib<name>.a, while a full library path is returned unchanged.
TEST(library_build, linker_names_map_to_library_files) {
  EXPECT_EQ(library_file("-lzrlib3"), "libzrlib3.a");
  EXPECT_EQ(library_file("C:\\TOOLS\\zrlibbc0.lib"), "C:\\TOOLS\\zrlibbc0.lib");
}

// A root directory holding the data type file, an old library and a stub makefile that
// records the variables make was given.
struct library_build_root : scratch_dir_test {
  Ini ini;
  // The configuration is made for data type 1, so the library built and removed is libzrlib1.a.
  // The stub makefile uses GNU make's file function to record ZRLIB and FLAGS in built.txt. Old
  // objects sit at the top and in a nested obj1/core directory to check that cleanup reaches both,
  // and keep.cxx is a source that must survive.
  void SetUp() override {
    scratch_dir_test::SetUp();
    ini = gnu_unix_config("zorvex.ini", 1);
    fs::copy_file(ZV_SOURCE_DIR "/data/zorvex.dt", "zorvex.dt");
    fs::create_directories("src/zorlib");
    write_text("src/zorlib/gnu.mak", "all:\n\t@$(file >built.txt,ZRLIB=$(ZRLIB) FLAGS=$(FLAGS))\n");
    write_text("libzrlib1.a", "old library\n");
    write_text("src/zorlib/old.o", "object\n");
    fs::create_directories("src/zorlib/obj1/core");
    write_text("src/zorlib/obj1/core/nested.o", "object\n");
    write_text("src/zorlib/keep.cxx", "source\n");
  }
  // Always builds type 1 without the accelerator argument, passing the driver's real command
  // runner.
  void build(bool norm, const std::string& value) {
    build_library(ini, "zorvex.dt", 1, false, norm, value, run_commands);
  }
};

TEST_F(library_build_root, gnu_build_runs_make_in_src_zorlib_and_records_the_type) {
  fs::path root = fs::current_path();
  ::testing::internal::CaptureStdout();
  // The value "mt" is what turns on the -D_ZORVEX_MT=1 define in FLAGS.
  build(false, "mt");
  std::string out = ::testing::internal::GetCapturedStdout();
  // The build's output ends with an empty line.
  EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
  // build_library changes into src/zorlib to run make and must return to the root afterwards.
  EXPECT_EQ(fs::current_path(), root);
  EXPECT_EQ(read_text("src/zorlib/built.txt"), "ZRLIB=1 FLAGS=-D_ZORVEX_MT=1\n");
  EXPECT_FALSE(fs::exists("libzrlib1.a"));
  EXPECT_FALSE(fs::exists("src/zorlib/old.o"));
  EXPECT_FALSE(fs::exists("src/zorlib/obj1/core/nested.o"));
  EXPECT_TRUE(fs::exists("src/zorlib/keep.cxx"));
  std::string shipped = read_text(ZV_SOURCE_DIR "/data/zorvex.dt");
  // The type number is appended as a new line to the root's copy of the data type file, and it
  // becomes the default type.
  EXPECT_EQ(read_text("zorvex.dt"), shipped + "1\n");
  EXPECT_EQ(datatypes.default_type(), 1);
  // Building again records the number again.
  build(false, "");
  EXPECT_EQ(read_text("src/zorlib/built.txt"), "ZRLIB=1 FLAGS=\n");
  EXPECT_EQ(read_text("zorvex.dt"), shipped + "1\n1\n");
}

// With norm set, the old objects are not deleted before make runs.
TEST_F(library_build_root, norm_keeps_the_old_objects) {
  build(true, "");
  EXPECT_TRUE(fs::exists("src/zorlib/old.o"));
  EXPECT_TRUE(fs::exists("src/zorlib/obj1/core/nested.o"));
}

// An acc.lib in the root turns on the BLAS defines even though the accelerator argument is false.
// It is copied into src/zorlib and listed in vc.lst, and a second build does not list it twice.
TEST_F(library_build_root, accelerator_is_installed_once_and_enables_blas) {
  write_text("acc.lib", "accelerator\n");
  build(false, "");
  EXPECT_EQ(read_text("src/zorlib/acc.lib"), "accelerator\n");
  EXPECT_EQ(read_text("src/zorlib/vc.lst"), " acc.lib\n");
  EXPECT_EQ(read_text("src/zorlib/built.txt"), "ZRLIB=1 FLAGS=-D_BLAS1 -D_BLAS3 -D_BLASNO_\n");
  build(false, "");
  EXPECT_EQ(read_text("src/zorlib/vc.lst"), " acc.lib\n");
}

// A failed make leaves the type unrecorded: the library is not there to link.
TEST_F(library_build_root, failed_build_is_fatal_and_records_nothing) {
  // A recipe running false makes make exit with failure.
  write_text("src/zorlib/gnu.mak", "all:\n\tfalse\n");
  std::string report = expect_fatal([&] { build(false, ""); });
  EXPECT_EQ(fatal_message(report), "Failed to build library libzrlib1.a.");
  EXPECT_EQ(read_text("zorvex.dt"), read_text(ZV_SOURCE_DIR "/data/zorvex.dt"));
}

// Directories are entered in order, src and then zorlib. The first failure comes after src was
// entered, so the working directory is reset to the root before the next case. The DJGPP case gets
// the compiler message although src is missing, so that check comes before any chdir.
TEST_F(library_build_root, missing_directories_and_compilers_without_makefile_are_fatal) {
  fs::remove_all("src/zorlib");
  EXPECT_EQ(fatal_message(expect_fatal([&] { build(false, ""); })), "Could not chdir \"zorlib\".");
  fs::current_path(dir);
  fs::remove_all("src");
  EXPECT_EQ(fatal_message(expect_fatal([&] { build(false, ""); })), "Could not chdir \"src\".");
  ini.compiler = CC_DJGPP;
  EXPECT_EQ(fatal_message(expect_fatal([&] { build(false, ""); })),
            "Can't build for this compiler");
}

}  // namespace
