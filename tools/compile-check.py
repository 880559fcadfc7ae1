#!/usr/bin/env python3
"""Accepted means compilable: every M input that zorvex translates (-trans exits
0) must give C++ that g++ compiles with the flags of generated programs. A
failure is the translator's fault: it must translate the construct or report it
as unsupported. Prints each accepted input that does not compile, then the
rate; exit status 1 when there is any.

Usage: tools/compile-check.py [--root BUILD_DIR] [--generate N] [--seed S]
                              [--batch K] [--keep DIR] [PATH...]
PATH is an M-file, taken alone as main.m (a fuzzing corpus holds one program
per file, whatever its name), or a folder: an end-to-end case (a folder with
main.m or main-file) is taken whole, any other folder gives its files one by
one. --generate adds N random valid programs (tools/mgen.py, seeded by S), K to
a main file. --keep copies the work folder of each failure under DIR.
"""
import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import mgen  # noqa: E402

_spec = importlib.util.spec_from_file_location('try_real', os.path.join(HERE, 'try-real.py'))
try_real = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(try_real)


def inputs(paths):
    """(label, {file name: bytes}, main file name) for each input."""
    for path in paths:
        if os.path.isfile(path):
            with open(path, 'rb') as f:
                yield path, {'main.m': f.read()}, 'main.m'
            continue
        if os.path.exists(os.path.join(path, 'main.m')) or os.path.exists(os.path.join(path, 'main-file')):
            if os.path.exists(os.path.join(path, 'translate-error')):
                continue
            main = 'main.m'
            if os.path.exists(os.path.join(path, 'main-file')):
                with open(os.path.join(path, 'main-file')) as f:
                    main = f.read().strip()
            files = {}
            for name in os.listdir(path):
                if name.endswith('.m') and os.path.isfile(os.path.join(path, name)):
                    with open(os.path.join(path, name), 'rb') as f:
                        files[name] = f.read()
            yield path, files, main
            continue
        for name in sorted(os.listdir(path)):
            full = os.path.join(path, name)
            if os.path.isfile(full):
                yield from inputs([full])
            elif os.path.isdir(full):
                yield from inputs([full])


def generated(count, seed, per_file):
    for first in range(0, count, per_file):
        names = ['p%05d' % i for i in range(first, min(count, first + per_file))]
        lines = ['function main'] + ['  %s();' % n for n in names] + ['end', '']
        text = '\n'.join(lines) + ''.join(
            '\n' + mgen.program(mgen.seeded(seed, first + i), n) for i, n in enumerate(names))
        yield 'generated %d-%d (seed %d)' % (first, first + len(names) - 1, seed), {
            'main.m': text.encode()}, 'main.m'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(HERE, '..', 'build'))
    ap.add_argument('--generate', type=int, default=0)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--batch', type=int, default=20)
    ap.add_argument('--keep')
    ap.add_argument('paths', nargs='*')
    opts = ap.parse_args()
    root = os.path.abspath(opts.root)
    zorvex = os.path.join(root, 'zorvex')
    total = accepted = failed = 0
    sources = list(inputs(opts.paths))
    if opts.generate:
        sources += list(generated(opts.generate, opts.seed, opts.batch))
    for label, files, main_file in sources:
        total += 1
        work = tempfile.mkdtemp(prefix='zv-check-')
        try:
            for name, data in files.items():
                with open(os.path.join(work, name), 'wb') as f:
                    f.write(data)
            status, out = try_real.run([zorvex, '-nologo', '-trans', '-force', main_file], work, 120)
            if status != 0:
                continue
            accepted += 1
            error = try_real.syntax_error(work, root)
            if error is None:
                continue
            failed += 1
            print('not compilable: %s\n  %s' % (label, error), flush=True)
            if opts.keep:
                dest = os.path.join(opts.keep, '%03d' % failed)
                shutil.rmtree(dest, ignore_errors=True)
                shutil.copytree(work, dest)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    rate = 100.0 * failed / accepted if accepted else 0.0
    print('%d inputs, %d accepted, %d accepted but not compilable (%.1f%%)' % (total, accepted, failed, rate))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
