/* Calls the translated scaled through the library's C declarations. */
#include <stdio.h>

typedef double m_type;
#include "scaled.c"

/* Values are read column by column, so element (i, j) is re[i + j*rows]; the zv setters take
   1-based indices. For example xr {1, 3, 2, 4} gives [1 2; 3 4]. */
static void* matrix(int rows, int cols, int isc, const double* re, const double* im) {
  void* x = zvCreateDoubleMatrix(rows, cols, isc);
  for (int j = 0; j < cols; j++)
    for (int i = 0; i < rows; i++) {
      double r = re[i + j * rows];
      zvSetR(x, i + 1, j + 1, &r);
      if (isc) {
        double v = im[i + j * rows];
        zvSetI(x, i + 1, j + 1, &v);
      }
    }
  return x;
}

/* Rows and columns, then every element (with its imaginary part when complex). */
static void print(void* x) {
  int rows = zvGetM(x), cols = zvGetN(x);
  printf("%d %d\n", rows, cols);
  for (int j = 1; j <= cols; j++)
    for (int i = 1; i <= rows; i++) {
      double v;
      zvGetR(x, i, j, &v);
      printf("%.6f ", v);
      if (zvIsComplex(x)) {
        zvGetI(x, i, j, &v);
        printf("%.6f ", v);
      }
    }
  printf("\n");
}

int main(void) {
  zvInitM();
  const double xr[] = {1, 3, 2, 4}, two = 2, half = 0.5;
  void* x = matrix(2, 2, 0, xr, NULL);
  void* k = matrix(1, 1, 0, &two, NULL);
  void *y, *n;
  /* Two inputs and two results, returned through the pointers; scaled_2_1 below takes two inputs
     and returns one. */
  scaled_2_2(x, k, &y, &n);
  print(y);
  double norm;
  /* n is 1-by-1, so its only element is read. */
  zvGetR(n, 1, 1, &norm);
  printf("%.6f \n", norm);
  const double cr[] = {1, 3}, ci[] = {2, -1};
  /* A complex 1-by-2 row, [1+2i, 3-1i]. */
  void* c = matrix(1, 2, 1, cr, ci);
  void* h = matrix(1, 1, 0, &half, NULL);
  void* yc;
  scaled_2_1(c, h, &yc);
  print(yc);
  void* all[] = {x, k, y, n, c, h, yc};
  /* Every matrix, inputs and results alike, is destroyed before zvExitM. */
  for (int i = 0; i < 7; i++) zvDestroyMatrix(all[i]);
  zvExitM();
  return 0;
}
