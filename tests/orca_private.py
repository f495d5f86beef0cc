"""Orca, Debian's screen reader, started by its own launcher's main() with
three changes that a test in a world of its own needs:

- Orca refuses to start while any process named "orca" of the same user
  runs anywhere on the machine (the launcher asks `pgrep -u UID -x orca`;
  neither the D-Bus session nor the display counts). This Orca has an X
  server, a D-Bus session and an AT-SPI bus of its own, where no other
  reader can be, so the check is left out.
- For the same reason this process keeps its own name rather than taking
  Orca's: a reader started on the real desktop meanwhile must not refuse
  because of it.
- The debug file is written a line at a time instead of in blocks, so that
  a test reads each line as soon as Orca has written it, and nothing is
  lost when Orca has to be killed.

Everything else is Orca as installed. Runs under Debian's /usr/bin/python3
with Orca's arguments, for example --debug-file=FILE --user-prefs=DIR."""

import builtins
import sys
import types

LAUNCHER = "/usr/bin/orca"
launcher = types.ModuleType("orca_launcher")
launcher.__file__ = LAUNCHER
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher.__dict__)


def line_buffered_open(path, mode="r"):
    return builtins.open(path, mode, buffering=1)


launcher.open = line_buffered_open
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
sys.argv[0] = "orca"
sys.exit(launcher.main())
