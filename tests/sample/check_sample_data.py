#!/usr/bin/python3
"""Checks the bundled sample configuration (data/) on its own terms, without
the program's readers: file names and encodings, the line rules every reader
relies on, the sections and their END markers, the parameter tree and its
menu codes, register uniqueness and block sizes, the recording sections and
the sample parameter file."""

import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

DATA = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")

CSV_REGISTER_MASK = 0x3C5A
PEBB_ADDRESS_MASK = 0x0F0F
B62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
LANGUAGE_INDEX = ["English", "Svenska", "Nederlands", "Deutsch", "Français",
                  "Español", "Russian", "Italiano", "Czech", "Turkish", "Português"]
DEPENDENT_CODES = (
    "213 222 223 224 225 226 241 310 321 322 323 324 325 327 328 333 335 33D 33I "
    "341 343 344 345 346 347 348 351 362 363 364 365 366 367 368 392 393 396 397 "
    "398 39B 39C 39N 6111 6112 6113 6115 6121 6122 6123 6125 6131 6132 6133 6135 "
    "6141 6142 6143 6145 721").split()
MAX_READ_REGISTERS = 61     # a 128-byte reply frame over a serial line
MAX_MODBUS_REGISTERS = 125
SECTIONS = ["[SIZE ADDRESS]", "[SIZES]", "[CONTROL PANEL]", "[TRIP MESSAGES]",
            "[HCB MESSAGES]", "[RECORD VALUES]", "[RECORD PEBB]", "[PARAMETER SETS]"]


def table_of(reg):
    for lo, hi, t in ((1, 9999, 1), (10001, 19999, 2), (30001, 39999, 3), (40001, 49999, 4)):
        if lo <= reg <= hi:
            return t
    return 0


def to_int(text):
    try:
        return int(text)
    except ValueError:
        return None


def to_number(text):
    try:
        return float(text.replace(",", "."))
    except ValueError:
        return None


def e_value(word):
    """The value of a word in the drive's E register format."""
    if not word & 0x8000:
        return float(word)
    exp = (word >> 11) & 0xF
    mant = word & 0x7FF
    exp = exp - 16 if exp & 0x8 else exp
    mant = mant - 2048 if mant & 0x400 else mant
    return mant * 10.0 ** exp


def register_of(field):
    if "C" in field:
        return int(field[-5:]) ^ CSV_REGISTER_MASK
    return to_int(field)


def read_lines(path, encoding):
    with open(path, "rb") as f:
        raw = f.read()
    return raw, raw.decode(encoding).split("\n")[:-1]


def section(lines, marker):
    """The lines between a marker line and its END line (field 0 exact)."""
    starts = [i for i, l in enumerate(lines) if l.split(";")[0] == marker]
    ends = [i for i, l in enumerate(lines) if l.split(";")[0] == marker + "END"]
    assert len(starts) == 1 and len(ends) == 1 and starts[0] < ends[0], marker
    return lines[starts[0] + 1:ends[0]]


def general_rows(lines, marker):
    return [[f.strip() for f in l.split(";")] for l in section(lines, marker)]


class Node:
    def __init__(self, fields, parent):
        self.f = fields
        self.parent = parent
        self.children = []
        self.lang = {}

    @property
    def code(self):
        return self.f[1]

    @property
    def regs(self):
        return int(self.f[24]) if self.f[24] else 1

    @property
    def reg(self):
        return register_of(self.f[0]) if self.f[0] else None


def parse_tree(lines, languages):
    """Generic lines with their language lines, placed by their level field."""
    body = section(lines, "[PARAMETER SETS]")
    title = body[0].split(";")
    assert len(title) >= 26 and title[0][:1] not in "*/"
    root = Node([""] * 27, None)
    stack = [(root, 0)]
    current = None
    nodes = []
    for line in body[1:]:
        fields = line.split(";")
        if fields[0].startswith("/"):
            continue
        if fields[0].startswith("*"):
            assert current is not None, line
            lang = fields[0][1:]
            assert lang in languages and lang not in current.lang, (current.code, lang)
            current.lang[lang] = fields
            continue
        assert len(fields) == 27, line
        level = int(fields[2])
        while stack[-1][1] >= level:
            stack.pop()
        parent = stack[-1][0]
        assert stack[-1][1] == level - 1, "level jump at " + fields[1]
        current = Node(fields, parent)
        parent.children.append(current)
        stack.append((current, level))
        nodes.append(current)
    return root, nodes


def find_item_by_menu(root, code):
    """The menu-code walk of the parameter model (digit 0 starts at the
    first child)."""
    item = root
    for i, ch in enumerate(code):
        kids = item.children
        if not kids:
            return None
        d = B62.index(ch)
        pos = 0 if d == 0 else min(d, len(kids)) - 1
        direction = 0
        while True:
            t = kids[pos].code
            if len(t) <= i:
                return None
            if ch == t[i]:
                break
            step = -1 if ch < t[i] else 1
            if direction and direction != step:
                return None
            direction = step
            pos += step
            if not 0 <= pos < len(kids):
                return None
        item = kids[pos]
    return item


def item_kind(n):
    f = n.f
    lang = n.lang["English"]
    choices = to_int(f[3]) or 0
    writable = to_int(f[4]) or 0
    if (choices > 0 and (to_int(f[6]) or 0) == 0 and choices < len(lang) and f[3] != "M"
            and f[15] != "Y" and writable):
        return 0 if "String" in f[18] else 1
    if f[3] == "0" and f[15] != "Y" and writable:
        return {"T": 4, "T_HHMMSST": 6, "T_YYMMDD": 7}.get(f[19], 0)
    if choices and f[15] == "Y" and writable:
        return 3 if f[16] == "N" else 2
    return 5


class Data:
    general = None
    files = {}


def setUpModule():
    _, Data.general = read_lines(os.path.join(DATA, "configData", "general.csv"), "utf-8")
    Data.names = {int(r[0]): r[1] for r in general_rows(Data.general, "[DEVICE CODE]")}
    Data.files = {}
    for name in sorted(os.listdir(os.path.join(DATA, "csv_file"))):
        path = os.path.join(DATA, "csv_file", name)
        enc = "utf-8" if "UTF8" in path else "cp1252"
        raw, lines = read_lines(path, enc)
        trips = [l.split(";") for l in section(lines, "[TRIP MESSAGES]") if "[" not in l]
        languages = [t[0][1:] for t in trips]
        root, nodes = parse_tree(lines, languages)
        Data.files[name] = dict(path=path, raw=raw, lines=lines, trips=trips,
                                languages=languages, root=root, nodes=nodes)


class GeneralFiles(unittest.TestCase):
    def test_sections_and_rows(self):
        for marker in ("[DEVICE ADDRESS]", "[DEVICE CODE]", "[VERSION ADDRESS]",
                       "[PSET INCREMENT ADDRESS]", "[COMPANY]"):
            self.assertTrue(general_rows(Data.general, marker), marker)
        address = general_rows(Data.general, "[DEVICE ADDRESS]")
        self.assertEqual(address[0][0], "1")
        self.assertEqual(table_of(int(address[0][1])), 3)
        self.assertTrue(Data.names)
        for code, name in Data.names.items():
            self.assertTrue(0 < code < 65536)
            self.assertRegex(name, r"^[^0-9.\-]{3}$")
        versions = {int(r[0]): r for r in general_rows(Data.general, "[VERSION ADDRESS]")}
        for code in Data.names:
            self.assertEqual(table_of(int(versions[code][1])), 3)
            self.assertEqual(versions[code][2], "2")

    def test_general2_current_table(self):
        files = [n for n in os.listdir(os.path.join(DATA, "configData")) if "general2" in n]
        self.assertEqual(len(files), 1)
        _, lines = read_lines(os.path.join(DATA, "configData", files[0]), "utf-8")
        start = [i for i, l in enumerate(lines) if "[I_MAX]" in l and ";" in l][0]
        rows = lines[start + 1:[i for i, l in enumerate(lines) if "[I_MAX]END" in l][0]]
        self.assertTrue(rows)
        for row in rows:
            f = row.split(";")
            self.assertTrue(0 <= int(f[0]) < 65536 and f[1] and " " not in row, row)


class FilesAndEncodings(unittest.TestCase):
    def test_names_follow_drive_name_and_version(self):
        self.assertGreaterEqual(len(Data.files), 2)
        drives = set()
        for name in Data.files:
            m = re.match(r"^(...)([VPBA]\d+\.\d\d(-\d\d\.\d\d)?)(_UTF8)?\.csv$", name)
            self.assertTrue(m, name)
            self.assertIn(m.group(1), Data.names.values())
            drives.add(m.group(1))
        self.assertGreaterEqual(len(drives), 2)

    def test_codec_rule(self):
        kinds = set()
        for name, d in Data.files.items():
            if "UTF8" in name:
                d["raw"].decode("utf-8")
                kinds.add("utf8")
                continue
            with self.assertRaises(UnicodeDecodeError):
                d["raw"].decode("utf-8")
            text = d["raw"].decode("cp1252")
            self.assertIn("*Français", text)
            self.assertTrue(any(c in text for c in "äöåéü"))
            kinds.add("ansi")
        self.assertEqual(kinds, {"utf8", "ansi"})

    def test_every_line_has_a_separator(self):
        for name, d in Data.files.items():
            self.assertNotIn(b"\r", d["raw"], name)
            for i, line in enumerate(d["lines"]):
                self.assertIn(";", line, "%s line %d" % (name, i + 1))

    def test_sections_present_in_reader_order(self):
        for name, d in Data.files.items():
            firsts = [l.split(";")[0] for l in d["lines"]]
            positions = []
            for marker in SECTIONS:
                section(d["lines"], marker)
                positions.append(firsts.index(marker))
            self.assertLess(positions[3], positions[5], name)   # trips before records
            self.assertLess(positions[4], positions[6], name)   # HCB before PEBB


class Identification(unittest.TestCase):
    def test_size_address_and_sizes(self):
        for name, d in Data.files.items():
            rows = [l.split(";") for l in section(d["lines"], "[SIZE ADDRESS]")]
            self.assertEqual(rows[0][0], "1")
            self.assertIn(table_of(int(rows[0][1])), (3, 4))
            sizes = [l.split(";") for l in section(d["lines"], "[SIZES]")]
            self.assertGreaterEqual(len(sizes), 3, name)
            codes = [int(s[0]) for s in sizes]
            self.assertEqual(len(codes), len(set(codes)))
            texts = [s[1] for s in sizes]
            for s in sizes:
                self.assertGreaterEqual(len(s), 4)
                self.assertTrue(s[1].isascii() and " " not in s[1])
                self.assertGreater(to_number(s[2]), 0)
                self.assertGreater(to_number(s[3]), 0)
                self.assertTrue(s[1].startswith(name[:3]))
                others = [t for t in texts if t != s[1]]
                self.assertFalse(any(s[1] in t for t in others), s[1])

    def test_control_panel(self):
        keys = ["PANEL_REF_SOURCE_ADDRESS", "PANEL_RUN_SOURCE_ADDRESS", "PANEL_TYPE",
                "FWD_ADDRESS_DATA", "REV_ADDRESS_DATA", "STP_ADDRESS_DATA",
                "REF_ADDRESS_MAXVALUE"]
        for name, d in Data.files.items():
            rows = [l.split(";") for l in section(d["lines"], "[CONTROL PANEL]")]
            self.assertEqual([r[0] for r in rows], keys)
            self.assertEqual(table_of(int(rows[0][1])), 4)
            self.assertEqual(table_of(int(rows[1][1])), 4)
            self.assertEqual(table_of(int(rows[1][1]) + 1), 4)   # two words written
            patterns = set()
            for r in rows[3:6]:
                self.assertEqual(table_of(int(r[1])), 1)
                self.assertRegex(r[2], r"^[01]{1,8}$")
                patterns.add(int(r[2], 2))
            self.assertEqual(len(patterns), 3)
            self.assertEqual(table_of(int(rows[6][1])), 4)
            self.assertGreater(int(rows[6][2]), 0)
            # each keyed line occurs once in the whole file
            for key in keys:
                self.assertEqual(sum(1 for l in d["lines"] if l.split(";")[0] == key), 1)


class MessageSections(unittest.TestCase):
    def test_trip_and_hcb_rows_by_language_position(self):
        for name, d in Data.files.items():
            langs = d["languages"]
            self.assertGreaterEqual(len(langs), 3)
            self.assertEqual(langs, LANGUAGE_INDEX[:len(langs)], name)
            self.assertEqual(len({len(t) for t in d["trips"]}), 1)
            self.assertGreaterEqual(len(d["trips"][0]) - 2, 40)
            hcb = [l.split(";") for l in section(d["lines"], "[HCB MESSAGES]")]
            self.assertEqual([h[0][1:] for h in hcb], langs)
            self.assertEqual(len({len(h) for h in hcb}), 1)
            for row in d["trips"] + hcb:
                self.assertTrue(all(row[2:]), row[0])


class RecordingSections(unittest.TestCase):
    def signals(self, body, langs):
        """Block headers and signal lines of a recording section."""
        blocks, current = [], None
        lines = [l for l in body if "//" not in l.split(";")[0]]
        expect_header = False
        for line in lines[1:]:
            f = line.split(";")
            if f[0] == "%Block":
                current = dict(header=None, signals=[])
                blocks.append(current)
                expect_header = True
            elif expect_header:
                current["header"] = f
                expect_header = False
            elif "*" in f[0]:
                sig = current["signals"][-1]
                sig["texts"].append(f[0][1:])
                self.assertTrue(f[1])
            else:
                self.assertGreaterEqual(len(f), 11, line)
                current["signals"].append(dict(fields=f, texts=[]))
        for b in blocks:
            self.assertGreaterEqual(len(b["header"]), 3)
            self.assertEqual(int(b["header"][2]), len(b["signals"]))
            self.assertLessEqual(len(b["signals"]), MAX_MODBUS_REGISTERS)
            for s in b["signals"]:
                self.assertEqual(s["texts"], langs)
                self.assertIn(s["fields"][6], ("N", "Y"))
                self.assertTrue(s["fields"][7] == "N" or to_int(s["fields"][7]), s["fields"])
                if s["fields"][6] == "Y":
                    self.assertNotEqual(s["fields"][7], "N")
                self.assertIn(s["fields"][10], ("E", "N", "U"))
        return lines[0].split(";"), blocks

    def test_record_values(self):
        for name, d in Data.files.items():
            first, blocks = self.signals(section(d["lines"], "[RECORD VALUES]"), d["languages"])
            self.assertEqual(int(first[0]), len(blocks))
            kinds = set()
            by_code = {n.code: n for n in d["nodes"]}
            for b in blocks:
                start = int(b["header"][1])
                self.assertIn(table_of(start), (3, 4))
                for k, s in enumerate(b["signals"]):
                    f = s["fields"]
                    # each signal is the register of the parameter it names
                    self.assertEqual(int(f[0]), start + k)
                    self.assertEqual(by_code[f[1]].reg, start + k, f[1])
                    kinds.add((f[6], f[7] == "N"))
            self.assertEqual(kinds, {("N", True), ("N", False), ("Y", False)})

    def test_record_pebb(self):
        for name, d in Data.files.items():
            first, blocks = self.signals(section(d["lines"], "[RECORD PEBB]"), d["languages"])
            stride = int(first[0])
            self.assertEqual(len(blocks), 1)
            field = blocks[0]["header"][1]
            self.assertTrue(field.startswith("C"))
            start = int(field.replace("C", "").replace("c", "")) ^ PEBB_ADDRESS_MASK
            words = len(blocks[0]["signals"])
            self.assertGreaterEqual(stride, words + 7)
            # six PEBBs, each with its block, build text (6) and type word (1)
            for p in range(6):
                self.assertEqual(table_of(start + p * stride), 4)
                self.assertEqual(table_of(start + p * stride + words + 6), 4)
            self.assertIn("Y", [s["fields"][6] for s in blocks[0]["signals"]])


class ParameterTree(unittest.TestCase):
    def test_language_lines_for_every_language(self):
        for name, d in Data.files.items():
            for n in d["nodes"]:
                self.assertEqual(list(n.lang), d["languages"], n.code)
                lens = {len(l) for l in n.lang.values()}
                self.assertEqual(len(lens), 1, n.code)
                for l in n.lang.values():
                    self.assertTrue(l[1], n.code)

    def test_menu_codes_follow_the_tree(self):
        for name, d in Data.files.items():
            codes = [n.code for n in d["nodes"]]
            self.assertEqual(len(codes), len(set(codes)))
            for n in d["nodes"]:
                self.assertEqual(len(n.code), int(n.f[2]))
                self.assertTrue(n.code.startswith(n.parent.code or ""))
                self.assertIs(find_item_by_menu(d["root"], n.code), n, n.code)
            self.assertLessEqual(max(len(c) for c in codes), 4)
            self.assertIn(3, [len(c) for c in codes])

    def test_dependent_parameter_codes(self):
        for name, d in Data.files.items():
            for code in DEPENDENT_CODES:
                self.assertIsNotNone(find_item_by_menu(d["root"], code), code)
            by_code = {n.code: n for n in d["nodes"]}
            tags = {c: by_code[c].f[18] for c in ("222", "225", "226")}
            self.assertEqual(tags, {"222": "Gen_Poles_Freq", "225": "Gen_Poles_Speed",
                                    "226": "Poles"})
            self.assertEqual(by_code["223"].f[26], "Pnom")
            self.assertEqual(by_code["224"].f[26], "Inom")
            self.assertIn("Speed", by_code["321"].lang["English"][3])
            self.assertIn("Sync Speed", by_code["343"].lang["English"][2])
            self.assertEqual(by_code["343"].f[15:17], ["Y", "Y"])
            self.assertEqual(len(by_code["6111"].lang["English"]) - 2, 22)
            # the status block after a load: six input registers
            self.assertEqual(table_of(by_code["39N"].reg), 3)
            self.assertEqual(table_of(by_code["39N"].reg + 5), 3)
            self.assertEqual(by_code["721"].f[0], str(by_code["721"].reg))

    def test_rows_are_well_formed(self):
        kinds_seen, types_seen, tags = set(), set(), []
        for name, d in Data.files.items():
            tags = [n.f[18] for n in d["nodes"] if n.f[18]]
            for n in d["nodes"]:
                f = n.f
                kind = item_kind(n)
                kinds_seen.add(kind)
                lang = n.lang["English"]
                if f[3] == "M":
                    continue
                types_seen.add(f[19])
                self.assertIn(f[25], ("Y", "N"), n.code)
                self.assertIn(f[19], ("E", "U_Int", "S_Int", "H", "T", "T_HHMMSST",
                                      "T_YYMMDD"), n.code)
                defaults = f[8:9] if f[25] == "Y" else f[8:12]
                if kind in (0, 1) and int(f[3]) > 0:
                    for v in defaults:
                        self.assertLess(int(v), int(f[3]), n.code)
                    self.assertGreaterEqual(len(lang), int(f[3]) + 2)
                elif kind == 3:
                    self.assertGreater(len(lang), 5, n.code)
                elif kind in (0, 2) and f[19] == "E" and not f[26]:
                    for v in defaults:
                        value = to_number(v)
                        self.assertTrue(to_number(f[6]) <= value <= to_number(f[7]), n.code)
                if f[25] == "N":
                    self.assertTrue(40001 <= n.reg and n.reg + n.regs - 1 + 3000 <= 43999)
            self.assertEqual(sum(1 for n in d["nodes"]
                                 if n.f[18] == "String" and n.f[24] == "12"), 1)
            for tag in ("Gen_Poles_Freq", "Gen_Poles_Speed", "Poles", "PEBB_Nr", "S", "V",
                        "Build_Info"):
                self.assertIn(tag, tags)
            self.assertTrue(any(n.f[14] == "Y" and len(n.code) == 1 for n in d["nodes"]))
        self.assertEqual(kinds_seen, set(range(8)))
        self.assertEqual(types_seen, {"E", "U_Int", "S_Int", "H", "T", "T_HHMMSST",
                                      "T_YYMMDD"})

    def test_registers_unique_and_blocks_readable(self):
        for name, d in Data.files.items():
            used = {}
            for n in d["nodes"]:
                if n.reg is None:
                    continue
                self.assertNotEqual(table_of(n.reg), 0, n.code)
                offsets = (0, 1000, 2000, 3000) if n.f[25] == "N" else (0,)
                for off in offsets:
                    for r in range(n.reg + off, n.reg + off + n.regs):
                        self.assertEqual(table_of(r), table_of(n.reg))
                        self.assertNotIn(r, used, "%s and %s" % (n.code, used.get(r)))
                        used[r] = n.code
            for n in d["nodes"]:
                if n.f[5] == "x":
                    continue
                count = int(n.f[5])
                self.assertLessEqual(count, MAX_READ_REGISTERS, n.code)
                covered = [n] + n.children if n.children else \
                    n.parent.children[n.parent.children.index(n):]
                expect, total = n.reg, 0
                for c in covered:
                    if total >= count:
                        break
                    self.assertEqual(c.reg, expect, c.code)
                    self.assertEqual(c.f[25], n.f[25], c.code)
                    self.assertEqual(table_of(c.reg), table_of(n.reg), c.code)
                    expect += c.regs
                    total += c.regs
                self.assertEqual(total, count, n.code)

    def test_trip_log_menus(self):
        for name, d in Data.files.items():
            trips = [n for n in d["nodes"] if n.f[21] == "Y"]
            self.assertEqual(len(trips), 9)
            for n in trips:
                self.assertEqual((n.f[3], n.f[19], n.f[22], n.f[25]), ("M", "U_Int", "N", "Y"))
                self.assertEqual(n.code[0], "8")
                self.assertEqual(n.children[11].code, n.code + "C")
                self.assertEqual(int(n.f[5]), 1 + sum(c.regs for c in n.children))


class ParameterFile(unittest.TestCase):
    def test_sample_dat(self):
        folder = os.path.join(DATA, "ParameterFiles")
        dats = [f for f in os.listdir(folder) if f.endswith(".dat")]
        self.assertTrue(dats)
        for dat in dats:
            _, lines = read_lines(os.path.join(folder, dat), "utf-8")
            P = ";" * 9
            self.assertEqual(lines[0], "[DEVICE TYPE]" + P)
            self.assertEqual(lines[2], P)
            self.assertEqual(lines[3], "[DEVICE TYPE_END]" + P)
            self.assertEqual(lines[4], "[DATA FILE]" + P)
            self.assertTrue(lines[5].endswith(";" * 19) and not lines[5].endswith(";" * 20))
            self.assertEqual(lines[6], "[DATA FILE_END]" + P)
            self.assertEqual(lines[7], "[SOFTWARE VERSION]" + P)
            self.assertEqual(lines[9], P)
            self.assertEqual(lines[10], "[SOFTWARE VERSION_END]" + P)
            self.assertEqual(lines[11], "[CUSTOMER DATA]" + ";" * 18)
            for i in range(12, 24):
                tail = ";" * (11 if i == 20 else 9)
                self.assertTrue(lines[i].endswith(tail) and not lines[i].endswith(tail + ";"))
                self.assertNotIn("[", lines[i])
            self.assertEqual(lines[24], "[CUSTOMER DATA_END]" + ";" * 18)
            self.assertEqual(lines[25], "Menu nr;Parameter;Value 1;Value 2;Value 3;Value 4;"
                             "Format Value 1;Format Value 2;Format Value 3;Format Value 4")
            self.assertEqual(lines[26], "[PARAMETER SETS]" + P)
            csv_name = re.split(r"[/\\]", lines[5].split(";")[1])[-1]
            match = [n for n in Data.files if n.lower() == csv_name.lower()]
            self.assertEqual(len(match), 1, csv_name)
            d = Data.files[match[0]]
            device = lines[1].split(";")[0]
            sizes = [l.split(";")[1] for l in section(d["lines"], "[SIZES]")]
            self.assertIn(device, sizes)
            self.assertIn(lines[8].split(";")[0], csv_name)
            rows = [l.split(";") for l in lines[27:]]
            self.assertEqual([r[0] for r in rows], [n.code for n in d["nodes"]])
            changed = set()
            for r, n in zip(rows, d["nodes"]):
                self.assertEqual(len(r), 10, r[0])
                self.assertEqual(r[1], n.lang["English"][1])
                kind = item_kind(n)
                sets = range(1 if n.f[25] == "Y" else 4)
                if n.f[25] == "Y" and kind != 3:
                    self.assertEqual(r[3:6] + r[7:], [""] * 6, r[0])
                if kind == 5:
                    self.assertEqual(r[2:], [""] * 8, r[0])
                elif kind == 1:
                    for s in sets:
                        self.assertEqual(r[2 + s], n.lang["English"][int(r[6 + s]) + 2])
                        if int(r[6 + s]) != int(n.f[8 + s]):
                            changed.add(n.code)
                elif kind in (0, 2) and n.f[19] == "E":
                    for s in sets:
                        shown = to_number(r[2 + s])
                        if shown is None:       # a choice text of a numeric choice
                            self.assertEqual(r[2 + s], n.lang["English"][int(r[6 + s]) + 2])
                            continue
                        # the raw value is the E register word of the value shown
                        self.assertAlmostEqual(e_value(int(r[6 + s])), shown, places=6)
                        if n.f[26] == "" and shown != to_number(n.f[8 + s]):
                            changed.add(n.code)
                elif kind == 0 and n.f[18] == "String":
                    chars = n.lang["English"][2:]
                    idx = [int(i) for i in r[6].split(":")]
                    self.assertEqual(len(idx), int(n.f[24]))
                    self.assertEqual("".join(chars[i] for i in reversed(idx)).rstrip(),
                                     r[2].rstrip())
                    if r[2].strip():
                        changed.add(n.code)
            self.assertGreaterEqual(len(changed), 5, changed)


class Generator(unittest.TestCase):
    def test_files_are_what_the_generator_writes(self):
        """The generated files are edited through generate.py only: running
        it again changes none of them."""
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copy(os.path.join(DATA, "generate.py"), tmp)
            subprocess.run([sys.executable, os.path.join(tmp, "generate.py")], check=True, timeout=60)
            for folder in ("configData", "csv_file", "ParameterFiles"):
                names = sorted(os.listdir(os.path.join(tmp, folder)))
                self.assertTrue(names, folder)
                match, mismatch, errors = filecmp.cmpfiles(
                    os.path.join(DATA, folder), os.path.join(tmp, folder), names, shallow=False)
                self.assertEqual(mismatch + errors, [], folder)


if __name__ == "__main__":
    unittest.main(verbosity=1)
