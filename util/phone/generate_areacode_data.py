#!/usr/bin/env python3
"""Generates the area-code, number-length and place-name tables of the phone-number formatter.

Reads the prefix files of Debian's libphonenumber8-java package (the geocoding jar for place
names, the carrier jar for mobile-network names) and writes one C++ source file with four
parallel constant arrays, sorted by key for a binary search:

  areacodemap  15-digit key: the prefix (calling code first) filled with zeros on the right
  lengthmap    low nibble: calling-code length; high nibble: prefix digits after the code
  nameMapEN    English name, an index into the name offsets (0 is the empty name)
  nameMapDE    German name, same kind of index (0 where there is none)

Where a longer prefix lies inside a shorter one, a "resuming" entry right after the longer
prefix's range hands the rest of the range back to the enclosing prefix, so that the last key
less than or equal to a number's key always names the longest listed prefix covering it.

Usage: generate_areacode_data.py --geocoder geocoder.jar --carrier carrier.jar --output file.cpp
"""

import argparse
import bisect
import struct
import sys
import zipfile

KEY_DIGITS = 15
GEOCODING_DIR = "com/google/i18n/phonenumbers/geocoding/data/"
CARRIER_DIR = "com/google/i18n/phonenumbers/carrier/data/"


def block_data(raw):
    """The primitive data of a Java object stream written with writeExternal only."""
    if raw[:4] != b"\xac\xed\x00\x05":
        raise ValueError("not a Java object stream")
    out = bytearray()
    i = 4
    while i < len(raw):
        tag = raw[i]
        if tag == 0x77:  # short block
            n = raw[i + 1]
            out += raw[i + 2 : i + 2 + n]
            i += 2 + n
        elif tag == 0x7A:  # long block
            n = struct.unpack(">i", raw[i + 1 : i + 5])[0]
            out += raw[i + 5 : i + 5 + n]
            i += 5 + n
        else:
            raise ValueError("unexpected stream tag 0x%02x at %d" % (tag, i))
    return bytes(out)


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def _unpack(self, fmt, size):
        value = struct.unpack(fmt, self.data[self.pos : self.pos + size])[0]
        self.pos += size
        return value

    def boolean(self):
        return self._unpack(">?", 1)

    def int32(self):
        return self._unpack(">i", 4)

    def word(self, size):
        return self._unpack(">i", 4) if size == 4 else self._unpack(">H", 2)

    def utf(self):
        """Java's modified UTF-8: NUL as C0 80, supplementary characters as surrogate pairs."""
        n = self._unpack(">H", 2)
        raw = self.data[self.pos : self.pos + n].replace(b"\xc0\x80", b"\x00")
        self.pos += n
        text = raw.decode("utf-8", "surrogatepass")
        return text.encode("utf-16", "surrogatepass").decode("utf-16")


def read_prefix_file(raw):
    """[(prefix digits, description)] of one serialised prefix map."""
    r = Reader(block_data(raw))
    entries = []
    if r.boolean():  # flyweight storage: a description pool and indexes into it
        prefix_size = r.int32()
        index_size = r.int32()
        for _ in range(r.int32()):  # possible lengths
            r.int32()
        pool = [r.utf() for _ in range(r.int32())]
        for _ in range(r.int32()):
            prefix = r.word(prefix_size)
            entries.append((str(prefix), pool[r.word(index_size)]))
    else:
        for _ in range(r.int32()):
            prefix = r.int32()
            entries.append((str(prefix), r.utf()))
        for _ in range(r.int32()):  # possible lengths
            r.int32()
    if r.pos != len(r.data):
        raise ValueError("trailing data in prefix file")
    return entries


def calling_code_length(file_code):
    # The North American files are split by area code ("1201"); all others are named after
    # their calling code.
    return 1 if file_code.startswith("1") else len(file_code)


def read_jar(path, directory, language):
    """{prefix: (calling-code length, name)} of every file of one language."""
    result = {}
    with zipfile.ZipFile(path) as jar:
        for name in sorted(jar.namelist()):
            if not name.startswith(directory):
                continue
            base = name[len(directory) :]
            code, _, lang = base.partition("_")
            if lang != language or not code.isdigit():
                continue
            cc_len = calling_code_length(code)
            for prefix, text in read_prefix_file(jar.read(name)):
                if len(prefix) <= cc_len:
                    continue  # a calling code alone is no area code
                result[prefix] = (cc_len, text)
    return result


def key_of(digits):
    return int(digits[:KEY_DIGITS].ljust(KEY_DIGITS, "0"))


def end_key_of(prefix):
    """First key after the range of prefix (may equal 10^15 at the very top)."""
    return (int(prefix) + 1) * 10 ** (KEY_DIGITS - len(prefix))


def build_entries(prefixes):
    """Sweeps the prefixes in lexicographic order (a parent before its extensions) and
    emits (key, prefix) entries, with resuming entries for enclosing prefixes."""
    entries = []
    stack = []

    def close_until(next_prefix):
        while stack and (next_prefix is None or not next_prefix.startswith(stack[-1])):
            inner = stack.pop()
            if stack and end_key_of(inner) < end_key_of(stack[-1]):
                entries.append((end_key_of(inner), stack[-1]))

    for prefix in sorted(prefixes):
        close_until(prefix)
        entries.append((key_of(prefix), prefix))
        stack.append(prefix)
    close_until(None)

    # Equal keys stand in the order of increasing prefix length (the sweep already emits
    # them so; the stable sort keeps that and guards the order of keys).
    entries.sort(key=lambda e: (e[0], len(e[1])))
    return entries


def verify(entries, prefixes):
    """Checks the lookup rule at both ends of every listed prefix's range: the last entry whose
    key is <= the number's key must name the longest listed prefix that the number begins with."""
    keys = [key for key, _ in entries]
    listed = set(prefixes)
    longest = max(len(p) for p in prefixes)
    for prefix in prefixes:
        for key in (key_of(prefix), end_key_of(prefix) - 1):
            digits = str(key).zfill(KEY_DIGITS)
            expected = None
            for n in range(longest, 0, -1):
                if digits[:n] in listed:
                    expected = digits[:n]
                    break
            index = max(bisect.bisect_right(keys, key) - 1, 0)
            found = entries[index][1]
            if not digits.startswith(found):
                found = None
            if found != expected:
                raise ValueError("lookup of %s finds %s, not %s" % (digits, found, expected))


def c_string(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\?' or byte < 0x20 or byte >= 0x7F:
            out.append("\\%03o" % byte)
        else:
            out.append(ch)
    return '"' + "".join(out) + '\\0"'


def write_source(path, entries, info, names_de):
    pool = [""]
    index_of = {"": 0}

    def name_index(text):
        if text not in index_of:
            index_of[text] = len(pool)
            pool.append(text)
        return index_of[text]

    keys, lengths, en, de = [], [], [], []
    for key, prefix in entries:
        cc_len, name_en = info[prefix]
        rest = len(prefix) - cc_len
        if not (1 <= cc_len <= 3 and 1 <= rest <= 15):
            raise ValueError("prefix %s does not fit the length byte" % prefix)
        keys.append(key)
        lengths.append(cc_len | (rest << 4))
        en.append(name_index(name_en))
        de.append(name_index(names_de.get(prefix, "")))
    if len(pool) > 0xFFFF:
        raise ValueError("too many distinct names for 16-bit indexes")

    offsets = []
    total = 0
    for text in pool:
        offsets.append(total)
        total += len(text.encode("utf-8")) + 1

    def rows(values, per_line, fmt):
        for i in range(0, len(values), per_line):
            yield "    " + ", ".join(fmt % v for v in values[i : i + per_line]) + ",\n"

    with open(path, "w", encoding="ascii") as f:
        f.write("// Generated by util/phone/generate_areacode_data.py; do not edit.\n")
        f.write('#include "util/phone/AreaCodeTables.h"\n\nnamespace util::areacodes {\n\n')
        f.write("const std::size_t entryCount = %d;\n\n" % len(keys))
        f.write("const std::uint64_t areacodemap[] = {\n")
        f.writelines(rows(keys, 6, "%dULL"))
        f.write("};\n\nconst std::uint8_t lengthmap[] = {\n")
        f.writelines(rows(lengths, 20, "%d"))
        f.write("};\n\nconst std::uint16_t nameMapEN[] = {\n")
        f.writelines(rows(en, 16, "%d"))
        f.write("};\n\nconst std::uint16_t nameMapDE[] = {\n")
        f.writelines(rows(de, 16, "%d"))
        f.write("};\n\nconst std::uint32_t nameOffsets[] = {\n")
        f.writelines(rows(offsets, 12, "%d"))
        f.write("};\n\nconst char namePool[] =\n")
        for text in pool:
            f.write("    %s\n" % c_string(text))
        f.write("    ;\n\n} // namespace util::areacodes\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--geocoder", required=True)
    parser.add_argument("--carrier", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    info = read_jar(args.carrier, CARRIER_DIR, "en")
    info.update(read_jar(args.geocoder, GEOCODING_DIR, "en"))  # a place beats a network
    german = read_jar(args.geocoder, GEOCODING_DIR, "de")
    names_de = {prefix: name for prefix, (_, name) in german.items()}
    for prefix, (cc_len, _) in german.items():
        if prefix not in info:
            info[prefix] = (cc_len, "")  # known by a German name only

    entries = build_entries(info.keys())
    verify(entries, list(info.keys()))
    write_source(args.output, entries, info, names_de)
    return 0


if __name__ == "__main__":
    sys.exit(main())
