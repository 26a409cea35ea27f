#!/usr/bin/env python3
"""Prints a process's resident memory with a breakdown, from /proc/PID/smaps.

    memory.py PID [TOP]

The GUI thread's heap is the program break ([heap]); the heaps of the other
threads (the scene graph's render thread, the rasteriser's and the thread
pools' threads) are glibc's arenas: a writable part at the start of a 64 MiB
reservation. Libraries are listed by their resident pages, largest first
(TOP of them, default 12).
"""
import collections
import os
import re
import sys

ARENA = 64 << 20
MAPPING = re.compile(r'^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$')


def mappings(pid):
    rows = []
    with open('/proc/%s/smaps' % pid) as smaps:
        for line in smaps:
            m = MAPPING.match(line)
            if m:
                rows.append({'start': int(m.group(1), 16), 'end': int(m.group(2), 16), 'perms': m.group(3),
                             'name': m.group(4), 'rss': 0})
            elif line.startswith('Rss:'):
                rows[-1]['rss'] = int(line.split()[1])
    return rows


def main():
    pid = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    rows = mappings(pid)
    arenas = set()
    for a, b in zip(rows, rows[1:]):
        if (not a['name'] and not b['name'] and a['perms'] == 'rw-p' and b['perms'] == '---p'
                and a['end'] == b['start'] and abs(b['end'] - a['start'] - ARENA) < 1 << 16):
            arenas.add(a['start'])
    groups = collections.Counter()
    libraries = collections.Counter()
    for row in rows:
        name, rss = row['name'], row['rss']
        if name == '[heap]':
            groups['GUI thread heap'] += rss
        elif not name and row['start'] in arenas:
            groups['other threads\' heaps (%d arenas)' % len(arenas)] += rss
        elif '.so' in os.path.basename(name) or name.endswith('/vesmor_Client'):
            groups['libraries (%d)' % len({r['name'] for r in rows if '.so' in os.path.basename(r['name'])})] += rss
            libraries[os.path.basename(name)] += rss
        elif name.startswith('/memfd:JS') or name.startswith('/memfd:JIT'):
            groups['QML engine (JS heap, JIT code)'] += rss
        elif not name or name.startswith('[stack'):
            groups['other anonymous (large blocks, stacks)'] += rss
        else:
            groups['other files and shared memory'] += rss
    total = sum(groups.values())
    print('  resident: %.1f MiB' % (total / 1024))
    for group, rss in groups.most_common():
        print('    %-40s %7.1f MiB' % (group, rss / 1024))
    print('    largest libraries:')
    for name, rss in libraries.most_common(top):
        print('      %-38s %7.1f MiB' % (name, rss / 1024))


if __name__ == '__main__':
    main()
