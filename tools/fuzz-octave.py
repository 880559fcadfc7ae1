#!/usr/bin/env python3
"""Differential test against GNU Octave: writes random M programs of operator
and builtin expressions over numbers, logicals, rows and complex values, runs
each under Octave and compiled by zorvex, and reports every program whose
output differs. Needs octave-cli.

Usage: tools/fuzz-octave.py [--root BUILD_DIR] [--scalar] FIRST_SEED [LAST_SEED]
--scalar declares a and k with %#scalar, so that expressions mix C++ doubles
and matrices. A differing program is kept in fuzz-octave-SEED/ in the current
folder with both outputs; the others are removed.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys

SCALARS = ['a', 'l', '2', '0.5', 'b(2)', 'b(end)', 'k', 'n(1)', '-1']
ROWS = ['b', 'b(1:3)', 'n', 'b(end:-1:1)']
UNARY = ['abs', 'sqrt', 'floor', 'round', 'fix', 'sign', 'exp', 'isnan', 'cos']
BINARY = ['max', 'min', 'mod', 'rem', 'atan2', 'hypot']
REDUCE = ['sum', 'prod', 'any', 'all', 'numel', 'max', 'min', 'mean', 'length', 'cumsum',
          'fliplr', 'sort', 'imag', 'real', 'conj']
WHOLE = ["(b * b.')", "(n.' * b)(2,3)", 'b(mod(k,3)+1)', '(1:3) * a', 'sum(b .* n)']
OPERATORS = ['+', '-', '.*', './', '<', '>=', '==', '~=', '&', '|', '*', '/', '<=', '>']


def expression(rng, depth, row=True):
    if depth == 0:
        return rng.choice(SCALARS + (ROWS if row else []))
    sub = lambda r=row: expression(rng, depth - 1, r)
    r = rng.random()
    if r < 0.10:
        return '-(' + sub() + ')'
    if r < 0.15:
        return '~(' + sub() + ')'
    if r < 0.30:
        return rng.choice(UNARY) + '(' + sub() + ')'
    if r < 0.38:  # rem, mod and atan2 take real numbers only
        return rng.choice(BINARY) + '(real(' + sub() + '), real(' + sub() + '))'
    if r < 0.45:
        return rng.choice(REDUCE) + '(' + sub() + ')'
    if r < 0.48:
        return '(' + sub(False) + ')^' + rng.choice(['2', '0.5', '-1', '3'])
    if r < 0.50:
        return rng.choice(WHOLE)
    if r < 0.55:
        return '(' + sub() + ').^' + rng.choice(['2', '0.5', '-1'])
    op = rng.choice(OPERATORS)
    right = sub(False) if op in ('*', '/') else sub()
    return '(' + sub() + ' ' + op + ' ' + right + ')'


def program(seed, scalar):
    rng = random.Random(seed)
    lines = ['%#scalar a k'] if scalar else []
    lines.append('a = 3; l = true; b = [1 -2 4]; k = 0; n = [0.5 -1.5 2.25];')
    for i in range(100):
        lines.append('r%d = %s' % (i, expression(rng, rng.randint(1, 4))))
        if i % 10 == 5:  # later expressions meet the values earlier ones made
            lines.append('n(2) = r%d(1);' % i)
    return '\n'.join(lines) + '\n'


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True, stdin=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..', 'build'))
    parser.add_argument('--scalar', action='store_true')
    parser.add_argument('first', type=int)
    parser.add_argument('last', type=int, nargs='?')
    opts = parser.parse_args()
    zorvex = os.path.abspath(os.path.join(opts.root, 'zorvex'))
    failed = 0
    for seed in range(opts.first, (opts.last or opts.first) + 1):
        work = os.path.abspath('fuzz-octave-%d' % seed)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        with open(os.path.join(work, 'main.m'), 'w') as f:
            f.write(program(seed, opts.scalar))
        octave = run(['octave-cli', '--no-init-file', '--quiet', '--no-history',
                      '--no-window-system', 'main.m'], work)
        built = run([zorvex, '-nologo', 'main.m'], work)
        compiled = run(['./main'], work) if built.returncode == 0 else None
        same = compiled is not None and compiled.stdout == octave.stdout
        if same:
            shutil.rmtree(work)
            print('seed %d: same' % seed)
            continue
        failed += 1
        with open(os.path.join(work, 'octave.txt'), 'w') as f:
            f.write(octave.stdout + octave.stderr)
        with open(os.path.join(work, 'compiled.txt'), 'w') as f:
            f.write(built.stdout if compiled is None else compiled.stdout + compiled.stderr)
        print('seed %d: differs (%s)' % (seed, 'did not build' if compiled is None else work))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
