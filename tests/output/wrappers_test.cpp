// Overloads for fewer inputs and outputs: their number, and the question asked before very many.
#include <iostream>

#include "tests/statements/translate_fixture.h"

namespace {

class wrappers : public translate_test {
 protected:
  std::string big_source() {
    std::string header = "function [o1,o2,o3,o4,o5,o6,o7,o8,o9,o10,o11] = big(";
    for (int i = 1; i <= 12; i++) header += (i > 1 ? ",i" : "i") + std::to_string(i);
    return header + ")\nn = nargin;\n";
  }

  // The wrappers of a function with 12 inputs and 11 outputs that uses
  // nargin, with `answer` typed at the question; returns the number of heads.
  int heads(const char* answer, std::string& shown) {
    std::ifstream in(write_source("big", big_source()));
    symbol_type table;
    table.merge(project_table, 2);
    parser_t p;
    init_parser(p, project, table, nullptr, false);
    std::ostringstream code, echo;
    while (!p.lex.end_of_input) {
      read_statement(p, in, echo);
      translate_statement(p);
      write_statement(p, code);
    }
    std::istringstream typed(answer);
    std::streambuf* keyboard = std::cin.rdbuf(typed.rdbuf());
    testing::internal::CaptureStdout();
    std::ostringstream out;
    write_wrappers(p, out, p.name);
    shown = testing::internal::GetCapturedStdout();
    std::cin.rdbuf(keyboard);
    int n = 0;
    for (size_t at = 0; (at = out.str().find(") {\n", at)) != std::string::npos; at++) n++;
    return n;
  }
};

TEST_F(wrappers, very_many_output_overloads_are_asked_for) {
  std::string shown;
  // No: only the overloads for fewer inputs with all outputs, and the head.
  EXPECT_EQ(heads("n\n", shown), 12 + 1);
  EXPECT_NE(shown.find("Will big be called with less than 11 output arguments"), std::string::npos)
      << shown;
  // Yes: every number of outputs from 1 with every number of inputs.
  EXPECT_EQ(heads("y\n", shown), 11 * 13 - 1 + 1);
}

// The file translation writes the same overloads into the .cpp text and, as
// prototypes, into the header, and asks once.
TEST_F(wrappers, the_file_translation_asks_once) {
  std::ifstream in(write_source("big", big_source()));
  symbol_type table;
  table.merge(project_table, 2);
  parser_t p;
  init_parser(p, project, table, nullptr, false);
  std::istringstream typed("n\n");
  std::streambuf* keyboard = std::cin.rdbuf(typed.rdbuf());
  testing::internal::CaptureStdout();
  std::ostringstream cpp, header, summary;
  std::string header_name;
  translate_function(p, 1, "big", in, cpp, header_name, header, summary);
  std::string shown = testing::internal::GetCapturedStdout();
  std::cin.rdbuf(keyboard);
  EXPECT_EQ(shown.find("Will big"), shown.rfind("Will big")) << shown;
  EXPECT_NE(shown.find("Will big"), std::string::npos);
  size_t prototypes = 0;
  for (size_t at = 0; (at = header.str().find(");\n", at)) != std::string::npos; at++) prototypes++;
  EXPECT_EQ(prototypes, 12u + 1);
}

}  // namespace
