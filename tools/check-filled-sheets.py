#!/usr/bin/env python3
"""Checks filled sheets as LibreOffice read them back (driven by verify-filled-sheets.sh).
  content <manifest> <fodt-dir>   every *-filled*.rtf: label k of the sheets holds what it must
  fit <manifest> <text-dir> <doc-dir>
                                  every fit-*.rtf: the characters on each page (the PDF's text as
                                  Ghostscript extracts it, <name>-<page>.txt) against the texts
                                  of the records on it: all of them in the size «авто» picked,
                                  fewer in 28 pt
A manifest line: <file> <code> <per sheet> <right> <down> <start> <records> <copies> <half-points> <sheets>.
Prints a table; exits 1 when anything is wrong."""
import collections
import os
import sys
import xml.etree.ElementTree as ET

NS = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
T = "{%s}" % NS["text"]


def manifest(path, prefix):
    for line in open(path, encoding="utf-8"):
        f = line.split()
        if f[0].startswith(prefix):
            yield dict(file=f[0], code=f[1], per_sheet=int(f[2]), right=int(f[3]), down=int(f[4]),
                       start=int(f[5]), records=int(f[6]), copies=int(f[7]), half_points=int(f[8]),
                       sheets=int(f[9]))


def text_of(element):
    """A paragraph's text with its line breaks and runs of spaces."""
    out = element.text or ""
    for child in element:
        if child.tag == T + "line-break":
            out += "\n"
        elif child.tag == T + "s":
            out += " " * int(child.get(T + "c", "1"))
        elif child.tag == T + "tab":
            out += "\t"
        else:
            out += text_of(child)
        out += child.tail or ""
    return out


def cells(fodt):
    tables = ET.parse(fodt).getroot().iter("{%s}table" % NS["table"])
    result = []
    for table in tables:
        result.append(["\n".join(text_of(p) for p in cell.iter(T + "p"))
                       for cell in table.iter("{%s}table-cell" % NS["table"])])
    return result


def expected_text(doc, sheet, label):
    filled = sheet * doc["per_sheet"] + label - doc["start"]
    if filled < 0 or filled >= doc["records"] * doc["copies"]:
        return ""
    record = filled // doc["copies"] + 1
    return "№ %d\nЁжик %d" % (record, record)


def content(manifest_path, fodt_dir):
    status = 0
    print("| Document | Start | Records × copies | Sheets | Tables read | Labels checked | Result |")
    print("|---|---|---|---|---|---|---|")
    for doc in manifest(manifest_path, ""):
        if "-filled" not in doc["file"]:
            continue
        path = os.path.join(fodt_dir, doc["file"][:-4] + ".fodt")
        problem = ""
        tables = []
        try:
            tables = cells(path)
        except (OSError, ET.ParseError) as error:
            problem = "not read: %s" % error
        checked = 0
        if not problem and len(tables) != doc["sheets"]:
            problem = "%d tables" % len(tables)
        for sheet, table in enumerate(tables):
            if problem:
                break
            if len(table) != doc["per_sheet"]:
                problem = "sheet %d has %d cells" % (sheet + 1, len(table))
                break
            for label, got in enumerate(table, 1):
                want = expected_text(doc, sheet, label)
                checked += 1
                if got != want:
                    problem = "sheet %d label %d holds %r, not %r" % (sheet + 1, label, got, want)
                    break
        print("| %s | %d | %d × %d | %d | %d | %d | %s |" % (
            doc["file"], doc["start"], doc["records"], doc["copies"], doc["sheets"], len(tables), checked,
            problem or "ok"))
        status |= bool(problem)
    return status


def fit(manifest_path, text_dir, doc_dir):
    status = 0
    print("| Document | Size (pt) | Sheets | Pages | Characters missing | Expected | Result |")
    print("|---|---|---|---|---|---|---|")
    for doc in manifest(manifest_path, "fit-"):
        texts = [line.rstrip("\n") for line in open(os.path.join(doc_dir, "fit-%s.txt" % doc["code"]),
                                                    encoding="utf-8")]
        pages = []
        while os.path.exists(os.path.join(text_dir, "%s-%d.txt" % (doc["file"][:-4], len(pages) + 1))):
            pages.append(open(os.path.join(text_dir, "%s-%d.txt" % (doc["file"][:-4], len(pages) + 1)),
                              encoding="utf-8").read())
        auto = doc["file"].endswith("-auto.rtf")
        missing = 0
        for sheet, page in enumerate(pages):
            want = collections.Counter()
            for label in range(1, doc["per_sheet"] + 1):
                index = sheet * doc["per_sheet"] + label - doc["start"]
                if 0 <= index < len(texts):
                    want.update(c for c in texts[index] if not c.isspace() and c != "|")
            got = collections.Counter(c for c in page if not c.isspace())
            missing += sum((want - got).values())
            if got - want:
                missing = -1  # something that is no record's
                break
        ok = len(pages) == doc["sheets"] and (missing == 0 if auto else missing > 0)
        print("| %s | %g | %d | %d | %d | %s | %s |" % (
            doc["file"], doc["half_points"] / 2, doc["sheets"], len(pages), missing,
            "none" if auto else "some (28 pt cuts)", "ok" if ok else "FAIL"))
        status |= not ok
    return status


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "content":
        sys.exit(content(sys.argv[2], sys.argv[3]))
    if len(sys.argv) == 5 and sys.argv[1] == "fit":
        sys.exit(fit(sys.argv[2], sys.argv[3], sys.argv[4]))
    sys.exit(__doc__)
