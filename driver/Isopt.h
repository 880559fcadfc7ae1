// Isopt: switches on the command line ("-name", "/name", "-name:value").
#pragma once
#include <string>

struct options_args {
  int argc;
  char** argv;
};

// True for a switch: "-x", or "/x" that is not a path (see Isopt.cpp).
bool is_switch(const char* arg);
// True when a switch that begins with `name` is present (the last one wins).
bool isopt(const options_args& a, const char* name);
// As above; `value` gets the text after ":" or "=" following the name, else "".
bool isopt(const options_args& a, const char* name, std::string& value);
