// Statistics, sorting, searching and rearranging against Octave.
#include "fns_test.h"

using fns_test::show;

namespace {

// SortingTest adds nothing to rt_test::runtime_test; it only gives the single TEST_F below its
// suite name and the runtime's fixture setup.
class SortingTest : public rt_test::runtime_test {};

// This is a function rather than a shared constant, so each row builds its own [3 1 4 1 5 9 2 6].
// The repeated 1 checks that ties keep their order: sort gives [1 1 2 3 4 5 6 9] with indices [2 4
// 7 1 3 5 8 6], and find(v8() > 3) gives [3 5 6 8].
Mat v8() { return (BR(3.0), 1.0, 4.0, 1.0, 5.0, 9.0, 2.0, 6.0); }
// This is [3 1 4; 1 5 9; 2 6 5], where semi ends a row. Column medians are [2 5 5] (of 3 1 2, 1 5
// 6 and 4 9 5), and along dimension 2 they are [3; 5; 5], so the two median rows catch a swapped
// dimension.
Mat m33() { return (BR(3.0), 1.0, 4.0, semi, 1.0, 5.0, 9.0, semi, 2.0, 6.0, 5.0); }
// This wraps NaN() so it can sit as one element inside a bracket row. In Octave it sorts last
// ascending and first descending, and ismember([NaN 1], [NaN 1]) gives [0 1] because NaN never
// equals itself.
Mat nan_() { return NaN(); }

// This serves the rows whose Octave text asks for two outputs. The lambda receives both Mats by
// reference and fills them through the function's multi-output form, and the pair is flattened
// into one string so it can be compared like a single result.
template <class F> std::string two(F f) {
  // Both outputs start default-constructed, so the lambda has to assign each of them before show
  // reads it.
  Mat a, b;
  f(a, b);
  // The " ; " separator keeps the outputs in call order. For example, the two-output sort of v8
  // renders the sorted values, then " ; ", then the permutation [2 4 7 1 3 5 8 6].
  return show(a) + " ; " + show(b);
}
// This works like two but with three output slots, for find's [r, c, v] and unique's [u, i, j].
// find([0 7 0 8]) yields rows [1 1], columns [2 4] and values [7 8], and the j of unique([3 1 2 3
// 1]) is [3 1 2 3 1] against u = [1 2 3].
template <class F> std::string three(F f) {
  Mat a, b, c;
  f(a, b, c);
  return show(a) + " ; " + show(b) + " ; " + show(c);
}

// Each entry pairs Octave source text with the string built here. The digit before the bar matches
// how the value is formatted: 1 uses show, and 2 or 3 use the helpers above. Rows whose text has
// [] pass nop_M. Some expected values: std of [2 4 4 4 5 5 7 9] has squared deviations summing to
// 32 about the mean 5, giving sqrt(32/7) ≈ 2.138 and, with flag 1, sqrt(32/8) = 2; var([1 2 3 4])
// is 5/3 and 1.25 with flag 1; diff([1 4 9 16]) is [3 5 7], and with order 2 it is [2 2].
const fns_test::row_t sorting_rows[] = {
    R("1|median([3 1 4 1 5])", show(median((BR(3.0), 1.0, 4.0, 1.0, 5.0)))),
    R("1|median([3 1 4 2])", show(median((BR(3.0), 1.0, 4.0, 2.0)))),
    R("1|median([3 1 4; 1 5 9; 2 6 5])", show(median(m33()))),
    R("1|median([3 1 4; 1 5 9; 2 6 5], 2)", show(median(m33(), 2.0))),
    R("1|median([1 NaN 3])", show(median((BR(1.0), nan_(), 3.0)))),
    R("1|median([])", show(median(nop_M))),
    R("1|std([2 4 4 4 5 5 7 9])", show(std_((BR(2.0), 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0)))),
    R("1|std([2 4 4 4 5 5 7 9], 1)", show(std_((BR(2.0), 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0), 1.0))),
    R("1|std([1 2; 3 5])", show(std_((BR(1.0), 2.0, semi, 3.0, 5.0)))),
    R("1|std([1 2; 3 5], 0, 2)", show(std_((BR(1.0), 2.0, semi, 3.0, 5.0), 0.0, 2.0))),
    R("1|std(5)", show(std_(5.0))),
    R("1|std([])", show(std_(nop_M))),
    R("1|var([1 2 3 4])", show(var((BR(1.0), 2.0, 3.0, 4.0)))),
    R("1|var([1 2 3 4], 1)", show(var((BR(1.0), 2.0, 3.0, 4.0), 1.0))),
    R("1|var([1; 2; 4])", show(var((BR(1.0), semi, 2.0, semi, 4.0)))),
    R("1|var([1 2], 2)", show(var((BR(1.0), 2.0), 2.0))),
    R("1|sort([3 1 4 1 5 9 2 6])", show(sort(v8()))),
    R("1|sort([3 1 4 1 5 9 2 6], 'descend')", show(sort(v8(), TM("descend")))),
    R("2|sort([3 1 4 1 5 9 2 6])", two([](Mat& s, Mat& k) { sort(v8(), i_o, s, k); })),
    R("2|sort([1 2 1], 'descend')", two([](Mat& s, Mat& k) { sort((BR(1.0), 2.0, 1.0), TM("descend"), i_o, s, k); })),
    R("1|sort([3 NaN 1 2])", show(sort((BR(3.0), nan_(), 1.0, 2.0)))),
    R("1|sort([3 NaN 1 2], 'descend')", show(sort((BR(3.0), nan_(), 1.0, 2.0), TM("descend")))),
    R("1|sort([3 1 4; 1 5 9; 2 6 5])", show(sort(m33()))),
    R("1|sort([3 1 4; 1 5 9; 2 6 5], 2)", show(sort(m33(), 2.0))),
    R("1|sort([1+2i, -3, 2i, 1-2i])", show(sort((BR(1.0 + 2.0 * i()), -3.0, 2.0 * i(), 1.0 - 2.0 * i())))),
    R("2|sort([1+2i, -3, 2i, 1-2i], 'descend')", two([](Mat& s, Mat& k) { sort((BR(1.0 + 2.0 * i()), -3.0, 2.0 * i(), 1.0 - 2.0 * i()), TM("descend"), i_o, s, k); })),
    R("1|sort('hello')", show(sort(TM("hello")))),
    R("1|sort([3 1], 'up')", show(sort((BR(3.0), 1.0), TM("up")))),
    R("1|sort({'pear', 'apple', 'fig'})", show(sort(Cell((CL(TM("pear")), TM("apple"), TM("fig")))))),
    R("1|find([3 1 4 1 5 9 2 6] > 3)", show(find(v8() > 3.0))),
    R("1|find([0 0 1 0 1], 1)", show(find((BR(0.0), 0.0, 1.0, 0.0, 1.0), 1.0))),
    R("1|find([0 1; 1 1])", show(find((BR(0.0), 1.0, semi, 1.0, 1.0)))),
    R("1|find(zeros(1, 3))", show(find(zeros(1.0, 3.0)))),
    R("1|find(zeros(2, 2))", show(find(zeros(2.0, 2.0)))),
    R("1|find([])", show(find(nop_M))),
    R("1|find([1 1], 0)", show(find((BR(1.0), 1.0), 0.0))),
    R("2|find([0 1; 1 0])", two([](Mat& r, Mat& c) { find((BR(0.0), 1.0, semi, 1.0, 0.0), i_o, r, c); })),
    R("3|find([0 7 0 8])", three([](Mat& r, Mat& c, Mat& v) { find((BR(0.0), 7.0, 0.0, 8.0), i_o, r, c, v); })),
    R("1|unique([3 1 2 3 1])", show(unique((BR(3.0), 1.0, 2.0, 3.0, 1.0)))),
    R("1|unique([3; 1; 3])", show(unique((BR(3.0), semi, 1.0, semi, 3.0)))),
    R("1|unique([2 1; 1 2])", show(unique((BR(2.0), 1.0, semi, 1.0, 2.0)))),
    R("1|unique('hello')", show(unique(TM("hello")))),
    R("1|unique([])", show(unique(nop_M))),
    R("3|unique([3 1 2 3 1])", three([](Mat& u, Mat& i, Mat& j) { unique((BR(3.0), 1.0, 2.0, 3.0, 1.0), i_o, u, i, j); })),
    R("1|unique({'b', 'a', 'b'})", show(unique(Cell((CL(TM("b")), TM("a"), TM("b")))))),
    R("1|diff([1 4 9 16])", show(diff((BR(1.0), 4.0, 9.0, 16.0)))),
    R("1|diff([1 4 9 16], 2)", show(diff((BR(1.0), 4.0, 9.0, 16.0), 2.0))),
    R("1|diff([1; 4; 9])", show(diff((BR(1.0), semi, 4.0, semi, 9.0)))),
    R("1|diff([1 2; 4 8])", show(diff((BR(1.0), 2.0, semi, 4.0, 8.0)))),
    R("1|diff(5)", show(diff(5.0))),
    R("1|fliplr([1 2 3])", show(fliplr((BR(1.0), 2.0, 3.0)))),
    R("1|fliplr('abc')", show(fliplr(TM("abc")))),
    R("1|flipud([1 2; 3 4])", show(flipud((BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("1|rot90([1 2; 3 4])", show(rot90((BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("1|rot90([1 2 3; 4 5 6], 2)", show(rot90((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 2.0))),
    R("1|rot90([1 2 3; 4 5 6], -1)", show(rot90((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), -1.0))),
    R("1|rot90([1 2 3; 4 5 6], 3)", show(rot90((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 3.0))),
    R("1|triu(magic(3))", show(triu(magic(3.0)))),
    R("1|triu(magic(4), 1)", show(triu(magic(4.0), 1.0))),
    R("1|tril(magic(3))", show(tril(magic(3.0)))),
    R("1|tril(magic(4), -1)", show(tril(magic(4.0), -1.0))),
    R("1|tril(ones(2, 3), 1)", show(tril(ones(2.0, 3.0), 1.0))),
    R("1|fliplr({1, 'a', 3})", show(fliplr(Cell((CL(1.0), TM("a"), 3.0))))),
    R("1|flipud({1; 'a'})", show(flipud(Cell((CL(1.0), semi, TM("a")))))),
    R("1|circshift([1 2 3 4], 1)", show(circshift((BR(1.0), 2.0, 3.0, 4.0), 1.0))),
    R("1|circshift([1 2 3 4], -5)", show(circshift((BR(1.0), 2.0, 3.0, 4.0), -5.0))),
    R("1|circshift([1 2; 3 4; 5 6], -1)", show(circshift((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), -1.0))),
    R("1|circshift([1 2; 3 4; 5 6], 1, 2)", show(circshift((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), 1.0, 2.0))),
    R("1|circshift([1 2; 3 4; 5 6], [1 1])", show(circshift((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), (BR(1.0), 1.0)))),
    R("1|circshift([1; 2; 3], 1)", show(circshift((BR(1.0), semi, 2.0, semi, 3.0), 1.0))),
    R("1|ismember(2, [1 2 3])", show(ismember(2.0, (BR(1.0), 2.0, 3.0)))),
    R("2|ismember([1 5 2], [2 1 1])", two([](Mat& t, Mat& l) { ismember((BR(1.0), 5.0, 2.0), (BR(2.0), 1.0, 1.0), i_o, t, l); })),
    R("1|ismember([NaN 1], [NaN 1])", show(ismember((BR(nan_()), 1.0), (BR(nan_()), 1.0)))),
    R("1|ismember([1 2; 3 4], [4 1])", show(ismember((BR(1.0), 2.0, semi, 3.0, 4.0), (BR(4.0), 1.0)))),
    R("1|ismember('b', {'a', 'b'})", show(ismember(TM("b"), Cell((CL(TM("a")), TM("b")))))),
    R("2|ismember({'a', 'z', 'b'}, {'b', 'a'})", two([](Mat& t, Mat& l) { ismember(Cell((CL(TM("a")), TM("z"), TM("b"))), Cell((CL(TM("b")), TM("a"))), i_o, t, l); })),
    R("1|union([3 1], [2 1])", show(union_((BR(3.0), 1.0), (BR(2.0), 1.0)))),
    R("1|union([3; 1], [2 1])", show(union_((BR(3.0), semi, 1.0), (BR(2.0), 1.0)))),
    R("1|union([], [2 1])", show(union_(nop_M, (BR(2.0), 1.0)))),
    R("1|union({'b', 'a'}, {'c', 'a'})", show(union_(Cell((CL(TM("b")), TM("a"))), Cell((CL(TM("c")), TM("a")))))),
    R("1|intersect([3 1 2 5], [5 3 7])", show(intersect((BR(3.0), 1.0, 2.0, 5.0), (BR(5.0), 3.0, 7.0)))),
    R("1|intersect([3; 1; 2], [5 3 1])", show(intersect((BR(3.0), semi, 1.0, semi, 2.0), (BR(5.0), 3.0, 1.0)))),
    R("1|intersect([1 2], [])", show(intersect((BR(1.0), 2.0), nop_M))),
    R("1|intersect([1 2], [3 4])", show(intersect((BR(1.0), 2.0), (BR(3.0), 4.0)))),
    R("1|intersect({'b', 'a', 'c'}, {'c', 'b', 'z'})", show(intersect(Cell((CL(TM("b")), TM("a"), TM("c"))), Cell((CL(TM("c")), TM("b"), TM("z")))))),
    R("1|setdiff([5 3 1 3], [1])", show(setdiff((BR(5.0), 3.0, 1.0, 3.0), 1.0))),
    R("1|setdiff([5; 3; 1], [1 7])", show(setdiff((BR(5.0), semi, 3.0, semi, 1.0), (BR(1.0), 7.0)))),
    R("1|setdiff([1 2], [1 2])", show(setdiff((BR(1.0), 2.0), (BR(1.0), 2.0)))),
    R("1|setdiff([], [1])", show(setdiff(nop_M, 1.0))),
    R("1|setdiff({'b', 'a', 'c'}, {'a'})", show(setdiff(Cell((CL(TM("b")), TM("a"), TM("c"))), Cell(CL(TM("a")))))),
    R("1|mode([1 2 2 3 3])", show(mode((BR(1.0), 2.0, 2.0, 3.0, 3.0)))),
    R("1|mode([1 2; 1 3; 2 3])", show(mode((BR(1.0), 2.0, semi, 1.0, 3.0, semi, 2.0, 3.0)))),
    R("1|mode([1 2; 1 3; 2 3], 2)", show(mode((BR(1.0), 2.0, semi, 1.0, 3.0, semi, 2.0, 3.0), 2.0))),
    R("1|mode([])", show(mode(nop_M))),
    R("1|sortrows([3 1; 1 2; 3 0])", show(sortrows((BR(3.0), 1.0, semi, 1.0, 2.0, semi, 3.0, 0.0)))),
    R("1|sortrows([3 1; 1 2; 3 0], -1)", show(sortrows((BR(3.0), 1.0, semi, 1.0, 2.0, semi, 3.0, 0.0), -1.0))),
    R("2|sortrows([3 1; 1 2; 3 0], [1 -2])", two([](Mat& s, Mat& k) { sortrows((BR(3.0), 1.0, semi, 1.0, 2.0, semi, 3.0, 0.0), (BR(1.0), -2.0), i_o, s, k); })),
    R("2|sortrows([2 NaN; 1 5; NaN 1; 1 NaN])", two([](Mat& s, Mat& k) { sortrows((BR(2.0), nan_(), semi, 1.0, 5.0, semi, nan_(), 1.0, semi, 1.0, nan_()), i_o, s, k); })),
    R("1|sortrows([2 NaN; 1 5; NaN 1; 1 NaN], -2)", show(sortrows((BR(2.0), nan_(), semi, 1.0, 5.0, semi, nan_(), 1.0, semi, 1.0, nan_()), -2.0))),
    R("1|sortrows([3 1; 1 2], 0)", show(sortrows((BR(3.0), 1.0, semi, 1.0, 2.0), 0.0))),
    R("1|sortrows('cab')", show(sortrows(TM("cab")))),
    R("1|sortrows(['ba'; 'ab'])", show(sortrows((BR(TM("ba")), semi, TM("ab"))))),
    R("1|kron([1 2], [1; 1])", show(kron((BR(1.0), 2.0), (BR(1.0), semi, 1.0)))),
    R("1|kron([1 2; 3 4], [1 -1])", show(kron((BR(1.0), 2.0, semi, 3.0, 4.0), (BR(1.0), -1.0)))),
};

// All rows run inside one test. For example, sortrows([3 1; 1 2; 3 0], [1 -2]) sorts column 1
// upward and breaks the tie between the two 3s by column 2 downward, giving [1 2; 3 1; 3 0] with
// order [2; 1; 3]. circshift([1 2 3 4], -5) wraps the shift modulo 4 to -1, giving [2 3 4 1].
TEST_F(SortingTest, MatchOctave) { fns_test::check_rows(sorting_rows); }

}  // namespace
