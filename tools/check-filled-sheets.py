#!/usr/bin/env python3
"""Checks filled sheets as LibreOffice read them back (driven by verify-filled-sheets.sh).
  content <manifest> <fodt-dir>   every *-filled*.rtf: label k of the sheets holds what it must
  fit <manifest> <text-dir> <doc-dir>
                                  every fit-*.rtf: the characters on each page (the PDF's text as
                                  Ghostscript extracts it, <name>-<page>.txt) against the texts
                                  of the records on it: all of them in the size «авто» picked,
                                  fewer in 28 pt
  codes <manifest> <doc-dir> <page-dir> <dpi>
                                  every codes-*.rtf: its page (<name>-1.pgm) cut into its labels'
                                  cells (<file>.labels), each read by ZXing ($ZXING_READER): a
                                  label that must carry a code reads its value, the others none;
                                  the dialog's warning (<file>.warning) shown beside
A manifest line: <file> <code> <per sheet> <right> <down> <start> <records> <copies> <half-points> <sheets>;
for codes: <file> <code> <right> <down> <symbology> <place>.
Prints a table; exits 1 when anything is wrong."""
import collections
import os
import subprocess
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


ZXING_FORMATS = {"ean13": "EAN-13", "code128": "Code128", "qr": "QRCode"}


def read_pgm(path):
    """A binary PGM as (width, height, pixels), comments skipped."""
    data = open(path, "rb").read()
    tokens, at = [], 0
    while len(tokens) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        tokens.append(data[at:end])
        at = end
    return int(tokens[1]), int(tokens[2]), data[at + 1:]


def scanned(output):
    """ZXingReader's results per file: {file: [(format, text, corners)]}."""
    found, name, current = collections.defaultdict(list), None, None
    for line in output.splitlines():
        key, _, value = line.partition(":")
        value = value.strip()
        if key == "File":
            name = value
        elif key == "Text":
            current = {"text": value[1:-1] if value.startswith('"') else value}
        elif key == "Format" and current is not None:
            current["format"] = value
        elif key == "Position" and current is not None:
            current["corners"] = [tuple(int(n) for n in point.split("x")) for point in value.split()]
            found[name].append(current)
            current = None
    return found


def codes(manifest_path, doc_dir, page_dir, dpi):
    """Every label's cell cut out of the page and read alone: a code read there lies in that label."""
    status = 0
    pixels_per_mm = dpi / 25.4
    print("| Document | Labels with a code | Read in their label | Wrong | The dialog's warning | Result |")
    print("|---|---|---|---|---|---|")
    for line in open(manifest_path, encoding="utf-8"):
        name, _code, _right, _down, symbology, _place = line.split()
        stem = name[:-4]
        labels = []
        for row in open(os.path.join(doc_dir, name + ".labels"), encoding="utf-8"):
            left, top, right, bottom, value = row.rstrip("\n").split(" ", 4)
            labels.append((float(left), float(top), float(right), float(bottom), value))
        # One sheet, one page: no row pushed to another.
        pages = len([f for f in os.listdir(page_dir) if f.startswith(stem + "-") and f[len(stem) + 1:-4].isdigit()])
        width, height, page = read_pgm(os.path.join(page_dir, stem + "-1.pgm"))
        crops = []
        for index, (left, top, right, bottom, _value) in enumerate(labels):
            x0, x1 = round(left * pixels_per_mm), min(width, round(right * pixels_per_mm))
            y0, y1 = round(top * pixels_per_mm), min(height, round(bottom * pixels_per_mm))
            crop = os.path.join(page_dir, "%s-label%d.pgm" % (stem, index + 1))
            with open(crop, "wb") as out:
                out.write(b"P5\n%d %d\n255\n" % (x1 - x0, y1 - y0))
                for y in range(y0, y1):
                    out.write(page[y * width + x0:y * width + x1])
            crops.append(crop)
        reader = subprocess.run([os.environ.get("ZXING_READER", "ZXingReader"), "-format", ZXING_FORMATS[symbology]]
                                + crops, capture_output=True, text=True)
        found = scanned(reader.stdout)
        wrong = []
        read = 0
        for index, crop in enumerate(crops):
            expected = labels[index][4]
            texts = [result["text"] for result in found.get(crop, [])]
            if texts == ([] if expected == "-" else [expected]):
                read += expected != "-"
            else:
                wrong.append("label %d: %s instead of %s" % (index + 1, texts or "nothing", expected))
        expected_codes = sum(label[4] != "-" for label in labels)
        if pages != 1:
            wrong.append("%d pages" % pages)
        ok = not wrong and reader.returncode == 0
        warning = open(os.path.join(doc_dir, name + ".warning"), encoding="utf-8").read()
        print("| %s | %d | %d | %s | %s | %s |" % (name, expected_codes, read, "; ".join(wrong) or "none",
                                                  warning or "none", "ok" if ok else "FAIL"))
        if reader.returncode != 0:
            print(reader.stderr, file=sys.stderr)
        status |= not ok
    return status


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "codes":
        sys.exit(codes(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])))
    if len(sys.argv) == 4 and sys.argv[1] == "content":
        sys.exit(content(sys.argv[2], sys.argv[3]))
    if len(sys.argv) == 5 and sys.argv[1] == "fit":
        sys.exit(fit(sys.argv[2], sys.argv[3], sys.argv[4]))
    sys.exit(__doc__)
