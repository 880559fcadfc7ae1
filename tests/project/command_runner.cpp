// The driver's command runner, built into this test program: the library build starts
// make through it, and the project library cannot link the driver that uses it.
#include "driver/run_commands.cpp"
