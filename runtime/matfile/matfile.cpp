// mat_read: tells MAT level 5, level 4, Octave text and numeric text files apart, as Octave's load does.
#include "base/rterror.h"
#include "matfile/matio.h"

namespace zl {

std::vector<named_value> mat_read(const std::string& path, bool* numeric_text) {
  if (numeric_text) *numeric_text = false;
  std::vector<uint8_t> bytes = read_file_bytes(path);
  if (is_mat5(bytes)) return mat5_read(bytes, path);
  if (is_mat4(bytes)) return mat4_read(bytes, path);
  if (is_octave_text(bytes)) return octave_text_read(bytes, path);
  mvalue text;
  std::string err;
  if (ascii_parse(path, text, err)) {
    if (numeric_text) *numeric_text = true;
    return {{ascii_varname(path), text}};
  }
  rt_error("load: unable to determine file format of '" + path + "'");
}

}  // namespace zl
