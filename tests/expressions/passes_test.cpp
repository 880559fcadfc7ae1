/*
 * Checks whole-statement translation from M source to C++ text. Each case is read into a fresh
 * expr_unit, run through translate(), and the unit's text is compared with one exact expected
 * string. The instantiations group the cases by the rewriting they exercise: `end` inside indexes,
 * colon ranges and whole-dimension indexes, infix and postfix operators, negation, matrix and cell
 * literals with brace indexing, and command forms. The cases share no state, so each one can fail
 * on its own.
 */
#include <gtest/gtest.h>

#include "expr_fixture.h"
#include "support/fatal_capture.h"

namespace {

// One M statement, written without its line end, and the exact C++ text it must become. An empty
// cpp string means the statement yields no text at all, as "clear functions", "diary on" and
// "keyboard" do.
struct rewrite_case {
  const char* m;
  const char* cpp;
};

// Lets gtest print a parameter as its M source, so failure output names the statement rather than
// a byte dump of the struct.
std::ostream& operator<<(std::ostream& out, const rewrite_case& c) { return out << c.m; }

// The fixture holds nothing. Every test body builds its own expr_unit, so a statement never sees
// tokens or variables left over from another case.
struct rewrite : ::testing::TestWithParam<rewrite_case> {};

// Each M statement after the lexer, the statement reader and every pass in
// the statement translator's order. The variables x, c (a cell) and v are
// known; every other name is a function.
TEST_P(rewrite, gives_cpp_text) {
  // A new unit per case keeps the known variables (x, c, v) and the token list independent of the
  // order in which cases run.
  expr_unit u;
  // The appended newline gives the statement the line end it would have in a source file before
  // the reader collects its tokens.
  u.read(std::string(GetParam().m) + "\n");
  // Every pass runs here, in the statement translator's order. Later passes therefore see earlier
  // rewrites: in "y = x(end-1:end)", both `end`s become x.size() before the colon pass wraps the
  // range in colon(...).
  u.translate();
  // The match is exact, with blanks dropped and numbers printed in their scanned form (1 becomes
  // 1.0). For example, "y = a^b^c" gives "mpower(mpower(a,b),c)": equal-rank operators group from
  // the left.
  EXPECT_EQ(u.text(), GetParam().cpp);
}

// `end` inside an index.
INSTANTIATE_TEST_SUITE_P(end, rewrite, ::testing::Values(
    rewrite_case{"y = x(end)", "y=x(x.size())"},
    rewrite_case{"y = x(1,end)", "y=x(1.0,x.size(2))"},
    rewrite_case{"y = x(2,end-1)", "y=x(2.0,x.size(2)-1.0)"},
    rewrite_case{"y = x(end,end)", "y=x(x.size(1),x.size(2))"},
    rewrite_case{"y = x(f(1),end)", "y=x(f(1.0),x.size(2))"},
    rewrite_case{"y = x(v(end))", "y=x(v(v.size()))"},
    rewrite_case{"y = c{end}", "y=c.br(c.size())"},
    // The indexed value is found past calls, grouping and matrix brackets,
    // and a chain of indexes is indexed as a whole.
    rewrite_case{"y = x(min(end, 3))", "y=x(min(x.size(),3.0))"},
    rewrite_case{"y = x((end-1))", "y=x((x.size()-1.0))"},
    rewrite_case{"y = x([1 end])", "y=x(BR(1.0,x.size()))"},
    rewrite_case{"y = c{end}(end)", "y=c.br(c.size())(c.br(c.size()).size())"},
    rewrite_case{"y = c{2}(1,end)", "y=c.br(2.0)(1.0,c.br(2.0).size(2))"},
    rewrite_case{"y = q(end)", "y=q(q.size())"},
    rewrite_case{"end", "end"}));

// Ranges and whole-dimension indexes.
INSTANTIATE_TEST_SUITE_P(colon, rewrite, ::testing::Values(
    rewrite_case{"y = 1:n", "y=colon(1.0,1.0,n)"},
    rewrite_case{"y = a:s:b", "y=colon(a,s,b)"},
    rewrite_case{"y = a+1:n-1", "y=colon(a+1.0,1.0,n-1.0)"},
    rewrite_case{"y = x(:)", "y=x(c_p)"},
    rewrite_case{"y = x(:,1)", "y=x(c_p,1.0)"},
    rewrite_case{"y = x(2,:)", "y=x(2.0,c_p)"},
    rewrite_case{"y = x(end-1:end)", "y=x(colon(x.size()-1.0,1.0,x.size()))"},
    rewrite_case{"for k=1:2:9", "for k=colon(1.0,2.0,9.0)"},
    rewrite_case{"y = x(1:3,:)", "y=x(colon(1.0,1.0,3.0),c_p)"},
    rewrite_case{"y = (1:3)'", "y=ctranspose((colon(1.0,1.0,3.0)))"}));

// Postfix and infix operators, each pass over the whole statement in turn.
INSTANTIATE_TEST_SUITE_P(operators, rewrite, ::testing::Values(
    rewrite_case{"y = a'*b", "y=ctranspose(a)*b"},
    rewrite_case{"y = x.'", "y=transpose(x)"},
    rewrite_case{"y = a^b^c", "y=mpower(mpower(a,b),c)"},
    rewrite_case{"y = a^-b", "y=mpower(a,-b)"},
    rewrite_case{"y = -a^b", "y=-mpower(a,b)"},
    rewrite_case{"y = a.^2", "y=power(a,2.0)"},
    rewrite_case{"y = a./b", "y=rdivide(a,b)"},
    rewrite_case{"y = a\\b", "y=mldivide(a,b)"},
    rewrite_case{"y = a.\\b", "y=ldivide(a,b)"},
    rewrite_case{"y = a.*b.*c", "y=times(times(a,b),c)"},
    rewrite_case{"y = a.*b./c", "y=rdivide(times(a,b),c)"},
    rewrite_case{"y = a * -b .* c", "y=times(a*-b,c)"},
    rewrite_case{"y = -a .* b - c .* -d", "y=times(-a,b)-times(c,-d)"},
    rewrite_case{"y = a+b.*c'", "y=a+times(b,ctranspose(c))"},
    rewrite_case{"y = a.+b", "y=plus(a,b)"},
    rewrite_case{"y = a.-b", "y=minus(a,b)"},
    rewrite_case{"y = a*b.^c+d", "y=a*power(b,c)+d"},
    rewrite_case{"y = f(x,2).^2", "y=power(f(x,2.0),2.0)"},
    rewrite_case{"y = (a+b)'", "y=ctranspose((a+b))"},
    rewrite_case{"y = a' + b.'", "y=ctranspose(a)+transpose(b)"},
    rewrite_case{"y = x(a.*b, 2)", "y=x(times(a,b),2.0)"},
    rewrite_case{"y = a+b-c*d/e", "y=a+b-c*d/e"},
    rewrite_case{"y = a == b & c <= d | e", "y=a==b&c<=d|e"},
    // C++ has no & or | for two doubles: with a number on a side, a call.
    rewrite_case{"y = x & 1", "y=and_(x,1.0)"},
    rewrite_case{"y = 0 | v > 2", "y=or_(0.0,v>2.0)"},
    rewrite_case{"y = f(x & 1, 2)", "y=f(and_(x,1.0),2.0)"},
    rewrite_case{"y = (-1 | -1)", "y=(or_(-1.0,-1.0))"}));

// M negation and inequality take the C++ spelling and rank of ! and !=.
INSTANTIATE_TEST_SUITE_P(negation, rewrite, ::testing::Values(
    rewrite_case{"y = ~a", "y=!a"},
    rewrite_case{"y = a ~= b", "y=a!=b"},
    rewrite_case{"y = ~a'", "y=ctranspose(!a)"},
    rewrite_case{"y = a:~b", "y=colon(a,1.0,!b)"},
    rewrite_case{"y = x(1:n~=0)", "y=x(colon(1.0,1.0,n)!=0.0)"},
    rewrite_case{"[~, i] = max(x)", "[~,i]=max(x)"}));

// Matrix and cell literals, brace indexing.
INSTANTIATE_TEST_SUITE_P(literals, rewrite, ::testing::Values(
    rewrite_case{"z = [1 2]", "z=BRN(1,2,{1.0,2.0})"},
    rewrite_case{"z = []", "z=nop_M"},
    rewrite_case{"z = [a b; c d]", "z=BR(a,b,semi,\nc,d)"},
    rewrite_case{"z = [1 -2; 3e2 +4]", "z=BRN(2,2,{1.0,-2.0,300.0,+4.0})"},
    rewrite_case{"z = [1 - 2]", "z=BR(1.0-2.0)"},
    rewrite_case{"z = [1 2; 3]", "z=BR(1.0,2.0,semi,\n3.0)"},
    rewrite_case{"z = [x]", "z=BR(x)"},
    // A literal assigned to the variable it begins may grow that variable in place.
    rewrite_case{"x = [x; v]", "x=BR(zl::own(x),semi,\nv)"},
    rewrite_case{"x = [x v]", "x=BR(zl::own(x),v)"},
    rewrite_case{"x = [v x]", "x=BR(v,x)"},
    rewrite_case{"x = [x]", "x=BR(x)"},
    rewrite_case{"v = [x; v]", "v=BR(x,semi,\nv)"},
    rewrite_case{"z = [1 2]'", "z=ctranspose(BRN(1,2,{1.0,2.0}))"},
    rewrite_case{"z = [x' v']", "z=BR(ctranspose(x),ctranspose(v))"},
    rewrite_case{"z = [[1 2] 3]", "z=BR(BRN(1,2,{1.0,2.0}),3.0)"},
    rewrite_case{"z = [f(1,2) 3]", "z=BR(f(1.0,2.0),3.0)"},
    rewrite_case{"[a,b] = f(y)", "[a,b]=f(y)"},
    rewrite_case{"[1 2]", "BRN(1,2,{1.0,2.0})"},
    rewrite_case{"z = {a,b}", "z=CL(a,b)"},
    rewrite_case{"{a,b}", "CL(a,b)"},
    rewrite_case{"x = {}", "x=cells(0.0)"},
    rewrite_case{"y = c{2}", "y=c.br(2.0)"},
    rewrite_case{"y = c{2}(3)", "y=c.br(2.0)(3.0)"},
    rewrite_case{"c{3} = v", "c.br(3.0)=v"},
    rewrite_case{"y = q{2}", "y=q(Cell(CL(2.0)))"},
    rewrite_case{"z = {[1 2], 'ab'}", "z=CL(BRN(1,2,{1.0,2.0}),\"ab\")"},
    rewrite_case{"y = c{1:2:5}", "y=c.br(colon(1.0,2.0,5.0))"},
    rewrite_case{"y = c{:}", "y=c.br(c_p)"}));

// Command forms and unsupported commands.
INSTANTIATE_TEST_SUITE_P(commands, rewrite, ::testing::Values(
    rewrite_case{"hold on", "hold(\"on\")"},
    rewrite_case{"format long e", "format(\"long\")"},
    rewrite_case{"format", "format()"},
    rewrite_case{"clf", "clf()"},
    rewrite_case{"load", "load()"},
    rewrite_case{"save results a b", "save(\"results\",a,b)"},
    rewrite_case{"load data -ascii x", "load(\"data\",-,ascii,x)"},
    rewrite_case{"save 'f' a", "save(\"f\",a)"},
    rewrite_case{"clear x y", "clear(x,y)"},
    rewrite_case{"clear all", "clear(nop_M)"},
    rewrite_case{"clear global", "clear(nop_G)"},
    rewrite_case{"clear -all", "clear(nop_M)"},
    rewrite_case{"clear -g", "clear(nop_G)"},
    rewrite_case{"clear variables", "clear()"},
    rewrite_case{"clear functions", ""},
    rewrite_case{"warning off all", "warning(\"off\",\"all\")"},
    rewrite_case{"axis([0 1 0 1])", "axis(BRN(1,4,{0.0,1.0,0.0,1.0}))"},
    rewrite_case{"pause(0.5)", "pause(0.5)"},
    rewrite_case{"y = hold", "y=hold"},
    rewrite_case{"cd ..", "cd(\"..\")"},
    rewrite_case{"cd lib", "cd(\"lib\")"},
    rewrite_case{"delete data/*.txt", "delete(\"data/*.txt\")"},
    rewrite_case{"copyfile a.txt b/c.txt", "copyfile(\"a.txt\",\"b/c.txt\")"},
    rewrite_case{"mkdir out", "mkdir(\"out\")"},
    rewrite_case{"diary on", ""},
    rewrite_case{"keyboard", ""}));

}  // namespace
