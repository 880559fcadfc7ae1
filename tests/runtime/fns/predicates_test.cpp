// Predicates, class and isequal against Octave.
#include "fns_test.h"

using fns_test::show;

namespace {

// Empty fixture; the base runtime_test gives each row its setup.
class PredicatesTest : public rt_test::runtime_test {};

// Builds {1, 'a'} afresh on each call, so the isequal rows compare two cells built apart rather
// than one value with itself; the {1, 'b'} row differs from it only in the second element.
Cell c12() { return (CL(1.0), TM("a")); }

// Rows mix doubles, chars, logicals, cells and complex values so that most predicates meet both an
// input they accept and one they reject, and empty inputs (nop_M, zeros(1, 0), cells(0)) test the
// shape rules where no element exists. The first exist row passes the full FIXTURE_DIR path while
// its label shows only the file name, so the lookup does not depend on the working directory; the
// last exist row asks for a name that should not be found.
const fns_test::row_t predicate_rows[] = {
    R("1|isscalar(5)", show(isscalar(5.0))),
    R("1|isscalar([1 2])", show(isscalar((BR(1.0), 2.0)))),
    R("1|isscalar({1})", show(isscalar(Cell(CL(1.0))))),
    R("1|isvector([1 2 3])", show(isvector((BR(1.0), 2.0, 3.0)))),
    R("1|isvector(5)", show(isvector(5.0))),
    R("1|isvector([])", show(isvector(nop_M))),
    R("1|isvector(ones(2))", show(isvector(ones(2.0)))),
    R("1|isrow([1 2 3])", show(isrow((BR(1.0), 2.0, 3.0)))),
    R("1|isrow(zeros(1, 0))", show(isrow(zeros(1.0, 0.0)))),
    R("1|isrow([1; 2])", show(isrow((BR(1.0), semi, 2.0)))),
    R("1|iscolumn([1; 2])", show(iscolumn((BR(1.0), semi, 2.0)))),
    R("1|iscolumn({1; 2})", show(iscolumn(Cell((CL(1.0), semi, 2.0))))),
    R("1|isnumeric(5)", show(isnumeric(5.0))),
    R("1|isnumeric('a')", show(isnumeric(TM("a")))),
    R("1|isnumeric(true)", show(isnumeric(true_()))),
    R("1|isnumeric(1+2i)", show(isnumeric(sqrt(-4.0)))),
    R("1|ischar('a')", show(ischar(TM("a")))),
    R("1|ischar({'a'})", show(ischar(Cell(CL(TM("a")))))),
    R("1|iscell({})", show(iscell(cells(0.0)))),
    R("1|iscell(1)", show(iscell(1.0))),
    R("1|islogical(true)", show(islogical(true_()))),
    R("1|islogical(1)", show(islogical(1.0))),
    R("1|islogical([1 2] > 1)", show(islogical((BR(1.0), 2.0) > 1.0))),
    R("1|isreal(1+2i)", show(isreal(1.0 + sqrt(-4.0)))),
    R("1|isreal('a')", show(isreal(TM("a")))),
    R("1|isreal({1})", show(isreal(Cell(CL(1.0))))),
    R("1|isequal([1 2], [1 2])", show(isequal((BR(1.0), 2.0), (BR(1.0), 2.0)))),
    R("1|isequal('a', 'b')", show(isequal(TM("a"), TM("b")))),
    R("1|isequal('a', 97)", show(isequal(TM("a"), 97.0))),
    R("1|isequal([1 2], [1; 2])", show(isequal((BR(1.0), 2.0), (BR(1.0), semi, 2.0)))),
    R("1|isequal(NaN, NaN)", show(isequal(NaN(), NaN()))),
    R("1|isequal({1, 'a'}, {1, 'a'})", show(isequal(c12(), c12()))),
    R("1|isequal({1, 'a'}, {1, 'b'})", show(isequal(c12(), Cell((CL(1.0), TM("b")))))),
    R("1|isequal({1}, 1)", show(isequal(Cell(CL(1.0)), 1.0))),
    R("1|class(1)", show(class_(1.0))),
    R("1|class('a')", show(class_(TM("a")))),
    R("1|class(true)", show(class_(true_()))),
    R("1|class({})", show(class_(cells(0.0)))),
    R("1|class(1+2i)", show(class_(sqrt(-4.0)))),
    R("1|exist('record_cases.m')", show(exist(TM(FIXTURE_DIR "record_cases.m"))) ),
    R("1|isa(5, 'numeric')", show(isa(5.0, TM("numeric")))),
    R("1|isa(5, 'float')", show(isa(5.0, TM("float")))),
    R("1|isa('a', 'numeric')", show(isa(TM("a"), TM("numeric")))),
    R("1|isa(true, 'logical')", show(isa(true_(), TM("logical")))),
    R("1|isa({}, 'cell')", show(isa(cells(0.0), TM("cell")))),
    R("1|iscellstr({'a', 1})", show(iscellstr(Cell((CL(TM("a")), 1.0))))),
    R("1|iscellstr({'a', 'b'})", show(iscellstr(Cell((CL(TM("a")), TM("b")))))),
    R("1|iscellstr({})", show(iscellstr(cells(0.0)))),
    R("1|iscellstr('a')", show(iscellstr(TM("a")))),
    R("1|rows([1 2; 3 4; 5 6])", show(rows((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0)))),
    R("1|columns({1, 2, 3})", show(columns(Cell((CL(1.0), 2.0, 3.0))))),
    R("3|size(zeros(2, 3))", ([] {
        // With three outputs after i_o, size fills r and c with the first two dimensions and p
        // with whatever lies beyond them.
        Mat r, c, p;
        size(zeros(2.0, 3.0), i_o, r, c, p);
        // One string holds the three shows joined by " ; ", which is the count the 3| label gives.
        return show(r) + " ; " + show(c) + " ; " + show(p);
      })()),
    R("3|size({1, 2})", ([] {
        // The same three-output size, now on a cell rather than a matrix.
        Mat r, c, p;
        size(Cell((CL(1.0), 2.0)), i_o, r, c, p);
        return show(r) + " ; " + show(c) + " ; " + show(p);
      })()),
    R("1|nnz([1 0 2; 0 0 3])", show(nnz((BR(1.0), 0.0, 2.0, semi, 0.0, 0.0, 3.0)))),
    R("1|exist('no_such_file_here')", show(exist(TM("no_such_file_here")))),
};

// One test name for the whole table.
TEST_F(PredicatesTest, MatchOctave) { fns_test::check_rows(predicate_rows); }

}  // namespace
