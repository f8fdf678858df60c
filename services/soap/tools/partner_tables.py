"""The partner services' shapes: their ports with the registration of each, their operations,
and their compact contract lists. transcribe_catalogue.py calls read() on every line; it answers
the index after what it read, or None when the line starts none of these shapes.

  *The port.* Interface `Name`, identifier {...}, registered with:
  | Item | Value |                                   one port, with the rules of its information
  | Port type | Identifier | Namespace | ... | Style |      ports, or with an Extra registrations
  | Interface | Identifier | Namespace | ... | Extra registrations |   column the contracts each
                                                     registers after its operations
  | Namespace name | Contracts |                     data-contract namespaces
  `Port` (...): ... / `A` and `B`, ...: ...          the port(s) the next operations belong to
  | # | Operation | Parameters ... | [Result |]      their operations
  | Contract | Namespace | Extends | Members in order |      type and element class pairs
  - Registration order, with every contract's members:    then the numbered registrations
  - `Name` ("namespace"): `member` type flags; ...        a compact contract

Namespaces, encodings and SOAPActions are read from the words the tables use for them ("the
default .NET service namespace", "none (empty)"); a phrase not known here is refused. Ports
register before every contract, in the order they are read."""

import re

import transcribe_catalogue as base

PLAIN = {
    "short": "xs:short", "int": "xs:int", "long": "xs:long", "unsignedByte": "xs:unsignedByte",
    "boolean": "xs:boolean", "double": "xs:double", "string": "xs:string",
    "dateTime": "xs:dateTime", "decimal": "xs:decimal", "variant": "xs:anyType",
    "XML document": "xml",
}
FLAGS = {"opt": "optional", "nil": "nillable", "ref": "reference", "unbounded": "unbounded",
         "unq": "unqualified"}
# The settings that hold the hosts inside the services' own addresses.
HOST_SETTINGS = {
    "SiviraFullWebServiceSoap": "delivery_tracking_host",
    "SiviraFullWebServiceHttpGet": "delivery_tracking_host",
    "SiviraFullWebServiceHttpPost": "delivery_tracking_host",
    "LeitorCarnesWS": "meat_traceability_host",
    "WSTransacional": "freight_payment_host",
}
SERVICE = "service"  # the key of a port's own namespace
CONTRACTS = "types"  # the key of its contracts' namespace where that is another

ONE_PORT = re.compile(r"^\*The port\.\* Interface `(?P<name>\w+)`, identifier "
                      r"(?P<guid>\{[0-9A-F-]+\}), registered with:$")
LEADING_TYPES = re.compile(r"Each takes (?P<names>`\w+`(?:, `\w+`)*) \((?P<type>\w+), passed in\) "
                           r"first")
SERVICE_ADDRESS = re.compile(r"written here as the service namespace: the service's own address, "
                             r'an http URI made of the service host and the path "(?P<path>[^"]+)"')
CLASS_COUNTS = re.compile(r"^- (?P<classes>\d+) contract classes and (?P<lists>\d+) list types, "
                          r"all registered in the service namespace")
PORT_HEADING = re.compile(r"^(?P<names>`\w+`(?: and `\w+`)*)(?P<rest>[ ,(:].*)$")
METHOD_RULE = re.compile(r'^(?P<count>\d+), one per operation: the result element, named after the '
                         r'operation followed by "(?P<suffix>\w+)" .*, flags (?P<flags>.+)$')
PARAM_RULE = re.compile(r"^(?P<count>\d+): one for each contract or list parameter \(its content "
                        r"namespace, flag (?P<param>\w+)\) and one for each operation's result "
                        r"element \(its content namespace, flag (?P<result>\w+)\)$")
TOKEN_PARAM = re.compile(r"^`(?P<name>\w+)`: (?P<type>list of `\w+`|`\w+`|\w+)(?:; `(?P<ns>[\w.]+)`"
                         r'(?:, item elements "(?P<items>\w+)")?)?(?P<bare>, with no parameter '
                         r"information)?$")
TOKEN_RESULT = re.compile(r'^`(?P<type>\w+)`; "(?P<element>\w+)"; `(?P<ns>[\w.]+)`$')
PARAM = re.compile(r"^(?:(?P<mode>in-out|out) )?`(?P<name>\w+)`(?: (?P<type>`\w+`|\w+))?$")
ALL_PARAMS = re.compile(r" \((?P<count>\d+) parameters in all\)$")
ONE_OPERATION = re.compile(r"one operation `(?P<name>\w+)` with (?P<params>.+?); result "
                           r"(?P<result>`\w+`|\w+)\.")
ONE_PARAMETER = re.compile(r"^one parameter `(?P<name>\w+)` of type (?P<type>`\w+`|\w+)$")
METADATA = re.compile(r"Registered metadata: for `(?P<op>\w+)`, no external name, the return "
                      r"element named `(?P<ret>\w+)` \((?P<opflags>[\w, ]+)\); for its parameter "
                      r"`(?P<param>\w+)`, no external name, (?P<pflags>[\w, ]+); for the return "
                      r"value, no external name, (?P<rflags>[\w ]+), list items named "
                      r"`(?P<items>\w+)`\.$")
COPIED = re.compile(r"operations (?P<first>\d+) to (?P<last>\d+) as in `(?P<port>\w+)`")
ENTRY_LIST = re.compile(r"^(?P<n>\d+)\. list `(?P<label>\w+)`(?: \(wire name `(?P<xml>\w+)`\))?: "
                        r"`(?P<item>\w+)` items$")
ENTRY_ELEMENT = re.compile(r"^(?P<n>\d+)\. `(?P<label>\w+)`: the members of `(?P<of>\w+)`, "
                           r"nothing added$")
ENTRY_RECORD = re.compile(r"^(?P<n>\d+)\. `(?P<label>\w+)`(?: \(wire name `(?P<xml>\w+)`\))?, "
                          r"(?P<count>\d+) members?: (?P<members>.+)$")
MEMBER = re.compile(r"^`(?P<name>\w+)` (?P<type>XML document|`\w+`|\w+)"
                    r"(?P<flags>(?: (?:opt|nil|ref|unbounded|unq))*)(?:, items (?:named )?"
                    r"`(?P<items>\w+)`)?$")
COMPACT = re.compile(r'^- `(?P<name>\w+)`(?: \("(?P<ns>[^"]+)"\))?: (?P<body>.+)$')
ALIASES = re.compile(r"^- (?P<names>`\w+`(?:, `\w+`)*): string-typed aliases registered under "
                     r"these names")
COMPACT_LIST = re.compile(r"^list of `(?P<item>\w+)`(?:, same namespace|, registered under the "
                          r"name `(?P<name>\w+)`)$")
REMARK = re.compile(r" \([a-z][^()`]*\)")
REGISTERS = re.compile(r"^(?P<names>`\w+`(?:, `\w+`)*) in (?P<ns>.+)$")


class Info:
    """The registered information of a parameter or a result."""

    def __init__(self, namespace=None, items=None, flags=()):
        self.namespace, self.items, self.flags = namespace, items, list(flags)

    def fields(self):
        text = f" ns={self.namespace}" if self.namespace else ""
        text += f" items={self.items}" if self.items else ""
        return text + (" flags=" + ",".join(self.flags) if self.flags else "")


class Operation:
    def __init__(self, name):
        self.name = name
        self.params = []  # (name, type, mode, Info or None)
        self.result = None
        self.return_name = None  # with method_flags: the method information, when registered
        self.method_flags = None
        self.result_info = None

    def lines(self):
        line = f"operation {self.name}"
        line += f" returns={self.result}" if self.result else ""
        line += f" return={self.return_name}" if self.return_name else ""
        line += " flags=" + ",".join(self.method_flags) if self.method_flags else ""
        out = [line]
        for name, type_label, mode, info in self.params:
            mode_field = f" mode={mode}" if mode != "in" else ""
            out.append(f"param {name} {type_label}{mode_field}{info.fields() if info else ''}")
        if self.result_info:
            out.append("result" + self.result_info.fields())
        return out


class Port:
    def __init__(self, name, guid, namespace, encoding, action, document):
        self.name, self.guid = name, guid
        self.namespace, self.encoding, self.action, self.document = (namespace, encoding, action,
                                                                     document)
        self.operations = []
        self.registers = []  # (contract, namespace key, its template), in order
        # Where the port's table gives rules for its information: the result element's suffix
        # and the method's flags, the flags of parameters and results, and how many of each.
        self.method_rule = None
        self.param_flags = self.result_flags = []
        self.expected_infos = None

    def lines(self, catalogue):
        line = f"port {self.name} guid={self.guid} ns={SERVICE}"
        line += f" encoding={self.encoding}" if self.encoding else ""
        line += f" action={self.action}" if self.action is not None else ""
        line += " style=document" if self.document else ""
        out = [line]
        for operation in self.operations:
            out.extend(operation.lines())
        self.check_infos()
        contracts = state(catalogue).contracts
        for name, key, template in self.registers:
            if name not in contracts:
                raise base.TranscriptionError(f"{self.name} registers {name}, which no list "
                                              "describes")
            out.extend(contracts[name](key, template))
        return out

    def check_infos(self):
        if self.expected_infos is None:
            return
        methods = sum(1 for op in self.operations if op.method_flags is not None)
        params = sum(1 for op in self.operations for p in op.params if p[3]) + sum(
            1 for op in self.operations if op.result_info)
        if (methods, params) != self.expected_infos:
            raise base.TranscriptionError(f"{self.name} has {methods} method and {params} "
                                          f"parameter informations, its table says "
                                          f"{self.expected_infos}")


class State:
    def __init__(self):
        self.ports = {}
        self.ports_placed = 0  # port items put before every contract item
        self.contracts = {}  # compact contracts: name -> lines(namespace key, its template)
        self.service_path = None
        self.class_counts = None
        self.leading_types = {}
        self.current = []  # the ports the next operations belong to
        self.default_type = None
        self.found_port = False


def state(catalogue):
    if not hasattr(catalogue, "partners"):
        catalogue.partners = State()
    return catalogue.partners


def selected(catalogue, port):
    return catalogue.only_port is None or catalogue.only_port == port


def check_port_found(catalogue):
    if catalogue.only_port is not None and not state(catalogue).found_port:
        raise base.TranscriptionError("no port is named " + catalogue.only_port)


def plain(text):
    if text not in PLAIN:
        raise base.TranscriptionError("unknown type " + text)
    return PLAIN[text]


def type_label(text):
    """A backticked label as it stands, or a plain type."""
    return base.code(text) if text.startswith("`") else plain(text)


def quoted(text):
    match = re.fullmatch(r'"([^"]*)"', text)
    return match.group(1) if match else None


def host_setting(port):
    if port not in HOST_SETTINGS:
        raise base.TranscriptionError(f"no setting is known for the host of {port}")
    return "{" + HOST_SETTINGS[port] + "}"


def namespace_template(found, port, text):
    if quoted(text) is not None:
        return quoted(text)
    if text == "the default .NET service namespace":
        return "{dotnet_service_namespace}"
    if text == "service namespace" and found.service_path:
        return "http://" + host_setting(port) + found.service_path
    provider = re.fullmatch(r'the service\'s namespace URI: "http://" followed by the provider\'s '
                            r'host \(a setting\)(?P<end> and "/"|, no trailing slash)', text)
    if provider:
        return "http://" + host_setting(port) + ("/" if "/" in provider.group("end") else "")
    raise base.TranscriptionError(f"{port}: unknown namespace {text}")


def encoding_of(port, text):
    if text == "none (empty)":
        return ""
    if quoted(text) is None:
        raise base.TranscriptionError(f"{port}: unknown encoding {text}")
    return quoted(text)


def action_of(found, port, namespace, text):
    if text == "none (empty)":
        return ""
    if quoted(text) is not None:
        return quoted(text)
    joined = re.fullmatch(r'(?P<ns>.+?) followed (?:directly )?by "(?P<rest>[^"]+)"', text)
    if not joined:
        raise base.TranscriptionError(f"{port}: unknown SOAPAction {text}")
    start = joined.group("ns")
    prefix = namespace if start in ("that namespace", "the service namespace") else \
        namespace_template(found, port, start)
    return prefix + joined.group("rest")


def is_document(port, text):
    if text in ("document", "document option (document/literal)",
                "document/literal (the document invoke option)"):
        return True
    if text in ("none", "no invoke option: the run time's default (rpc/encoded)"):
        return False
    raise base.TranscriptionError(f"{port}: unknown style {text}")


def add_port(catalogue, port):
    """Ports register first: each goes before every contract item, in the order read."""
    found = state(catalogue)
    found.ports[port.name] = port
    if not selected(catalogue, port.name):
        return
    found.found_port = True
    catalogue.add_namespace(SERVICE, port.namespace)
    catalogue.items.insert(found.ports_placed, port.lines)
    found.ports_placed += 1


def read_one_port(catalogue, match, rows):
    found = state(catalogue)
    name = match.group("name")
    values = {row[0]: row[1] for row in rows}
    namespace = namespace_template(found, name, values["namespace"])
    port = Port(name, match.group("guid"), namespace, encoding_of(name, values["encoding"]),
                action_of(found, name, namespace, values["SOAPAction template"]),
                is_document(name, values["style"]))
    method = METHOD_RULE.match(values["method information"])
    param = PARAM_RULE.match(values["parameter information"])
    if not method or not param:
        raise base.TranscriptionError(f"{name}: unreadable information rules")
    port.method_rule = (method.group("suffix"), method.group("flags").split(" and "))
    port.param_flags, port.result_flags = [param.group("param")], [param.group("result")]
    port.expected_infos = (int(method.group("count")), int(param.group("count")))
    add_port(catalogue, port)
    found.current = [port]


def read_ports(catalogue, header, rows):
    found = state(catalogue)
    for row in rows:
        column = dict(zip(header, row))
        name = base.code(column.get("Port type", column.get("Interface", "")))
        namespace = namespace_template(found, name, column["Namespace"])
        port = Port(name, column["Identifier"], namespace, encoding_of(name, column["Encoding"]),
                    action_of(found, name, namespace, column["Default SOAPAction"]),
                    is_document(name, column["Style"]))
        add_port(catalogue, port)
        for part in column.get("Extra registrations", "none").split("; "):
            registers = REGISTERS.match(part)
            if not registers:
                continue  # "none", "method and parameter metadata": no contracts
            where = registers.group("ns")
            key, template = SERVICE, namespace
            if where != "the service namespace":
                key, template = CONTRACTS, namespace_template(found, name, where)
                if selected(catalogue, name):
                    catalogue.add_namespace(CONTRACTS, template)
            port.registers.extend(
                (base.code(n), key, template) for n in registers.group("names").split(", "))


def read_namespace_names(catalogue, rows):
    for row in rows:
        dotted = base.code(row[0])
        catalogue.add_namespace(dotted, "{datacontract_namespace_root}" + dotted)


def read_port_heading(catalogue, match):
    """A line that names the ports the next operations belong to, and what they share."""
    found = state(catalogue)
    names = [base.code(n) for n in match.group("names").split(" and ")]
    if not all(name in found.ports for name in names):
        return False
    rest = match.group("rest")
    found.current = [found.ports[name] for name in names]
    found.default_type = "xs:string" if ("every parameter and result a string" in rest or
                                         "every parameter is a string" in rest) else None
    copied = COPIED.search(rest)
    if copied:
        source = found.ports[copied.group("port")].operations
        first, last = int(copied.group("first")), int(copied.group("last"))
        for port in found.current:
            port.operations.extend(source[first - 1:last])
    one = ONE_OPERATION.search(rest)
    if one:
        read_one_operation(found, one, METADATA.search(rest))
    return True


def read_one_operation(found, one, metadata):
    operation = Operation(one.group("name"))
    single = ONE_PARAMETER.match(one.group("params"))
    if single:
        operation.params.append((single.group("name"), type_label(single.group("type")), "in",
                                 None))
    else:
        operation.params.extend(parameters(found, one.group("params")))
    operation.result = type_label(one.group("result"))
    if metadata:
        if (metadata.group("op"), metadata.group("param")) != (operation.name,
                                                               operation.params[0][0]):
            raise base.TranscriptionError(f"the metadata of {metadata.group('op')} names another "
                                          "operation")
        operation.return_name = metadata.group("ret")
        operation.method_flags = metadata.group("opflags").split(", ")
        name, type_, mode, _ = operation.params[0]
        operation.params[0] = (name, type_, mode, Info(flags=metadata.group("pflags").split(", ")))
        operation.result_info = Info(items=metadata.group("items"),
                                     flags=metadata.group("rflags").split(", "))
    for port in found.current:
        port.operations.append(operation)


def parameters(found, text):
    if text == "none":
        return []
    out = []
    for entry in text.split(", "):
        match = PARAM.match(entry)
        if not match:
            raise base.TranscriptionError("unreadable parameter " + entry)
        given = match.group("type")
        if given is None and found.default_type is None:
            raise base.TranscriptionError(f"the parameter {match.group('name')} has no type")
        mode = {"in-out": "inout", "out": "out"}.get(match.group("mode"), "in")
        out.append((match.group("name"), type_label(given) if given else found.default_type, mode,
                    None))
    return out


def read_operations(catalogue, header, rows):
    found = state(catalogue)
    if not found.current:
        raise base.TranscriptionError("an operations table follows no port")
    leading = re.match(r"Parameters after (?P<names>`\w+`(?:, `\w+`)*)", header[2])
    leading_names = [base.code(n) for n in leading.group("names").split(", ")] if leading else []
    for row in rows:
        for port in found.current:
            if str(len(port.operations) + 1) != row[0]:
                raise base.TranscriptionError(f"{port.name}: operation {row[0]} stands at place "
                                              f"{len(port.operations) + 1}")
        operation = Operation(base.code(row[1]))
        for name in leading_names:
            type_ = found.leading_types.get(name, found.default_type)
            operation.params.append((name, type_, "in", None))
        if "namespace of its content" in header[2]:
            read_informed_operation(found.current[0], operation, row)
        else:
            cell = row[2]
            counted = ALL_PARAMS.search(cell)
            cell = ALL_PARAMS.sub("", cell)
            operation.params.extend(parameters(found, cell))
            if counted and int(counted.group("count")) != len(operation.params):
                raise base.TranscriptionError(f"{operation.name} has {len(operation.params)} "
                                              f"parameters, its row says {counted.group('count')}")
            result = row[3] if len(row) > 3 else None
            if result is None:
                operation.result = found.default_type
            elif result != "none":
                operation.result = type_label(result)
        for port in found.current:
            port.operations.append(operation)


def contract_type(text):
    """A contract of a pair (its type class), a list of one, or a plain type."""
    if text.startswith("list of "):
        return "ArrayOf" + base.code(text[len("list of "):])
    return base.code(text) + "2" if text.startswith("`") else plain(text)


def read_informed_operation(port, operation, row):
    """A row that gives each parameter's and the result's content namespace."""
    suffix, method_flags = port.method_rule
    if row[2] != "none":
        for entry in row[2].split("; then "):
            match = TOKEN_PARAM.match(entry)
            if not match:
                raise base.TranscriptionError("unreadable parameter " + entry)
            info = None
            if match.group("ns") and not match.group("bare"):
                info = Info(match.group("ns"), match.group("items"), port.param_flags)
            operation.params.append((match.group("name"), contract_type(match.group("type")),
                                     "in", info))
    result = TOKEN_RESULT.match(row[3])
    if not result or result.group("element") != operation.name + suffix:
        raise base.TranscriptionError(f"{operation.name}: unreadable result {row[3]}")
    operation.result = result.group("type") + "2"
    operation.return_name = result.group("element")
    operation.method_flags = method_flags
    operation.result_info = Info(result.group("ns"), None, port.result_flags)


def read_pairs(catalogue, rows):
    """Contracts of a type class and an element class, with their members in one cell."""
    for row in rows:
        name, namespace = base.code(row[0]), base.code(row[1])
        base_name = None if row[2] == "-" else base.code(row[2])
        heading = base.TYPE_CLASS_HEADING.match(
            f"*`{name}`*" + (f" (extends `{base_name}`)" if base_name else ""))
        members = []
        if row[3] != "none of its own":
            for number, entry in enumerate(row[3].split("; "), 1):
                nillable = entry.endswith(" (nillable)")
                entry = entry.removesuffix(" (nillable)")
                member, _, type_text = entry.partition(" ")
                members.append([str(number), member, type_text, "yes" if nillable else "no"])
        catalogue.items.append(base.type_class_item(heading, namespace, members))


def member_lines(text):
    match = MEMBER.match(text)
    if not match:
        raise base.TranscriptionError("unreadable member " + text)
    flags = [FLAGS[word] for word in match.group("flags").split()]
    return base.member_line(match.group("name"), type_label(match.group("type")), flags,
                            match.group("items"))


def read_registrations(catalogue, lines, index):
    """The numbered registrations of a binding, each a list, a record or an element class."""
    found = state(catalogue)
    records = lists = 0
    while index < len(lines) and (not lines[index].strip() or re.match(r"^\d+\. ", lines[index])):
        line = lines[index].strip()
        index += 1
        if not line:
            continue
        number = int(line.split(".")[0])
        if number != records + lists + 1:
            raise base.TranscriptionError(f"registration {number} stands at place "
                                          f"{records + lists + 1}")
        entry = ENTRY_LIST.match(line) or ENTRY_ELEMENT.match(line) or ENTRY_RECORD.match(line)
        if entry is None:
            raise base.TranscriptionError("unreadable registration " + line)
        fields = entry.groupdict()
        xml = f" xml={fields['xml']}" if fields.get("xml") else ""
        if entry.re is ENTRY_LIST:
            lists += 1
            out = [f"list {fields['label']} ns={SERVICE} item={fields['item']}{xml}"]
        elif entry.re is ENTRY_ELEMENT:
            records += 1
            out = [f"element {fields['label']} of={fields['of']}"]
        else:
            records += 1
            members = fields["members"].split("; ")
            if int(fields["count"]) != len(members):
                raise base.TranscriptionError(f"{fields['label']} has {len(members)} members, its "
                                              f"line says {fields['count']}")
            out = [f"record {fields['label']} ns={SERVICE}{xml}"]
            out.extend(member_lines(member) for member in members)
        catalogue.items.append(lambda _catalogue, out=out: out)
    if found.class_counts and found.class_counts != (records, lists):
        raise base.TranscriptionError(f"{records} classes and {lists} lists are registered, the "
                                      f"text says {found.class_counts}")
    return index


def read_compact(catalogue, match):
    """A contract of a small service: members, a list, then perhaps a list of it."""
    found = state(catalogue)
    body = REMARK.sub("", match.group("body")).rstrip(".")
    sentences = re.split(r"\. (?=`)", body)
    declared = [(match.group("name"), match.group("ns"), sentences[0])]
    for sentence in sentences[1:]:
        name, _, rest = sentence.partition(": ")
        declared.append((base.code(name), None, rest))
    for name, namespace, text in declared:
        listed = COMPACT_LIST.match(text)
        if listed and listed.group("name") not in (None, name):
            raise base.TranscriptionError(f"{name} registers under another name")

        def lines(key, template, name=name, namespace=namespace, text=text, listed=listed):
            if namespace not in (None, template):
                raise base.TranscriptionError(f"{name} is in {namespace}, its port registers it "
                                              f"in {template}")
            if listed:
                return [f"list {name} ns={key} item={listed.group('item')}"]
            return [f"record {name} ns={key}"] + [member_lines(m) for m in text.split("; ")]

        found.contracts[name] = lines


def read_aliases(catalogue, match):
    for name in (base.code(n) for n in match.group("names").split(", ")):
        state(catalogue).contracts[name] = lambda key, _template, name=name: [
            f"alias {name} ns={key} of=xs:string"]


def remember(found, line):
    """The sentences that say what a later table leaves out: the type of the parameters every
    operation begins with, the path of the service's address, how many classes and lists a
    registration list holds."""
    leading = LEADING_TYPES.search(line)
    if leading:
        for name in leading.group("names").split(", "):
            found.leading_types[base.code(name)] = plain(leading.group("type"))
    address = SERVICE_ADDRESS.search(line)
    if address:
        found.service_path = address.group("path")
    counts = CLASS_COUNTS.match(line)
    if counts:
        found.class_counts = (int(counts.group("classes")), int(counts.group("lists")))


def read(catalogue, lines, index):
    line = lines[index].rstrip()
    remember(state(catalogue), line)
    one_port = ONE_PORT.match(line)
    if one_port:
        _, rows, after = base.table_after(lines, index + 1)
        read_one_port(catalogue, one_port, rows)
        return after
    tables = (("| Port type | Identifier |", read_ports),
              ("| Interface | Identifier |", read_ports),
              ("| # | Operation | Parameters", read_operations))
    for start, reader in tables:
        if line.startswith(start):
            header, rows, after = base.table_after(lines, index)
            reader(catalogue, header, rows)
            return after
    for start, reader in (("| Namespace name | Contracts |", read_namespace_names),
                          ("| Contract | Namespace | Extends | Members in order |", read_pairs)):
        if line.startswith(start):
            _, rows, after = base.table_after(lines, index)
            reader(catalogue, rows)
            return after
    if line == "- Registration order, with every contract's members:":
        return read_registrations(catalogue, lines, index + 1)
    for pattern, reader in ((ALIASES, read_aliases), (COMPACT, read_compact)):
        match = pattern.match(line)
        if match:
            reader(catalogue, match)
            return index + 1
    heading = PORT_HEADING.match(line)
    if heading and read_port_heading(catalogue, heading):
        return index + 1
    return None
