#!/usr/bin/env python3
"""Reads what Wine's console tools garble outside the ASCII range: a registry value from a
.reg export (UTF-16), printed as "REG_SZ <text>" or "REG_DWORD 0x<hex>", and whether a shell
link holds a given string among its length-prefixed UTF-16 strings (name, working folder, ...).

Usage: WindowsFileReader.py value <export.reg> <value name>
       WindowsFileReader.py link-string <file.lnk> <string>
"""
import re
import sys


def value(export, name):
    with open(export, "rb") as f:
        text = f.read().decode("utf-16")
    prefix = '"%s"=' % name
    for line in text.splitlines():
        if not line.startswith(prefix):
            continue
        data = line[len(prefix):]
        if data.startswith('"'):
            raw = data[1:-1]
            print("REG_SZ " + re.sub(r'\\(.)', r'\1', raw))
        elif data.startswith("dword:"):
            print("REG_DWORD 0x%x" % int(data[6:], 16))
        return 0
    return 1


def link_string(link, wanted):
    with open(link, "rb") as f:
        data = f.read()
    encoded = wanted.encode("utf-16-le")
    # Some writers count the terminating null in the length, some do not.
    lengths = (len(wanted), len(wanted) + 1)
    return 0 if any(n.to_bytes(2, "little") + encoded in data for n in lengths) else 1


if __name__ == "__main__":
    kind, path, what = sys.argv[1:4]
    sys.exit(value(path, what) if kind == "value" else link_string(path, what))
