// mat_read: tells MAT level 5, level 4, Octave text and numeric text files apart, as Octave's
// load does, in a gzipped file (save -z) as well.
#include "base/rterror.h"
#include "matfile/matio.h"
#include "matfile/zstream.h"

namespace zl {

std::vector<named_value> mat_read(const std::string& path, bool* numeric_text) {
  if (numeric_text) *numeric_text = false;
  std::vector<uint8_t> bytes = read_file_bytes(path);
  if (is_gzip(bytes)) {
    std::vector<uint8_t> plain;
    std::string err;
    if (!z_inflate(bytes.data(), bytes.size(), zwrap::gzip, plain, err))
      rt_error("load: error uncompressing '" + path + "' (" + err + ")");
    bytes.swap(plain);
  }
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
