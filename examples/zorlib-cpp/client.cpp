// Calls meanstd, an M function translated by zorvex -mat2cpp, from C++:
// matrices made and read, one and two outputs, an M error caught.
#include <iostream>

#include "zorlib.h"
#include "meanstd.h"

int main() {
  initM(std::cin, std::cout, std::cerr);
  Mat scores = BRN(2, 3, {72.0, 91.0, 58.0, 85.0, 91.0, 0.0});
  scores(2.0, 3.0) = 64.0;  // grows or writes as M's scores(2,3) = 64

  Mat m, s;  // two outputs: the inputs, i_o, then a variable for each
  meanstd(scores, i_o, m, s);
  std::cout << "mean " << double(m) << ", standard deviation " << double(s) << "\n";

  Mat weights = BRN(1, 4, {0.25, 0.5, 0.75, 1.0});
  Mat wm = meanstd(weights);  // one output: the value
  std::cout << "weights " << weights.rows() << " x " << weights.cols() << ", mean " << double(wm) << "\n";

  std::cout << "scores(2,3) = " << double(scores.get(2.0, 3.0)) << "; in column order:";
  for (std::size_t k = 0; k < scores.numel(); ++k) std::cout << " " << scores.re()[k];
  std::cout << "\n";
  disp(weights);

  // An M error inside the call comes back here instead of ending the program.
  Mat none = nop_M, em, es;
  {
    zl::try_frame frame;  // while it lives, an M error is thrown as zl::m_error
    try {
      meanstd(none, i_o, em, es);
    } catch (const zl::m_error& e) {
      std::cout << "caught " << e.identifier << ": " << e.message << "\n";
    }
  }
  std::cout << "mean " << double(m) << "\n";
  exitM();
  return 0;
}
