// mat_read: tells MAT level 5 from level 4 files and hands them to their reader.
#include "base/rterror.h"
#include "matfile/matio.h"

namespace zl {

std::vector<named_value> mat_read(const std::string& path) {
  std::vector<uint8_t> bytes = read_file_bytes(path);
  if (is_mat5(bytes)) return mat5_read(bytes, path);
  if (is_mat4(bytes)) return mat4_read(bytes, path);
  rt_error("load: unable to determine file format of '" + path + "'");
}

}  // namespace zl
