// Benchmark: translates large generated M-files in-process and prints source lines per second and peak memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/base/messages.h"
#include "output/Parser.h"
#include "project/Reserved.h"
#include "symbols/Datatype.h"

namespace {

// Knows every function of the generated file and the helper they call.
struct bench_project : unit_resolver {
  // Every unit asked for is entered as a called function with one fixed description, so calls such
  // as f<n+1> in the generated text resolve without any files.
  void unit(const char* name, bool, symbol_type& table, bool) override {
    symbol_info r = info_parse("function 3 2 1 0 0 0 0");
    table.entry_info(table.add(name, SYM_CALLED, r)) = r;
  }
  int default_type() const override { return datatypes.default_type(); }
  int library_variant() const override { return 0; }
  bool line_option() const override { return false; }
  const char* source_extension() const override { return "cpp"; }
  void add_search_dir(const char*) override {}
  bool known_function(const char*) const override { return false; }
};

// One function of 50 lines with statements of every common kind.
void write_function(std::ostream& m, int n) {
  // Each function writes 44 lines and calls f(n+1), so the last function calls one that is never
  // written and that the resolver supplies; 500 functions give 22000 lines.
  m << "function [a,b] = f" << n << "(x,y,varargin)\n"
    << "% function number " << n << "\n"
    << "a = x + y;\nb = a .* x';\nc = [1 2 3; 4 5 6];\nd = {a, b};\n"
    << "for k = 1:10\n  a = a + k;\nend\n"
    << "for v = c\n  b = b + v;\nend\n"
    << "if a > 0\n  b = b - 1;\nelseif a < 0\n  b = b + 1;\nelse\n  b = 0;\nend\n"
    << "while b > 10\n  b = b / 2;\nend\n"
    << "switch k\n  case 1\n    a = 2;\n  otherwise\n    a = 3;\nend\n"
    << "e = x(end) + x(2,end-1);\nw = zeros(3, 4);\n[r, s] = size(w)\ndisp(a)\n"
    << "h = f" << (n + 1) << "(a, b, c, d);\nq = d{2};\nz = 1:2:n;\n"
    << "t = a^2 + b.^2 - c(:,1);\nu = ~(a == b) & a ~= 3;\n"
    << "if isempty(a), a = 1; end\nmsg = 'text';\ny = y';\n"
    << "p = max(a, b);\nm = min(a(:));\nk = k + 1;\nx = abs(x);\n";
}

int write_file(const std::string& path, int functions) {
  std::ofstream m(path);
  for (int n = 0; n < functions; n++) write_function(m, n);
  // Closing flushes the text before the file is read back, so the count matches what the
  // translator reads.
  m.close();
  std::ifstream in(path);
  int lines = 0;
  std::string line;
  while (std::getline(in, line)) lines++;
  return lines;
}

// CPU seconds of this process: the rate does not depend on what else the machine runs.
double cpu_seconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  // User and system time are added, so work the kernel does for file reading counts too.
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

long peak_kb() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  // ru_maxrss is the peak over the whole process on Linux, in kilobytes, so a later row never
  // shows less than an earlier one.
  return u.ru_maxrss;
}

// Translates every function of the file as the project does, dropping each
// function's text once written.
double translate_file(const std::string& path, const symbol_type& project_table, double& cpu) {
  bench_project project;
  std::ifstream m_file(path);
  // %s copies the path into current_file, cut short if it does not fit.
  std::snprintf(current_file, sizeof current_file, "%s", path.c_str());
  current_line = 1;
  auto start = std::chrono::steady_clock::now();
  double cpu_start = cpu_seconds();
  // Each pass gets a new table seeded from the project table and a new parser, so nothing carries
  // from one function to the next; the generated text goes into streams that are dropped at the
  // end of the pass, and a return of 0 from translate_function ends the loop.
  for (int ordinal = 1;; ordinal++) {
    symbol_type table;
    table.merge(project_table, 2);
    parser_t p;
    init_parser(p, project, table, nullptr, false);
    std::ostringstream cpp, header, summary;
    std::string header_name;
    int more = translate_function(p, ordinal, "f0", m_file, cpp, header_name, header, summary);
    if (!more) break;
  }
  std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
  // CPU time covers the same span as the wall clock, so the two rates printed for a row can be
  // compared.
  cpu = cpu_seconds() - cpu_start;
  return d.count();
}

}  // namespace

int main() {
  datatypes.load(ZV_SOURCE_DIR "/data/zorvex.dt");
  symbol_type project_table;
  load_reserved(project_table, ZV_SOURCE_DIR "/data/zorvex.rsv");
  std::string path = "/tmp/zv_translate_bench.m";
  std::printf("%10s %10s %10s %14s %18s %12s\n", "functions", "lines", "seconds", "lines/second",
              "lines/CPU-second", "peak KiB");
  // With 44 lines per function, the three rows translate 22000, 110000 and 440000 lines, each
  // rewriting the same temporary path.
  for (int functions : {500, 2500, 10000}) {
    int lines = write_file(path, functions);
    double cpu = 0;
    double seconds = translate_file(path, project_table, cpu);
    std::printf("%10d %10d %10.3f %14.0f %18.0f %12ld\n", functions, lines, seconds,
                lines / seconds, lines / cpu, peak_kb());
  }
  // The temporary M-file is deleted after the last size.
  std::remove(path.c_str());
  return 0;
}
