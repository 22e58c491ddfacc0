#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opening a tree of 100,000 nodes in the configuration utility, measured from
outside against a floor program in the same run.

vantorc starts with the tree as its last file and runs until its tree view
has painted ("vantorc: tree painted" on standard error with VANTOR_TRACE=1,
printed at the first event-loop pass after the view's first paint). The
floor, bench/minimal_treeview.cpp, reads the same file into memory and
paints a bare QTreeView over a flat model of 100,000 rows, and prints the
same line. Both are ended with SIGTERM after that line; /usr/bin/time -v
reports their peak resident set size. The two programs take turns run by
run, so that the machine's drift hits both.

vantorc runs as installed (a folder with the real tray launcher, which runs
throughout, and stand-ins for the other programs), in a throw-away profile
on a session bus of its own; on xcb inside Xvfb, then on the offscreen
platform.

    bench/configurator_open.py --build build [--runs 11]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tray_startup import run_once, start_session, stop_session, throwaway_profile, write_tree  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', default='build', help='build folder (default: build)')
    parser.add_argument('--runs', type=int, default=11)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    floor = os.path.join(build, 'bench', 'bench_minimal_treeview')
    vxf = os.path.join(build, 'tools', 'vxf', 'vxf')

    work, env = throwaway_profile()
    programs = os.path.join(work, 'programs')
    os.makedirs(programs)
    # The two programs with the macro editor's data files beside them.
    for program in ('vantor', 'vantorc', 'KeyFile.ini', 'SynComp.pro'):
        subprocess.run(['cp', os.path.join(build, 'bin', program), os.path.join(programs, program)], check=True)
    for sibling in ('vantori', 'vantorv'):
        path = os.path.join(programs, sibling)
        with open(path, 'w') as f:
            f.write('#!/bin/sh\nexit 0\n')
        os.chmod(path, 0o755)
    big = os.path.join(work, 'Big.vxf')
    write_tree(big, 100, 999)
    nodes = 100 * 1000
    size = os.path.getsize(big)
    settings = lambda name, value: subprocess.run([vxf, 'settings', 'set', name, value], env=env, check=True,
                                                  stdout=subprocess.DEVNULL)
    settings('ShowWelcomeBalloon', 'no')
    settings('LastVXFFile', big)

    helpers = []
    try:
        x_env, bus_pid = start_session(env, helpers, screen='1280x1024x24', tray=False)
        x_env['VANTOR_TRACE'] = '1'
        off_env = dict(env, QT_QPA_PLATFORM='offscreen', VANTOR_TRACE='1')
        # The tray launcher runs throughout, as it does for a user.
        tray = subprocess.Popen([os.path.join(programs, 'vantor')], env=off_env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        helpers.append(tray)
        time.sleep(2)

        # As the tray launcher starts it: "-open" and the last file.
        vantorc = [os.path.join(programs, 'vantorc'), '-open', big]
        minimal = [floor, str(nodes), big]
        rows = []
        for label, platform_env in (('xcb (Xvfb)', x_env), ('offscreen', off_env)):
            run_once(minimal, platform_env, ['tree painted'])  # warm the caches
            run_once(vantorc, platform_env, ['tree painted'])
            floor_t, floor_rss, loaded_t, painted_t, rss = [], [], [], [], []
            for _ in range(args.runs):
                seen, peak = run_once(minimal, platform_env, ['tree painted'])
                floor_t.append(seen['tree painted'] * 1000)
                floor_rss.append(peak / 1024)
                seen, peak = run_once(vantorc, platform_env, ['vantorc: loaded', 'tree painted'])
                loaded_t.append(seen['vantorc: loaded'] * 1000)
                painted_t.append(seen['tree painted'] * 1000)
                rss.append(peak / 1024)
            rows.append((label, statistics.median(floor_t), statistics.median(loaded_t),
                         statistics.median(painted_t), statistics.median(floor_rss), statistics.median(rss),
                         statistics.median(p / f for p, f in zip(painted_t, floor_t))))
    finally:
        stop_session(helpers, locals().get('bus_pid'))
        shutil.rmtree(work, ignore_errors=True)

    print('Tree of %d nodes (%.1f MB file); medians of %d runs each, the two programs taking turns.\n'
          % (nodes, size / 1e6, args.runs))
    print('| platform | floor: painted | vantorc: loaded | vantorc: painted | ratio | median of run ratios '
          '| floor: peak RSS | vantorc: peak RSS |')
    print('|---|---|---|---|---|---|---|---|')
    for label, ft, lt, pt, fr, r, rr in rows:
        print('| %s | %.0f ms | %.0f ms | %.0f ms | %.2fx | %.2fx | %.1f MiB | %.1f MiB |'
              % (label, ft, lt, pt, pt / ft, rr, fr, r))


if __name__ == '__main__':
    sys.exit(main())
