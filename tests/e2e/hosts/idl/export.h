/* The part of IDL's module interface that a dynamically loaded module uses: the
   variables IDL passes and the routines through which the module makes results
   and reports errors. The test host (idl_host.c) defines the routines. */
#ifndef IDL_EXPORT_STUB_H
#define IDL_EXPORT_STUB_H
#include <stdint.h>

typedef unsigned char UCHAR;
typedef short IDL_INT;
typedef int IDL_LONG;
typedef int64_t IDL_MEMINT;

#define IDL_TYP_BYTE 1
#define IDL_TYP_INT 2
#define IDL_TYP_LONG 3
#define IDL_TYP_FLOAT 4
#define IDL_TYP_DOUBLE 5
#define IDL_V_ARR 4
#define IDL_MAX_ARRAY_DIM 8
#define IDL_M_NAMED_GENERIC (-2)
#define IDL_MSG_LONGJMP 2
#define IDL_BARR_INI_NOP 1

typedef struct {
  IDL_MEMINT n_dim;
  IDL_MEMINT dim[IDL_MAX_ARRAY_DIM];
  UCHAR* data;
} IDL_ARRAY;

typedef struct {
  UCHAR type;
  UCHAR flags;
  union {
    UCHAR c;
    IDL_INT i;
    IDL_LONG l;
    float f;
    double d;
    IDL_ARRAY* arr;
  } value;
} IDL_VARIABLE, *IDL_VPTR;

/* A structure would stop the module; the stub host passes none. */
#define IDL_ENSURE_SIMPLE(v) ((void)(v))

void IDL_Message(int code, int action, ...);
IDL_VPTR IDL_BasicTypeConversion(int argc, IDL_VPTR argv[], int type);
void IDL_Freetmp(IDL_VPTR v);
char* IDL_MakeTempArray(int type, int n_dim, IDL_MEMINT dim[], int init, IDL_VPTR* var);
#endif
