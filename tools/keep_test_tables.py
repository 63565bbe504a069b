#!/usr/bin/env python3
"""Keeps QtTest data tables row by row under clang-format.

clang-format puts every string literal of a chain ("a" << "b" << "c") on a line of its own.
For each `..._data()` function whose rows chain string literals, this puts the rows (from the
first QTest::newRow/addRow on) between "// clang-format off" and "// clang-format on".
Functions that already hold such markers are left alone. Usage: keep_test_tables.py FILE...
"""
import re
import sys


def mark(lines):
    out, i, changed = [], 0, 0
    while i < len(lines):
        line = lines[i]
        out.append(line)
        m = re.match(r'^(\s*)void (\w+::)?\w+_data\(\)\s*$', line)
        if m and i + 1 < len(lines) and lines[i + 1].strip() == '{':
            indent = m.group(1)
            end = i + 2
            while end < len(lines) and lines[end] != indent + '}':
                end += 1
            body = lines[i + 2:end]
            text = '\n'.join(body)
            rows = [k for k, b in enumerate(body) if 'QTest::newRow' in b or 'QTest::addRow' in b]
            if rows and re.search(r'"\s*<<\s*"', text) and 'clang-format' not in text:
                inner = indent + '    '
                out.append(lines[i + 1])
                out.extend(body[:rows[0]])
                out.append(inner + '// clang-format off')
                out.extend(body[rows[0]:])
                out.append(inner + '// clang-format on')
                out.append(lines[end])
                i = end + 1
                changed += 1
                continue
        i += 1
    return out, changed


for path in sys.argv[1:]:
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    out, changed = mark(lines)
    if changed:
        with open(path, 'w', encoding='utf-8') as f:
            f.write('\n'.join(out))
        print(f'{path}: {changed} table(s)')
