#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every path a user waits on, each beside its floor in the same run: the
table of docs/performance.md. scripts/bench builds what it needs and runs it.

Two generated trees (bench_make_tree): "realistic", 100,000 nodes with
macros of 100-4,000 bytes, and "1M", 1,000,000 small nodes. For each row the
program and its floor take turns run by run (A B A B ...), so the machine's
drift hits both; the ratio is the median of the run-by-run ratios, and the
peak resident set size (/usr/bin/time -v) stands beside each time.

- tray launcher start to icon shown, empty tree: vantor against
  bench_minimal_tray (xcb in Xvfb, trayer as the tray);
- tray launcher menu ready on a tree: vantor's "menu ready" after its
  "loaded" line, against bench_minimal_tray FILE (reads the file, takes the
  first level's names, makes the menu of them);
- configuration utility tree painted: vantorc -open FILE against
  bench_minimal_treeview (reads the file, bare QTreeView over as many rows);
- Save of the realistic tree until the file is replaced, against cp + sync
  (bench_save_tree, in one process);
- vxf check FILE against cat FILE > /dev/null, as whole processes.

    bench/bench_table.py --build build [--runs 7] [--work DIR]
"""
import argparse
import os
import platform
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tray_startup import run_once, start_session, stop_session, throwaway_profile  # noqa: E402


def process_once(command, stdout=subprocess.DEVNULL):
    """Wall seconds of a whole process and its peak RSS in KiB."""
    start = time.monotonic()
    proc = subprocess.run(['/usr/bin/time', '-v'] + command, stdout=stdout, stderr=subprocess.PIPE)
    wall = time.monotonic() - start
    rss = None
    for line in proc.stderr.decode(errors='replace').splitlines():
        if 'Maximum resident set size' in line:
            rss = int(line.split(':')[1])
    if proc.returncode != 0:
        raise RuntimeError('%s failed: %s' % (command, proc.stderr.decode(errors='replace')[-500:]))
    return wall, rss


def pairs(ours, floor, runs):
    """Runs ours() and floor() in turns (floor first in every other pair).
    Each returns (seconds, KiB). Medians: ours, floor, run ratio, RSS each."""
    ours()
    floor()  # warm the caches
    o_t, f_t, ratios, o_m, f_m = [], [], [], [], []
    for r in range(runs):
        if r % 2:
            ft, fm = floor()
            ot, om = ours()
        else:
            ot, om = ours()
            ft, fm = floor()
        o_t.append(ot * 1000)
        f_t.append(ft * 1000)
        ratios.append(ot / ft)
        o_m.append(om / 1024)
        f_m.append(fm / 1024)
    med = statistics.median
    return med(o_t), med(f_t), med(ratios), med(o_m), med(f_m)


def marked(command, env, mark, after=None):
    marks = list(after.values()) + [mark] if after else [mark]
    return lambda: (lambda seen_rss: (seen_rss[0][mark], seen_rss[1]))(
        run_once(command, env, marks, timeout=120.0, after=after))


def settled(run, pause=1.5):
    result = run()
    time.sleep(pause)
    return result


def load_text():
    with open('/proc/loadavg') as f:
        return ' '.join(f.read().split()[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', default='build', help='build folder (default: build)')
    parser.add_argument('--runs', type=int, default=7)
    parser.add_argument('--work', help='folder for the trees and profiles (default: a new one in the temp folder)')
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    bin_of = lambda *p: os.path.join(build, *p)
    vxf = bin_of('tools', 'vxf', 'vxf')

    work, env = throwaway_profile()
    trees_dir = args.work or work
    os.makedirs(trees_dir, exist_ok=True)
    programs = os.path.join(work, 'programs')
    os.makedirs(programs)
    for program in ('vantor', 'vantorc', 'KeyFile.ini', 'SynComp.pro', 'libvantor-fetch.so'):
        if program.endswith('.so') and not os.path.exists(bin_of('bin', program)):
            continue  # the update request's module, on Linux only
        shutil.copy2(bin_of('bin', program), os.path.join(programs, program))
    for sibling in ('vantori', 'vantorv'):
        path = os.path.join(programs, sibling)
        with open(path, 'w') as f:
            f.write('#!/bin/sh\nexit 0\n')
        os.chmod(path, 0o755)
    trees = []
    for label, kind, nodes in (('realistic 100k', 'realistic', 100000), ('1M', 'small', 1000000)):
        path = os.path.join(trees_dir, 'bench-%s-%d.vxf' % (kind, nodes))
        if not os.path.exists(path):
            subprocess.run([bin_of('bench', 'bench_make_tree'), kind, str(nodes), path], check=True)
        trees.append((label, path, nodes))
    settings = lambda name, value: subprocess.run([vxf, 'settings', 'set', name, value], env=env, check=True,
                                                  stdout=subprocess.DEVNULL)
    settings('ShowWelcomeBalloon', 'no')

    vantor = os.path.join(programs, 'vantor')
    vantorc = os.path.join(programs, 'vantorc')
    minimal_tray = bin_of('bench', 'bench_minimal_tray')
    minimal_view = bin_of('bench', 'bench_minimal_treeview')
    rows = []
    helpers = []
    load_before = load_text()
    try:
        x_env, bus_pid = start_session(env, helpers, screen='1280x1024x24')
        x_env['QT_LOGGING_RULES'] = 'vantor.*.debug=true'

        # The tray launcher.
        settings('LastVXFFile', '')
        # A start takes some 25 ms: three times the runs (at least 21) cost
        # little and narrow a median that the machine's noise moves by 0.1.
        rows.append(('tray launcher: start to icon shown, empty tree', '-', 'bare QSystemTrayIcon',
                     pairs(marked([vantor], x_env, 'tray icon shown'),
                           marked([minimal_tray], x_env, 'tray icon shown'), max(21, 3 * args.runs)),
                     '<= 1.2x, memory <= 1.15x'))
        for label, path, nodes in trees:
            settings('LastVXFFile', path)
            rows.append(('tray launcher: menu ready', label, 'read the file + build the first level',
                         pairs(marked([vantor], x_env, 'menu ready', after={'menu ready': 'loaded '}),
                               marked([minimal_tray, path], x_env, 'menu ready'), args.runs),
                         '<= 1.5x, memory <= 2x'))
        settings('LastVXFFile', '')

        # The configuration utility, with the tray launcher running as for a user.
        tray = subprocess.Popen([vantor], env=dict(x_env, QT_QPA_PLATFORM='offscreen'),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        helpers.append(tray)
        time.sleep(2)
        for label, path, nodes in trees:
            # vantorc opens the tray launcher's file; ended, it asks the
            # launcher to read the settings again, which loads the tree
            # anew: that load is let finish before the next run.
            settings('LastVXFFile', path)
            ours = marked([vantorc, '-open', path], x_env, 'tree painted')
            rows.append(('configuration utility: tree painted', label, 'read the file + bare QTreeView',
                         pairs(lambda: settled(ours), marked([minimal_view, str(nodes), path], x_env, 'tree painted'),
                               args.runs),
                         '<= 1.5x, memory <= 1.5x'))
        settings('LastVXFFile', '')
        tray.terminate()
        tray.wait()
        helpers.remove(tray)
    finally:
        stop_session(helpers, locals().get('bus_pid'))

    try:
        # Save: one process loads the tree once and takes turns with cp + sync.
        label, path, _ = trees[0]
        out = subprocess.run([bin_of('bench', 'bench_save_tree'), path, work, str(args.runs)], check=True,
                             capture_output=True, text=True).stdout
        figures = dict(line.rsplit(' ', 1) for line in out.splitlines())
        rows.append(('configuration utility: Save until the file is replaced', label, 'cp + sync of the file',
                     (float(figures['save ms']), float(figures['floor ms']), float(figures['ratio']),
                      float(figures['save added peak KiB']) / 1024, float(figures['floor peak KiB']) / 1024),
                     '<= 1.3x'))
        for label, path, _ in trees:
            rows.append(('`vxf check`', label, '`cat FILE > /dev/null`',
                         pairs(lambda: process_once([vxf, 'check', path]),
                               lambda: process_once(['cat', path]), args.runs),
                         '<= 2x'))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print('%s, %d cores (%s), load average %s before and %s after; medians of %d runs per row, '
          'program and floor taking turns.\n' % (time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime()),
                                                  os.cpu_count(), platform.machine(), load_before, load_text(),
                                                  args.runs))
    for label, path, nodes in trees:
        print('- %s: %d nodes, %.1f MB' % (label, nodes, os.path.getsize(path) / 1e6))
    print()
    print('| path | tree | ours | floor | floor is | ratio | ours: peak RSS | floor: peak RSS | memory ratio | goal |')
    print('|---|---|---|---|---|---|---|---|---|---|')
    for what, tree, floor, (ot, ft, ratio, om, fm), goal in rows:
        save = what.startswith('configuration utility: Save')
        print('| %s | %s | %.0f ms | %.0f ms | %s | %.2fx | %s%.1f MiB | %.1f MiB | %s | %s |'
              % (what, tree, ot, ft, floor, ratio, 'added by the save: ' if save else '', om, fm,
                 '-' if save else '%.2fx' % (om / fm), goal))


if __name__ == '__main__':
    sys.exit(main())
