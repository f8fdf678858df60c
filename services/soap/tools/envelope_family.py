"""The result envelopes and pages: a family of records whose members a template gives once and
whose instances name only their payload. transcribe_catalogue.py calls read() on every line.

  *The envelope.* ...   then | # | Member | Type | Flags |  the envelope's members, one of them
  *The page.* ...       then | # | Member | Type | Flags |  the payload slot ("the payload type")
  | Contract | Kind | Payload | ...                      instances, "envelope" or "page"
  | Record type | Kind | Payload member | Payload type |
  | Envelope | Payload `Objeto` | ...  and  | Page | `Itens` |
  The page `P` has exactly the members `Itens` (`ArrayOfX`, items `X`, ...) and ...

The slot's flags may depend on the payload's kind: "optional, nillable when the payload is a
record, a list or xs:string; optional when it is an enumeration, xs:boolean or xs:int" makes
RetornoOfboolean's Objeto optional only. Every instance lives in the family's namespace, read
from "a record of the namespace `ZUV.WebService`" beside the templates."""

import re

import transcribe_catalogue as base

TEMPLATE_MARKER = re.compile(r"^\*The (?P<kind>envelope|page)\.\* ")
FAMILY_NAMESPACE = re.compile(r"a record of the namespace `(?P<ns>[^`]+)`")
KIND_RULE = re.compile(r"^(?P<flags>[a-z, ]+?) when (?:the payload|it) is (?P<kinds>.+)$")
PROSE_PAGE = re.compile(
    r"^The page `(?P<name>[^`]+)` has exactly the members `(?P<slot>[^`]+)` "
    r"\(`(?P<list>[^`]+)`, items `(?P<items>[^`]+)`, [^)]*\) and `(?P<next>[^`]+)`")
KIND_WORDS = {"a record": "record", "a list": "list", "an enumeration": "enumeration"}


class Family:
    """The templates, read once, and the namespace of every instance."""

    def __init__(self):
        self.namespace = None
        self.templates = {}  # kind -> [(name, type text, flags text)], the slot's type None

    def template(self, kind):
        if kind not in self.templates:
            raise base.TranscriptionError(f"no member table gives the {kind}'s members")
        return self.templates[kind]

    def slot(self, kind):
        return next(name for name, type_text, _ in self.template(kind) if type_text is None)


def family_of(catalogue):
    if not hasattr(catalogue, "family"):
        catalogue.family = Family()
    return catalogue.family


def readable_type(text):
    return text in base.SCALARS or text == "variant" or base.REFERENCE.match(text) is not None


def read_template(catalogue, kind, section_lines, rows):
    family = family_of(catalogue)
    members = []
    for number, row in enumerate(rows, 1):
        if row[0] != str(number):
            raise base.TranscriptionError(f"the {kind}'s row {row[0]} stands at place {number}")
        members.append((base.code(row[1]), row[2] if readable_type(row[2]) else None, row[3]))
    if sum(type_text is None for _, type_text, _ in members) != 1:
        raise base.TranscriptionError(f"the {kind}'s members name no single payload slot")
    family.templates[kind] = members
    for line in section_lines:
        found = FAMILY_NAMESPACE.search(line)
        if found:
            family.namespace = found.group("ns")
            break


def kind_of(catalogue, payload):
    """record, list, enumeration or the scalar's label, as the slot's flag rule names them."""
    type_label, items = base.member_type(catalogue, payload)
    if type_label.startswith("xs:"):
        return type_label
    if items:
        return "list"
    match = base.REFERENCE.match(payload)
    return "enumeration" if match.group("name") in catalogue.enumerations else "record"


def slot_flags(flags_text, kind):
    """The flag words of the slot for a payload of that kind."""
    if " when " not in flags_text:
        return base.flag_words(flags_text)
    for clause in flags_text.split("; "):
        rule = KIND_RULE.match(clause)
        if not rule:
            raise base.TranscriptionError("unreadable flag rule " + clause)
        kinds = re.split(r", | or ", rule.group("kinds"))
        if kind in (KIND_WORDS.get(word, word) for word in kinds):
            return base.flag_words(rule.group("flags"))
    raise base.TranscriptionError(f"the flag rule {flags_text} names no payload like {kind}")


def instance_item(catalogue, kind, name, member, payload):
    """An envelope or page; member, where the text names it, is the payload's slot."""
    family = family_of(catalogue)
    if family.namespace is None or kind not in family.templates:
        raise base.TranscriptionError(f"{name} stands before the family's templates and the "
                                      "text that names their namespace")
    if member is not None and member != family.slot(kind):
        raise base.TranscriptionError(f"{name}: the {kind}'s payload member is {member}")
    catalogue.define(name, family.namespace)
    catalogue.refer(payload)

    def lines(catalogue):
        out = [f"record {name} ns={family.namespace}"]
        for member, type_text, flags_text in family.template(kind):
            if type_text is None:
                type_label, items = base.member_type(catalogue, payload)
                flags = slot_flags(flags_text, kind_of(catalogue, payload))
            else:
                type_label, items = base.member_type(catalogue, type_text)
                flags = base.flag_words(flags_text)
            out.append(base.member_line(member, type_label, flags, items))
        out.append(f"element {name}@element of={name} name={name}")
        return out

    return lines


def instance(header, row):
    """(kind, name, payload member or None, payload) of one row of an instance table."""
    column = dict(zip(header, row))
    if header[:3] == ["Contract", "Kind", "Payload"]:
        kind, payload, member = column["Kind"], column["Payload"], None
        if kind == "page":
            member, _, payload = payload.partition(": ")
            member = base.code(member)
        return kind, base.code(column["Contract"]), member, payload
    if header[:2] == ["Record type", "Kind"]:
        return (column["Kind"], base.code(column["Record type"]),
                base.code(column["Payload member"]), column["Payload type"])
    return header[0].lower(), base.code(row[0]), base.code(header[1].split()[-1]), row[1]


INSTANCE_TABLES = ("| Contract | Kind | Payload |", "| Record type | Kind | Payload member |",
                   "| Envelope | Payload `", "| Page | `")


def read(catalogue, lines, index):
    """Transcribes the family's shape at lines[index]; the index after it, or None."""
    line = lines[index].rstrip()
    marker = TEMPLATE_MARKER.match(line)
    if marker:
        _, rows, after = base.table_after(lines, index + 1)
        read_template(catalogue, marker.group("kind"), lines, rows)
        return after
    if line.startswith(INSTANCE_TABLES):
        header, rows, after = base.table_after(lines, index)
        for row in rows:
            catalogue.items.append(instance_item(catalogue, *instance(header, row)))
        return after
    page = PROSE_PAGE.match(line)
    if page:
        payload = f"`{page.group('list')}` (items `{page.group('items')}`)"
        catalogue.items.append(
            instance_item(catalogue, "page", page.group("name"), page.group("slot"), payload))
        members = [name for name, _, _ in family_of(catalogue).template("page")]
        if members[:2] != [page.group("slot"), page.group("next")]:
            raise base.TranscriptionError(f"{page.group('name')} names other members than the "
                                          "page's")
        return index + 1
    return None
