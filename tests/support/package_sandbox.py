#!/usr/bin/env python3
"""Runs a command in a private system with Debian packages installed, so that the demo and
the package tests can install, upgrade and remove Skiffmate without changing the machine.

    package_sandbox.py [--install DEB]... -- COMMAND [ARG...]

Inside a new user, mount, PID and network namespace (the caller mapped to root): /usr, /etc
and /var are overlays of the machine's whose changes land in a tmpfs that vanishes with the
namespace, /proc/sys/fs/binfmt_misc is a binfmt_misc instance of the namespace's own, the
network has its own loopback only, and /tmp/.X11-unix is empty and private: X servers and
session buses started inside never meet the machine's, whose lock files in /tmp name
processes this PID namespace cannot see. Each DEB is
installed with "dpkg -i", then COMMAND runs; the sandbox ends with its status, and every
process still running inside ends with it. Status 77 (the reason on standard output) when the
machine refuses the namespace, the overlays or the binfmt_misc instance."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SKIP_EXIT_CODE = 77
OVERLAID = ("/usr", "/etc", "/var")
BINFMT_MISC = "/proc/sys/fs/binfmt_misc"
INSIDE_FLAG = "--inside-sandbox"
X11_SOCKETS = "/tmp/.X11-unix"


def skip(reason):
    print("SKIP: " + reason, flush=True)
    sys.exit(SKIP_EXIT_CODE)


def checked(argv, what):
    """Runs a mount or install step; a refusal by the machine becomes a skip."""
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        skip("%s: %s" % (what, done.stdout.strip()))


def enter(args):
    """Re-runs this program in new namespaces and ends with its status."""
    unshare = shutil.which("unshare")
    if unshare is None:
        skip("unshare(1) is not installed")
    namespaces = [unshare, "--user", "--map-root-user", "--mount", "--pid", "--net", "--fork", "--mount-proc"]
    probe = subprocess.run(namespaces + ["true"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if probe.returncode != 0:
        skip("this machine refuses a private user, mount and PID namespace: " + probe.stdout.strip())
    scratch = tempfile.mkdtemp(prefix="skiffmate-sandbox-")
    try:
        argv = [sys.executable, os.path.abspath(__file__), INSIDE_FLAG, scratch]
        for deb in args.install:
            argv += ["--install", os.path.abspath(deb)]
        return subprocess.call(namespaces + argv + ["--"] + args.command)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def build_system(scratch):
    checked(["mount", "-t", "tmpfs", "-o", "mode=0755", "tmpfs", scratch], "a tmpfs cannot be mounted")
    for directory in OVERLAID:
        name = directory.strip("/")
        upper, work = os.path.join(scratch, name), os.path.join(scratch, name + ".work")
        os.makedirs(upper)
        os.makedirs(work)
        # userxattr: the overlay's own attributes in the user namespace, which also lets dpkg
        # rename directories it has just created
        checked(["mount", "-t", "overlay", "overlay", "-o",
                 "lowerdir=%s,upperdir=%s,workdir=%s,userxattr" % (directory, upper, work), directory],
                "an overlay over %s cannot be mounted in a user namespace" % directory)
    checked(["mount", "-t", "binfmt_misc", "binfmt_misc", BINFMT_MISC],
            "binfmt_misc cannot be mounted in a user namespace")
    ip = shutil.which("ip", path="/usr/sbin:/usr/bin:/sbin:/bin") or "ip"
    checked([ip, "link", "set", "lo", "up"], "the loopback of a network namespace cannot be set up")
    os.makedirs(X11_SOCKETS, mode=0o1777, exist_ok=True)
    checked(["mount", "-t", "tmpfs", "-o", "mode=1777", "tmpfs", X11_SOCKETS], "a tmpfs cannot be mounted")


def inside(scratch, args):
    build_system(scratch)
    env = dict(os.environ, PATH="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
               DEBIAN_FRONTEND="noninteractive")
    for deb in args.install:
        done = subprocess.run(["dpkg", "-i", deb], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
        if done.returncode != 0:
            print("dpkg -i %s failed:\n%s" % (deb, done.stdout), file=sys.stderr, flush=True)
            return 1
    return subprocess.call(args.command)


def main():
    argv = sys.argv[1:]
    scratch = None
    if argv[:1] == [INSIDE_FLAG]:
        scratch, argv = argv[1], argv[2:]
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--install", action="append", default=[], metavar="DEB")
    parser.add_argument("command", nargs="+")
    args = parser.parse_args(argv)
    sys.exit(inside(scratch, args) if scratch else enter(args))


if __name__ == "__main__":
    main()
