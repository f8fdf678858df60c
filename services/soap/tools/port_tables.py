"""The ports: an interface with its identifier, its registration record, the rules by which its
request parameters are registered, and its operations. transcribe_catalogue.py calls read() on
every line.

  The port is the invokable interface `ICargas` (...), interface identifier `{...}` ...
  | Item | Value |                            namespace, encoding, SOAPAction, style, answers
  | Parameter type | Namespace of the parameter | [List item name |] Flags | [Parameters |]
  The seven parameters of ... are registered one by one: `a` (xs:boolean) of `Op` ...;
      `b` (xs:decimal) of `Op2` are not registered.
  | # | Operation | Request parameters (name: type) | Result | ...
  | Port | Interface | Operations | Contracts it declares | of which it declares first |

A port's catalogue declares no contract: after its operations it names with `register` lines
every contract its operations reach (parameters, results, their members, list items), in the
order they are reached, each record followed by its element. The first port to reach one
registers it; the table of ports, where the run holds it, gives how many each declares and
declares first, and the transcription checks both."""

import re

import transcribe_catalogue as base

INTERFACE = re.compile(r"^The port is the invokable interface `(?P<name>[^`]+)` .*interface "
                       r"identifier `(?P<guid>\{[0-9A-F-]+\})`")
CROSS_REFERENCE = re.compile(r" \([A-Z][a-z]+ [0-9.]+\)")
SERVICE_NAMESPACE = "the service namespace"
SERVICE_SETTING = "{dotnet_service_namespace}"
ACTION = re.compile(r'^' + SERVICE_NAMESPACE + r' followed by "(?P<rest>[^"]+)"')
ANSWER = re.compile(r"^the element named after the operation with `(?P<suffix>[^`]+)` appended"
                    r".*?, in the namespace `(?P<ns>[^`]+)`, flags (?P<operation>.+) on the "
                    r"operation and (?P<answer>.+) on the answer element$")
ONE_BY_ONE = re.compile(r"^The (?P<count>\w+) parameters .* are registered one by one: "
                        r"(?P<clauses>.*?(?:without a namespace|are not registered))\.(?: |$)")
NAMED = re.compile(r"`(?P<name>[^`]+)`(?: \(xs:\w+\))?(?P<of> of)?")
NUMBER_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7,
                "eight": 8, "nine": 9, "ten": 10}


class Rule:
    """How the parameters of some types are registered: a namespace, an item name and flags,
    or not at all."""

    def __init__(self, types, registered, namespace=None, items=None, flags=(), count=""):
        self.types = types  # type cells: scalars or references
        self.registered = registered
        self.namespace = namespace
        self.items = items
        self.flags = list(flags)
        self.count = count

    def param_fields(self):
        if not self.registered:
            return ""
        fields = ""
        if self.namespace:
            fields += " ns=" + self.namespace
        if self.items:
            fields += " items=" + self.items
        if self.flags:
            fields += " flags=" + ",".join(self.flags)
        if not fields:
            raise base.TranscriptionError("a registered parameter without namespace, item name "
                                          "or flags cannot be told from one not registered")
        return fields


def type_cells(text):
    cells = [cell.strip() for cell in text.split(", ")]
    for cell in cells:
        if cell not in base.SCALARS and not base.REFERENCE.match(cell):
            raise base.TranscriptionError("unreadable parameter type " + cell)
    return cells


def read_rule(header, row):
    column = dict(zip(header, row))
    namespace = column["Namespace of the parameter"]
    flags = column["Flags"]
    common = {"count": column.get("Parameters", "")}
    if namespace.startswith("not registered"):
        return Rule(type_cells(column["Parameter type"]), False, **common)
    return Rule(type_cells(column["Parameter type"]), True,
                None if namespace == "none" else base.code(namespace),
                base.code(column["List item name"]) if column.get("List item name") else None,
                [] if flags == "none" else base.flag_words(flags), **common)


def read_one_by_one(port, match):
    """The parameters that the sentence registers one by one, each under its operation."""
    found = 0
    for clause in match.group("clauses").split("; "):
        if clause.endswith("are registered as nillable, without a namespace"):
            rule = Rule([], True, flags=["nillable"])
        elif clause.endswith("are not registered"):
            rule = Rule([], False)
        else:
            raise base.TranscriptionError("unreadable registration " + clause)
        params, operation_next = [], False
        for named in NAMED.finditer(clause):
            if operation_next:
                for param in params:
                    port.one_by_one[(named.group("name"), param)] = rule
                found += len(params)
                params, operation_next = [], False
            else:
                params.append(named.group("name"))
                operation_next = named.group("of") is not None
        if params:
            raise base.TranscriptionError("parameters named without their operation: " + clause)
    if NUMBER_WORDS.get(match.group("count")) != found:
        raise base.TranscriptionError(f"{found} parameters are registered one by one, the text "
                                      f"says {match.group('count')}")


def read_operation(row):
    number, name, params, result = row[0], base.code(row[1]), row[2], row[3]
    pairs = []
    if params != "none":
        for param in params.split("; "):
            param_name, _, type_text = param.partition(": ")
            pairs.append((base.code(param_name), type_text))
    return number, name, pairs, result


class Port:
    port = True  # a port's item, which the split writes apart from contracts

    def __init__(self, catalogue, name, guid):
        self.catalogue = catalogue
        self.name = name
        self.guid = guid
        self.record = {}
        self.rules = []
        self.one_by_one = {}  # (operation, parameter) -> Rule
        self.operations = []
        self._declared = None

    def rule_for(self, operation, param, type_text):
        if (operation, param) in self.one_by_one:
            return self.one_by_one[(operation, param)]
        label = self.type_label(type_text)
        matching = [rule for rule in self.rules
                    if label in (self.type_label(cell) for cell in rule.types)]
        if len(matching) != 1:
            raise base.TranscriptionError(f"{len(matching)} rules register the parameter "
                                          f"{param} of {operation}")
        return matching[0]

    def type_label(self, text):
        return base.member_type(self.catalogue, CROSS_REFERENCE.sub("", text))[0]

    def check_counts(self, uses):
        for rule in self.rules:
            counts = {self.type_label(cell): 0 for cell in rule.types}
            for label in uses.get(id(rule), []):
                counts[label] += 1
            if rule.count == "1 each" and set(counts.values()) != {1}:
                raise base.TranscriptionError(f"{self.name}: not one parameter each of "
                                              + ", ".join(rule.types))
            if rule.count.isdigit() and sum(counts.values()) != int(rule.count):
                raise base.TranscriptionError(f"{self.name}: {sum(counts.values())} parameters "
                                              f"of {', '.join(rule.types)}, the table says "
                                              f"{rule.count}")

    def answer(self):
        found = ANSWER.match(self.record.get("Answer of every operation", ""))
        if not found:
            raise base.TranscriptionError(f"{self.name} names no answer element")
        return found

    def operation_lines(self):
        answer = self.answer()
        operation_flags = ",".join(base.flag_words(answer.group("operation").replace(" and ",
                                                                                     ", ")))
        answer_flags = ",".join(base.flag_words(answer.group("answer")))
        out, uses = [], {}
        for _, name, params, result in self.operations:
            out.append(f"operation {name} returns={base.member_type(self.catalogue, result)[0]} "
                       f"return={name}{answer.group('suffix')} flags={operation_flags}")
            for param, type_text in params:
                rule = self.rule_for(name, param, type_text)
                type_label, items = base.member_type(self.catalogue, type_text)
                if items and items != rule.items:
                    raise base.TranscriptionError(f"{param} of {name}: items {items}, its rule "
                                                  f"says {rule.items}")
                uses.setdefault(id(rule), []).append(type_label)
                out.append(f"param {param} {type_label}{rule.param_fields()}")
            out.append(f"result ns={answer.group('ns')} flags={answer_flags}")
        self.check_counts(uses)
        return out

    def reached(self):
        """The types its operations name, in order."""
        labels = []
        for _, _, params, result in self.operations:
            labels.extend(base.member_type(self.catalogue, text)[0] for _, text in params)
            labels.append(base.member_type(self.catalogue, result)[0])
        return labels

    def declared(self):
        """Every contract its operations reach, in the order reached, elements after records."""
        if self._declared is None:
            graph, elements = contract_graph(self.catalogue)
            order, seen = [], set()

            def visit(label):
                if label in seen or label.startswith("xs:"):
                    return
                if label not in graph:
                    raise base.TranscriptionError(f"{self.name} reaches {label}, which no "
                                                  "section transcribed defines")
                seen.add(label)
                order.append(label)
                if label in elements:
                    order.append(elements[label])
                for reference in graph[label]:
                    visit(reference)

            for label in self.reached():
                visit(label)
            self._declared = order
        return self._declared

    def check_declared(self):
        expected = getattr(self.catalogue, "port_expectations", {})
        if self.name not in expected:
            return
        operations, declares, first = expected[self.name]
        transcribed = {port.name: port for port in self.catalogue.ports}
        earlier = set()
        for name in expected:
            if name == self.name:
                break
            if name not in transcribed:
                raise base.TranscriptionError(f"transcribe {name} with {self.name}: it "
                                              "registers before it")
            earlier.update(transcribed[name].declared())
        own = self.declared()
        figures = (len(self.operations), len(own), len([c for c in own if c not in earlier]))
        if figures != (operations, declares, first):
            raise base.TranscriptionError(
                f"{self.name}: {figures[0]} operations declaring {figures[1]} contracts, "
                f"{figures[2]} first; the table of ports says {operations}, {declares}, {first}")

    def __call__(self, catalogue):
        style = self.record.get("Invocation style")
        namespace = CROSS_REFERENCE.sub("", self.record.get("Namespace of the port", ""))
        action = ACTION.match(self.record.get("SOAPAction", ""))
        encoding = self.record.get("WSDL encoding", "").strip('"')
        if namespace != SERVICE_NAMESPACE or not action or style != "document" or not encoding:
            raise base.TranscriptionError(f"{self.name}: unreadable registration record")
        out = [f"namespace service {SERVICE_SETTING}",
               f"port {self.name} guid={self.guid} ns=service encoding={encoding} "
               f"action={SERVICE_SETTING}{action.group('rest')} style={style}"]
        out.extend(self.operation_lines())
        self.check_declared()
        out.extend("register " + label for label in self.declared())
        return out


def contract_graph(catalogue):
    """From the lines of every contract transcribed: each label with the labels it refers to,
    and each record's element."""
    if getattr(catalogue, "graph", None) is None:
        graph, elements, current = {}, {}, None
        for item in catalogue.items:
            if getattr(item, "port", False):
                continue
            for line in item(catalogue):
                words = line.split()
                fields = dict(word.split("=", 1) for word in words[2:] if "=" in word)
                if words[0] in ("record", "enum", "list", "element"):
                    current = words[1]
                    graph[current] = [fields["item"]] if words[0] == "list" else []
                    if words[0] == "element":
                        elements[fields["of"]] = current
                elif words[0] == "member":
                    graph[current].append(words[2])
        catalogue.graph = (graph, elements)
    return catalogue.graph


def read_expectations(catalogue, rows):
    catalogue.port_expectations = {
        base.code(row[1]): (int(row[2]), int(row[3]), int(row[4])) for row in rows}


def read(catalogue, lines, index):
    """Transcribes the port's shape at lines[index]; the index after it, or None."""
    line = lines[index].rstrip()
    interface = INTERFACE.match(line)
    if interface:
        port = Port(catalogue, interface.group("name"), interface.group("guid"))
        catalogue.ports = getattr(catalogue, "ports", []) + [port]
        catalogue.items.append(port)
        return index + 1
    if line.startswith("| Port | Interface | Operations | Contracts it declares |"):
        _, rows, after = base.table_after(lines, index)
        read_expectations(catalogue, rows)
        return after
    if not getattr(catalogue, "ports", None):
        return None
    port = catalogue.ports[-1]
    if line.startswith("| Item | Value |"):
        _, rows, after = base.table_after(lines, index)
        port.record.update((row[0], row[1]) for row in rows)
        return after
    if line.startswith("| Parameter type | Namespace of the parameter |"):
        header, rows, after = base.table_after(lines, index)
        port.rules.extend(read_rule(header, row) for row in rows)
        return after
    one_by_one = ONE_BY_ONE.match(line)
    if one_by_one:
        read_one_by_one(port, one_by_one)
        return index + 1
    if line.startswith("| # | Operation | Request parameters (name: type) |"):
        _, rows, after = base.table_after(lines, index)
        for number, row in enumerate(rows, 1):
            operation = read_operation(row)
            if operation[0] != str(number):
                raise base.TranscriptionError(f"{port.name}: operation {operation[0]} stands at "
                                              f"place {number}")
            port.operations.append(operation)
        return after
    return None
