#!/usr/bin/env python3
"""Copies C++ sources with every non-ASCII character inside a string or
character literal written as escapes of its GB18030 bytes.

GCC compiles the sources with -fexec-charset=GB18030, so a literal "提示" is
GBK in the binary. clang has no such option; the copies give clang the same
bytes. Comments and everything outside literals stay as they are.

usage: gb18030_literals.py SOURCE_ROOT DEST_ROOT DIR...
Only files whose copy would change are written, so builds stay incremental.
"""
import os
import sys

HEX = set("0123456789abcdefABCDEF")


def rewrite(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            # Raw strings cannot hold escapes; they are copied as they are.
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            j = text.find(")" + delim + '"', k)
            j = n if j < 0 else j + len(delim) + 2
            out.append(text[i:j])
            i = j
        elif c == "'" and i > 0 and text[i - 1].isdigit() and not text.endswith("u8", 0, i):
            out.append(c)  # a digit separator: 1'000
            i += 1
        elif c in "\"'":
            quote = c
            j = i + 1
            lit = [quote]
            pending_hex = False  # the last thing written was a \x escape
            while j < n and text[j] != quote:
                ch = text[j]
                if ch == "\\" and j + 1 < n:
                    lit.append(text[j:j + 2])
                    pending_hex = False
                    j += 2
                    continue
                if ord(ch) < 128:
                    if pending_hex and ch in HEX:
                        # "\xCC\xE1" "a": a hex digit must not extend the escape.
                        lit.append(quote + " " + quote if quote == '"' else "")
                    lit.append(ch)
                    pending_hex = False
                else:
                    lit.append("".join("\\x%02X" % b for b in ch.encode("gb18030")))
                    pending_hex = True
                j += 1
            lit.append(quote)
            out.append("".join(lit))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main():
    src, dst, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
    for d in dirs:
        for root, _, files in os.walk(os.path.join(src, d)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, src)
                with open(path, encoding="utf-8") as f:
                    text = rewrite(f.read())
                target = os.path.join(dst, rel)
                try:
                    with open(target, encoding="utf-8") as f:
                        if f.read() == text:
                            continue
                except FileNotFoundError:
                    pass
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w", encoding="utf-8") as f:
                    f.write(text)


if __name__ == "__main__":
    main()
