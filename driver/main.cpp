// Entry of the zorvex program.
#include <new>

#include "driver/Zorvex2.h"
#include "driver/base/messages.h"

int main(int argc, char** argv) {
  // Every failed allocation ends the run with the one report for it.
  std::set_new_handler([] { fatal_error("Out of memory"); });
  return zorvex_main(argc, argv);
}
