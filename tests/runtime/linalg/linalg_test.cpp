// Tests of the linear algebra against the results Octave recorded in fixtures/expected.txt.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/rterror.h"
#include "linalg/linalg.h"

namespace {

using zl::lmat;

// One recorded result from expected.txt: the value's shape and its real and imaginary parts, the
// warning lines joined with a newline after each, and the error message. The message stays empty
// when the call succeeded.
struct entry {
  lmat value;
  std::string warning, error;
};

// Parses the numbers after the first colon, mapping the tokens NaN, Inf and -Inf by hand and
// sending every other token to std::stod, which throws on a token it cannot read. For example, "
// re: 1 NaN -Inf" gives {1, NaN, -inf}. If there is no colon, find gives npos, npos + 1 wraps to
// 0, and the whole line is parsed.
std::vector<double> parse_numbers(const std::string& line) {
  std::istringstream in(line.substr(line.find(':') + 1));
  std::vector<double> v;
  for (std::string w; in >> w;) v.push_back(w == "NaN" ? NAN : w == "Inf" ? INFINITY : w == "-Inf" ? -INFINITY : std::stod(w));
  return v;
}

// "name: RxC" (or "name: error"), then " warning: ..." for each warning printed,
// " message: ...", " re: ...", " im: ...".
std::map<std::string, entry> load_expected() {
  // If this file cannot be opened, the loop reads nothing and the map stays empty. The test then
  // checks no cases, and its final count comparison fails.
  std::ifstream in(std::string(FIXTURE_DIR) + "expected.txt");
  std::map<std::string, entry> all;
  entry* cur = nullptr;
  for (std::string line; std::getline(in, line);) {
    // An unindented line starts an entry. Operator [] creates the entry, or reuses it when a name
    // repeats, so lines under a repeated name add to the same entry.
    if (line[0] != ' ') {
      size_t colon = line.find(": ");
      cur = &all[line.substr(0, colon)];
      // "A3: 3x3" sets rows 3 and cols 3. For "name: error", sscanf matches nothing and the shape
      // keeps lmat's default.
      std::sscanf(line.c_str() + colon + 2, "%dx%d", &cur->value.rows, &cur->value.cols);
    } else if (line.rfind(" warning: ", 0) == 0) {
      // The leading space is dropped and a newline is added, so the text compares directly with
      // what the runtime wrote to stderr.
      cur->warning += line.substr(1) + "\n";
    } else if (line.rfind(" message: ", 0) == 0) {
      // Ten characters make up " message: ", so the message text alone remains.
      cur->error = line.substr(10);
    } else if (line.rfind(" re:", 0) == 0) {
      // Any other indented line is taken as the imaginary parts. An entry without one keeps im
      // empty.
      cur->value.re = parse_numbers(line);
    } else {
      cur->value.im = parse_numbers(line);
    }
  }
  return all;
}

const std::map<std::string, entry>& expected() {
  // A function-local static, so the file is parsed once, on first use, and shared by in() and the
  // test loop.
  static const std::map<std::string, entry> all = load_expected();
  return all;
}

// Input matrices are stored as entries named "in_" plus the name. at() throws std::out_of_range
// for a name with no such entry.
lmat in(const std::string& name) { return expected().at("in_" + name).value; }

lmat scalar(double x) {
  // Holds a plain double, such as the result of norm or rank, as a 1x1 real matrix so it can be
  // compared like any other result.
  lmat s(1, 1);
  s.re[0] = x;
  return s;
}

lmat col(std::vector<double> re, std::vector<double> im = {}) {
  // A column of re.size() rows. Passing im gives complex entries, for example col({1, 0}, {0, 1})
  // is [1; i]; leaving it out keeps im empty.
  lmat c(int(re.size()), 1);
  c.re = std::move(re);
  c.im = std::move(im);
  return c;
}

lmat transpose_of(const lmat& a) {
  // Copies element (i,j) of a to (j,i) of a new a.cols x a.rows matrix.
  lmat t(a.cols, a.rows);
  for (int i = 0; i < a.rows; ++i)
    for (int j = 0; j < a.cols; ++j) t.at(j, i) = a.at(i, j);
  return t;
}

lmat block(const lmat& a, int rows, int cols) {
  // Copies the top-left rows x cols corner of a, so rows and cols must not exceed a's shape.
  // block(S3, 2, 2) gives the leading 2x2 of S3 for mtimes_S3_Z2pad.
  lmat b(rows, cols);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) b.at(i, j) = a.at(i, j);
  return b;
}

// Each case computes the entry of the same name in expected.txt.
const std::map<std::string, std::function<lmat()>>& cases() {
  using namespace zl;
  // The map's keys must match the names in expected.txt exactly. The lambdas run only when
  // check_case calls them, so the inputs are read from the fixture at that point. Names starting
  // with err_ have an error message recorded in place of a value.
  static const std::map<std::string, std::function<lmat()>> all = {
      {"mtimes_A3_S3", [] { return mtimes(in("A3"), in("S3")); }},
      {"mtimes_T43_W34", [] { return mtimes(in("T43"), in("W34")); }},
      {"mtimes_A3_b3", [] { return mtimes(in("A3"), in("b3")); }},
      {"mtimes_b3t_A3", [] { return mtimes(transpose_of(in("b3")), in("A3")); }},
      {"mtimes_b3t_b3", [] { return mtimes(transpose_of(in("b3")), in("b3")); }},
      {"mtimes_Z2_Z2", [] { return mtimes(in("Z2"), in("Z2")); }},
      {"mtimes_S3_Z2pad", [] { return mtimes(block(in("S3"), 2, 2), in("Z2")); }},
      {"mtimes_2_A3", [] { return mtimes(scalar(2), in("A3")); }},
      {"mldivide_A3_b3", [] { return mldivide(in("A3"), in("b3")); }},
      {"mldivide_S3_B32", [] { return mldivide(in("S3"), in("B32")); }},
      {"mldivide_T43_ls", [] { return mldivide(in("T43"), col({1, 2, 3, 4})); }},
      {"mldivide_W34_minnorm", [] { return mldivide(in("W34"), in("b3")); }},
      {"mldivide_Z2", [] { return mldivide(in("Z2"), col({1, 0}, {0, 1})); }},
      {"mldivide_Sg", [] { return mldivide(in("Sg"), col({1, 2})); }},
      {"mldivide_Nr", [] { return mldivide(in("Nr"), col({1, 2})); }},
      {"mldivide_scalar", [] { return mldivide(scalar(4), transpose_of(col({2, 6}))); }},
      {"mldivide_lower", [] { return mldivide(in("A3L"), in("b3")); }},
      {"mldivide_tiny_upper", [] { return mldivide(in("Tu"), col({1, 1})); }},
      {"mldivide_Zh", [] { return mldivide(in("Zh"), col({1, 0, 2}, {0, 1, 0})); }},
      {"inv_lower", [] { return inv(in("A3L")); }},
      {"inv_S3", [] { return inv(in("S3")); }},
      {"inv_Zh", [] { return inv(in("Zh")); }},
      {"det_lower", [] { return det(in("A3L")); }},
      {"det_Zh", [] { return det(in("Zh")); }},
      {"mrdivide_A3", [] { return mrdivide(transpose_of(in("b3")), in("A3")); }},
      {"inv_A3", [] { return inv(in("A3")); }},
      {"inv_Z2", [] { return inv(in("Z2")); }},
      {"inv_Sg", [] { return inv(in("Sg")); }},
      {"inv_Nr", [] { return inv(in("Nr")); }},
      {"det_A3", [] { return det(in("A3")); }},
      {"det_S3", [] { return det(in("S3")); }},
      {"det_Z2", [] { return det(in("Z2")); }},
      {"det_Sg", [] { return det(in("Sg")); }},
      {"eig_S3", [] { return eig(in("S3")); }},
      {"eig_A3", [] { return eig(in("A3")); }},
      {"eig_R2", [] { return eig(in("R2")); }},
      {"eigV_S3", [] { return eig_vectors(in("S3")).V; }},
      {"eigD_S3", [] { return eig_vectors(in("S3")).D; }},
      {"eigV_A3", [] { return eig_vectors(in("A3")).V; }},
      {"eigD_A3", [] { return eig_vectors(in("A3")).D; }},
      {"eigV_R2", [] { return eig_vectors(in("R2")).V; }},
      {"eigD_R2", [] { return eig_vectors(in("R2")).D; }},
      {"eig_Zh", [] { return eig(in("Zh")); }},
      {"eig_Z2", [] { return eig(in("Z2")); }},
      {"eigV_Zh", [] { return eig_vectors(in("Zh")).V; }},
      {"eigD_Zh", [] { return eig_vectors(in("Zh")).D; }},
      {"eigV_Z2", [] { return eig_vectors(in("Z2")).V; }},
      {"eigD_Z2", [] { return eig_vectors(in("Z2")).D; }},
      {"svd_T43", [] { return svd(in("T43")); }},
      {"svd_W34", [] { return svd(in("W34")); }},
      {"svdU_T43", [] { return svd_vectors(in("T43")).U; }},
      {"svdS_T43", [] { return svd_vectors(in("T43")).S; }},
      {"svdV_T43", [] { return svd_vectors(in("T43")).V; }},
      {"svdeU_T43", [] { return svd_vectors(in("T43"), true).U; }},
      {"svdeS_T43", [] { return svd_vectors(in("T43"), true).S; }},
      {"svdeV_T43", [] { return svd_vectors(in("T43"), true).V; }},
      {"qrQ_T43", [] { return qr(in("T43")).Q; }},
      {"qrR_T43", [] { return qr(in("T43")).R; }},
      {"qreQ_T43", [] { return qr(in("T43"), true).Q; }},
      {"qreR_T43", [] { return qr(in("T43"), true).R; }},
      {"qrQ_W34", [] { return qr(in("W34")).Q; }},
      {"qrR_W34", [] { return qr(in("W34")).R; }},
      {"qr1_T43", [] { return qr_factor(in("T43")); }},
      {"luL_A3", [] { return lu(in("A3")).L; }},
      {"luU_A3", [] { return lu(in("A3")).U; }},
      {"luP_A3", [] { return lu(in("A3")).P; }},
      {"luL_T43", [] { return lu(in("T43")).L; }},
      {"luU_T43", [] { return lu(in("T43")).U; }},
      {"luP_T43", [] { return lu(in("T43")).P; }},
      {"luL_W34", [] { return lu(in("W34")).L; }},
      {"luU_W34", [] { return lu(in("W34")).U; }},
      {"luP_W34", [] { return lu(in("W34")).P; }},
      {"lu2L_A3", [] { return lu_permuted(in("A3")).L; }},
      {"lu2U_A3", [] { return lu_permuted(in("A3")).U; }},
      {"lu1_A3", [] { return lu_factor(in("A3")); }},
      {"chol_S3", [] { return chol(in("S3")); }},
      {"svdU_Zt", [] { return svd_vectors(in("Zt")).U; }},
      {"svdS_Zt", [] { return svd_vectors(in("Zt")).S; }},
      {"svdV_Zt", [] { return svd_vectors(in("Zt")).V; }},
      {"qrQ_Zt", [] { return qr(in("Zt")).Q; }},
      {"qrR_Zt", [] { return qr(in("Zt")).R; }},
      {"qr1_Zt", [] { return qr_factor(in("Zt")); }},
      {"luL_Z2", [] { return lu(in("Z2")).L; }},
      {"luU_Z2", [] { return lu(in("Z2")).U; }},
      {"luP_Z2", [] { return lu(in("Z2")).P; }},
      {"lu2L_Zt", [] { return lu_permuted(in("Zt")).L; }},
      {"lu2U_Zt", [] { return lu_permuted(in("Zt")).U; }},
      {"chol_Zh", [] { return chol(in("Zh")); }},
      {"pinv_Zt", [] { return pinv(in("Zt")); }},
      {"rank_Zt", [] { return scalar(rank(in("Zt"))); }},
      {"rank_Sg", [] { return scalar(rank(in("Sg"))); }},
      {"rank_T43", [] { return scalar(rank(in("T43"))); }},
      {"rank_zero", [] { return scalar(rank(lmat(3, 3))); }},
      {"pinv_T43", [] { return pinv(in("T43")); }},
      {"pinv_Sg", [] { return pinv(in("Sg")); }},
      {"norm1_A3", [] { return scalar(norm(in("A3"), 1)); }},
      {"norm2_A3", [] { return scalar(norm(in("A3"))); }},
      {"norminf_A3", [] { return scalar(norm(in("A3"), INFINITY)); }},
      {"normfro_A3", [] { return scalar(norm_fro(in("A3"))); }},
      {"norm2_Z2", [] { return scalar(norm(in("Z2"))); }},
      {"norm1_Z2", [] { return scalar(norm(in("Z2"), 1)); }},
      {"norm1_v5", [] { return scalar(norm(in("v5"), 1)); }},
      {"norm2_v5", [] { return scalar(norm(in("v5"))); }},
      {"norm3_v5", [] { return scalar(norm(in("v5"), 3)); }},
      {"norminf_v5", [] { return scalar(norm(in("v5"), INFINITY)); }},
      {"normminf_v5", [] { return scalar(norm(in("v5"), -INFINITY)); }},
      {"normfro_v5", [] { return scalar(norm_fro(transpose_of(in("v5")))); }},
      {"norm_empty", [] { return scalar(norm(lmat())); }},
      {"err_chol_notpd", [] { return chol(in("Sg")); }},
      {"err_chol_nonsquare", [] { return chol(in("W34")); }},
      {"err_inv_nonsquare", [] { return inv(in("T43")); }},
      {"err_det_nonsquare", [] { return det(in("T43")); }},
      {"err_eig_nonsquare", [] { return eig(in("T43")); }},
      {"err_mtimes", [] { return mtimes(in("b3"), in("b3")); }},
      {"err_mldivide", [] { return mldivide(in("A3"), transpose_of(col({1, 2}))); }},
      {"err_mrdivide", [] { return mrdivide(in("b3"), in("A3")); }},
      {"err_eig_nan", [] { return eig(in("Nan2")); }},
      {"err_svd_nan", [] { return svd(in("Nan2")); }},
      {"norm0_v5", [] { return scalar(norm(in("v5"), 0)); }},
      {"rank_tol", [] { return scalar(rank(transpose_of(col({1, 2, 2, 4.0000001})), 1e-3)); }},
      {"mldivide_nan", [] { return mldivide(in("Nan2"), col({1, 2})); }},
      {"inv_nan", [] { return inv(in("Nan2")); }},
      {"det_nan", [] { return det(in("Nan2")); }},
      {"pinv_inf", [] { return pinv(in("Inf2")); }},
      {"norm2_inf", [] { return scalar(norm(in("Inf2"))); }},
      {"norm1_nan", [] { return scalar(norm(in("Nan2"), 1)); }},
      {"mtimes_E30_E03", [] { return mtimes(in("E30"), in("E03")); }},
      {"mtimes_E03_E30", [] { return mtimes(in("E03"), in("E30")); }},
      {"mldivide_E00", [] { return mldivide(lmat(), lmat(0, 2)); }},
      {"mldivide_E30", [] { return mldivide(in("E30"), col({1, 1, 1})); }},
      {"inv_E00", [] { return inv(lmat()); }},
      {"det_E00", [] { return det(lmat()); }},
      {"eig_E00", [] { return eig(lmat()); }},
      {"eigV_E00", [] { return eig_vectors(lmat()).V; }},
      {"eigD_E00", [] { return eig_vectors(lmat()).D; }},
      {"svd_E03", [] { return svd(in("E03")); }},
      {"svdU_E03", [] { return svd_vectors(in("E03")).U; }},
      {"svdS_E03", [] { return svd_vectors(in("E03")).S; }},
      {"svdV_E03", [] { return svd_vectors(in("E03")).V; }},
      {"svdeU_E30", [] { return svd_vectors(in("E30"), true).U; }},
      {"svdeS_E30", [] { return svd_vectors(in("E30"), true).S; }},
      {"svdeV_E30", [] { return svd_vectors(in("E30"), true).V; }},
      {"qrQ_E30", [] { return qr(in("E30")).Q; }},
      {"qrR_E30", [] { return qr(in("E30")).R; }},
      {"qreQ_E30", [] { return qr(in("E30"), true).Q; }},
      {"qreR_E30", [] { return qr(in("E30"), true).R; }},
      {"qrQ_E03", [] { return qr(in("E03")).Q; }},
      {"qrR_E03", [] { return qr(in("E03")).R; }},
      {"luL_E30", [] { return lu(in("E30")).L; }},
      {"luU_E30", [] { return lu(in("E30")).U; }},
      {"luP_E30", [] { return lu(in("E30")).P; }},
      {"lu2L_E03", [] { return lu_permuted(in("E03")).L; }},
      {"lu2U_E03", [] { return lu_permuted(in("E03")).U; }},
      {"lu1_E03", [] { return lu_factor(in("E03")); }},
      {"chol_E00", [] { return chol(lmat()); }},
      {"rank_E03", [] { return scalar(rank(in("E03"))); }},
      {"pinv_E03", [] { return pinv(in("E03")); }},
      {"norm_E30", [] { return scalar(norm(in("E30"))); }},
  };
  return all;
}

// Relative agreement (to 1e-12) with what Octave printed with 17 digits; non-finite
// values must match exactly.
void expect_close(const std::vector<double>& ours, const std::vector<double>& octave, const std::string& what) {
  // ASSERT returns only from this helper on a size mismatch, so the caller goes on to check the
  // other part. Two empty vectors, as for real results, pass with nothing to compare.
  ASSERT_EQ(ours.size(), octave.size()) << what;
  for (size_t i = 0; i < ours.size(); ++i) {
    // NaN never equals itself, so it is matched with isnan and not by value.
    if (std::isnan(octave[i])) {
      EXPECT_TRUE(std::isnan(ours[i])) << what << " element " << i;
      continue;
    }
    // Infinities must match exactly, sign included, because no tolerance can bound them.
    if (std::isinf(octave[i])) {
      EXPECT_EQ(ours[i], octave[i]) << what << " element " << i;
      continue;
    }
    // The bound is absolute near zero and relative for large values. An expected 0 allows 1e-12,
    // while an expected 1000 allows about 1.001e-9.
    EXPECT_NEAR(ours[i], octave[i], 1e-12 * (1 + std::fabs(octave[i]))) << what << " element " << i;
  }
}

void throw_on_error() {
  // Makes runtime errors unwind back into check_case as exceptions carrying the message, so they
  // can be compared. It must be installed before the first case runs.
  zv_set_error_handler([](const char* msg) { throw std::runtime_error(msg); });
}

void check_case(const std::string& name, const entry& want) {
  auto found = cases().find(name);
  // ASSERT returns from check_case only, so the test loop still counts this name.
  ASSERT_NE(found, cases().end()) << "no case computes " << name;
  lmat got;
  std::string error;
  // Stderr is captured around the call, so warnings the runtime prints can be compared with the
  // recorded ones. The catch makes sure GetCapturedStderr is still reached when the call throws a
  // runtime_error.
  testing::internal::CaptureStderr();
  try {
    got = found->second();
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  std::string warning = testing::internal::GetCapturedStderr();
  // A case that should succeed has an empty recorded message, so any thrown error fails here.
  EXPECT_EQ(error, want.error) << name;
  EXPECT_EQ(warning, want.warning) << name;
  // For error cases the value is never assigned, so only the message and warnings are compared.
  if (!want.error.empty()) return;
  EXPECT_EQ(got.rows, want.value.rows) << name;
  EXPECT_EQ(got.cols, want.value.cols) << name;
  expect_close(got.re, want.value.re, name + " re");
  // The recorded im is empty for a real result. Because sizes are asserted equal, the computed
  // result must then carry no imaginary parts either.
  expect_close(got.im, want.value.im, name + " im");
}

TEST(Linalg, MatchesOctave) {
  throw_on_error();
  size_t checked = 0;
  // The map is walked in name order. The "in_" entries are inputs, not results, and are skipped.
  for (const auto& [name, want] : expected()) {
    if (name.rfind("in_", 0) == 0) continue;
    check_case(name, want);
    // The count includes names that failed inside check_case.
    ++checked;
  }
  // Each counted name must have a case, so a total below cases().size() means some case's name has
  // no entry in expected.txt.
  EXPECT_EQ(checked, cases().size()) << "a case has no recorded result";
}

}  // namespace
