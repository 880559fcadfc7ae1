#!/usr/bin/env python3
"""Differential test against GNU Octave with random programs (tools/mgen.py):
statements, control flow, subfunctions with several outputs, cells, structures,
strings, growth and deletion, printing. Programs go in batches: each batch is
one main.m whose main calls p00000(), p00001(), ... (each prints a header line
first), translated, built and run once and run once under Octave; the outputs
are compared program by program. A batch that does not translate or compile is
split until the programs at fault are found.

Usage: tools/fuzz-programs.py [--root BUILD_DIR] [--batch N] [--out DIR] SEED COUNT
Programs are numbered from 0 to COUNT-1; program i depends only on SEED and i,
so `--first I COUNT` reruns part of a run. Each program that differs is written
to OUT/pNNNNN/ (main.m running it alone, octave.txt, compiled.txt); a summary
line per batch and the totals are printed. Exit status 1 when any differed.
"""
import argparse
import importlib.util
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import mgen  # noqa: E402

_spec = importlib.util.spec_from_file_location('try_real', os.path.join(HERE, 'try-real.py'))
try_real = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(try_real)

OCTAVE = ['octave-cli', '--no-init-file', '--quiet', '--no-history', '--no-window-system']


def run(args, cwd, timeout):
    try:
        p = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           stdin=subprocess.DEVNULL, timeout=timeout)
        return p.returncode, p.stdout.decode('utf-8', 'replace'), p.stderr.decode('utf-8', 'replace')
    except subprocess.TimeoutExpired as e:
        out = (e.stdout or b'').decode('utf-8', 'replace')
        return 'timeout', out, ''


def main_text(names):
    lines = ['function main']
    for n in names:
        lines += ['  try', '    %s();' % n, '  catch err', "    printf('error: %s\\n', err.message);", '  end']
    lines.append('end')
    return '\n'.join(lines) + '\n'


def write(work, names, progs):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, 'main.m'), 'w') as f:
        f.write(main_text(names) + ''.join('\n' + progs[n] for n in names))


def sections(text):
    """The output of each program, by name."""
    out, name = {}, None
    for line in text.splitlines(keepends=True):
        m = re.match(r'--- (p\d+)$', line.rstrip('\n'))
        if m:
            name = m.group(1)
            out[name] = ''
        elif name:
            out[name] += line
    return out


class Runner:
    def __init__(self, root, out_dir):
        self.root = root
        self.zorvex = os.path.join(root, 'zorvex')
        self.out_dir = out_dir
        self.found = []  # (program, kind, detail)

    def translate(self, work):
        """Translates main.m and checks every unit with g++; (ok, report)."""
        status, out, err = run([self.zorvex, '-nologo', '-trans', '-force', 'main.m'], work, 300)
        if status != 0:
            return False, 'translate', (out + err).strip().splitlines()[-1:]
        error = try_real.syntax_error(work, self.root)
        if error is not None:
            return False, 'g++', [error]
        return True, '', []

    def culprits(self, work, names, progs):
        """The programs that do not translate or compile alone, found by halving."""
        write(work, names, progs)
        ok, kind, detail = self.translate(work)
        if ok:
            return []
        if len(names) == 1:
            return [(names[0], kind, detail[0] if detail else '')]
        half = len(names) // 2
        return self.culprits(work, names[:half], progs) + self.culprits(work, names[half:], progs)

    def named_culprits(self, work, report, names):
        """The programs that the translator's or g++'s report names: the
        function of g++'s errors, the program holding the reported line."""
        found = {}
        for m in re.finditer(r"In function [^\n]*?(p\d{5})[^\n]*\n([^\n]*)", report):
            found.setdefault(m.group(1), ('g++', m.group(2).strip()))
        m = re.search(r'^main\.m\((\d+)\) : error: .*$', report, re.M)
        if m:
            with open(os.path.join(work, 'main.m')) as f:
                lines = f.read().splitlines()[:int(m.group(1))]
            heads = [re.match(r'function (?:\[.*\] = )?(p\d{5})', l) for l in lines]
            heads = [h.group(1) for h in heads if h]
            if heads:
                found.setdefault(heads[-1], ('translate', m.group(0)))
        return [(n, kind, detail) for n, (kind, detail) in found.items() if n in names]

    def keep(self, name, progs, octave, compiled, kind):
        self.found.append((name, kind))
        d = os.path.join(self.out_dir, name)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, 'main.m'), 'w') as f:
            f.write(main_text([name]) + '\n' + progs[name])
        with open(os.path.join(d, 'octave.txt'), 'w') as f:
            f.write(octave)
        with open(os.path.join(d, 'compiled.txt'), 'w') as f:
            f.write(compiled)

    def batch(self, work, names, progs):
        """Runs the programs; returns how many were compared."""
        write(work, names, progs)
        status, expected, _ = run(OCTAVE + ['main.m'], work, 600)
        write(work, names, progs)  # Octave leaves nothing, but start clean
        status, out, err = run([self.zorvex, '-nologo', 'main.m'], work, 1200)
        if status != 0 or not os.path.exists(os.path.join(work, 'main')):
            bad = self.named_culprits(work, out + err, names)
            if not bad:
                bad = self.culprits(work + '-split', names, progs)
                shutil.rmtree(work + '-split', ignore_errors=True)
            if not bad:
                print('batch did not build, but every part did: %s' % (out + err).strip().splitlines()[-1:])
                return 0
            for name, kind, detail in bad:
                self.keep(name, progs, sections(expected).get(name, ''), detail, kind)
                print('  %s: %s: %s' % (name, kind, detail))
            rest = [n for n in names if n not in {b[0] for b in bad}]
            return len(bad) + (self.batch(work, rest, progs) if rest else 0)
        status, actual, actual_err = run(['./main'], work, 300)
        want, got = sections(expected), sections(actual)
        compared = 0
        for i, n in enumerate(names):
            if n not in got:
                # The program ended (a signal, exit or a time-out) in the program
                # before: the rest runs in a batch of its own.
                last = names[i - 1] if i else None
                if last and last not in [f[0] for f in self.found]:
                    self.keep(last, progs, want.get(last, ''), got.get(last, '') + actual_err, 'ended:%s' % status)
                    print('  %s: the program ended (status %s)' % (last, status))
                return compared + (self.batch(work, names[i:], progs) if i else len(names))
            compared += 1
            if want.get(n) != got[n]:
                self.keep(n, progs, want.get(n, ''), got[n], 'differs')
                print('  %s: differs' % n)
        return compared


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..', 'build'))
    ap.add_argument('--batch', type=int, default=100)
    ap.add_argument('--out', default='fuzz-programs')
    ap.add_argument('--first', type=int, default=0)
    ap.add_argument('seed', type=int)
    ap.add_argument('count', type=int)
    opts = ap.parse_args()
    runner = Runner(os.path.abspath(opts.root), os.path.abspath(opts.out))
    work = os.path.join(os.path.abspath(opts.out), 'work')
    total = 0
    for first in range(opts.first, opts.first + opts.count, opts.batch):
        n = min(opts.batch, opts.first + opts.count - first)
        names = ['p%05d' % i for i in range(first, first + n)]
        progs = {name: mgen.program(mgen.seeded(opts.seed, i), name) for i, name in zip(range(first, first + n), names)}
        before = len(runner.found)
        total += runner.batch(work, names, progs)
        print('programs %d..%d: %d found (%d run in all, %d found in all)' % (
            first, first + n - 1, len(runner.found) - before, total, len(runner.found)), flush=True)
    shutil.rmtree(work, ignore_errors=True)
    print('%d programs, %d differ' % (total, len(runner.found)))
    return 1 if runner.found else 0


if __name__ == '__main__':
    sys.exit(main())
