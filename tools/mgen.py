"""Random valid M programs: statements, if/for/while/switch, subfunctions with
several outputs, cells, structures, strings, indexing with growth and deletion,
`end`, and printing (disp, printf, display without a semicolon).

The generator keeps the type and size of every variable it has made, so that
each program runs under Octave without an error: indices stay in range, operands
conform, and a variable whose size a loop or a branch left unknown is used only
where any size will do. program(rng, name) gives the text of one subfunction
`name()` with its helper subfunctions; the same seed gives the same text.
"""
import random

WORDS = ['abc', 'Hello', 'x', 'data set', 'M-file', 'it''s', 'zz top', 'Q', 'end', 'A1b2']
INTS = [0, 1, 2, 3, 4, 5, 7, 9, 10, 12, -1, -2, -5, 100]
FRACS = [0.5, 2.5, -1.5, 0.25, 1.75, 3.125, 1e3, 0.1]
FIELDS = ['a', 'b', 'name', 'val', 'n2', 'list']


class Ty:
    """kind: num, bool, str, cell or struct; r and c the size (c None: a row of
    unknown length); elems the types of a cell's elements; fields a structure's."""

    def __init__(self, kind, r=1, c=1, elems=None, fields=None):
        self.kind, self.r, self.c = kind, r, c
        self.elems = elems
        self.fields = fields

    def same(self, o):
        if self.kind != o.kind or self.r != o.r or self.c != o.c:
            return False
        if self.kind == 'cell' and self.elems is not None:
            return o.elems is not None and all(a.same(b) for a, b in zip(self.elems, o.elems))
        if self.kind == 'struct':
            return set(self.fields) == set(o.fields) and all(
                self.fields[k].same(o.fields[k]) for k in self.fields)
        return True

    def copy(self):
        return Ty(self.kind, self.r, self.c, None if self.elems is None else [e.copy() for e in self.elems],
                  None if self.fields is None else {k: v.copy() for k, v in self.fields.items()})

    def scalar(self):
        return self.kind in ('num', 'bool') and self.r == 1 and self.c == 1

    def row(self):
        return self.kind == 'num' and self.r == 1 and (self.c is None or self.c != 1)


def S():
    return Ty('num')


def row(n):
    return Ty('num', 1, n)


class Gen:
    def __init__(self, rng, prefix):
        self.rng = rng
        self.prefix = prefix
        self.helpers = []  # (name, inputs, outputs, text)
        self.count = 0
        self.depth = 0  # nesting of blocks
        # Variables a loop body may not change (a second pass over the body must
        # find them as the first pass did); a row of unknown length may grow.
        self.readonly = set()

    def r(self):
        return self.rng.random()

    def pick(self, seq):
        return self.rng.choice(seq)

    def fresh(self, env):
        self.count += 1
        return 'v%d' % self.count

    # ---- expressions of a given type ----

    def lit(self):
        x = self.pick(INTS) if self.r() < 0.8 else self.pick(FRACS)
        return repr(x) if not isinstance(x, float) or x != int(x) else '%g' % x

    def vars_of(self, env, pred):
        return [n for n, t in env.items() if pred(t)]

    def scalar(self, env, d):
        r = self.r()
        if d <= 0 or r < 0.25:
            vs = self.vars_of(env, lambda t: t.kind == 'num' and t.r == 1 and t.c == 1)
            if vs and self.r() < 0.6:
                return self.pick(vs)
            return self.lit()
        if r < 0.40:
            vs = self.vars_of(env, lambda t: t.row() and t.c is not None and t.c >= 1)
            if vs:
                v = self.pick(vs)
                n = env[v].c
                return self.pick(['%s(%d)' % (v, self.rng.randint(1, n)), '%s(end)' % v,
                                  '%s(end-%d)' % (v, self.rng.randint(0, n - 1))])
            vs = self.vars_of(env, lambda t: t.kind == 'num' and t.r > 1)
            if vs:
                v = self.pick(vs)
                return '%s(%d, %s)' % (v, self.rng.randint(1, env[v].r),
                                       self.pick(['end', str(self.rng.randint(1, env[v].c))]))
        if r < 0.55:
            vs = self.vars_of(env, lambda t: t.row())
            if vs:
                v = self.pick(vs)
                if not env[v].c:
                    # Octave's mod and rem refuse logical values: the tests stay numbers.
                    f = self.pick(['sum', 'numel', 'length', 'prod', 'nnz', 'isempty', 'any'])
                    return ('double(%s(%s))' if f in ('isempty', 'any') else '%s(%s)') % (f, v)
                return '%s(%s)' % (self.pick(['sum', 'numel', 'max', 'min', 'mean', 'prod', 'nnz', 'length']), v)
            return 'sum(%s)' % self.rowexpr(env, self.rng.randint(1, 4), d - 1)
        if r < 0.62:
            vs = self.vars_of(env, lambda t: t.kind == 'str')
            if vs:
                return '%s(%s)' % (self.pick(['numel', 'length']), self.pick(vs))
            vs = self.vars_of(env, lambda t: t.kind == 'cell')
            if vs:
                return 'numel(%s)' % self.pick(vs)
        if r < 0.68:
            opts = []
            for n, t in env.items():
                if t.kind == 'cell' and t.elems:
                    opts += ['%s{%d}' % (n, i + 1) for i, e in enumerate(t.elems) if e.kind == 'num' and e.r == 1 and e.c == 1]
                    # Comma lists of number rows joined in a literal.
                    if all(e.kind == 'num' and (e.r == 1 or (e.r == 0 and e.c == 0)) for e in t.elems):
                        k = self.rng.randint(1, len(t.elems))
                        opts += ['sum([%s{:}])' % n, 'numel([%s{:}, 1])' % n, 'sum([0 %s{[%d end]}])' % (n, k)]
                if t.kind == 'struct':
                    opts += ['%s.%s' % (n, f) for f, e in t.fields.items() if e.kind == 'num' and e.r == 1 and e.c == 1]
            if opts:
                return self.pick(opts)
        hs = [h for h in self.helpers if h[2][0].kind == 'num' and h[2][0].scalar()]
        if r < 0.72 and hs:
            h = self.pick(hs)
            return '%s(%s)' % (h[0], ', '.join(self.arg(env, t, d - 1) for t in h[1]))
        if r < 0.80:
            f = self.pick(['abs', 'floor', 'round', 'fix', 'sign', '-'])
            if f == '-':
                return '-(%s)' % self.scalar(env, d - 1)
            return '%s(%s)' % (f, self.scalar(env, d - 1))
        if r < 0.86:
            f = self.pick(['mod', 'rem', 'max', 'min'])
            return '%s(%s, %s)' % (f, self.scalar(env, d - 1), self.pick(['2', '3', '5', self.scalar(env, d - 1)]))
        if r < 0.89:
            return '(%s) * %s' % (self.cond(env, d - 1), self.scalar(env, d - 1))
        op = self.pick(['+', '-', '*', '/', '+', '-', '*'])
        return '(%s %s %s)' % (self.scalar(env, d - 1), op, self.scalar(env, d - 1))

    def rowexpr(self, env, n, d):
        """A numeric row of exactly n elements."""
        r = self.r()
        vs = self.vars_of(env, lambda t: t.kind == 'num' and t.r == 1 and t.c == n)
        if d <= 0 or r < 0.2:
            if vs and self.r() < 0.7:
                return self.pick(vs)
            if n == 0:
                return self.pick(['[]', 'zeros(1, 0)'])
            if self.r() < 0.5:
                a = self.rng.randint(-3, 5)
                return '(%d:%d)' % (a, a + n - 1)
            return '[%s]' % ' '.join(self.lit() for _ in range(n))
        if r < 0.35 and n >= 1:
            return '[%s]' % ', '.join(self.scalar(env, d - 1) for _ in range(n))
        if r < 0.45:
            a = self.pick(['+', '-', '.*', './', '+', '*'])
            if self.r() < 0.5:
                return '(%s %s %s)' % (self.rowexpr(env, n, d - 1), a, self.scalar(env, d - 1))
            return '(%s %s %s)' % (self.scalar(env, d - 1), a.replace('./', '-'), self.rowexpr(env, n, d - 1))
        if r < 0.52:
            return '(%s %s %s)' % (self.rowexpr(env, n, d - 1), self.pick(['+', '-', '.*']),
                                   self.rowexpr(env, n, d - 1))
        if r < 0.62:
            f = self.pick(['abs', 'floor', 'cumsum', 'fliplr', 'sort', 'round', '-', 'mod3', 'sortd', 'sq'])
            inner = self.rowexpr(env, n, d - 1)
            if f == '-':
                return '-%s' % inner if inner[0] in '([' or inner.isidentifier() else '-(%s)' % inner
            if f == 'mod3':
                return 'mod(%s, 3)' % inner
            if f == 'sortd':
                return "sort(%s, 'descend')" % inner
            if f == 'sq':
                return '(%s).^2' % inner
            return '%s(%s)' % (f, inner)
        if r < 0.70:
            big = self.vars_of(env, lambda t: t.row() and t.c is not None and t.c >= n)
            if big:
                v = self.pick(big)
                m = env[v].c
                if n == m and self.r() < 0.5:
                    return '%s(end:-1:1)' % v
                start = self.rng.randint(1, m - n + 1) if m >= n else 1
                if n == 0:
                    return '%s([])' % v
                if self.r() < 0.5:
                    return '%s(%d:%d)' % (v, start, start + n - 1)
                return '%s([%s])' % (v, ' '.join(str(self.rng.randint(1, m)) for _ in range(n)))
        if r < 0.76:
            ms = self.vars_of(env, lambda t: t.kind == 'num' and t.r is not None and t.r > 1 and t.c == n)
            if ms:
                v = self.pick(ms)
                return '%s(%s, :)' % (v, self.pick(['end', str(self.rng.randint(1, env[v].r))]))
            ms = self.vars_of(env, lambda t: t.kind == 'num' and t.r == n and t.c is not None and t.c > 1)
            if ms:
                v = self.pick(ms)
                return "%s(:, %d)'" % (v, self.rng.randint(1, env[v].c))
        if r < 0.84:
            f = self.pick(['zeros', 'ones', 'repmat', 'linspace'])
            if f == 'repmat':
                return 'repmat(%s, 1, %d)' % (self.scalar(env, d - 1), n)
            if f == 'linspace':
                return 'linspace(%s, %s, %d)' % (self.lit(), self.lit(), n)
            return '%s(1, %d)' % (f, n)
        if n >= 1:
            k = self.rng.randint(0, n)
            left = self.rowexpr(env, k, d - 1) if k else None
            right = self.rowexpr(env, n - k, d - 1) if n - k else None
            return '[%s]' % ', '.join(x for x in (left, right) if x)
        return '[]'

    def matexpr(self, env, rr, cc, d):
        vs = self.vars_of(env, lambda t: t.kind == 'num' and t.r == rr and t.c == cc)
        r = self.r()
        if vs and (d <= 0 or r < 0.3):
            return self.pick(vs)
        if d <= 0 or r < 0.5:
            a = self.rng.randint(-2, 4)
            return self.pick(['reshape(%d:%d, %d, %d)' % (a, a + rr * cc - 1, rr, cc),
                              'zeros(%d, %d)' % (rr, cc), 'ones(%d, %d) * %s' % (rr, cc, self.lit())])
        if r < 0.6:
            return "(%s)'" % self.matexpr(env, cc, rr, d - 1)
        if r < 0.7:
            return '[%s]' % '; '.join(self.rowexpr(env, cc, d - 1) for _ in range(rr))
        if r < 0.8:
            k = self.rng.randint(1, 3)
            return '(%s * %s)' % (self.matexpr(env, rr, k, d - 1), self.matexpr(env, k, cc, d - 1))
        if r < 0.9:
            return 'repmat(%s, %d, 1)' % (self.rowexpr(env, cc, d - 1), rr)
        return '(%s %s %s)' % (self.matexpr(env, rr, cc, d - 1), self.pick(['+', '-', '.*']),
                               self.pick([self.scalar(env, d - 1), self.matexpr(env, rr, cc, d - 1)]))

    def cond(self, env, d):
        r = self.r()
        if d <= 0 or r < 0.45:
            return '%s %s %s' % (self.scalar(env, d - 1), self.pick(['<', '>', '==', '~=', '<=', '>=']),
                                 self.scalar(env, d - 1))
        if r < 0.6:
            return '(%s) %s (%s)' % (self.cond(env, d - 1), self.pick(['&&', '||']), self.cond(env, d - 1))
        if r < 0.65:
            return '~(%s)' % self.cond(env, d - 1)
        if r < 0.75:
            vs = self.vars_of(env, lambda t: t.kind == 'str')
            if vs:
                return "strcmp(%s, '%s')" % (self.pick(vs), self.pick(WORDS).replace("'", "''"))
        if r < 0.85:
            vs = self.vars_of(env, lambda t: t.row())
            if vs:
                v = self.pick(vs)
                return self.pick(['any(%s > %s)' % (v, self.lit()), 'all(%s ~= 0)' % v, 'isempty(%s)' % v])
        if r < 0.9:
            vs = self.vars_of(env, lambda t: t.kind == 'struct')
            if vs:
                return "isfield(%s, '%s')" % (self.pick(vs), self.pick(FIELDS))
        return self.pick(['true', 'false', '%s > 0' % self.scalar(env, d - 1)])

    def strexpr(self, env, d):
        """A text row of some length (returned as (text, length or None))."""
        r = self.r()
        vs = self.vars_of(env, lambda t: t.kind == 'str')
        if d <= 0 or r < 0.25:
            if vs and self.r() < 0.5:
                v = self.pick(vs)
                return v, env[v].c
            w = self.pick(WORDS + [''])
            return "'%s'" % w.replace("'", "''"), len(w)
        if r < 0.4:
            a, na = self.strexpr(env, d - 1)
            b, nb = self.strexpr(env, d - 1)
            return '[%s, %s]' % (a, b), None if na is None or nb is None else na + nb
        if r < 0.55:
            a, na = self.strexpr(env, d - 1)
            f = self.pick(['upper', 'lower', 'fliplr', 'strtrim', 'deblank'])
            return '%s(%s)' % (f, a), na if f in ('upper', 'lower', 'fliplr') else None
        if r < 0.7:
            f = self.pick(['num2str', 'int2str', 'mat2str', 'sprintf_d', 'sprintf_g', 'num2str_row'])
            if f == 'sprintf_d':
                return "sprintf('%%d-%%s', %s, %s)" % (self.scalar(env, d - 1), self.strexpr(env, d - 1)[0]), None
            if f == 'sprintf_g':
                return "sprintf('%%g,', %s)" % self.rowexpr(env, self.rng.randint(1, 4), d - 1), None
            if f == 'mat2str':
                return 'mat2str(%s)' % self.rowexpr(env, self.rng.randint(0, 4), d - 1), None
            if f == 'num2str_row':
                return 'num2str(%s)' % self.rowexpr(env, self.rng.randint(1, 4), d - 1), None
            return '%s(%s)' % (f, self.scalar(env, d - 1)), None
        if r < 0.8:
            a, na = self.strexpr(env, d - 1)
            return "strrep(%s, '%s', '%s')" % (a, self.pick(['a', 'l', ' ', 'ab']), self.pick(['', 'XY', '_'])), None
        if r < 0.85:
            a, na = self.strexpr(env, d - 1)
            return "regexprep(%s, '[aeiou]', '*')" % a, na
        if r < 0.9:
            cs = [n for n, t in env.items() if t.kind == 'cell' and t.elems is not None and t.elems
                  and all(e.kind == 'str' for e in t.elems)]
            if cs:
                return "strjoin(%s, '%s')" % (self.pick(cs), self.pick([', ', '-', ''])), None
        for v in vs:
            n = env[v].c
            if n is not None and n >= 2:
                a = self.rng.randint(1, n)
                b = self.rng.randint(a, n)
                if self.r() < 0.5:
                    return '%s(%d:%d)' % (v, a, b), b - a + 1
                return '%s(%d:end)' % (v, a), n - a + 1
        return "repmat('ab', 1, %d)" % self.rng.randint(0, 3), None

    def cellexpr(self, env, d):
        r = self.r()
        if r < 0.5:
            elems = []
            parts = []
            for _ in range(self.rng.randint(0, 4)):
                t, e = self.anyval(env, d - 1, no_cell=True)
                elems.append(e)
                parts.append(t)
            return '{%s}' % ', '.join(parts), Ty('cell', 1, len(elems), elems)
        if r < 0.7:
            n = self.rng.randint(1, 4)
            return 'num2cell(%s)' % self.rowexpr(env, n, d - 1), Ty('cell', 1, n, [S() for _ in range(n)])
        if r < 0.85:
            ws = self.rng.sample(WORDS[:4], self.rng.randint(1, 3))
            return '{%s}' % ', '.join("'%s'" % w for w in ws), Ty('cell', 1, len(ws), [Ty('str', 1, len(w)) for w in ws])
        a, _ = self.strexpr(env, d - 1)
        return "strsplit(%s, ' ')" % a, Ty('cell', 1, None)

    def structexpr(self, env, d):
        fields = {}
        parts = []
        for f in self.rng.sample(FIELDS[:5], self.rng.randint(1, 3)):
            if self.r() < 0.5:
                fields[f] = S()
                parts.append("'%s', %s" % (f, self.scalar(env, d - 1)))
            else:
                t, n = self.strexpr(env, d - 1)
                fields[f] = Ty('str', 1, n)
                parts.append("'%s', %s" % (f, t))
        return 'struct(%s)' % ', '.join(parts), Ty('struct', fields=fields)

    def anyval(self, env, d, no_cell=False):
        """Any value: (text, type)."""
        r = self.r()
        if r < 0.35:
            return self.scalar(env, d), S()
        if r < 0.55:
            n = self.rng.randint(0, 5)
            return self.rowexpr(env, n, d), row(n)
        if r < 0.65:
            rr, cc = self.rng.randint(2, 3), self.rng.randint(2, 4)
            return self.matexpr(env, rr, cc, d), Ty('num', rr, cc)
        if r < 0.8:
            t, n = self.strexpr(env, d)
            return t, Ty('str', 1, n)
        if r < 0.87:
            return self.cond(env, d), Ty('bool')
        if r < 0.95 and not no_cell:
            return self.cellexpr(env, d)
        if not no_cell:
            return self.structexpr(env, d)
        return self.scalar(env, d), S()

    def arg(self, env, t, d):
        if t.kind == 'str':
            return self.strexpr(env, d)[0]
        if t.c == 1:
            return self.scalar(env, d)
        return self.rowexpr(env, t.c, d)

    # ---- statements ----

    def semi(self):
        return ';' if self.r() < 0.8 else ''

    def assign_new(self, env, out):
        name = self.fresh(env)
        t, ty = self.anyval(env, 2)
        out.append('%s = %s%s' % (name, t, self.semi()))
        env[name] = ty

    def indexed(self, env, out):
        names = [n for n in env if n not in self.readonly or (env[n].row() and env[n].c is None)]
        if not names:
            return self.assign_new(env, out)
        v = self.pick(names)
        t = env[v]
        d = 1
        if t.row() and t.c is not None:
            n = t.c
            r = self.r()
            if r < 0.3:
                out.append('%s(end+1) = %s;' % (v, self.scalar(env, d)))
                t.c = n + 1
            elif r < 0.5:
                k = self.rng.randint(1, n + 3)
                out.append('%s(%d) = %s;' % (v, k, self.scalar(env, d)))
                t.c = max(n, k)
            elif r < 0.7 and n >= 1:
                k = self.rng.randint(1, n)
                out.append('%s(%s) = [];' % (v, self.pick([str(k), 'end', '[%d %d]' % (k, k)])))
                t.c = n - 1
            elif n >= 2:
                a = self.rng.randint(1, n - 1)
                out.append('%s(%d:%d) = %s;' % (v, a, a + 1, self.pick([self.scalar(env, d), self.rowexpr(env, 2, d)])))
            else:
                out.append('%s(%s > %s) = %s;' % (v, v, self.lit(), self.scalar(env, d)))
        elif t.row():
            r = self.r()
            if r < 0.5:
                out.append('%s(end+1) = %s;' % (v, self.scalar(env, d)))
            else:
                out.append('%s(%s < %s) = [];' % (v, v, self.lit()))
        elif t.kind == 'num' and t.r > 1 and t.c is not None:
            r = self.r()
            if r < 0.3:
                out.append('%s(%d, %d) = %s;' % (v, self.rng.randint(1, t.r + 1), self.rng.randint(1, t.c + 1),
                                                  self.scalar(env, d)))
                env.pop(v)  # size may have grown: used no more
            elif r < 0.5:
                out.append('%s(end+1, :) = %s;' % (v, self.rowexpr(env, t.c, d)))
                t.r += 1
            elif r < 0.7 and t.c > 1:
                out.append('%s(:, %s) = [];' % (v, self.pick(['end', '1', str(t.c)])))
                t.c -= 1
            else:
                out.append('%s(%d, :) = %s;' % (v, self.rng.randint(1, t.r), self.rowexpr(env, t.c, d)))
        elif t.kind == 'str' and t.c is not None and t.c >= 1:
            out.append("%s(%d) = '%s';" % (v, self.rng.randint(1, t.c), self.pick('xyZ_ ')))
        elif t.kind == 'cell' and t.elems is not None:
            r = self.r()
            if r < 0.5:
                e, et = self.anyval(env, d, no_cell=True)
                out.append('%s{end+1} = %s;' % (v, e))
                t.elems.append(et)
                t.c += 1
            elif r < 0.75 and t.elems:
                k = self.rng.randint(1, len(t.elems))
                out.append('%s(%d) = [];' % (v, k))
                del t.elems[k - 1]
                t.c -= 1
            elif t.elems:
                k = self.rng.randint(1, len(t.elems))
                e, et = self.anyval(env, d, no_cell=True)
                out.append('%s{%d} = %s;' % (v, k, e))
                t.elems[k - 1] = et
            else:
                out.append('%s{3} = %s;' % (v, self.scalar(env, d)))
                t.elems = [Ty('num', 0, 0), Ty('num', 0, 0), S()]
                t.c = 3
        elif t.kind == 'struct':
            f = self.pick(FIELDS)
            r = self.r()
            if r < 0.2 and f in t.fields and t.fields[f].row() and t.fields[f].c is not None:
                out.append('%s.%s(end+1) = %s;' % (v, f, self.scalar(env, d)))
                t.fields[f].c += 1
            elif r < 0.35 and (f not in t.fields or t.fields[f].kind == 'struct'):
                g = self.pick(FIELDS)
                out.append('%s.%s.%s = %s;' % (v, f, g, self.scalar(env, d)))
                if f in t.fields and t.fields[f].kind == 'struct':
                    t.fields[f].fields[g] = S()
                else:
                    t.fields[f] = Ty('struct', fields={g: S()})
            elif r < 0.45 and len(t.fields) > 1:
                g = self.pick(sorted(t.fields))
                out.append("%s = rmfield(%s, '%s');" % (v, v, g))
                del t.fields[g]
            else:
                e, et = self.anyval(env, d, no_cell=True)
                out.append('%s.%s = %s;' % (v, f, e))
                t.fields[f] = et
        else:
            self.assign_new(env, out)

    def printing(self, env, out):
        names = list(env)
        r = self.r()
        if r < 0.25 and names:
            v = self.pick(names)
            out.append(self.pick(['disp(%s)' % v, v]))
        elif r < 0.35:
            t, _ = self.anyval(env, 2)
            out.append('disp(%s)' % t)
        elif r < 0.55:
            fmt = self.pick(['%d', '%g', '%5.2f', '%.3f', '%-6g|', '%+d', '%e', '%x'])
            out.append("%s('%s\\n', %s);" % (self.pick(['printf', 'fprintf']), fmt, self.scalar(env, 2)))
        elif r < 0.65:
            out.append("fprintf('%%s: %%g\\n', %s, %s);" % (self.strexpr(env, 1)[0], self.scalar(env, 1)))
        elif r < 0.75:
            n = self.rng.randint(0, 5)
            out.append("printf('%s\\n', %s);" % (self.pick(['%g ', '%d,', '[%4.1f]']), self.rowexpr(env, n, 2)))
        elif r < 0.82:
            out.append('%s' % self.scalar(env, 2))  # ans = ...
        elif r < 0.9:
            s, _ = self.strexpr(env, 2)
            out.append(self.pick(["printf('%%s|\\n', %s);" % s, 'disp(%s)' % s, "fprintf('[%%-8s]\\n', %s);" % s]))
        else:
            rr, cc = self.rng.randint(1, 3), self.rng.randint(1, 4)
            out.append(self.pick(['disp(%s)', 'm = %s', 'disp(mat2str(%s))', 'disp(num2str(%s))'])
                       % self.matexpr(env, rr, cc, 2))

    def merge(self, before, branches):
        """Variables after a block: those every branch leaves with the same type;
        a row whose length differs becomes a row of unknown length."""
        out = {}
        for n, t in before.items():
            ts = [b.get(n) for b in branches]
            if any(x is None for x in ts):
                continue
            if all(x.same(ts[0]) for x in ts):
                out[n] = ts[0]
            elif all(x.row() for x in ts):
                out[n] = row(None)
        return out

    def block(self, env, out, n, indent):
        lines = []
        for _ in range(n):
            self.statement(env, lines)
        out.extend(indent + l for l in lines)

    def control(self, env, out):
        self.depth += 1
        r = self.r()
        nested = self.rng.randint(1, 3)
        if r < 0.3:
            branches = [self.branch(env, out, 'if %s' % self.cond(env, 2), nested, '  ')]
            if self.r() < 0.4:
                branches.append(self.branch(env, out, 'elseif %s' % self.cond(env, 2), nested, '  '))
            if self.r() < 0.6:
                branches.append(self.branch(env, out, 'else', nested, '  '))
            else:
                branches.append(env)
            out.append('end')
            merged = self.merge(env, branches)
        elif r < 0.7:
            merged = self.loop(env, out, nested)
        elif r < 0.85:
            strs = self.vars_of(env, lambda t: t.kind == 'str')
            if strs and self.r() < 0.5:
                subj = self.pick(strs)
                cases = ["'%s'" % w.replace("'", "''") for w in self.rng.sample(WORDS, 3)]
                cases[1] = "{%s, '%s'}" % (cases[1], self.pick(WORDS).replace("'", "''"))
            else:
                subj = self.scalar(env, 1)
                cases = [str(x) for x in self.rng.sample(range(-1, 6), 3)]
                cases[2] = '{%s, %d}' % (cases[2], self.rng.randint(6, 9))
            out.append('switch %s' % subj)
            branches = [self.branch(env, out, '  case %s' % c, nested, '    ')
                        for c in cases[:self.rng.randint(1, 3)]]
            if self.r() < 0.6:
                branches.append(self.branch(env, out, '  otherwise', nested, '    '))
            else:
                branches.append(env)
            out.append('end')
            merged = self.merge(env, branches)
        else:
            merged = self.call_helper(env, out)
        self.depth -= 1
        env.clear()
        env.update(merged)

    def branch(self, env, out, head, nested, indent):
        """One branch of an if or a switch: its head line and a block on a
        copy of the variables; returns the variables after it."""
        out.append(head)
        e = {k: v.copy() for k, v in env.items()}
        self.block(e, out, nested, indent)
        return e

    def loop(self, env, out, nested):
        # Some known rows become rows of unknown length, so that the body may
        # grow them; every variable from before the loop is read-only in it.
        for n, t in env.items():
            if t.row() and t.c is not None and self.r() < 0.4:
                env[n] = row(None)
        if self.r() < 0.65:
            var = 'k%d' % self.depth
            rows = self.vars_of(env, lambda t: t.row() and t.c is not None and t.c >= 1)
            if rows and self.r() < 0.3:
                over = self.pick(rows)
            else:
                over = self.pick(['1:%d' % self.rng.randint(1, 4), '%d:-1:1' % self.rng.randint(1, 3),
                                  '[%s]' % ' '.join(self.lit() for _ in range(self.rng.randint(1, 3)))])
            out.append('for %s = %s' % (var, over))
            head = []
        else:
            var = 'w%d' % self.depth
            out.append('%s = 0;' % var)
            out.append('while %s < %d' % (var, self.rng.randint(1, 4)))
            head = ['%s = %s + 1;' % (var, var)]
        inner = {n: t.copy() for n, t in env.items()}
        inner[var] = S()
        saved = set(self.readonly)
        self.readonly |= set(inner)
        body = head
        if self.r() < 0.3:
            body += ['if %s' % self.cond(inner, 1), '  %s' % self.pick(['break;', 'continue;']), 'end']
        self.block(inner, body, nested, '')
        self.readonly = saved
        out.extend('  ' + l for l in body)
        out.append('end')
        merged = self.merge(env, [env, inner])
        merged[var] = S()
        return merged

    def call_helper(self, env, out):
        if not self.helpers or self.r() < 0.3:
            self.make_helper()
        name, ins, outs, _ = self.pick(self.helpers)
        args = [self.arg(env, t, 1) for t in ins]
        if len(ins) > 1 and self.r() < 0.3:
            args = args[:-1]  # the helper gives the last input a default
        k = self.rng.randint(1, len(outs))
        names = [self.fresh(env) for _ in range(k)]
        shown = list(names)
        if k > 1 and self.r() < 0.3:
            shown[0] = '~'
        out.append('[%s] = %s(%s)%s' % (', '.join(shown), name, ', '.join(args), self.semi()))
        merged = dict(env)
        for n, s, t in zip(names, shown, outs):
            if s != '~':
                merged[n] = t.copy()
        return merged

    def make_helper(self):
        name = '%s_h%d' % (self.prefix, len(self.helpers) + 1)
        ins = [self.pick([S(), S(), row(3), Ty('str', 1, None)]) for _ in range(self.rng.randint(1, 3))]
        params = ['x%d' % (i + 1) for i in range(len(ins))]
        outs_n = self.rng.randint(1, 3)
        env = {p: t.copy() for p, t in zip(params, ins)}
        body = []
        if len(ins) > 1:
            d = self.arg({}, ins[-1], 0)
            body.append('if nargin < %d' % len(ins))
            body.append('  %s = %s;' % (params[-1], d))
            body.append('end')
        saved = self.depth
        self.depth = 5  # no helpers made or called from inside a helper
        helpers, self.helpers = self.helpers, []
        for _ in range(self.rng.randint(1, 4)):
            self.statement(env, body, no_control=True)
        self.helpers = helpers
        self.depth = saved
        outs = []
        onames = ['y%d' % (i + 1) for i in range(outs_n)]
        for i, o in enumerate(onames):
            t, ty = self.anyval(env, 1, no_cell=True)
            if i > 0 and self.r() < 0.5:
                body.append('if nargout > %d' % i)
                body.append('  %s = %s;' % (o, t))
                body.append('end')
            else:
                body.append('%s = %s;' % (o, t))
            outs.append(ty)
        text = ['function [%s] = %s(%s)' % (', '.join(onames), name, ', '.join(params))]
        text += ['  ' + l for l in body]
        text.append('end')
        self.helpers.append((name, ins, outs, '\n'.join(text)))

    def statement(self, env, out, no_control=False):
        r = self.r()
        if r < 0.25 or not env:
            self.assign_new(env, out)
        elif r < 0.5:
            self.indexed(env, out)
        elif r < 0.75:
            self.printing(env, out)
        elif r < 0.85 and env:
            # an existing variable gets a new value, in a loop of the same type
            v = self.pick(list(env))
            if v in self.readonly:
                if not env[v].scalar() or env[v].kind != 'num' or v.startswith(('k', 'w')):
                    return self.printing(env, out)
                t, ty = self.scalar(env, 2), S()
            else:
                t, ty = self.anyval(env, 2)
            out.append('%s = %s%s' % (v, t, self.semi()))
            env[v] = ty
        elif self.depth < 2 and not no_control:
            self.control(env, out)
        else:
            self.printing(env, out)


def program(rng, name, statements=12):
    """One random program: the subfunction `name()` that prints a header line and
    then what its statements print, followed by its helper subfunctions."""
    g = Gen(rng, name)
    env = {}
    body = []
    for _ in range(statements):
        g.statement(env, body)
    lines = ['function %s()' % name, "  printf('--- %s\\n');" % name]
    lines += ['  ' + l for l in body]
    lines.append('end')
    for h in g.helpers:
        lines.append(h[3])
    return '\n'.join(lines) + '\n'


def seeded(seed, index):
    """The generator of program `index` of a run with `seed`."""
    return random.Random('%d-%d' % (seed, index))
