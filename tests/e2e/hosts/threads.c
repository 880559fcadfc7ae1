/* Two threads call the translated scaled at the same time, each with its own
   matrices, and check every result against their own arithmetic. */
#include <math.h>
#include <pthread.h>
#include <stdio.h>

typedef double m_type;
#include "scaled.c"

enum { calls = 3000 };

/* Each thread builds its own x and k, so the only thing the threads share is the translated code. */
static void* worker(void* arg) {
  double base = *(double*)arg, gain = base / 4;
  void* x = zvCreateDoubleMatrix(2, 2, 0);
  void* k = zvCreateDoubleMatrix(1, 1, 0);
  for (int e = 0; e < 4; e++) {
    double v = base + e;
    /* e%2+1 is the row and e/2+1 the column, so e = 0..3 fills (1,1), (2,1), (1,2), (2,2) with
       base+e. */
    zvSetR(x, e % 2 + 1, e / 2 + 1, &v);
  }
  zvSetR(k, 1, 1, &gain);
  long agree = 0;
  for (int c = 0; c < calls; c++) {
    void *y, *n;
    scaled_2_2(x, k, &y, &n);
    int ok = zvGetM(y) == 2 && zvGetN(y) == 2;
    double sq = 0;
    for (int e = 0; e < 4; e++) {
      double v;
      zvGetR(y, e % 2 + 1, e / 2 + 1, &v);
      /* Exact equality is expected: with base 1 and gain 0.25, the element for e = 2 must be 0.75. */
      ok = ok && v == (base + e) * gain;
      sq += v * v;
    }
    double norm;
    zvGetR(n, 1, 1, &norm);
    /* The norm must be positive and no larger than the square root of the sum of squares, with a
       relative slack of 1e-12. */
    ok = ok && norm > 0 && norm <= sqrt(sq) * (1 + 1e-12);
    agree += ok;
    zvDestroyMatrix(y);
    zvDestroyMatrix(n);
  }
  zvDestroyMatrix(x);
  zvDestroyMatrix(k);
  /* The count of correct calls is handed back through the thread's result pointer; main casts it
     back to long. */
  return (void*)agree;
}

int main(void) {
  zvInitM();
  double bases[2] = {1, 10};
  pthread_t t[2];
  for (int i = 0; i < 2; i++) pthread_create(&t[i], NULL, worker, &bases[i]);
  for (int i = 0; i < 2; i++) {
    void* agree;
    pthread_join(t[i], &agree);
    printf("thread %d: %ld of %d calls right\n", i + 1, (long)agree, calls);
  }
  zvExitM();
  return 0;
}
