// deal: one input copied to every output, or each input to its output; its
// list form [s.f] = deal(...) gives the field of every element of a struct
// array its value.
#include "fns/util.h"
#include "core/structs.h"

void zl::deal_count(std::size_t in, std::size_t out) {
  if (in != 1 && in != out) rt_error("deal: nargin > 1 and nargin != nargout");
}

Mat deal(const Cell& args) {
  zl::deal_count(args.numel(), 1);
  return args.re()[0];
}

void deal(const Cell& args, i_o_t, zl::field_list out) {
  zl::struct_array& s = zl::struct_for_write(*out.s, true);
  zl::deal_count(args.numel(), s.numel());
  Mat* v = s.values[s.add(out.name)].re_w();
  for (std::size_t k = 0; k < s.numel(); ++k) v[k] = args.re()[args.numel() == 1 ? 0 : k];
}
