#!/usr/bin/env python3
"""Checks that what the program and its tests load at run time comes from a
Debian package that scripts/setup.sh installs (itself or through the
packages' dependencies): every QML module our QML files import, followed
through each module's qmldir and its own QML files (a dialog's fallback
imports modules of its own), and every file of scripts/runtime-files.txt
(plugins, the web engine, speech and recognition data, the tools the tests
run). A module or file that this machine happens to have still fails when
the set-up script does not install its package.

    check_runtime_packages.py [--setup scripts/setup.sh] [--without PACKAGE]

--without checks as if the set-up script lacked PACKAGE, and passes only when
that makes the check fail (the check's own test).
"""
import argparse
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OWN_MODULES = re.compile(r"^Tolvi(\.|$)")
IMPORT = re.compile(r"^\s*import\s+([A-Za-z_][\w.]*)", re.M)
QMLDIR_IMPORT = re.compile(r"^\s*(optional\s+)?(?:default\s+)?(?:import|depends)\s+([A-Za-z_][\w.]*)", re.M)


def qt_path(name):
    out = subprocess.run(["qtpaths6", "--query", name], capture_output=True, text=True, check=True)
    return out.stdout.strip()


def setup_packages(setup):
    text = open(setup, encoding="utf-8").read()
    block = re.search(r"^PACKAGES=\((.*?)^\)", text, re.S | re.M)
    if not block:
        sys.exit(f"{setup}: no PACKAGES=( … ) list")
    words = re.sub(r"#.*", "", block.group(1)).split()
    return set(words)


def installed_closure(packages):
    """The packages and everything they depend on, as installed here."""
    out = subprocess.run(["apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                          "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *sorted(packages)],
                         capture_output=True, text=True)
    names = set(packages)
    for line in out.stdout.splitlines():
        name = line.split(":", 1)[1] if ":" in line and line.startswith(" ") else line
        names.add(name.strip().strip("<>").split(":")[0])
    return names


def owners(paths):
    """The package that installed each of `paths` here (one question for all)."""
    out = subprocess.run(["dpkg-query", "-S", *paths], capture_output=True, text=True)
    found = {}
    for line in out.stdout.splitlines():
        packages, _, path = line.partition(": ")
        found.setdefault(path.strip(), packages.split(",")[0].split(":")[0].strip())
    return found


def own_qml_imports():
    imports = {}
    for top in ("src", "tests"):
        for path in glob.glob(os.path.join(ROOT, top, "**", "*.qml"), recursive=True):
            for uri in IMPORT.findall(open(path, encoding="utf-8").read()):
                if not OWN_MODULES.match(uri):
                    imports.setdefault(uri, os.path.relpath(path, ROOT))
    return imports


def module_files(folder):
    """The module's qmldir and QML files, leaving out the folders of other
    modules and the files only Qt's form designer reads."""
    for here, dirs, files in os.walk(folder):
        if here != folder and "qmldir" in files or os.path.basename(here) == "designer":
            dirs[:] = []
            continue
        for name in files:
            if name == "qmldir" or name.endswith(".qml"):
                yield os.path.join(here, name)


def qml_modules(qml_root, imports):
    """Each module reached from `imports`: (uri, its qmldir or None, who imports it)."""
    seen = {}
    queue = list(imports.items())
    while queue:
        uri, by = queue.pop()
        if uri in seen or OWN_MODULES.match(uri):
            continue
        folder = os.path.join(qml_root, *uri.split("."))
        qmldir = os.path.join(folder, "qmldir")
        seen[uri] = (qmldir if os.path.exists(qmldir) else None, by)
        if not seen[uri][0]:
            continue
        # A module's plugin loads its implementation module (QtQuick.Dialogs.quickimpl)
        # without naming it in the qmldir.
        for name in sorted(os.listdir(folder)):
            if name.endswith("impl") and os.path.exists(os.path.join(folder, name, "qmldir")):
                queue.append((f"{uri}.{name}", os.path.relpath(qmldir, qml_root)))
        for path in module_files(folder):
            text = open(path, encoding="utf-8", errors="replace").read()
            by = os.path.relpath(path, qml_root)
            if not path.endswith("qmldir"):
                queue.extend((found, by) for found in IMPORT.findall(text))
                continue
            # An optional import is another platform's style where it isn't here.
            for optional, found in QMLDIR_IMPORT.findall(text):
                if not optional or os.path.exists(os.path.join(qml_root, *found.split("."), "qmldir")):
                    queue.append((found, by))
    return seen


def runtime_files(qt):
    listed = os.path.join(ROOT, "scripts", "runtime-files.txt")
    for number, line in enumerate(open(listed, encoding="utf-8"), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        pattern, _, what = line.partition(" ")
        yield pattern.format(**qt), what.strip(), f"runtime-files.txt:{number}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--setup", default=os.path.join(ROOT, "scripts", "setup.sh"))
    parser.add_argument("--without", help="check as if the set-up script lacked this package")
    args = parser.parse_args()

    packages = setup_packages(args.setup)
    if args.without:
        if args.without not in packages:
            sys.exit(f"{args.without} isn't in {args.setup}")
        packages.discard(args.without)
    installed = installed_closure(packages)
    qt = {"plugins": qt_path("QT_INSTALL_PLUGINS"), "qml": qt_path("QT_INSTALL_QML"),
          "libexec": qt_path("QT_INSTALL_LIBEXECS"), "data": qt_path("QT_INSTALL_DATA")}

    needs = []   # (what, path on this machine or None, who needs it)
    for uri, (qmldir, by) in sorted(qml_modules(qt["qml"], own_qml_imports()).items()):
        needs.append((f"QML module {uri}", qmldir, by))
    for pattern, what, by in runtime_files(qt):
        matches = sorted(glob.glob(pattern))
        needs.append((f"{what} ({pattern})", matches[0] if matches else None, by))

    faults = []
    packaged = owners(sorted({path for _, path, _ in needs if path}))
    for what, path, by in needs:
        if not path:
            faults.append(f"{what}, needed by {by}: not on this machine, so no package of scripts/setup.sh gives it")
            continue
        package = packaged.get(path)
        if not package:
            faults.append(f"{what}, needed by {by}: {path} belongs to no Debian package")
        elif package not in installed:
            faults.append(f"{what}, needed by {by}: its package {package} isn't installed by scripts/setup.sh")

    for fault in faults:
        print(fault)
    print(f"{len(needs) - len(faults)} run-time needs met, {len(faults)} not met")
    if args.without:
        caught = any(f"package {args.without} isn't" in fault for fault in faults)
        print(f"without {args.without}: " + ("caught" if caught else "NOT caught"))
        return 0 if caught else 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
