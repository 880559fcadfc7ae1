// regexp, regexpi and regexprep against Octave: outputs and their order,
// selectors, 'once', tokens, lookaround, the matching options and the errors.
#include "fns_test.h"

using fns_test::show;
using fns_test::three;
using fns_test::two;

namespace {

// Empty fixture; each row builds its own strings and options.
class RegexTest : public rt_test::runtime_test {};

using fns_test::s;
// The option lists a row passes as regexp's third argument: an empty Cell for none, or one to
// three option strings in the order given, which is the order the selected outputs come back in.
Cell opts() { return Cell(); }
// A single option is wrapped into a one-element Cell.
Cell opts(const char* a) { return Cell(CL(TM(a))); }
Cell opts(const char* a, const char* b) { return (CL(TM(a)), TM(b)); }
Cell opts(const char* a, const char* b, const char* c) { return (CL(TM(a)), TM(b), TM(c)); }
// Two lines "abc" joined by character 10, a newline, for the rows where $ and . behave differently
// across a line break under 'lineanchors' and 'dotexceptnewline'.
Mat lines_abc() { return (BR(s("abc")), 10.0, s("abc")); }

// A label starting with 2| or 3| pairs with two or three, which pass that many output Mats after
// i_o and join their shows. The rows check that outputs follow the order of the selectors
// ('match', 'split' versus 'split', 'match'), that 'once' changes the shape of what comes back
// even with no match, and that empty matches, empty strings and an empty pattern are handled. The
// last entries feed an unbalanced '[', an unknown option, a numeric option and upper-case option
// names, so the recorded Octave errors and case rules must come out the same.
const fns_test::row_t regex_rows[] = {
    R("1|regexp('ab12cd345', '\\d+')", show(regexp(s("ab12cd345"), s("\\d+"), opts()))),
    R("2|regexp('ab12cd345', '\\d+')", two([](Mat& a, Mat& b) { regexp(s("ab12cd345"), s("\\d+"), opts(), i_o, a, b); })),
    R("3|regexp('key=val; k2=v2', '(\\w+)=(\\w+)')",
      three([](Mat& a, Mat& b, Mat& c) { regexp(s("key=val; k2=v2"), s("(\\w+)=(\\w+)"), opts(), i_o, a, b, c); })),
    R("1|regexp('ab12cd345', '\\d+', 'match')", show(regexp(s("ab12cd345"), s("\\d+"), opts("match")))),
    R("2|regexp('ab12cd345', '\\d+', 'match', 'split')",
      two([](Mat& a, Mat& b) { regexp(s("ab12cd345"), s("\\d+"), opts("match", "split"), i_o, a, b); })),
    R("2|regexp('ab12cd345', '(\\d)(\\d)?', 'tokens', 'tokenExtents')",
      two([](Mat& a, Mat& b) { regexp(s("ab12cd345"), s("(\\d)(\\d)?"), opts("tokens", "tokenExtents"), i_o, a, b); })),
    R("3|regexp('ab', 'b', 'split', 'match')",
      three([](Mat& a, Mat& b, Mat& c) { regexp(s("ab"), s("b"), opts("split", "match"), i_o, a, b, c); })),
    R("1|regexp('key=val', '(?<k>\\w+)=(?<v>\\w+)', 'tokens')",
      show(regexp(s("key=val"), s("(?<k>\\w+)=(?<v>\\w+)"), opts("tokens")))),
    R("1|regexp('abc', 'x', 'match')", show(regexp(s("abc"), s("x"), opts("match")))),
    R("3|regexp('abc', 'x')", three([](Mat& a, Mat& b, Mat& c) { regexp(s("abc"), s("x"), opts(), i_o, a, b, c); })),
    R("1|regexp('abc', 'x', 'split')", show(regexp(s("abc"), s("x"), opts("split")))),
    R("3|regexp('abc', 'x', 'once')",
      three([](Mat& a, Mat& b, Mat& c) { regexp(s("abc"), s("x"), opts("once"), i_o, a, b, c); })),
    R("3|regexp('abc', 'x', 'match', 'tokens', 'split', 'once')",
      three([](Mat& a, Mat& b, Mat& c) { regexp(s("abc"), s("x"), (CL(s("match")), s("tokens"), s("split"), s("once")), i_o, a, b, c); })),
    R("3|regexp('abc', '(b)(c)', 'tokens', 'split', 'tokenExtents', 'once')",
      three([](Mat& a, Mat& b, Mat& c) {
        // The three outputs follow the selectors: tokens, split, then tokenExtents; 'once' adds
        // none. The match "bc" runs from 2 to 3, so split holds "a" and an empty tail.
        regexp(s("abc"), s("(b)(c)"), (CL(s("tokens")), s("split"), s("tokenExtents"), s("once")), i_o, a, b, c);
      })),
    R("3|regexp('abc', 'b', 'once')", three([](Mat& a, Mat& b, Mat& c) { regexp(s("abc"), s("b"), opts("once"), i_o, a, b, c); })),
    R("2|regexp('abc', 'b', 'match', 'tokens', 'once')",
      two([](Mat& a, Mat& b) { regexp(s("abc"), s("b"), opts("match", "tokens", "once"), i_o, a, b); })),
    R("1|regexp('ab12', '(\\d)(x)?', 'tokens', 'once')", show(regexp(s("ab12"), s("(\\d)(x)?"), opts("tokens", "once")))),
    R("1|regexp('abc', 'b', 'tokens')", show(regexp(s("abc"), s("b"), opts("tokens")))),
    R("1|regexp('b', '(a)?(b)', 'tokens')", show(regexp(s("b"), s("(a)?(b)"), opts("tokens")))),
    R("1|regexp('aa', '((a))', 'tokens')", show(regexp(s("aa"), s("((a))"), opts("tokens")))),
    R("1|regexp('ab', '()a', 'tokens')", show(regexp(s("ab"), s("()a"), opts("tokens")))),
    R("1|regexp('Iraq', 'q(?!u)')", show(regexp(s("Iraq"), s("q(?!u)"), opts()))),
    R("1|regexp('quit', 'q(?=u)', 'match')", show(regexp(s("quit"), s("q(?=u)"), opts("match")))),
    R("1|regexp('thingamabob', '(?<=a)b')", show(regexp(s("thingamabob"), s("(?<=a)b"), opts()))),
    R("1|regexp('price: $12, $7', '(?<=\\$)\\d+', 'match')", show(regexp(s("price: $12, $7"), s("(?<=\\$)\\d+"), opts("match")))),
    R("1|regexp('caseCaSe', 'case', 'ignorecase')", show(regexp(s("caseCaSe"), s("case"), opts("ignorecase")))),
    R("1|regexp('caseCaSe', '(?i)case')", show(regexp(s("caseCaSe"), s("(?i)case"), opts()))),
    R("1|regexpi('caseCaSe', 'CASE')", show(regexpi(s("caseCaSe"), s("CASE"), opts()))),
    R("1|regexpi('caseCaSe', 'CASE', 'matchcase')", show(regexpi(s("caseCaSe"), s("CASE"), opts("matchcase")))),
    R("2|regexpi('A1b2', '[a-z]', 'match', 'start')",
      two([](Mat& a, Mat& b) { regexpi(s("A1b2"), s("[a-z]"), opts("match", "start"), i_o, a, b); })),
    R("1|regexp(['abc' 10 'abc'], 'c$')", show(regexp(lines_abc(), s("c$"), opts()))),
    R("1|regexp(['abc' 10 'abc'], 'c$', 'lineanchors')", show(regexp(lines_abc(), s("c$"), opts("lineanchors")))),
    R("1|regexp(['abc' 10 'abc'], '.')", show(regexp(lines_abc(), s("."), opts()))),
    R("1|regexp(['abc' 10 'abc'], '.', 'dotexceptnewline')", show(regexp(lines_abc(), s("."), opts("dotexceptnewline")))),
    R("1|regexp('this word', 's w', 'freespacing')", show(regexp(s("this word"), s("s w"), opts("freespacing")))),
    R("3|regexp('OCTAVE', '[VOCT]*', 'emptymatch')",
      three([](Mat& a, Mat& b, Mat& c) { regexp(s("OCTAVE"), s("[VOCT]*"), opts("emptymatch"), i_o, a, b, c); })),
    R("1|regexp('OCTAVE', '([VOCT]*)', 'emptymatch', 'split')", show(regexp(s("OCTAVE"), s("([VOCT]*)"), opts("emptymatch", "split")))),
    R("1|regexp('abc', 'x*')", show(regexp(s("abc"), s("x*"), opts()))),
    R("1|regexp('a b', '\\<b')", show(regexp(s("a b"), s("\\<b"), opts()))),
    R("1|regexp('a b', '\\bb')", show(regexp(s("a b"), s("\\bb"), opts()))),
    R("1|regexp('', 'a', 'split')", show(regexp(s(""), s("a"), opts("split")))),
    R("1|regexp('abc', '', 'split')", show(regexp(s("abc"), s(""), opts("split")))),
    R("1|regexp({'a1', 'b22'; 'c', 'd4'}, '\\d+', 'match')",
      show(regexp(Cell((CL(s("a1")), s("b22"), semi, s("c"), s("d4"))), s("\\d+"), opts("match")))),
    R("2|regexp({'a1', 'b22'}, '\\d', 'start', 'once')",
      two([](Mat& a, Mat& b) { regexp(Cell((CL(s("a1")), s("b22"))), s("\\d"), opts("start", "once"), i_o, a, b); })),
    R("1|regexp('abc', '[', 'match')", show(regexp(s("abc"), s("["), opts("match")))),
    R("1|regexp('abc', 'b', 'bogus')", show(regexp(s("abc"), s("b"), opts("bogus")))),
    R("1|regexp('abc', 'b', 5)", show(regexp(s("abc"), s("b"), Cell(CL(5.0))))),
    R("1|regexp('abc', 'b', 'ONCE', 'Match')", show(regexp(s("abc"), s("b"), opts("ONCE", "Match")))),
    R("1|regexprep('Bill Dunn', '(\\w+) (\\w+)', '$2, $1')", show(regexprep(s("Bill Dunn"), s("(\\w+) (\\w+)"), s("$2, $1")))),
    R("1|regexprep('abc', '(x)?(b)', '<$1|$2>')", show(regexprep(s("abc"), s("(x)?(b)"), s("<$1|$2>")))),
    R("1|regexprep('World', '^', 'Hello ')", show(regexprep(s("World"), s("^"), s("Hello ")))),
    R("1|regexprep('World', '^', 'Hello ', 'emptymatch')", show(regexprep(s("World"), s("^"), s("Hello "), opts("emptymatch")))),
    R("1|regexprep('s', '(s)', 'x\\$1y')", show(regexprep(s("s"), s("(s)"), s("x\\$1y")))),
    R("1|regexprep('s', '(s)', 'x\\\\$1y')", show(regexprep(s("s"), s("(s)"), s("x\\\\$1y")))),
    R("1|regexprep('abc', 'b', '\\x41\\o102')", show(regexprep(s("abc"), s("b"), s("\\x41\\o102")))),
    R("1|regexprep('abc', {'b', 'a'}, '?')", show(regexprep(s("abc"), Cell((CL(s("b")), s("a"))), s("?")))),
    R("1|regexprep({'abc', 'cba'}, {'b', 'a'}, {'?', '!'})",
      show(regexprep(Cell((CL(s("abc")), s("cba"))), Cell((CL(s("b")), s("a"))), Cell((CL(s("?")), s("!")))))),
    R("1|regexprep('aBcb', 'b', 'x', 'once', 'ignorecase')", show(regexprep(s("aBcb"), s("b"), s("x"), opts("once", "ignorecase")))),
    R("1|regexprep('abc', 'B', 'x', 'preservecase')", show(regexprep(s("abc"), s("B"), s("x"), opts("preservecase")))),
    R("1|regexprep('a1b2', '(?<=[a-z])\\d', '#')", show(regexprep(s("a1b2"), s("(?<=[a-z])\\d"), s("#")))),
    R("2|regexp('abc12', '(?<=[a-z]*)\\d', 'match', 'tokenExtents')",
      two([](Mat& a, Mat& b) { regexp(s("abc12"), s("(?<=[a-z]*)\\d"), opts("match", "tokenExtents"), i_o, a, b); })),
    R("1|regexp('ab1', '(?<=[a-z]+)(\\d)', 'tokens')", show(regexp(s("ab1"), s("(?<=[a-z]+)(\\d)"), opts("tokens")))),
    R("1|regexprep('x^(-1)+y(-1)', '(?<=[a-z]+)\\(\\-[1-9]*\\)', '_m')",
      show(regexprep(s("x^(-1)+y(-1)"), s("(?<=[a-z]+)\\(\\-[1-9]*\\)"), s("_m")))),
    R("1|regexprep('  lead and trail  ', '^\\s+|\\s+$', '')", show(regexprep(s("  lead and trail  "), s("^\\s+|\\s+$"), s("")))),
};

// The whole regex table runs under one test name.
TEST_F(RegexTest, MatchOctave) { fns_test::check_rows(regex_rows); }

}  // namespace
