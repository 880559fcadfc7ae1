#ifndef __glob_h
#define __glob_h

#ifndef D_name_size
#define D_name_size
struct  C_name_size {
  M<double> name;
  M<double> size;
} ;
#endif

M<double> glob(M<double> n);

#endif // __glob_h

