// The part of Xmath's LNX interface that a module's glue uses: matrices as Xmath
// holds them (row by row), the function table and the entry through which Xmath
// runs a module. This stand-in's entry calls the module's first function with a
// 2x3 matrix and prints each result, row by row, as "rows cols: elements".
#pragma once
#include <cstdio>
#include <cstdlib>

typedef int externType;  // the first member of every Xmath object: its kind
const int ETMATRIX = 1;
const int ERROR_FATAL = 1;

struct et_matrix {
  externType kind;
  int rows, columns, isReal;
  double *real, *imag;
};

typedef void (*lnx_function)(int nlhs, externType** plhs, int nrhs, externType** prhs);
struct functionData {
  const char* name;
  lnx_function function;
  int min_in, max_in, min_out, max_out, flags;
};

static inline et_matrix* AllocateMatrix(int rows, int columns, int isReal) {
  et_matrix* m = new et_matrix{ETMATRIX, rows, columns, isReal, new double[rows * columns](),
                               isReal ? nullptr : new double[rows * columns]()};
  return m;
}

static inline void XmathError(int, char* message, int) {
  std::printf("error: %s\n", message);
  std::exit(1);
}

static inline void XmathMain(int, char**, functionData* table, int) {
  const double rows[] = {1, 2, 3, 4, 5, 6};  // [1 2 3; 4 5 6] row by row
  et_matrix* x = AllocateMatrix(2, 3, 1);
  for (int k = 0; k < 6; k++) x->real[k] = rows[k];
  externType* in[] = {&x->kind};
  externType* out[3] = {nullptr, nullptr, nullptr};
  table[0].function(table[0].max_out, out, 1, in);
  for (int k = 0; k < table[0].max_out; k++) {
    et_matrix* y = (et_matrix*)out[k];
    std::printf("%d %d:", y->rows, y->columns);
    for (int e = 0; e < y->rows * y->columns; e++) std::printf(" %g", y->real[e]);
    std::printf("\n");
  }
}
