#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the tray launcher, measured from outside beside a minimal Qt
program that only shows a tray icon (bench/minimal_tray.cpp).

Time: from starting the process to its "tray icon shown" line on standard
error (vantor prints its lines with VANTOR_TRACE=1; the yardstick always
does), which both print at their first event-loop pass after showing the
icon. Memory: peak resident set size as /usr/bin/time -v reports it once the
program is ended with SIGTERM right after that line.

Runs on the xcb platform inside Xvfb with trayer as the tray, and on the
offscreen platform; then vantor once more on a tree of 100,000 nodes, where
"menu ready" marks the built menu. vantor runs in a throw-away profile on a
session bus of its own, from a folder that holds stand-ins for its siblings.

    bench/tray_startup.py --build build [--runs 15]
"""
import argparse
import os
import selectors
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time


def write_tree(path, folders, leaves):
    """A tree file: `folders` first-level nodes with `leaves` children each."""
    def text(b):
        return struct.pack('<i', len(b)) + b

    def record(level, name, macro):
        return (struct.pack('<iiB', level, 0, 0) + text(name) + text(macro)
                + text(b'') + text(b'') + text(b'') + text(b''))

    parts = [b'VXF21', struct.pack('<i', folders * (leaves + 1))]
    for f in range(folders):
        parts.append(record(1, b'Folder %d' % f, b''))
        for n in range(leaves):
            parts.append(record(2, b'host-%d-%d' % (f, n), b'connect+%27host%27'))
    with open(path, 'wb') as out:
        out.write(b''.join(parts))


def find_marks(buffer, marks, after):
    """Where each mark first ends in `buffer`; a mark named in `after` counts
    only behind the first occurrence of the mark it names there."""
    found = {}
    for _ in marks:  # a mark's predecessor may come later in `marks`
        for mark in marks:
            if mark in found:
                continue
            start = 0
            if mark in after:
                if after[mark] not in found:
                    continue
                start = found[after[mark]]
            at = buffer.find(mark.encode(), start)
            if at >= 0:
                found[mark] = at + len(mark)
    return found


def run_once(command, env, marks, timeout=60.0, after=None):
    """Seconds from start to each line in `marks`, and the peak RSS in KiB.
    after: {mark: earlier mark}, e.g. vantor's "menu ready" for the tree only
    counts after its "loaded" line (it prints one for the empty menu first)."""
    after = after or {}
    start = time.monotonic()
    proc = subprocess.Popen(['/usr/bin/time', '-v'] + command, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seen = {}
    buffer = b''
    selector = selectors.DefaultSelector()
    selector.register(proc.stderr, selectors.EVENT_READ)
    deadline = start + timeout
    while len(seen) < len(marks) and time.monotonic() < deadline:
        if not selector.select(timeout=0.5):
            continue
        chunk = os.read(proc.stderr.fileno(), 65536)
        if not chunk:
            break
        now = time.monotonic()
        buffer += chunk
        for mark in find_marks(buffer, marks, after):
            if mark not in seen:
                seen[mark] = now - start
    # End the measured program, not /usr/bin/time, so that it reports.
    try:
        with open('/proc/%d/task/%d/children' % (proc.pid, proc.pid)) as f:
            for pid in f.read().split():
                os.kill(int(pid), signal.SIGTERM)
    except OSError:
        pass
    rest = proc.stderr.read()
    proc.wait()
    rss = None
    for line in (buffer + rest).decode(errors='replace').splitlines():
        if 'Maximum resident set size' in line:
            rss = int(line.split(':')[1])
    if len(seen) < len(marks):
        raise RuntimeError('%s: no %s within %ss' % (command[0], marks, timeout))
    return seen, rss


def series(commands, env, marks, runs, after=None):
    """Median times per mark (ms) and median peak RSS (MiB) of each command.
    The commands take turns, so that the machine's drift hits all alike."""
    times = [{m: [] for m in marks} for _ in commands]
    rss = [[] for _ in commands]
    for command in commands:
        run_once(command, env, marks, after=after)  # warm the caches
    for _ in range(runs):
        for i, command in enumerate(commands):
            seen, peak = run_once(command, env, marks, after=after)
            for m in marks:
                times[i][m].append(seen[m] * 1000)
            rss[i].append(peak / 1024)
    return [({m: statistics.median(v) for m, v in t.items()}, statistics.median(r)) for t, r in zip(times, rss)]


def throwaway_profile():
    """A temporary folder with home, configuration, data and runtime folders
    of its own, and the environment that points the programs at them."""
    work = tempfile.mkdtemp(prefix='vantor-bench.')
    env = dict(os.environ)
    for name, sub in (('HOME', 'home'), ('XDG_CONFIG_HOME', 'config'), ('XDG_DATA_HOME', 'data'),
                      ('XDG_RUNTIME_DIR', 'runtime')):
        os.makedirs(os.path.join(work, sub), mode=0o700)
        env[name] = os.path.join(work, sub)
    return work, env


def start_background(command, env):
    return subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_session(env, helpers, screen='1024x768x24', tray=True):
    """A session bus (its address put into env), an Xvfb display and, with
    tray, trayer as the tray on it. Started helpers are appended to helpers;
    returns the xcb environment and the bus daemon's pid."""
    bus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                         env=env, check=True, capture_output=True, text=True).stdout.split('\n')
    env['DBUS_SESSION_BUS_ADDRESS'] = bus[0]
    display = 90
    while os.path.exists('/tmp/.X%d-lock' % display):
        display += 1
    helpers.append(start_background(['Xvfb', ':%d' % display, '-screen', '0', screen, '-nolisten', 'tcp'], env))
    x_env = dict(env, DISPLAY=':%d' % display, QT_QPA_PLATFORM='xcb')
    for _ in range(50):
        if subprocess.run(['xdpyinfo'], env=x_env, capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    if tray:
        helpers.append(start_background(['trayer', '--edge', 'top', '--align', 'right', '--widthtype',
                                         'request', '--height', '28'], x_env))
        time.sleep(1)
    return x_env, int(bus[1])


def stop_session(helpers, bus_pid):
    """Ends what start_session started (bus_pid None: no bus yet)."""
    for helper in reversed(helpers):
        helper.terminate()
        helper.wait()
    if bus_pid is not None:
        os.kill(bus_pid, signal.SIGTERM)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', default='build', help='build folder (default: build)')
    parser.add_argument('--runs', type=int, default=15)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    vantor_bin = os.path.join(build, 'bin', 'vantor')
    minimal = os.path.join(build, 'bench', 'bench_minimal_tray')
    vxf = os.path.join(build, 'tools', 'vxf', 'vxf')

    work, env = throwaway_profile()
    programs = os.path.join(work, 'programs')
    os.makedirs(programs)
    vantor = os.path.join(programs, 'vantor')
    subprocess.run(['cp', vantor_bin, vantor], check=True)
    for sibling in ('vantorc', 'vantori', 'vantorv'):
        path = os.path.join(programs, sibling)
        with open(path, 'w') as f:
            f.write('#!/bin/sh\nexit 0\n')
        os.chmod(path, 0o755)
    big = os.path.join(work, 'Big.vxf')
    write_tree(big, 100, 999)
    settings = lambda name, value: subprocess.run([vxf, 'settings', 'set', name, value], env=env, check=True,
                                                  stdout=subprocess.DEVNULL)
    settings('ShowWelcomeBalloon', 'no')

    helpers = []
    try:
        x_env, bus_pid = start_session(env, helpers)
        off_env = dict(env, QT_QPA_PLATFORM='offscreen')
        for e in (x_env, off_env):
            e['VANTOR_TRACE'] = '1'

        shown = ['tray icon shown']
        rows = []
        for label, platform_env in (('xcb + trayer', x_env), ('offscreen', off_env)):
            settings('LastVXFFile', '')
            (base_t, base_rss), (t, rss) = series([[minimal], [vantor]], platform_env, shown, args.runs)
            rows.append((label, base_t[shown[0]], t[shown[0]], base_rss, rss))
        settings('LastVXFFile', big)
        # The menu of the tree: the "menu ready" after the load, not the
        # empty menu's that comes first when the file loads on a thread.
        (big_t, big_rss), = series([[vantor]], x_env, ['loaded ', 'menu ready', 'tray icon shown'], args.runs,
                                   after={'menu ready': 'loaded '})
    finally:
        stop_session(helpers, locals().get('bus_pid'))
        shutil.rmtree(work, ignore_errors=True)

    print('Medians of %d runs each, the two programs taking turns.\n' % args.runs)
    print('| platform | minimal tray: time | vantor: time | ratio | minimal tray: peak RSS | vantor: peak RSS | ratio |')
    print('|---|---|---|---|---|---|---|')
    for label, bt, t, br, r in rows:
        print('| %s | %.0f ms | %.0f ms | %.2fx | %.1f MiB | %.1f MiB | %.2fx |' % (label, bt, t, t / bt, br, r, r / br))
    print()
    print('| vantor on a tree of 100,000 nodes (xcb + trayer) | median |')
    print('|---|---|')
    print('| start to "menu ready" (settings, file read, menu built) | %.0f ms |' % big_t['menu ready'])
    print('| start to "tray icon shown" | %.0f ms |' % big_t['tray icon shown'])
    print('| peak RSS | %.1f MiB |' % big_rss)


if __name__ == '__main__':
    sys.exit(main())
