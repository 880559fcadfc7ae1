/*
 * Entry point that runs main_ between initM and exitM and defines the global scale.
 */
#undef ZRLIB
#define ZRLIB 0
#include "zorlib.h"

#include "main.h"

extern M<double> scale; 

int main() {
  initM(cin,cout,cerr);
  nargout_set=1;
  main_();
  exitM();
  return 0;
}

M<double> scale("scale",0,0); 

