"""Shared by the Python test scripts: a list of checks, each printed as it
is made; the script fails if any did."""

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
