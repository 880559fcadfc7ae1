// Display of a structure variable rebuilt from its leaves, as M shows structures.
#include "zorlib.h"

#include "display/display.h"

namespace zl {

struct_display& struct_display::operator()(const char* path, const Mat& v) {
  leaves.emplace_back(path, to_mvalue(v));
  return *this;
}

struct_display& struct_display::operator()(const char* path, const Cell& v) {
  leaves.emplace_back(path, to_mvalue(v));
  return *this;
}

// The field of a scalar structure value, created (at the end) when missing.
static mvalue& field_of(mvalue& s, const std::string& name) {
  for (std::size_t k = 0; k < s.fields.size(); k++)
    if (s.fields[k] == name) return s.elems[k];
  s.fields.push_back(name);
  s.elems.emplace_back();
  return s.elems.back();
}

static mvalue scalar_struct() {
  mvalue s;
  s.cls = vclass::strct;
  s.rows = s.cols = 1;
  return s;
}

// Puts a leaf at "a.b.c" below the structure, making the structures on the way.
static void place(mvalue& root, const std::string& path, mvalue value) {
  mvalue* at = &root;
  std::size_t start = 0;
  for (std::size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
    mvalue& next = field_of(*at, path.substr(start, dot - start));
    if (next.cls != vclass::strct) next = scalar_struct();
    at = &next;
  }
  field_of(*at, path.substr(start)) = std::move(value);
}

}  // namespace zl

zl::struct_display SD(const char* name) {
  zl::struct_display s;
  s.name = name;
  return s;
}

namespace zl {
static mvalue rebuilt(const struct_display& s) {
  mvalue root = scalar_struct();
  for (const auto& leaf : s.leaves) place(root, leaf.first, leaf.second);
  return root;
}
}  // namespace zl

zl::out_t& operator<<(zl::out_t& o, const zl::struct_display& s) {
  return o << zl::display_named(zl::rebuilt(s), s.name);
}

void disp(const zl::struct_display& s) { zl_stdout() << zl::display_disp(zl::rebuilt(s)); }
