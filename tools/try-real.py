#!/usr/bin/env python3
"""Tries zorvex on real M code: every M-file below the given folders is taken as
a main file in turn (with the other M-files of its folder beside it), translated
with -trans, and its generated C++ compiled with g++ -fsyntax-only against the
root directory's headers. Prints one line per file and a summary that counts the
outcomes and ranks the translator's reports and g++'s first errors, so that the
commonest causes of failure show first.

Usage: tools/try-real.py [--root BUILD_DIR] [--limit N] [--keep DIR] [--run] FOLDER|FILE...
--keep writes each failing file's work folder under DIR for a closer look.
--run builds each file that compiles and takes no arguments, runs it and GNU
Octave on it (60 s each at most) and compares what they print: "same",
"differs", or "octave-fails" where Octave itself fails or times out.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The compiler flags of generated programs that matter to what compiles.
GXX_FLAGS = ['-std=c++17']


def m_files(folders):
    for top in folders:
        if os.path.isfile(top):
            yield top
        for d, subdirs, files in os.walk(top):
            subdirs[:] = sorted(s for s in subdirs if not s.startswith('.'))
            for f in sorted(files):
                if f.endswith('.m'):
                    yield os.path.join(d, f)


def stage(path, work):
    # The file's folder is copied whole, so that the functions it calls are found.
    folder = os.path.dirname(path)
    for f in os.listdir(folder):
        src = os.path.join(folder, f)
        if f.endswith('.m') and os.path.isfile(src):
            shutil.copy(src, work)
    for sub in ('private',):
        if os.path.isdir(os.path.join(folder, sub)):
            shutil.copytree(os.path.join(folder, sub), os.path.join(work, sub))


def run(cmd, cwd, timeout):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=timeout)
        return p.returncode, p.stdout.decode('utf-8', 'replace')
    except subprocess.TimeoutExpired:
        return -1, 'timed out after %d s' % timeout


def inputs(path):
    # How many parameters the file's function header declares.
    with open(path, errors='replace') as f:
        m = re.search(r'^\s*function\b[^(\n]*\(([^)]*)\)', f.read(), re.M)
    return len([p for p in m.group(1).split(',') if p.strip()]) if m else 0


def first_error(text):
    for line in text.splitlines():
        if ': error:' in line or 'error:' in line:
            return line.strip()
    lines = [l for l in text.splitlines() if l.strip()]
    return lines[-1] if lines else '(no output)'


def kind(report):
    # Names, line texts and numbers are folded away so that like reports group.
    k = re.sub(r"^.*?\(\d+\) : error: '.*' : ", '', report)
    k = re.sub(r'^[^:]*:\d+:\d+: error: ', '', k)
    k = re.sub(r"'[^']*'", "'X'", k)
    k = re.sub(r'‘[^’]*’', "'X'", k)
    if not k.endswith('.m not found.'):
        k = re.sub(r'\b[\w.-]+\.m\b', 'F.m', k)
    return re.sub(r'\d+', 'N', k)[:110]


def compare_run(main, root, work):
    # Octave runs in a copy of the folder, so that the build leaves it nothing.
    octave_dir = work + '-octave'
    shutil.copytree(work, octave_dir)
    try:
        status, expected = run(['octave-cli', '--no-init-file', '--quiet', '--no-history',
                                '--no-window-system', main], octave_dir, 60)
        if status != 0:
            return 'octave-fails', expected.strip().splitlines()[-1:] or ['']
        status, out = run([os.path.join(root, 'zorvex'), '-nologo', main], work, 300)
        if status != 0:
            return 'g++', [first_error(out)]
        status, actual = run(['./' + main[:-2]], work, 60)
        # Timings differ from run to run: their lines are left out of the comparison.
        timing = re.compile(r'^Elapsed time is .* seconds\.$', re.M)
        actual, expected = timing.sub('', actual), timing.sub('', expected)
        if actual == expected:
            return 'same', ['']
        diff = [l for l in actual.splitlines() if l not in expected.splitlines()]
        return 'differs', [(diff or ['(missing output)'])[0]]
    finally:
        shutil.rmtree(octave_dir, ignore_errors=True)


def syntax_error(work, root):
    """g++'s first error on the generated C++ in work (with the flags of
    generated programs), or None."""
    units = sorted(f for f in os.listdir(work) if f.endswith('.cxx'))
    # The glue file g_*.cxx includes a script's text; other units stand alone.
    included = set()
    for u in units:
        if u.startswith('g_'):
            with open(os.path.join(work, u), errors='replace') as g:
                included.update(re.findall(r'#include "([^"]+\.cxx)"', g.read()))
    for u in units:
        if u in included:
            continue
        status, out = run(['g++'] + GXX_FLAGS + ['-fsyntax-only', '-I', root, '-I', '.', u],
                          work, 300)
        if status != 0:
            return first_error(out)
    return None


def try_file(path, root, keep, compare=False):
    work = tempfile.mkdtemp(prefix='zv-real-')
    try:
        stage(path, work)
        main = os.path.basename(path)
        status, out = run([os.path.join(root, 'zorvex'), '-nologo', '-trans', main], work, 120)
        if status != 0 and 'can not be used as main' in out:
            # A function that takes arguments is reached through a caller that
            # never runs, so that it is translated as a callee.
            main = 'zv_try_main.m'
            with open(os.path.join(work, main), 'w') as f:
                f.write('if 0\n  %s(%s);\nend\n' % (os.path.basename(path)[:-2],
                                                     ', '.join(['[]'] * inputs(path))))
            status, out = run([os.path.join(root, 'zorvex'), '-nologo', '-trans', '-force', main],
                              work, 120)
        if status != 0:
            return 'translate', first_error(out), work
        error = syntax_error(work, root)
        if error is not None:
            return 'g++', error, work
        if compare and main == os.path.basename(path):
            outcome, report = compare_run(main, root, work)
            return outcome, report[0], work
        return 'ok', '', work
    finally:
        if keep is None:
            shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..', 'build'))
    ap.add_argument('--limit', type=int, default=0)
    ap.add_argument('--keep')
    ap.add_argument('--run', action='store_true')
    ap.add_argument('folders', nargs='+')
    a = ap.parse_args()
    root = os.path.abspath(a.root)
    outcomes = collections.Counter()
    reasons = {'translate': collections.Counter(), 'g++': collections.Counter(),
               'differs': collections.Counter()}
    for n, path in enumerate(m_files(a.folders)):
        if a.limit and n >= a.limit:
            break
        outcome, report, work = try_file(path, root, a.keep, a.run)
        outcomes[outcome] += 1
        print('%-9s %s  %s' % (outcome, path, report[:160]), flush=True)
        if outcome in reasons:
            reasons[outcome][kind(report)] += 1
            if a.keep:
                dest = os.path.join(a.keep, re.sub(r'[^\w.-]', '_', path))
                shutil.rmtree(dest, ignore_errors=True)
                shutil.move(work, dest)
        if a.keep and os.path.isdir(work):
            shutil.rmtree(work, ignore_errors=True)
    total = sum(outcomes.values())
    print('\n%d files: %s' % (total, ', '.join('%s %d' % kv for kv in outcomes.most_common())))
    for stage_name, counter in reasons.items():
        if counter:
            print('\nCommonest %s failures:' % stage_name)
            for k, c in counter.most_common(25):
                print('%5d  %s' % (c, k))


if __name__ == '__main__':
    sys.exit(main())
