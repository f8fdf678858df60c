#!/usr/bin/env python3
"""Transcribes the contract tables of a Markdown description of SOAP contracts into catalogue
lines (the format of docs/soap_bindings.md), mechanically: names are copied letter for letter,
nothing is retyped, and every count a table states is checked against its rows.

    transcribe_catalogue.py DESCRIPTION.md SECTION... [--port NAME] > binding.catalogue
    transcribe_catalogue.py DESCRIPTION.md SECTION... --contracts pool.catalogue=SECTION,... \
        --port-file port.catalogue=SECTION   (several files of one run: catalogue_files.py)

SECTION selects a top-level section of the file by its number (the heading "# <title> 8.105:
..."); the sections are read in the order given and every table shape below that they hold is
transcribed, in the order of the file:

  namespace table   | Label | Dotted name after the root | ...      -> namespace lines
  record heading    **`Name`** (`Label`), N members; list `ArrayOfName`.
                    | # | Member | Type | Flags |                   -> record and element
  list tables       | List | Item type | ... or | List | Namespace | Item type | -> lists
  enumerations      **Label** then | Enumeration | Values, in order | ... -> enum and value lines
  section marker    *Section A: namespace `Dotted.Name`.*           -> namespace line
  type-class table  *`Name`* (extends `Base`)
                    | # | Member | Type | Nillable |                -> record Name2, element Name
  list table        | List contract | Namespace | Item contract | ... -> list lines
  plain lists       | List | Item type | Item name | ...           -> lists in Serialization.Arrays
  ports and compact contract lists of the partner services          -> see partner_tables.py
  result envelopes  the family's templates and its instances (envelope_family.py) -> records
  ports             interface, registration record, parameter rules, operations
                    (port_tables.py)                                -> port, operation, param,
                                                                       result and register lines

Record types named the same in two namespaces are labelled "Name(Label)" and registered under
their XML name; their element classes are labelled "Name@element". Transcribe every section of
one family in one run, so that the names two namespaces share are known."""

import argparse
import re
import sys

# The readers of further shapes use this module's helpers under its own name, also when it runs
# as a script.
sys.modules.setdefault("transcribe_catalogue", sys.modules[__name__])
import catalogue_files  # noqa: E402
import envelope_family  # noqa: E402
import partner_tables  # noqa: E402
import port_tables  # noqa: E402

SCALARS = {
    "xs:short", "xs:int", "xs:long", "xs:unsignedByte", "xs:boolean", "xs:double",
    "xs:string", "xs:dateTime", "xs:decimal",
}
PLAIN_TYPES = {
    "short", "int", "long", "unsignedByte", "boolean", "double", "string", "dateTime", "decimal",
}
FLAG_WORDS = {"optional": "optional", "nillable": "nillable", "always written": None}

RECORD_HEADING = re.compile(
    r"^\*\*`(?P<name>[^`]+)`\*\* \(`(?P<label>[^`]+)`\), (?P<count>\d+) members?"
    r"(?:; list `(?P<list>[^`]+)`(?: \((?P<list_label>[^)]+)\))?)?\.$")
TYPE_CLASS_HEADING = re.compile(r"^\*`(?P<name>[^`]+)`\*(?: \(extends `(?P<base>[^`]+)`\))?$")
SECTION_MARKER = re.compile(r"^\*Section [A-Z]: namespace `(?P<dotted>[^`]+)`\.\*$")
ENUM_HEADING = re.compile(r"^\*\*(?P<label>[A-Za-z.]+)\*\*$")
REFERENCE = re.compile(
    r"^`(?P<name>[^`]+)`(?: \((?!items )(?P<label>[^)]+)\))?(?: \(items `(?P<items>[^`]+)`\))?$")
ENUM_VALUES = re.compile(r"^(?P<values>.*) \((?P<count>\d+)\)$")


class TranscriptionError(Exception):
    pass


def sections(text, numbers):
    """The text of each selected top-level section, in the order asked."""
    found = {}
    current = None
    for line in text.splitlines():
        heading = re.match(r"^# \S+ ([0-9.]+):", line)
        if heading:
            current = heading.group(1)
            found[current] = []
        elif line.startswith("# "):
            current = None
        elif current is not None:
            found[current].append(line)
    missing = [number for number in numbers if number not in found]
    if missing:
        raise TranscriptionError("no section numbered " + ", ".join(missing))
    return [(number, found[number]) for number in numbers]


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def table_after(lines, index):
    """The header and the rows of the table that starts at or after lines[index]."""
    while index < len(lines) and not lines[index].startswith("|"):
        if lines[index].strip():
            return None, [], index
        index += 1
    if index >= len(lines):
        return None, [], index
    header = cells(lines[index])
    rows = []
    index += 2  # the header and its rule
    while index < len(lines) and lines[index].startswith("|"):
        rows.append(cells(lines[index]))
        index += 1
    return header, rows, index


def code(text):
    match = re.fullmatch(r"`([^`]+)`", text)
    if not match:
        raise TranscriptionError("expected one name in backticks, found " + text)
    return match.group(1)


class Catalogue:
    def __init__(self):
        self.section = None    # the one being read
        self.namespaces = catalogue_files.Tagged(self)  # (key, template)
        self.items = catalogue_files.Tagged(self)       # records, enums, lists and ports, in order
        self.enumerations = set()  # their XML names
        self.defined = {}      # XML name -> namespace labels that define it
        self.qualified = set()  # XML names that some reference qualifies by namespace
        self.heading_lists = set()  # lists that record headings name
        self.table_lists = set()    # lists that list tables define

    def add_namespace(self, key, template):
        """Declares a namespace once; the same key again must name the same template."""
        for known, known_template in self.namespaces:
            if known == key:
                if known_template != template:
                    raise TranscriptionError(f"the namespace {key} is both {known_template} and "
                                             f"{template}")
                return
        self.namespaces.append((key, template))

    def define(self, name, label):
        self.defined.setdefault(name, set()).add(label)

    def refer(self, type_text):
        match = REFERENCE.match(type_text)
        if match and match.group("label"):
            self.qualified.add(match.group("name"))

    def label(self, name, qualifier):
        """The program-side label of a contract: its XML name, qualified where two namespaces
        use that name."""
        if len(self.defined.get(name, ())) > 1 or name in self.qualified:
            if not qualifier:
                raise TranscriptionError(name + " is defined in several namespaces and named "
                                         "here without one")
            return f"{name}({qualifier})"
        return name

    def namespace_of(self, name, qualifier):
        """The namespace label of a contract that the sections define."""
        if qualifier:
            return qualifier
        labels = self.defined.get(name)
        if not labels:
            raise TranscriptionError(name + " is defined in none of the sections transcribed")
        return next(iter(labels))

    def lines(self):
        unlisted = self.heading_lists - self.table_lists
        if unlisted:
            raise TranscriptionError("record headings name lists that no list table holds: " +
                                     ", ".join(sorted(unlisted)))
        out = [f"namespace {key} {template}" for key, template in self.namespaces]
        for item in self.items:
            out.extend(item(self))
        return out


def read_namespace_table(catalogue, rows):
    for row in rows:
        label, dotted = code(row[0]), row[1]
        if dotted == "(the serialization-arrays namespace)":
            template = "{serialization_arrays_namespace}"
        elif dotted == "(the message namespace)":
            template = "{message_namespace}"
        else:
            template = "{datacontract_namespace_root}" + code(dotted)
        catalogue.namespaces.append((label, template))


def member_type(catalogue, text):
    """(type label, item name or None) of a member table's Type cell."""
    if text in SCALARS:
        return text, None
    if text == "variant":
        return "xs:anyType", None
    match = REFERENCE.match(text)
    if not match:
        raise TranscriptionError("unreadable type " + text)
    return catalogue.label(match.group("name"), match.group("label")), match.group("items")


def flag_words(text):
    words = []
    for word in (part.strip() for part in text.split(",")):
        if word not in FLAG_WORDS:
            raise TranscriptionError("unknown flags " + text)
        if FLAG_WORDS[word]:
            words.append(FLAG_WORDS[word])
    return words


def member_line(name, type_label, flags, items):
    line = f"member {name} {type_label}"
    if flags:
        line += " flags=" + ",".join(flags)
    if items:
        line += " items=" + items
    return line


def record_item(heading, rows):
    name, label = heading.group("name"), heading.group("label")
    if int(heading.group("count")) != len(rows):
        raise TranscriptionError(f"{name} has {len(rows)} members, its heading says "
                                 f"{heading.group('count')}")

    def lines(catalogue):
        own = catalogue.label(name, label)
        registered = f" name={name}" if own != name else ""
        out = [f"record {own} ns={label}{registered}"]
        for number, row in enumerate(rows, 1):
            if row[0] != str(number):
                raise TranscriptionError(f"{name}: row {row[0]} stands at place {number}")
            type_label, items = member_type(catalogue, row[2])
            out.append(member_line(code(row[1]), type_label, flag_words(row[3]), items))
        out.append(f"element {own}@element of={own} name={name}")
        return out

    return lines


def enum_item(section_label, row):
    match = REFERENCE.match(row[0])
    values = ENUM_VALUES.match(row[1])
    if not match or not values:
        raise TranscriptionError("unreadable enumeration row " + " | ".join(row))
    name = match.group("name")
    names = [code(value.strip()) for value in values.group("values").split(",")]
    if int(values.group("count")) != len(names):
        raise TranscriptionError(f"{name} has {len(names)} values, its row says "
                                 f"{values.group('count')}")

    def lines(catalogue):
        own = catalogue.label(name, match.group("label"))
        registered = f" name={name}" if own != name else ""
        return [f"enum {own} ns={section_label}{registered}"] + [f"value {v}" for v in names]

    return lines


def type_class_item(heading, namespace, rows):
    name, base = heading.group("name"), heading.group("base")

    def lines(catalogue):
        based = f" base={base}2" if base else ""
        out = [f"record {name}2 ns={namespace} xml={name}{based}"]
        for number, row in enumerate(rows, 1):
            if row[0] != str(number):
                raise TranscriptionError(f"{name}: row {row[0]} stands at place {number}")
            text, items = row[2], None
            if text in PLAIN_TYPES:
                type_label = "xs:" + text
            elif text.startswith("list of "):
                items = code(text[len("list of "):])
                type_label = "ArrayOf" + items
            else:
                type_label = code(text) + "2"
            if row[3] not in ("yes", "no"):
                raise TranscriptionError(f"{name}: nillable is {row[3]}")
            flags = ["optional"] + (["nillable"] if row[3] == "yes" else [])
            out.append(member_line(code(row[1]), type_label, flags, items))
        out.append(f"element {name} of={name}2")
        return out

    return lines


def list_table_item(row):
    name, namespace, item = code(row[0]), code(row[1]), code(row[2])
    return lambda catalogue: [f"list {name} ns={namespace} item={item}2"]


def typed_list_item(catalogue, header, row):
    """A row of a list table (columns List, Item type and perhaps Namespace, in any order):
    without a Namespace column the list lives in the namespace of its item type."""
    column = {title: row[place] for place, title in enumerate(header) if place < len(row)}
    # An item cell may end with a cross-reference to where the item is defined: "(Xxx 9.101)".
    item_text = re.sub(r" \([A-Z][a-z]+ [0-9.]+\)$", "", column["Item type"])
    listed, item = REFERENCE.match(column["List"]), REFERENCE.match(item_text)
    scalar = "xs:unsignedByte" if item_text == "unsigned byte" else item_text
    if not listed or not (item or scalar in SCALARS):
        raise TranscriptionError("unreadable list row " + " | ".join(row))
    name, qualifier = listed.group("name"), listed.group("label")
    explicit = code(column["Namespace"]) if "Namespace" in column else None
    catalogue.define(name, qualifier or explicit or "")
    catalogue.table_lists.add(name)

    def lines(catalogue):
        own = catalogue.label(name, qualifier)
        if item is None:
            item_label, namespace = scalar, explicit
        else:
            item_label = catalogue.label(item.group("name"), item.group("label"))
            namespace = explicit or catalogue.namespace_of(item.group("name"), item.group("label"))
        if namespace is None:
            raise TranscriptionError(f"{name} holds {item_text} in no namespace")
        named = f" name={name}" if own != name else ""
        return [f"list {own} ns={namespace} item={item_label}{named}"]

    return lines


def plain_list_item(row):
    name, item = code(row[0]), row[1]
    item_label = "xs:anyType" if item == "variant" else item
    if item_label not in SCALARS and item_label != "xs:anyType":
        raise TranscriptionError(f"{name} holds {item}, no plain value")
    return lambda catalogue: [f"list {name} ns=Serialization.Arrays item={item_label}"]


def transcribe(text, numbers, port=None):
    return read(text, numbers, port).lines()


def read(text, numbers, port=None):
    catalogue = Catalogue()
    catalogue.only_port = port
    for number, lines in sections(text, numbers):
        catalogue.section = number
        enum_label = None
        section_namespace = None
        index = 0
        while index < len(lines):
            line = lines[index].rstrip()
            record = RECORD_HEADING.match(line)
            type_class = TYPE_CLASS_HEADING.match(line)
            marker = SECTION_MARKER.match(line)
            enum_heading = ENUM_HEADING.match(line)
            if marker:
                section_namespace = marker.group("dotted")
                catalogue.add_namespace(section_namespace,
                                        "{datacontract_namespace_root}" + section_namespace)
            elif enum_heading:
                enum_label = enum_heading.group("label")
            after = envelope_family.read(catalogue, lines, index)
            if after is None:
                after = port_tables.read(catalogue, lines, index)
            if after is not None:
                index = after
                continue
            if record or type_class:
                header, rows, index = table_after(lines, index + 1)
                if header is None and not (type_class and lines[index].strip() == "No members."):
                    raise TranscriptionError(f"{line} has no member table")
                for row in rows:
                    catalogue.refer(row[2])
                if record:
                    catalogue.define(record.group("name"), record.group("label"))
                    if record.group("list"):
                        catalogue.heading_lists.add(record.group("list"))
                    catalogue.items.append(record_item(record, rows))
                elif section_namespace is None:
                    raise TranscriptionError(f"{line} stands in no namespace section")
                else:
                    catalogue.items.append(type_class_item(type_class, section_namespace, rows))
                continue
            advanced = partner_tables.read(catalogue, lines, index)
            if advanced is not None:
                index = advanced
                continue
            if line.startswith("| Label | Dotted name after the root |"):
                _, rows, index = table_after(lines, index)
                read_namespace_table(catalogue, rows)
                continue
            if line.startswith("| Enumeration | Values, in order |"):
                _, rows, index = table_after(lines, index)
                for row in rows:
                    match = REFERENCE.match(row[0])
                    if match:
                        catalogue.define(match.group("name"), enum_label)
                        catalogue.enumerations.add(match.group("name"))
                    catalogue.items.append(enum_item(enum_label, row))
                continue
            if line.startswith("| List contract | Namespace | Item contract |"):
                _, rows, index = table_after(lines, index)
                catalogue.items.extend(list_table_item(row) for row in rows)
                continue
            if line.startswith("| List | Item type | Item name |"):
                _, rows, index = table_after(lines, index)
                catalogue.items.extend(plain_list_item(row) for row in rows)
                continue
            if line.startswith("| List | Item type |") or line.startswith(
                    "| List | Namespace | Item type |"):
                header, rows, index = table_after(lines, index)
                catalogue.items.extend(typed_list_item(catalogue, header, row) for row in rows)
                continue
            index += 1
    partner_tables.check_port_found(catalogue)
    return catalogue


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("description", help="the Markdown file that holds the tables")
    parser.add_argument("sections", nargs="+", help="section numbers, such as 8.105")
    parser.add_argument("--port", help="only that port and the contracts it registers, where "
                        "the sections describe several services")
    parser.add_argument("--contracts", action="append", default=[], metavar="FILE=SECTIONS",
                        help="write the contracts of those sections to FILE (several files)")
    parser.add_argument("--port-file", action="append", default=[], metavar="FILE=SECTION",
                        help="write the port of that section to FILE")
    arguments = parser.parse_args()
    with open(arguments.description, encoding="utf-8") as file:
        text = file.read()
    try:
        catalogue = read(text, arguments.sections, arguments.port)
        if arguments.contracts or arguments.port_file:
            catalogue_files.write(catalogue, arguments.contracts, arguments.port_file)
            return
        lines = catalogue.lines()
    except TranscriptionError as error:
        sys.exit(f"transcribe_catalogue: {error}")
    print(catalogue_files.HEADER)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
