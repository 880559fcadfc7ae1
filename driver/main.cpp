// Entry of the zorvex program.
#include "driver/Zorvex2.h"

int main(int argc, char** argv) { return zorvex_main(argc, argv); }
