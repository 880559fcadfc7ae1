// The structure functions, struct arrays and their indexing against Octave.
#include "fns_test.h"

using fns_test::show;

namespace {

// Fixture with no members of its own; every struct test below runs on rt_test::runtime_test alone.
class StructsTest : public rt_test::runtime_test {};

// struct('a', 1, 'b', 'xy') and a 1x3 array struct('a', {1, 2, 3}, 'b', 0).
Mat ab() { return struct_((CL(TM("a")), 1.0, TM("b"), TM("xy"))); }
// Passing a three-element cell for 'a' and a plain 0 for 'b' makes a 1x3 struct array, with b
// equal to 0 in every element. The size, isrow, indexing and deletion rows all depend on it having
// exactly three elements.
Mat trio() { return struct_((CL(TM("a")), CL(1.0, 2.0, 3.0), TM("b"), 0.0)); }

// Besides the normal forms, the rows include empty results from struct('a', {}) and struct([]),
// and struct('a') with no value. They also cover value cells of mismatched sizes ({1, 2} against
// {1, 2, 3}), isfield on a number, rmfield of an absent field, and cell2struct with too few field
// names. Two isequal rows compare structs whose fields are listed in different orders, and struct
// arrays of different sizes.
const fns_test::row_t struct_rows[] = {
    R("1|struct()", show(struct_())),
    R("1|struct('a', 1, 'b', 'xy')", show(ab())),
    R("1|struct('a', {1, 2, 3}, 'b', 0)", show(trio())),
    R("1|struct('a', {{1, 2}})", show(struct_((CL(TM("a")), CL(Cell((CL(1.0), 2.0))))))),
    R("1|struct('a', {})", show(struct_((CL(TM("a")), cells(0.0))))),
    R("1|struct([])", show(struct_(Cell(CL(nop_M))))),
    R("1|struct('a')", show(struct_(Cell(CL(TM("a")))))),
    R("1|struct('a', {1, 2}, 'b', {1, 2, 3})",
      show(struct_((CL(TM("a")), CL(1.0, 2.0), TM("b"), CL(1.0, 2.0, 3.0))))),
    R("1|isstruct(struct())", show(isstruct(struct_()))),
    R("1|isstruct({})", show(isstruct(cells(0.0)))),
    R("1|isfield(struct('a', 1, 'b', 'xy'), 'b')", show(isfield(ab(), TM("b")))),
    R("1|isfield(struct('a', 1, 'b', 'xy'), {'a', 'z'; 'b', 'a'})",
      show(isfield(ab(), Cell((CL(TM("a")), TM("z"), semi, TM("b"), TM("a")))))),
    R("1|isfield(5, 'a')", show(isfield(5.0, TM("a")))),
    R("1|fieldnames(struct('a', 1, 'b', 'xy'))", show(fieldnames(ab()))),
    R("1|fieldnames(struct())", show(fieldnames(struct_()))),
    R("1|numfields(struct('a', 1, 'b', 'xy'))", show(numfields(ab()))),
    R("1|rmfield(struct('a', 1, 'b', 'xy'), 'a')", show(rmfield(ab(), TM("a")))),
    R("1|rmfield(struct('a', 1, 'b', 'xy'), {'a', 'b'})",
      show(rmfield(ab(), Cell((CL(TM("a")), TM("b")))))),
    R("1|rmfield(struct('a', 1, 'b', 'xy'), 'zz')", show(rmfield(ab(), TM("zz")))),
    R("1|setfield(struct('a', 1, 'b', 'xy'), 'c', 5)", show(setfield(ab(), TM("c"), 5.0))),
    R("1|getfield(struct('a', 1, 'b', 'xy'), 'b')", show(getfield(ab(), TM("b")))),
    R("1|orderfields(struct('b', 1, 'a', 2, 'C', 3))",
      show(orderfields(struct_((CL(TM("b")), 1.0, TM("a"), 2.0, TM("C"), 3.0))))),
    R("1|struct2cell(struct('a', 1, 'b', 'xy'))", show(struct2cell(ab()))),
    R("1|cell2struct({1; 'x'}, {'p'; 'q'}, 1)",
      show(cell2struct(Cell((CL(1.0), semi, TM("x"))), Cell((CL(TM("p")), semi, TM("q"))), 1.0))),
    R("1|cell2struct({1, 2; 3, 4}, {'p', 'q'}, 2)",
      show(cell2struct(Cell((CL(1.0), 2.0, semi, 3.0, 4.0)), Cell((CL(TM("p")), TM("q"))), 2.0))),
    R("1|cell2struct({1, 2}, {'p'}, 2)",
      show(cell2struct(Cell((CL(1.0), 2.0)), Cell(CL(TM("p"))), 2.0))),
    R("1|size(struct('a', {1, 2, 3}, 'b', 0))", show(size(trio()))),
    R("1|isempty(struct('a', {}))", show(isempty(struct_((CL(TM("a")), cells(0.0)))))),
    R("1|isrow(struct('a', {1, 2, 3}, 'b', 0))", show(isrow(trio()))),
    R("1|class(struct())", show(class_(struct_()))),
    R("1|isequal(struct('a', 1, 'b', 2), struct('b', 2, 'a', 1))",
      show(isequal(struct_((CL(TM("a")), 1.0, TM("b"), 2.0)), struct_((CL(TM("b")), 2.0, TM("a"), 1.0))))),
    R("1|isequal(struct('a', {1, 2, 3}, 'b', 0), struct('a', 1, 'b', 'xy'))", show(isequal(trio(), ab()))),
    R("1|deal(7)", show(deal(Cell(CL(7.0))))),
    R("2|deal(1, 2, 3)", fns_test::two([](Mat& a, Mat& b) { deal((CL(1.0), 2.0, 3.0), i_o, a, b); })),
};

// Indexing a struct array: elements, growth, deletion, concatenation and errors.
const fns_test::row_t indexing_rows[] = {
    R("1|getfield(struct('a', {1, 2, 3}, 'b', 0), {2}, 'a')", show(FR(trio().get(2.0), TM("a")))),
    R("1|subsref(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {[3 1]}))",
      show(trio().get((BR(3.0), 1.0)))),
    R("1|subsasgn(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {5}), struct('a', 9, 'b', 'x'))",
      ([] {
        // Each lambda builds its own trio(), so the change it makes reaches only the value that
        // this row shows.
        Mat s = trio();
        // Writing element 5 of a 1x3 array jumps past a gap at element 4. The shown result
        // therefore records how the runtime fills that gap.
        s.set(5.0, struct_((CL(TM("a")), 9.0, TM("b"), TM("x"))));
        return show(s);
      })()),
    R("1|subsasgn(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {2}), [])", ([] {
        Mat s = trio();
        // This mirrors assigning [] to element 2 in Octave, which removes the element and shrinks
        // the 1x3 array to 1x2.
        s.del(2.0);
        return show(s);
      })()),
    R("1|subsasgn(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {2}), 5)", ([] {
        Mat s = trio();
        // This puts a plain number where a struct element sits, so the row compares how a
        // class-mismatched assignment comes out on both sides.
        s.set(2.0, 5.0);
        return show(s);
      })()),
    R("1|subsasgn(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {2}), struct('z', 1))", ([] {
        Mat s = trio();
        // The new element has a field z that the array lacks and is missing a and b, so the result
        // depends on how mismatched field sets are handled.
        s.set(2.0, struct_((CL(TM("z")), 1.0)));
        return show(s);
      })()),
    R("1|subsref(struct('a', {1, 2, 3}, 'b', 0), substruct('()', {4}))", show(trio().get(4.0))),
    R("1|[struct('a', 1, 'b', 'xy'), struct('a', {1, 2, 3}, 'b', 0)]", show((BR(ab()), trio()))),
    R("1|[struct('a', 1, 'b', 'xy'); struct('a', 2, 'b', 'z')]",
      show((BR(ab()), semi, struct_((CL(TM("a")), 2.0, TM("b"), TM("z")))))),
    R("1|[struct('a', 1, 'b', 'xy'), 5]", show((BR(ab()), 5.0))),
};

// Functions and indexing run as separate tests, so a mismatch is reported under the part it
// belongs to.
TEST_F(StructsTest, FunctionsMatchOctave) { fns_test::check_rows(struct_rows); }
TEST_F(StructsTest, IndexingMatchesOctave) { fns_test::check_rows(indexing_rows); }

// A field written through one copy leaves the other copies as they were,
// also a copy held in a cell.
TEST_F(StructsTest, CopiesAreIndependent) {
  // s is never written below; it is only read to show that the other copies did not share its
  // storage.
  Mat s = ab();
  // t starts as a copy of s. The writes that follow go through t and through the cell, never
  // through s.
  Mat t = s;
  // The cell holds its own copy of s, so a write through the cell must not reach s or t.
  Cell held = Cell(CL(s));
  FW(t, "a") = 5.0;
  // The later checks read element 3 of t, which the scalar ab() lacks. After this line t must
  // therefore hold at least three elements.
  FW(SW(t, 3.0), "b") = TM("new");
  FW(held.br(1.0), "b") = TM("in cell");
  // s is compared with a freshly built ab() rather than a saved string, so any write that leaked
  // into s shows up as a difference.
  EXPECT_EQ(show(s), show(ab()));
  EXPECT_EQ(show(FR(t, "a")), show(Mat(5.0)));
  EXPECT_EQ(show(FR(t.get(3.0), "b")), show(TM("new")));
  EXPECT_EQ(show(FR(held.br(1.0), "b")), show(TM("in cell")));
  // Element 1 of t must equal ab() with only a changed to 5. This shows that growing t to three
  // elements kept the first element's original b.
  EXPECT_EQ(show(t.get(1.0)), show(setfield(ab(), TM("a"), 5.0)));
}

}  // namespace
