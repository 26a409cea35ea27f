#!/usr/bin/env python3
"""Prints a process's resident memory with a breakdown, from /proc/PID/smaps.

    memory.py PID [TOP] [--segments]

The GUI thread's heap is the program break ([heap]); the heaps of the other
threads (the scene graph's render thread, the rasteriser's and the thread
pools' threads) are glibc's arenas: a writable part at the start of a 64 MiB
reservation. Libraries are listed by their resident pages, largest first
(TOP of them, default 12). With --segments the program's own libraries (its
executable and the libraries beside it in the build or package) are split
by segment: read-only data and tables (ro), code (text), the part made
read-only after the relocations (relro), writable data (data) and the
zeroed data after it (bss), each resident and privately dirtied.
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
                             'name': m.group(4), 'rss': 0, 'dirty': 0})
            elif line.startswith('Rss:'):
                rows[-1]['rss'] = int(line.split()[1])
            elif line.startswith('Private_Dirty:'):
                rows[-1]['dirty'] = int(line.split()[1])
    return rows


def segments(rows, program):
    """Resident and dirty KiB of each segment of the libraries in program's folder tree."""
    own = os.path.dirname(os.path.dirname(program)) + '/'
    table = collections.defaultdict(lambda: collections.Counter())
    previous = None
    for row in rows:
        name = row['name']
        if name.startswith(own) and (name == program or '.so' in os.path.basename(name)):
            library = os.path.basename(name)
            if row['perms'].startswith('r-x'):
                kind = 'text'
            elif row['perms'].startswith('rw'):
                kind = 'data'
            elif previous is not None and previous['name'] == name and previous['perms'].startswith('r-x'):
                kind = 'relro'
            else:
                kind = 'ro'
        elif (not name and previous is not None and previous['name'].startswith(own)
              and previous['end'] == row['start'] and row['perms'].startswith('rw')):
            library, kind = os.path.basename(previous['name']), 'bss'
            name = previous['name']
        else:
            previous = row
            continue
        table[library][kind] += row['rss']
        table[library][kind + ' dirty'] += row['dirty']
        previous = dict(row, name=name)
    return table


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith('--')]
    pid = arguments[0]
    top = int(arguments[1]) if len(arguments) > 1 else 12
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
    if '--segments' in sys.argv:
        kinds = ('ro', 'text', 'relro', 'data', 'bss')
        print('    own libraries by segment, KiB resident (dirty):')
        table = segments(rows, os.readlink('/proc/%s/exe' % pid))
        for library, counts in sorted(table.items(), key=lambda item: -sum(item[1][k] for k in kinds)):
            print('      %-24s %s' % (library, '  '.join('%s %5d (%4d)' % (k, counts[k], counts[k + ' dirty'])
                                                       for k in kinds)))


if __name__ == '__main__':
    main()
