/* A stand-in for IDL: loads the module, passes it a column vector and prints the
   array it returns; a wrong argument count must come back as IDL's message. */
#include <dlfcn.h>
#include <setjmp.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "export.h"

/* main sets this jump point before the call with the wrong argument count; a longjmp from
   IDL_Message lands here, and main then returns 0. */
static jmp_buf on_error;

void IDL_Message(int code, int action, ...) {
  va_list args;
  va_start(args, action);
  /* Only the generic code carries a message text as its next argument; any other code prints "?". */
  const char* text = code == IDL_M_NAMED_GENERIC ? va_arg(args, const char*) : "?";
  va_end(args);
  printf("error: %s\n", text);
  if (action == IDL_MSG_LONGJMP) longjmp(on_error, 1);
}

/* The host passes only doubles, so any conversion request is unexpected and ends the run with
   status 1. */
IDL_VPTR IDL_BasicTypeConversion(int argc, IDL_VPTR argv[], int type) {
  (void)argc, (void)argv, (void)type;
  printf("unexpected conversion\n");
  exit(1);
}

void IDL_Freetmp(IDL_VPTR v) { (void)v; }

char* IDL_MakeTempArray(int type, int n_dim, IDL_MEMINT dim[], int init, IDL_VPTR* var) {
  (void)init;
  IDL_VPTR v = calloc(1, sizeof(IDL_VARIABLE));
  IDL_ARRAY* a = calloc(1, sizeof(IDL_ARRAY));
  IDL_MEMINT n = 1;
  /* Copies each dimension and multiplies it into n; dimensions past n_dim stay zero from calloc,
     and the data is sized in doubles whatever the type. */
  for (int k = 0; k < n_dim; k++) n *= a->dim[k] = dim[k];
  a->n_dim = n_dim;
  a->data = calloc((size_t)n, sizeof(double));
  v->type = (UCHAR)type;
  v->flags = IDL_V_ARR;
  v->value.arr = a;
  *var = v;
  return (char*)a->data;
}

typedef IDL_VPTR (*routine_t)(int argc, IDL_VPTR argv[]);

int main(void) {
  void* module = dlopen("./movavg3.so", RTLD_NOW);
  if (!module) { printf("dlopen: %s\n", dlerror()); return 1; }
  routine_t movavg3 = (routine_t)dlsym(module, "movavg3");
  if (!movavg3) { printf("dlsym: %s\n", dlerror()); return 1; }
  double x[] = {1, 4, 2, 8, 5};
  /* A one-dimensional array of five doubles; dim[1] stays zero. */
  IDL_ARRAY arr = {1, {5}, (UCHAR*)x};
  IDL_VARIABLE in = {IDL_TYP_DOUBLE, IDL_V_ARR, {0}};
  in.value.arr = &arr;
  /* Two entries, so the second call, which passes an argument count of 2, still has a valid
     pointer for each argument. */
  IDL_VPTR argv[] = {&in, &in};
  IDL_VPTR y = movavg3(1, argv);
  IDL_ARRAY* r = y->value.arr;
  /* The result is printed as a two-dimensional array, dim[0]*dim[1] elements. */
  printf("%d %d\n", (int)r->dim[0], (int)r->dim[1]);
  for (int k = 0; k < r->dim[0] * r->dim[1]; k++) printf("%.6f ", ((double*)r->data)[k]);
  printf("\n");
  /* setjmp returns 0 on the first pass, so the wrong-count call runs; when the module's error
     report jumps back, setjmp returns 1 and the call is not made again. */
  if (!setjmp(on_error)) movavg3(2, argv);
  return 0;
}
