#!/usr/bin/env python3
"""Writes one language column of a name table from a file of translations.

The translations file has one "KEY=text" a line; blank lines and lines that start with "#" are skipped, and the
text is everything after the first "=", spaces included. A "\\n" in the text is a line break of the table's text, for
a translation that breaks its lines where the English does. Every other column, the row order and the line ends of the
table stay as they are. A key that the file does not list gets an empty field, so the game shows the English.

    tools/text/fill_column.py assets/text/InterfaceNameDB.csv tools/text/interface_schinese.txt --column Chinese
    tools/text/fill_column.py ... --check      # only says whether the table is up to date

Beside "<table>_<language>.txt" the file "<table>_fixed_<language>.txt", when there is one, is read too: it holds the
texts of the rows that the game words in Chinese first, kept apart so that either file can be rewritten alone.
"""

import argparse
import os
import re
import sys

# The markers a text must carry over unchanged: colour and style tags, [name] and {n} slots, escapes.
MARKER = re.compile(r"<[^<>]*>|\[[^\[\]]*\]|\{[^{}]*\}|\\.")


def split_records(text):
    """Records as the game's reader cuts them: a line break inside a quoted field belongs to the field."""
    records, start, at, quoted = [], 0, 0, False
    while at < len(text):
        char = text[at]
        if char == '"' and (quoted or at == start or text[at - 1] == ","):
            if quoted and at + 1 < len(text) and text[at + 1] == '"':
                at += 2
                continue
            quoted = not quoted
        elif char in "\r\n" and not quoted:
            end = at + 2 if text[at : at + 2] in ("\r\n", "\n\r") else at + 1
            records.append((text[start:at], text[at:end]))
            start = at = end
            continue
        at += 1
    if start < len(text):
        records.append((text[start:], ""))
    return records


def split_fields(record):
    fields, start, quotes_ahead = [], 0, record.count('"')
    for at, char in enumerate(record):
        if char == '"':
            quotes_ahead -= 1
        elif char == "," and quotes_ahead % 2 == 0:
            fields.append(record[start:at])
            start = at + 1
    fields.append(record[start:])
    return fields


def unquote(field):
    if field.startswith('"'):
        field = field[1:]
    if field.endswith('"'):
        field = field[:-1]
    return field.replace('""', '"')


def quote(text):
    return '"' + text.replace('"', '""') + '"'


def markers(text):
    return sorted(MARKER.findall(text))


def edges(text):
    return (text[: len(text) - len(text.lstrip(" "))], text[len(text.rstrip(" ")) :])


def read_translations(path):
    translations, problems = {}, []
    with open(path, encoding="utf-8", newline="") as file:
        for number, line in enumerate(file.read().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            key, sep, text = line.partition("=")
            if not sep or not key or key != key.strip():
                problems.append(f"{path}:{number}: not a KEY=text line")
            elif key in translations:
                problems.append(f"{path}:{number}: {key} is listed twice")
            elif not text:
                problems.append(f"{path}:{number}: {key} has no text")
            else:
                translations[key] = text.replace("\\n", "\n")
    return translations, problems


def fixed_companion(path):
    """The file of the fixed texts beside a table's file of one language, or None."""
    if "_fixed_" in os.path.basename(path):
        return None
    head, sep, language = path.rpartition("_")
    companion = f"{head}_fixed_{language}" if sep else ""
    return companion if companion and os.path.exists(companion) else None


def fill(table_text, translations, column_name):
    records = split_records(table_text)
    header = [unquote(field) for field in split_fields(records[0][0])]
    column = header.index(column_name)
    english = header.index("English")
    problems, seen, out = [], set(), [records[0][0] + records[0][1]]
    for record, ending in records[1:]:
        fields = split_fields(record)
        if len(fields) != len(header):
            problems.append(f"row {fields[0]} has {len(fields)} fields, the header {len(header)}")
            out.append(record + ending)
            continue
        key, source = fields[0], unquote(fields[english])
        seen.add(key)
        text = translations.get(key)
        if text is not None:
            if markers(text) != markers(source):
                problems.append(f"{key}: markers {markers(text)} differ from the English {markers(source)}")
            if edges(text) != edges(source):
                problems.append(f"{key}: leading or trailing spaces differ from the English")
        fields[column] = quote(text) if text is not None else ""
        out.append(",".join(fields) + ending)
    problems += [f"{key} is not a row of the table" for key in translations if key not in seen]
    return "".join(out), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("table")
    parser.add_argument("translations")
    parser.add_argument("--column", default="Chinese")
    parser.add_argument("--check", action="store_true", help="change nothing; fail if the table is not up to date")
    args = parser.parse_args()

    with open(args.table, encoding="utf-8", newline="") as file:
        table_text = file.read()
    translations, problems = read_translations(args.translations)
    companion = fixed_companion(args.translations)
    if companion:
        fixed, fixed_problems = read_translations(companion)
        problems += fixed_problems
        problems += [f"{companion}: {key} is listed in {args.translations} too" for key in fixed if key in translations]
        translations.update(fixed)
    filled, fill_problems = fill(table_text, translations, args.column)
    problems += fill_problems
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    if args.check:
        if filled != table_text:
            print(f"{args.table} is not up to date with {args.translations}", file=sys.stderr)
            return 1
        return 0
    with open(args.table, "w", encoding="utf-8", newline="") as file:
        file.write(filled)
    print(f"{args.table}: {len(translations)} rows of {args.column} written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
