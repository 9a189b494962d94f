#!/usr/bin/env python3
"""Where a process's proportional set size lies, from a copy of its /proc/<pid>/smaps.

    scripts/pss-breakdown.py CLIENT.smaps [BASELINE.smaps] [--top N]

Sums the Pss of the mappings by what they are: the heap, the other anonymous mappings (the C
library's thread arenas, thread stacks, the allocations that get a mapping of their own), shared
memory, and each file (a library's text, read-only data and relocations, written data). With a
second file, each line shows the difference to it (a program beside its baseline). All figures in
KiB.
"""
import argparse
import collections
import re
import sys

HEADER = re.compile(r'^([0-9a-f]+)-([0-9a-f]+) (\S{4}) \S+ \S+ \d+\s*(.*)$')
ARENA_SIZE = 64 * 1024 * 1024  # the C library's heap size of a thread arena on 64-bit systems


def read_mappings(path):
    mappings = []
    with open(path, encoding='utf-8', errors='replace') as smaps:
        current = None
        for line in smaps:
            header = HEADER.match(line)
            if header:
                start, end, perms, name = header.groups()
                current = {
                    'start': int(start, 16), 'end': int(end, 16), 'perms': perms,
                    'name': name.strip(), 'fields': {},
                }
                mappings.append(current)
                continue
            key, _, value = line.partition(':')
            if current is not None and value.strip().endswith('kB'):
                current['fields'][key] = int(value.split()[0])
    return mappings


def classify(mappings):
    """Returns {group: {'Pss': kib, 'Private': kib, 'count': n}} for one process."""
    groups = collections.defaultdict(collections.Counter)
    # An anonymous mapping that starts on an arena's alignment is a thread arena (its reserved
    # rest follows as ---p); an rw mapping just above a small ---p guard is a thread stack.
    previous = None
    for mapping in mappings:
        fields = mapping['fields']
        name = mapping['name']
        perms = mapping['perms']
        size = mapping['end'] - mapping['start']
        if name == '[heap]':
            group = 'heap (main arena)'
        elif name.startswith('[stack'):
            group = 'main thread stack'
        elif name in ('[vdso]', '[vvar]', '[vsyscall]'):
            group = 'kernel pages'
        elif name.startswith('/SYSV') or name.startswith('/dev/shm') or name.startswith('/memfd:'):
            group = 'shared memory ' + re.sub(r'[0-9a-f]{8}$', '', name.split(' ')[0])
        elif name.startswith('/dev/'):
            group = 'device ' + name
        elif name == '' or name.startswith('[anon'):
            if perms == '---p':
                group = 'anonymous guard/reserved'
            elif mapping['start'] % ARENA_SIZE == 0 and size < ARENA_SIZE:
                group = 'thread arenas'
            elif previous is not None and previous['perms'] == '---p' and previous['name'] == '' \
                    and previous['end'] == mapping['start'] \
                    and previous['end'] - previous['start'] <= 64 * 1024:
                group = 'thread stacks'
            else:
                group = 'anonymous other'
        else:
            kind = {'r-xp': 'text', 'r--p': 'ro/relro', 'rw-p': 'data', 'rw-s': 'shared rw',
                    'r--s': 'shared ro'}.get(perms, perms)
            group = '%s [%s]' % (name, kind)
        counter = groups[group]
        counter['Pss'] += fields.get('Pss', 0)
        counter['Private'] += fields.get('Private_Clean', 0) + fields.get('Private_Dirty', 0)
        counter['Anonymous'] += fields.get('Anonymous', 0)
        counter['count'] += 1
        previous = mapping
    return groups


def short(group):
    match = re.match(r'^(/\S*/)([^/]+) (\[.*\])$', group)
    return match.group(2) + ' ' + match.group(3) if match else group


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('smaps')
    parser.add_argument('baseline', nargs='?')
    parser.add_argument('--top', type=int, default=40, help='lines to print (default 40)')
    arguments = parser.parse_args()

    groups = classify(read_mappings(arguments.smaps))
    base = classify(read_mappings(arguments.baseline)) if arguments.baseline else {}
    keys = set(groups) | set(base)

    def pss(table, key):
        return table[key]['Pss'] if key in table else 0

    total = sum(pss(groups, key) for key in keys)
    base_total = sum(pss(base, key) for key in keys)
    ordered = sorted(keys, key=lambda key: -(pss(groups, key) - pss(base, key)) if base
                     else -pss(groups, key))
    if base:
        print('%10s %10s %10s  %s' % ('Pss', 'baseline', 'diff', 'mapping'))
    else:
        print('%10s %10s  %s' % ('Pss', 'private', 'mapping'))
    for key in ordered[:arguments.top]:
        if base:
            print('%10d %10d %+10d  %s' % (pss(groups, key), pss(base, key),
                                          pss(groups, key) - pss(base, key), short(key)))
        else:
            counter = groups[key]
            print('%10d %10d  %s (%d)' % (counter['Pss'], counter['Private'], short(key),
                                         counter['count']))
    rest = ordered[arguments.top:]
    if rest:
        if base:
            print('%10d %10d %+10d  (%d more)' % (
                sum(pss(groups, k) for k in rest), sum(pss(base, k) for k in rest),
                sum(pss(groups, k) - pss(base, k) for k in rest), len(rest)))
        else:
            print('%10d %10s  (%d more)' % (sum(pss(groups, k) for k in rest), '', len(rest)))
    if base:
        print('%10d %10d %+10d  total' % (total, base_total, total - base_total))
    else:
        print('%10d %10s  total' % (total, ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
