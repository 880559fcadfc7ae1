// Compiler recipes: the command, target and flag texts that the setup writes for each compiler.
#include <string>

#include "config/Ini.h"
#include "config/setup_parts.h"
#include "driver/base/messages.h"

static bool yes(const char* question) { return ask_yes_no(question) == 'Y'; }

static const char* const ask_dxml = "Digital: Use DXML library";
static const char* const ask_essl = "IBM: Use ESSL library";
static const char* const ask_sun = "Sun Solaris: Use Sunsoft Performance Library";
static const char* const ask_threads = "Are you using Parallel Processing on Solaris";
static const char* const sun_cppflags = " -dalign -IM77 -IF77 ";
static const char* const sun_libraries = " -lsunperf -lsunmath";

// The runtime library calls LAPACK, which calls BLAS.
static std::string blas_option() {
  if (!yes("Use BLAS library")) return "";
  std::string ld = " -llapack -lblas";
  if (yes("On Sun/SGI")) return ld + " -lftn";
  if (yes("On HP")) return ld + " -lcl -L/opt/fortran/lib/pa1.1";
  // Linux needs nothing beyond LAPACK and BLAS; the question keeps the dialogue's order.
  yes("On Linux");
  return ld;
}

static int ask_watcom_target() {
  if (yes("Would you like to create Windows programs"))
    return yes("Are you using Windows NT/95") ? OS_WIN32 : OS_WIN32S;
  if (yes("Would you like to create DOS/4GW (extended DOS) executables")) return OS_DOS4GW;
  if (yes("Would you like to create OS/2 executables")) return OS_OS2;
  fatal_error("No more targets supported.");
}

// The "*" pieces are linker directives, one per line; the last, "name", is
// completed with the output name by the link step.
static void watcom_recipe(Ini& ini, const std::string& R) {
  if (ini.target == OS_UNKNOWN) ini.target = ask_watcom_target();
  int t = ini.target;
  bool windows = t == OS_WIN32 || t == OS_WIN32S;
  if (t == OS_DOS4GW) ini.LDFLAGS += "system dos4g*";
  if (t == OS_OS2) ini.LDFLAGS += "system os2v2*";
  if (windows) {
    ini.EXEFLAGS += "system nt*";
    ini.DLLFLAGS += "system nt_dll*";
  }
  if (t == OS_WIN32S) ini.CPPFLAGS += " /bw";
  ini.LDFLAGS += "library " + R + "zrlibwt%d.lib*";
  ini.CPPFLAGS += " /od /zq /3s /zp8";
  if (t == OS_DOS4GW) ini.CPPFLAGS += " /bt=dos4g";
  if (windows) {
    ini.LDFLAGS += "library user32.lib*library kernel32.lib*";
    ini.CPPFLAGS += " /bm /bt=nt";
  }
  if (t == OS_OS2) ini.CPPFLAGS += " /bt=os2";
  ini.LDFLAGS += "option stack=256k*disable 1027*name";
}

static void borland_recipe(Ini& ini, const std::string& R) {
  if (ini.target == OS_UNKNOWN)
    ini.target = yes("Are you using Windows NT/95") ? OS_WIN32 : OS_WIN32S;
  ini.CPPFLAGS += " -x- -a4 -4 -e";
  ini.EXEFLAGS += ini.target == OS_WIN32S ? " -WE" : " -WC";
  ini.DLLFLAGS += " -WD";
  if (ini.target == OS_WIN32S) ini.LDFLAGS += " wintty?.obj";
  ini.LDFLAGS += " " + R + "zrlibbc%d.lib";
}

// GNU C++ takes at most one of the optional libraries: the first one answered yes.
static void gnu_recipe(Ini& ini) {
  std::string sun, library;
  if (yes(ask_dxml)) {
    library = " -ldxml";
  } else if (yes(ask_essl)) {
    library = " -lessl";
  } else if (yes(ask_sun)) {
    sun = sun_cppflags;
    library = sun_libraries;
  } else {
    library = blas_option();
  }
  // Generated programs end on their first error and never unwind; without
  // exception support the compiler keeps scalar loop values in registers.
  // The points-to analysis takes time that grows faster than a function's
  // length (a 2000-line M function: 30 s with it, 5 s without) and gains
  // nothing measurable on generated code.
  ini.CPPFLAGS += " -O2 -std=c++17 -fno-tree-pta -L./ -I./" + sun + " -o ";
  // The runtime library's Fourier transforms call FFTW3, its regular expressions PCRE2,
  // its sparse solves UMFPACK and CHOLMOD, its MAT-files zlib, imread and imwrite libpng.
  ini.LDFLAGS += " -s -lzrlib%d -lstdc++ -lpcre2-8 -lumfpack -lcholmod" + library + " -lfftw3 -lpng -lz -lm";
  // Shared objects (DLL and IDL modules) are position-independent and linked -shared.
  ini.DLLFLAGS += " -shared -fPIC";
  // A MEX file carries the runtime library and what the library calls. mex compiles
  // in GNU mode, which predefines unix and linux: names of the runtime's functions.
  ini.MEXFLAGS += " -Uunix -Ulinux -lpcre2-8 -lumfpack -lcholmod" + library + " -lfftw3 -lpng -lz";
  if (yes(ask_threads)) ini.LDFLAGS += " -lthread";
}

static void sgi_sun_recipe(Ini& ini) {
  std::string sun, library;
  if (yes(ask_sun)) {
    sun = sun_cppflags;
    library = sun_libraries;
  } else {
    library = blas_option();
  }
  ini.CPPFLAGS += " -L./ -I./" + sun + " -o ";
  ini.LDFLAGS += " -lzrlib%d" + library + " -lm";
}

static void unix_recipe(Ini& ini, const char* cppflags, const std::string& library) {
  ini.CPPFLAGS += cppflags;
  ini.LDFLAGS += " -lzrlib%d" + library + " -lm";
}

// The command and, where the compiler allows only one, the target of each code.
static void set_command_and_target(Ini& ini) {
  static const char* const commands[] = {"bcc32", "gcc", "gcc", "cl",  "wcl386", "icc",
                                         "cxx",   "wcl386", "gcc", "CC", "aCC", "xlC"};
  static const int targets[] = {-1, OS_GO32, OS_GO32, OS_WIN32, -1, OS_OS2,
                                OS_UNIX, OS_UNIX, OS_UNIX, OS_UNIX, OS_UNIX, OS_UNIX};
  if (ini.compiler < 0 || ini.compiler >= CC_UNKNOWN) {
    ini.CPP.clear();
    ini.target = OS_UNKNOWN;
    return;
  }
  ini.CPP = commands[ini.compiler];
  if (targets[ini.compiler] >= 0) ini.target = targets[ini.compiler];
}

void apply_recipe(Ini& ini, const char* root) {
  std::string R = root;
  if (R.empty() || (R.back() != '/' && R.back() != '\\')) R += '/';
  set_command_and_target(ini);
  switch (ini.compiler) {
    case CC_BORLAND: borland_recipe(ini, R); break;
    case CC_DJGPP:
      ini.CPPFLAGS += " -L./ -I./ -o ";
      ini.LDFLAGS += " -s -lzrlib%d -lgpp -lm -lpc";
      break;
    case CC_EMX:
      ini.CPPFLAGS += " -L./ -I./ -o ";
      ini.LDFLAGS += " -s -llibzrlib%d -lstdcpp -lm";
      break;
    case CC_VISUAL:
      ini.CPPFLAGS += " /nologo /YX /DWIN32 /Od /Fe";
      ini.EXEFLAGS += " /MD";
      ini.DLLFLAGS += " /MD /LD";
      ini.LDFLAGS += " " + R + "zrlibvc%d.lib user32.lib";
      break;
    case CC_WATCOM: watcom_recipe(ini, R); break;
    case CC_VISUALAGE:
      ini.CPPFLAGS += " -Q -B/ST:400000 -B/NOI";
      ini.LDFLAGS += " libzrlib%d.lib";
      break;
    case CC_CXX: unix_recipe(ini, " -L./ -I./ -o ", yes(ask_dxml) ? " -ldxml" : ""); break;
    case CC_QNX:
      ini.CPPFLAGS += " /bw /mf /od /zq /bt=qnx /l=qnx";
      ini.LDFLAGS += "library libzrlib%d.a*";
      watcom_recipe(ini, R);
      break;
    case CC_GNU: gnu_recipe(ini); break;
    case CC_SGI_SUN: sgi_sun_recipe(ini); break;
    case CC_ACC: unix_recipe(ini, " -L./ -I./ -o ", blas_option()); break;
    case CC_XLC:
      unix_recipe(ini, " -L./ -I./ -+ -qspill=1000 -o ", yes(ask_essl) ? " -lessl" : "");
      break;
    default: break;
  }
}
