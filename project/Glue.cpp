// Main and target glue: the program entry or host interface around the main function.
#include "project/Glue.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "output/ctext.h"
#include "symbols/Datatype.h"
#include "symbols/listings.h"

// Conversions between the host's matrices and zorlib's, written ahead of the entry.
// The host's header comes first, outside the C block (it declares C++ itself); the
// class constant follows the element type.
static const char* const mex_template[] = {
    "#include <cstring>",
    "#include <mex.h> ",
    "#define mxCLASS (sizeof(m_type)==8?mxDOUBLE_CLASS:mxSINGLE_CLASS)",
    "extern \"C\" {",
    "",
    "void matlab_to_zorvex(const mxArray* matlab_mat, ",
    "\t\t\tM<m_type>& zorvex_mat) { ",
    "",
    "if (mxGetClassID(matlab_mat)!=mxCLASS) ",
    "  mexErrMsgTxt(\"Wrong class of input argument\"); ",
    "",
    "int isc,m,n,s; ",
    "isc=mxIsComplex(matlab_mat); ",
    "m=mxGetM(matlab_mat); ",
    "n=mxGetN(matlab_mat); ",
    "s=m*n*sizeof(m_type); ",
    "zorvex_mat=czeros(isc,m,n); ",
    "memcpy(zorvex_mat.addr(),mxGetPr(matlab_mat),s); ",
    "if (isc) { ",
    "memcpy(zorvex_mat.addi(),mxGetPi(matlab_mat),s); ",
    "} ",
    "} // matlab_to_zorvex",
    "",
    "void zorvex_to_matlab(M<m_type>& zorvex_mat, ",
    "\t\t\tmxArray*& matlab_mat) { ",
    "",
    "mwSize dims[2]; ",
    "int isc,s; ",
    "isc=iscomplex(zorvex_mat); ",
    "dims[0]=zorvex_mat.rows(); ",
    "dims[1]=zorvex_mat.cols(); ",
    "s=dims[0]*dims[1]*sizeof(m_type); ",
    "matlab_mat=mxCreateNumericArray(",
    "  2, dims, mxCLASS, (isc?mxCOMPLEX:mxREAL)",
    "); ",
    "memcpy(mxGetPr(matlab_mat),zorvex_mat.addr(),s); ",
    "if (isc) { ",
    "memcpy(mxGetPi(matlab_mat),zorvex_mat.addi(),s); ",
    "} ",
    "} // zorvex_to_matlab",
    "",
    "ifstream fin; ",
    "ofstream fout, ferr; ",
    "",
    "void mexFunction(int nlhs, mxArray* plhs[], ",
    "\t\t   int nrhs, const mxArray* prhs[]) { ",
    "// Check number of arguments",
};

// Xmath holds matrices row by row, zorlib column by column: fccpy(dest, src, m, n)
// copies an m x n row-major src into column-major dest, and with m and n exchanged
// a column-major src into row-major dest.
static const char* const xmath_template[] = {
    " ",
    "extern \"C\" { ",
    " ",
    "void xmath_Error(const char* msg) { ",
    "XmathError(ERROR_FATAL, (char*)msg, 1); ",
    "} ",
    " ",
    "void fccpy(m_type* dest, m_type* src, int m, int n) { ",
    "int i,j; ",
    "for (i=0;i<m;i++) { ",
    "for (j=0;j<n;j++) { ",
    "dest[i+j*m]=src[i*n+j]; ",
    "} ",
    "} ",
    "} ",
    " ",
    "void xmath_to_zorvex(externType* xmath_ep, ",
    "\t\t       M<m_type>& zorvex_mat) { ",
    " ",
    "if (*xmath_ep!=ETMATRIX) ",
    "xmath_Error(\"Only matrices are accepted\"); ",
    " ",
    "et_matrix* xmath_mat=(et_matrix*)xmath_ep; ",
    "int isc,m,n; ",
    "isc=!xmath_mat->isReal; ",
    "m=xmath_mat->rows; ",
    "n=xmath_mat->columns; ",
    "zorvex_mat=czeros(isc,m,n); ",
    "fccpy(zorvex_mat.addr(),xmath_mat->real,m,n); ",
    "if (isc) { ",
    "fccpy(zorvex_mat.addi(),xmath_mat->imag,m,n); ",
    "} ",
    "} // xmath_to_zorvex ",
    " ",
    "void zorvex_to_xmath(M<m_type>& zorvex_mat, ",
    "\t\t       externType*& xmath_ep) { ",
    "int isc,m,n; ",
    "isc=iscomplex(zorvex_mat); ",
    "m=zorvex_mat.rows(); ",
    "n=zorvex_mat.cols(); ",
    "et_matrix* xmath_mat=AllocateMatrix(m,n,!isc); ",
    "fccpy(xmath_mat->real,zorvex_mat.addr(),n,m); ",
    "if (isc) { ",
    "fccpy(xmath_mat->imag,zorvex_mat.addi(),n,m); ",
    "} ",
    "xmath_ep=(externType*)xmath_mat; ",
    "} // zorvex_to_xmath ",
    " ",
    "ifstream fin; ",
    "ofstream fout, ferr; ",
    " ",
};

// IDL conversions. The host header sits inside the C block here. On input, a value of another type
// is converted to the element class and the temporary is freed at the end. A 1-D array becomes an
// m x 1 column, a 2-D array m x n, and a scalar becomes 1 x 1 taken from the value field of its
// type. The complex flag is always 0 on input. On output, the real part is copied into a fresh
// temporary 2-D array.
static const char* const idl_template[] = {
    "#include <cstring>",
    "extern \"C\" {",
    "#include <export.h> ",
    "#define IDL_CLASS (sizeof(m_type)==8?IDL_TYP_DOUBLE:IDL_TYP_FLOAT)",
    "",
    "void IDL_Error(const char* msg) { ",
    "IDL_Message(IDL_M_NAMED_GENERIC, IDL_MSG_LONGJMP, (char*)msg); ",
    "} ",
    " ",
    "void IDL_to_zorvex(IDL_VPTR IDL_mat, ",
    "\t\t     M<m_type>& zorvex_mat) { ",
    " ",
    "IDL_ENSURE_SIMPLE(IDL_mat); ",
    "int Converted=0; ",
    "if (IDL_mat->type != IDL_CLASS) { ",
    "IDL_mat = IDL_BasicTypeConversion(1, &IDL_mat, IDL_CLASS); ",
    "Converted = 1; ",
    "} ",
    " ",
    "int isc,m,n,s; ",
    "isc=0; ",
    "if (IDL_mat->flags & IDL_V_ARR) { ",
    "switch (IDL_mat->value.arr->n_dim) { ",
    "case 1: ",
    "  m=IDL_mat->value.arr->dim[0]; ",
    "  n=1; ",
    "  break; ",
    "case 2: ",
    "  m=IDL_mat->value.arr->dim[0]; ",
    "  n=IDL_mat->value.arr->dim[1]; ",
    "  break; ",
    "default: ",
    "  IDL_Error(\"N-dimensional matrices are not supported\"); ",
    "  break; ",
    "} ",
    " ",
    "s=m*n*sizeof(m_type); ",
    "zorvex_mat=czeros(isc,m,n); ",
    "memcpy(zorvex_mat.addr(),(m_type*)IDL_mat->value.arr->data,s); ",
    "} else { ",
    "s=sizeof(m_type); ",
    "zorvex_mat=czeros(isc,1,1); ",
    "switch (IDL_mat->type) { ",
    "case IDL_TYP_BYTE: ",
    "  zorvex_mat.r()=IDL_mat->value.c; ",
    "  break; ",
    "case IDL_TYP_INT: ",
    "  zorvex_mat.r()=IDL_mat->value.i; ",
    "  break; ",
    "case IDL_TYP_LONG: ",
    "  zorvex_mat.r()=IDL_mat->value.l; ",
    "  break; ",
    "case IDL_TYP_FLOAT: ",
    "  zorvex_mat.r()=IDL_mat->value.f; ",
    "  break; ",
    "case IDL_TYP_DOUBLE: ",
    "  zorvex_mat.r()=IDL_mat->value.d; ",
    "  break; ",
    "} ",
    "} ",
    "if (Converted) { ",
    "IDL_Freetmp(IDL_mat); ",
    "} ",
    " ",
    "} // IDL_to_zorvex ",
    " ",
    "void zorvex_to_IDL(M<m_type>& zorvex_mat, ",
    "\t\t     IDL_VPTR& IDL_mat) { ",
    "int isc,s; ",
    "IDL_MEMINT dims[2]; ",
    "isc=iscomplex(zorvex_mat); ",
    "dims[0]=zorvex_mat.rows(); ",
    "dims[1]=zorvex_mat.cols(); ",
    "s=dims[0]*dims[1]*sizeof(m_type); ",
    " ",
    "m_type* IDL_mat_data=(m_type*) ",
    "IDL_MakeTempArray(IDL_CLASS, 2, dims, IDL_BARR_INI_NOP, &IDL_mat); ",
    " ",
    "memcpy(IDL_mat_data,zorvex_mat.addr(),s); ",
    "} // zorvex_to_IDL ",
    " ",
    "ifstream fin; ",
    "ofstream fout, ferr; ",
    " ",
};

// Takes "g_" plus the project name, cut to 8 characters in all: "analysis" gives "g_analysis" and
// then "g_analys". A name of 6 characters or fewer is kept whole.
std::string glue_name(const std::string& project_name) {
  return ("g_" + project_name).substr(0, 8);
}

// The stem followed by a number zero-padded to two digits: ("in", 3) gives "in03" and 100 gives
// "in100". snprintf truncates the name to 15 characters.
std::string glue_var(const char* stem, int k) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d", stem, k);
  return name;
}

namespace {

// What the body writers share: the main's signature and the glue's own variables.
struct glue_t {
  // main is a copy of the table entry made here, so the type_code that write_glue sets at its end
  // never shows in it.
  glue_t(const project_items_t& items, const Ini& config, symbol_type& table, int entry)
      : p(items), ini(config), project_table(table), main(table.entry_info(entry)),
        m_name(items.name), cpp(cpp_function_name(table, items.name.c_str())),
        file(cpp_file_name(table, items.name.c_str())) {}
  const project_items_t& p;
  const Ini& ini;
  symbol_type& project_table;
  symbol_info main;      // the main's record
  std::string m_name;    // the main as M knows it
  std::string cpp;       // the main as C++ names it
  std::string file;      // the base name of its generated files
  // A separate table holding only the glue's own variables. add_glue_vars fills it for the host
  // modes; in program mode it stays empty.
  symbol_type vars;      // in01.., out01..
  // All of the glue text collects here and is printed once through ctext_type, which indents it by
  // its braces.
  std::ostringstream text;
};

void write_lines(std::ostream& out, const char* const* lines, int n) {
  for (int i = 0; i < n; i++) out << lines[i] << "\n";
}

// Adds the variables in parameter order, each with the main's library type: 2 inputs and 1 output
// give in01, in02, out01. Each print_list over vars follows this order.
void add_glue_vars(glue_t& g) {
  symbol_info type;
  type.type_code = g.p.main_type;
  for (int k = 1; k <= g.main.n_in; k++) g.vars.add(glue_var("in", k).c_str(), SYM_INPUT, type);
  for (int k = 1; k <= g.main.n_out; k++)
    g.vars.add(glue_var("out", k).c_str(), SYM_OUTPUT, type);
}

// Glue variables of one kind separated by ", ", each name behind `lead` ("" or "&").
std::string var_list(const glue_t& g, int kind, const char* lead) {
  // print_list format 8 joins the names with ", "; with lead "&" the result is "&in01, &in02", as
  // load and save take them.
  std::ostringstream out;
  int first = 1;
  print_list(g.vars, out, first, lead, none, kind, 8, -1, false);
  return out.str();
}

// The call of the main with the glue variables; several outputs go by reference
// behind the i_o marker, a single one is the function's value.
void write_call(glue_t& g) {
  // One output: "out01=F(in01, in02);". Several: "F(in01, i_o, out01, out02);", and with no inputs
  // the empty check drops the leading comma, giving "F(i_o, out01, out02);". No output: a plain
  // call.
  std::string inputs = var_list(g, SYM_INPUT, none);
  if (g.main.n_out == 1)
    g.text << "out01=" << g.cpp << "(" << inputs << ");\n";
  else if (g.main.n_out > 1)
    g.text << g.cpp << "(" << inputs << (inputs.empty() ? "" : ", ") << "i_o, "
           << var_list(g, SYM_OUTPUT, none) << ");\n";
  else
    g.text << g.cpp << "(" << inputs << ");\n";
}

// Definitions of the glue variables; a line end follows when there are any.
void write_declarations(glue_t& g, const char* after) {
  // print_list returns how many it printed, so `after` is written only when there is at least one
  // glue variable.
  int first = 1;
  if (print_list(g.vars, g.text, first, none, none, SYM_INPUT | SYM_OUTPUT, 1, -1, false) > 0)
    g.text << after;
}

// Host arrays to inputs, the call, outputs back to the host.
void write_conversions(glue_t& g, const char* to_zorvex, const char* in_array,
                       const char* to_host, const char* out_array) {
  // Inputs use format 26 with the host's input array, outputs format 27 with its output array.
  int first = 1;
  g.text << "// assign inputs\n";
  print_list(g.vars, g.text, first, to_zorvex, in_array, SYM_INPUT, 26, -1, false);
  g.text << "// call function\n";
  write_call(g);
  // IDL passes null here because it converts and returns its single output itself.
  if (!to_host) return;
  g.text << "// assign outputs\n";
  first = 1;
  print_list(g.vars, g.text, first, to_host, out_array, SYM_OUTPUT, 27, -1, false);
}

// xmathlib.h must come before zorlib. ZRLIB is set to the main's type, and the main's own header
// is left out when the main is named "zorlib".
void write_head(glue_t& g) {
  if (g.p.mode == MODE_XMATH) g.text << "#include <xmathlib.h>\n";
  g.text << "#undef ZRLIB\n#define ZRLIB " << g.p.main_type << "\n#include \"zorlib.h\"\n\n";
  if (g.m_name != "zorlib") g.text << "#include \"" << g.file << ".h\"\n\n";
  // The functions a main script defines come before the script's code.
  std::string local = g.file + ".local." + g.ini.src_ext;
  if (datatypes.is_script(g.main.type_code) && std::ifstream(local).good())
    g.text << "#include \"" << local << "\"\n\n";
  int first = 1;
  // Globals are declared here with format 17, ahead of the body; write_global_definitions defines
  // them after it.
  if (print_list(g.project_table, g.text, first, none, none, SYM_GLOBAL | SYM_SHARED_GLOBAL, 17,
                 -1, false) > 0)
    g.text << "\n\n";
}

// M: a script or a function without arguments   ->   C++: int main() { ... }
void write_program(glue_t& g) {
  // A script's translated file is included as the body of main, so its statements run inside main.
  g.text << "int main() {\n" << "initM(cin,cout,cerr);\n";
  // Setting nargout_set keeps the generated output wrappers from overwriting nargout with their
  // output count.
  if (datatypes.is_script(g.main.type_code))
    g.text << "#include \"" << g.file << "." << g.ini.src_ext << "\"\n";
  else  // M runs the main function as a command: it asks for no output
    g.text << "nargout_set=1;\n" << g.cpp << "();\n";
}

// mexhelp: MATLAB hands the inputs over in one file and reads the outputs from another.
void write_mexhelp(glue_t& g) {
  // The program needs the input and output file names as arguments 1 and 2; fewer than two
  // arguments end in the usage error.
  g.text << "int main(int argc, char **argv) {\n"
         << "if (argc<3) error(\"Usage:\\n" << g.m_name << " inputfile outputfile\\n\");\n"
         << "\n" << "initM(cin,cout,cerr);\n";
  write_declarations(g, "");
  g.text << "\n\n";
  // Inputs are loaded by address, and only when the main takes any.
  if (g.main.n_in > 0) g.text << "load(TM(argv[1]), " << var_list(g, SYM_INPUT, "&") << ");\n";
  write_call(g);
  g.text << "save(TM(argv[2]), ";
  // Several outputs are saved by address; a single output saves &out01, and with none x_M is
  // saved.
  if (g.main.n_out >= 2) g.text << var_list(g, SYM_OUTPUT, "&");
  else if (g.main.n_out == 1) g.text << "&out01";
  else g.text << "&x_M";
  g.text << ");\n\n";
}

// The argument counts must match exactly: a main with 2 inputs and 1 output rejects a call that
// gives 1 input or asks for 2 outputs.
void write_mex(glue_t& g) {
  write_lines(g.text, mex_template, sizeof mex_template / sizeof *mex_template);
  int nin = g.main.n_in, nout = g.main.n_out;
  g.text << "if (nrhs!=" << nin << ") mexErrMsgTxt(\"" << nin << " input argument(s) expected.\");\n"
         << "if (nlhs!=" << nout << ") mexErrMsgTxt(\"" << nout
         << " output argument(s) expected.\");\n"
         << " \ninitM(fin,fout,ferr); \nzv_set_error_handler(mexErrMsgTxt); \n"
         << "// variable declaration \n";
  write_declarations(g, "\n");
  write_conversions(g, "matlab_to_zorvex", "prhs", "zorvex_to_matlab", "plhs");
  // These close mexFunction and then the extern "C" block that the template opened.
  g.text << "} // mexFunction\n\n} // extern C \n";
}

// The entry takes the main's C++ name. fdata registers it with minimum and maximum inputs both nin
// and outputs both nout, and ends with a {0} entry; XmathMain is given a count of 1.
void write_xmath(glue_t& g) {
  write_lines(g.text, xmath_template, sizeof xmath_template / sizeof *xmath_template);
  g.text << "void " << g.cpp << "(int nlhs, externType** plhs, int nrhs, externType** prhs) {\n"
         << " \ninitM(fin,fout,ferr); \nzv_set_error_handler(xmath_Error); \n"
         << "// variable declaration \n";
  write_declarations(g, "\n");
  write_conversions(g, "xmath_to_zorvex", "prhs", "zorvex_to_xmath", "plhs");
  int nin = g.main.n_in, nout = g.main.n_out;
  g.text << "}\n" << "static functionData fdata[]={\n"
         << "{\"" << g.m_name << "\"," << g.cpp << "," << nin << "," << nin << "," << nout << ","
         << nout << ",0},\n" << "{0}\n" << "};\n"
         << " \nint main(int argc, char** argv) { \nXmathMain(argc,argv,fdata,1); \nreturn 0; \n"
         << "} \n \n} // extern C \n";
}

// IDL hands over one result only: the function's value.
void write_idl(glue_t& g) {
  // The comment at the top gives the Linkimage line that links the library into IDL, with Min_Args
  // and Max_Args both set to the input count.
  int nin = g.main.n_in;
  g.text << "// To link into IDL:\n"
         << "// Linkimage, '" << g.m_name << "', '" << g.m_name << "." << g.ini.lib_ext << "', 1, '"
         << g.cpp << "', /Keywords, Min_Args=" << nin << ", Max_Args=" << nin << "\n\n";
  write_lines(g.text, idl_template, sizeof idl_template / sizeof *idl_template);
  g.text << "DLLX IDL_VPTR " << g.cpp << "(int argc, IDL_VPTR argv[]) { \n"
         << "// Check number of arguments \nif (argc!=" << nin << ") IDL_Error(\"" << nin
         << " input argument(s) expected.\"); \n \ninitM(fin,fout,ferr); \n"
         << "zv_set_error_handler(IDL_Error); \n// variable declaration \n";
  write_declarations(g, "\n");
  // Only inputs and the call are written here; the output check below is fatal, so the text is
  // never printed for a main that does not have exactly one output.
  write_conversions(g, "IDL_to_zorvex", "argv", nullptr, nullptr);
  if (g.main.n_out != 1) fatal_error("IDL compiled modules must have exactly one output argument.");
  g.text << "// assign outputs \nIDL_VPTR argw; \nzorvex_to_IDL(out01,argw); \nreturn argw; \n"
         << "} \n} // extern C \n";
}

// Modes other than these five go to the dll_body callback; when none is given, the body stays
// empty.
void write_body(glue_t& g, const dll_body_writer& dll_body) {
  switch (g.p.mode) {
    case MODE_PROGRAM: write_program(g); break;
    case MODE_MEXHELP: write_mexhelp(g); break;
    case MODE_MEX: write_mex(g); break;
    case MODE_XMATH: write_xmath(g); break;
    case MODE_IDL: write_idl(g); break;
    default:
      if (dll_body) dll_body(g.text);
  }
  // The program and mexhelp bodies leave main open; it is closed here with exitM and a return of
  // 0.
  if (g.p.mode == MODE_PROGRAM || g.p.mode == MODE_MEXHELP)
    g.text << "exitM();\n" << "return 0;\n" << "}\n" << "\n";
}

// The globals of the whole program are defined once, here.
void write_global_definitions(glue_t& g) {
  int first = 1;
  // Format 1 is the defining form, the same one that declares the glue variables.
  if (print_list(g.project_table, g.text, first, none, none, SYM_GLOBAL | SYM_SHARED_GLOBAL, 1,
                 -1, false) > 0)
    g.text << "\n\n";
}

}  // namespace

// Returns false without writing anything when a program main takes inputs and p.make is set.
// Without make, the same case is fatal. Every other path writes the file and returns true.
bool write_glue(project_items_t& p, const Ini& ini, symbol_type& project_table,
                const dll_body_writer& dll_body) {
  int e = project_table.lookup(p.name.c_str(), SYM_ANY_FUNCTION);
  glue_t g(p, ini, project_table, e);
  if (p.mode == MODE_PROGRAM && g.main.n_in > 0) {
    if (p.make) return false;
    fatal_error("function '%s' accepts input arguments and can not be used as main.",
                p.name.c_str());
  }
  std::string source = glue_name(p.name) + "." + ini.src_ext;
  std::ofstream out;
  open_write(out, source.c_str());
  // The host modes need in01.. and out01.. before the head, since the bodies declare and convert
  // them.
  if (p.mode == MODE_MEXHELP || p.mode == MODE_MEX || p.mode == MODE_XMATH || p.mode == MODE_IDL)
    add_glue_vars(g);
  // The text is built in the order head, body, global definitions, because the globals'
  // definitions come after the code that uses them.
  write_head(g);
  write_body(g, dll_body);
  write_global_definitions(g);
  ctext_type printer;
  printer.print(out, g.text.str().c_str());
  out.close();
  if (out.fail()) fatal_error("could not write %s", source.c_str());
  // The entry is marked as a function only after the glue is written, so write_head and
  // write_program still see the main's original type through g.main.
  project_table.entry_info(e).type_code = datatypes.function_type();
  return true;
}
