#!/usr/bin/env python3
"""What an interactive bash, zsh or fish makes of a command line when TAB is pressed: the
shell runs on a pseudo-terminal of its own with the completion set up as a user's startup
files would, the line and a TAB are typed, and a key bound to "write the command line to a
file" shows the result.

    shell_completion.py SHELL LINE [--completions DIR]

prints the line after the TAB. Without --completions the shell finds the completion where
it is installed (bash-completion's, zsh's and fish's own folders)."""

import argparse
import fcntl
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time

DUMP_KEY = b"\x1d"  # Ctrl-]


def startup(shell, dump, completions):
    """The shell's startup file: completion loaded, DUMP_KEY writing the command line to dump."""
    if shell == "bash":
        lines = ["source /usr/share/bash-completion/bash_completion"]
        if completions:
            lines.append("source %s/skiffmate-cli.bash" % completions)
        lines.append("bind -x '\"\\C-]\": printf \"%%s\\n\" \"$READLINE_LINE\" > %s'" % dump)
        return "\n".join(lines) + "\n"
    if shell == "zsh":
        lines = []
        if completions:
            lines.append("fpath=(%s $fpath)" % completions)
        lines += ["autoload -Uz compinit && compinit -u -D",
                  "dump-line() { print -r -- \"$BUFFER\" > %s }" % dump,
                  "zle -N dump-line",
                  "bindkey '^]' dump-line"]
        return "\n".join(lines) + "\n"
    if shell == "fish":
        lines = []
        if completions:
            lines.append("source %s/skiffmate-cli.fish" % completions)
        lines.append("function dump_line; commandline > %s; end" % dump)
        lines.append("bind \\x1d dump_line")
        return "\n".join(lines) + "\n"
    raise ValueError(shell)


def controlling_terminal():
    """In the shell's process: a session of its own whose controlling terminal is the pty, as
    a terminal emulator gives it (fish refuses to run interactively without)."""
    os.setsid()
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def complete(shell, line, completions=None, cwd=None, wait_seconds=60):
    scratch = tempfile.mkdtemp(prefix="skiffmate-completion-")
    try:
        dump = os.path.join(scratch, "line")
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        rc = os.path.join(scratch, "rc")
        with open(rc, "w") as f:
            f.write(startup(shell, dump, completions))
        env = dict(os.environ, HOME=home, TERM="xterm", XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), INPUTRC="/dev/null")
        env.pop("PROMPT_COMMAND", None)
        if shell == "bash":
            argv = ["bash", "--noprofile", "--rcfile", rc, "-i"]
        elif shell == "zsh":
            env["ZDOTDIR"] = scratch
            os.rename(rc, os.path.join(scratch, ".zshrc"))
            argv = ["zsh", "-i"]
        else:
            # the system's configuration sets up where completion is looked for; the user's is empty
            argv = ["fish", "--init-command", "source " + rc, "-i"]
        leader, follower = pty.openpty()
        process = subprocess.Popen(argv, stdin=follower, stdout=follower, stderr=follower, cwd=cwd or home,
                                   env=env, preexec_fn=controlling_terminal)
        os.close(follower)
        try:
            os.write(leader, line.encode() + b"\t" + DUMP_KEY)
            deadline = time.monotonic() + wait_seconds
            while time.monotonic() < deadline:
                if os.path.exists(dump) and open(dump).read().endswith("\n"):
                    return open(dump).read()[:-1]
                # keep the terminal drained, or the shell blocks writing to it
                if select.select([leader], [], [], 0.1)[0]:
                    try:
                        os.read(leader, 65536)
                    except OSError:
                        break
            raise AssertionError("%s wrote no command line after TAB" % shell)
        finally:
            process.kill()
            process.wait()
            os.close(leader)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("shell", choices=["bash", "zsh", "fish"])
    parser.add_argument("line")
    parser.add_argument("--completions")
    args = parser.parse_args()
    print(complete(args.shell, args.line, args.completions))


if __name__ == "__main__":
    sys.exit(main())
