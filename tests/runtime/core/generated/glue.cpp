/*
 * Runs the inlined script between the runtime's initM and exitM calls.
 */
#include "zorlib.h"
#include "main.h"

int main() {
initM(cin,cout,cerr);
#include "main.cpp"
exitM();
return 0;
}

