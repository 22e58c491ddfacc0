#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes vxf-arguments.json: what vxf prints and returns for each argument
# list below (help, usage and argument errors of every command), run in an
# empty home with empty standard input. tst_vxf_arguments compares vxf with it.
#   tests/tools/data/capture-vxf-arguments.py build/tools/vxf/vxf
import json, os, subprocess, sys, tempfile

CASES = [
    [], ["--help"], ["-h"], ["help"], ["frobnicate"], ["frob\x01nicate"],
    ["dump"], ["dump", "--help"], ["dump", "-h"], ["dump", "a", "--help"], ["dump", "--json"],
    ["dump", "a", "b"], ["dump", "missing.vxf"], ["dump", "--json", "missing.vxf"], ["dump", "--bogus"],
    ["check"], ["check", "--help"], ["check", "a", "b"], ["check", "missing.vxf"], ["check", "-h", "x", "y"],
    ["check", "--json", "a"],
    ["build"], ["build", "--help"], ["build", "a"], ["build", "a", "b", "c"], ["build", "missing.json", "out.vxf"],
    ["macro"], ["macro", "--help"], ["macro", "f"], ["macro", "f", "Servers"], ["macro", "missing.vxf", "\\A"],
    ["macro", "--branch", "--annotate", "f"], ["macro", "f", "\\A", "x"], ["macro", "--annotate", "missing.vxf", "/A", "--branch"],
    ["due"], ["due", "--help"], ["due", "f", "--at"], ["due", "f", "--at", "bad"],
    ["due", "--at", "2024-13-01 10:00", "f"], ["due", "f", "--at", "--help"], ["due", "missing.vxf"],
    ["due", "--at", "2024-01-01 10:00", "missing.vxf"], ["due", "a", "b"],
    ["settings"], ["settings", "--help"], ["settings", "get", "--help"], ["settings", "list", "x"], ["settings", "get"],
    ["settings", "get", "NoSuch"], ["settings", "set", "NoSuch", "1"], ["settings", "set", "ProxyPwd", "x"],
    ["settings", "frob"], ["settings", "set", "Font1Size"], ["settings", "set", "Font1Size", "abc"],
    ["settings", "set", "Font1Size", "1", "2"], ["settings", "get", "Font1Size"], ["settings", "get", "a", "b"],
    ["net"], ["net", "--help"], ["net", "-h"], ["net", "list", "--help"], ["net", "release"], ["net", "release", "abc"],
    ["net", "renew", "0"], ["net", "frob"], ["net", "release-all", "x"], ["net", "list", "x"],
    ["login"], ["login", "--help"], ["login", "frob"], ["login", "set"], ["login", "set", "bad/name"],
    ["login", "delete", "a", "b"], ["login", "set", "n", "--key-file"], ["login", "set", "n", "x", "y"],
    ["login", "list", "x"], ["login", "set", "n"], ["login", "delete", "bad/name"], ["login", "list", "--help"],
    ["login", "set", "n", "--key-file", "k", "x"], ["login", "delete", "n", "--key-file", "k"],
    ["run"], ["run", "--help"], ["run", "a"], ["run", "f", "Servers"], ["run", "a", "b", "c"],
    ["paths", "--help"], ["paths", "a", "b"], ["paths", "missing.vxf"], ["paths"],
    ["import"], ["import", "--help"], ["import", "bogus", "a", "b"], ["import", "csv", "a"],
    ["import", "csv", "missing.csv", "out.vxf"],
    ["export"], ["export", "--help"], ["export", "bogus", "a", "b"], ["export", "csv", "missing.vxf", "out.csv"],
    ["export", "csv", "a"],
]


def run(vxf, args):
    with tempfile.TemporaryDirectory() as home:
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "LANG": "C",
               "XDG_CONFIG_HOME": home + "/config", "XDG_DATA_HOME": home + "/data",
               "XDG_RUNTIME_DIR": home, "QT_QPA_PLATFORM": "offscreen"}
        p = subprocess.run([vxf] + args, cwd=home, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        return {"args": args, "exit": p.returncode, "out": p.stdout.decode("utf-8"), "err": p.stderr.decode("utf-8")}


def main():
    vxf = os.path.abspath(sys.argv[1])
    table = [run(vxf, a) for a in CASES]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vxf-arguments.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1, ensure_ascii=False)
        f.write("\n")


main()
