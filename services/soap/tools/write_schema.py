#!/usr/bin/env python3
"""Writes an XML Schema per namespace from catalogue files, with a reader of the catalogue
format of its own: it shares no code with the catalogue loader or the transcription script, so
that a mistake of one of them shows as a document that does not validate.

    write_schema.py OUT_DIR --setting datacontract_namespace_root=http://... FILE.catalogue...

Each namespace gets <key>.xsd in OUT_DIR: a complex type per record (a sequence in member
order, minOccurs="0" for optional, nillable="true" for nillable members) with its global
element, a complex type per list (a sequence of its items, each named by the item type's XML
name), a string restriction per enumeration, a base64 type per byte list, and in a port's
namespace the request and response wrapper of every operation. soap-envelope.xsd declares the
SOAP 1.1 envelope, whose body's children must be declared elements. all.xsd imports them all:

    <xs:element name="Frete" type="q:Frete" nillable="true"/>   (the record's element)
    <xs:complexType name="ArrayOfint"><xs:sequence>
      <xs:element name="int" type="xs:int" minOccurs="0" maxOccurs="unbounded"/> ...

xs:decimal is the one scalar written as a type of the schema's own (decimal.xsd): its lexical
space as a pattern, since libxml2's validator holds at most 24 digits of a decimal, where XML
Schema sets no bound and the contracts carry 30.

A member's or parameter's item name that differs from its list's, a `{setting}` without a value,
or a construct these bindings do not use (unbounded, unqualified or reference members, rpc
ports) is refused."""

import argparse
import os
import re
import sys
from xml.sax.saxutils import quoteattr

XS = "http://www.w3.org/2001/XMLSchema"
ENVELOPE = "http://schemas.xmlsoap.org/soap/envelope/"
DECIMAL = "urn:x-write-schema:decimal"
SCALARS = {"xs:short": "short", "xs:int": "int", "xs:long": "long",
           "xs:unsignedByte": "unsignedByte", "xs:boolean": "boolean", "xs:double": "double",
           "xs:string": "string", "xs:dateTime": "dateTime", "xs:decimal": "decimal",
           "xs:anyType": "anyType"}
# Item elements that may be nil: those whose value is a reference in the peer's runtime.
NILLABLE_ITEMS = {"xs:string", "xs:anyType"}


class SchemaError(Exception):
    pass


class Contracts:
    """What the catalogue files declare, by label."""

    def __init__(self, settings):
        self.settings = settings
        self.namespaces = {}  # key -> URI
        self.records = {}     # label -> {"ns", "name", "members": [(name, type, flags, items)]}
        self.elements = {}    # label -> record label
        self.lists = {}       # label -> {"ns", "name", "item"}
        self.enums = {}       # label -> {"ns", "name", "values"}
        self.ports = []       # {"name", "ns", "style", "operations": [...]}

    def expand(self, template):
        def setting(match):
            if match.group(1) not in self.settings:
                raise SchemaError("no --setting gives " + match.group(1))
            return self.settings[match.group(1)]
        return re.sub(r"\{([a-z_]+)\}", setting, template)

    def namespace(self, key):
        if key not in self.namespaces:
            raise SchemaError("no namespace is declared as " + key)
        return self.namespaces[key]

    def read(self, path):
        current = None
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
        for number, line in enumerate(lines, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            try:
                current = self.statement(words, current)
            except SchemaError as error:
                raise SchemaError(f"{path}:{number}: {error}")

    def statement(self, words, current):
        keyword, fields = words[0], dict(w.split("=", 1) for w in words[1:] if "=" in w)
        plain = [w for w in words[1:] if "=" not in w]
        if keyword == "namespace":
            uri = self.expand(plain[1])
            if self.namespaces.setdefault(plain[0], uri) != uri:
                raise SchemaError(f"the namespace {plain[0]} is declared as two URIs")
        elif keyword == "record":
            current = {"key": fields["ns"], "name": fields.get("xml", fields.get("name", plain[0])),
                       "members": []}
            self.records[plain[0]] = current
        elif keyword == "member":
            flags = set(fields.get("flags", "").split(",")) - {""}
            if flags - {"optional", "nillable"}:
                raise SchemaError(f"{plain[0]}: flags {','.join(sorted(flags))} are not written "
                                  "by this schema")
            current["members"].append((plain[0], plain[1], flags, fields.get("items")))
        elif keyword == "element":
            self.elements[plain[0]] = fields["of"]
        elif keyword == "list":
            self.lists[plain[0]] = {"key": fields["ns"], "item": fields["item"],
                                    "name": fields.get("xml", fields.get("name", plain[0]))}
        elif keyword == "enum":
            current = {"key": fields["ns"], "name": fields.get("xml", fields.get("name", plain[0])),
                       "values": []}
            self.enums[plain[0]] = current
        elif keyword == "value":
            current["values"].append(plain[0])
        elif keyword == "port":
            if fields.get("style") != "document":
                raise SchemaError(f"{plain[0]} is no document port")
            current = {"name": plain[0], "key": fields["ns"], "operations": []}
            self.ports.append(current)
        elif keyword == "operation":
            operation = {"name": plain[0], "returns": fields.get("returns"),
                         "return": fields.get("return", plain[0] + "Result"),
                         "flags": set(fields.get("flags", "").split(",")), "params": [],
                         "result": set()}
            current["operations"].append(operation)
        elif keyword == "param":
            operation = current["operations"][-1]
            if fields.get("mode", "in") != "in":
                raise SchemaError(f"{plain[0]}: only in parameters are written by this schema")
            flags = set(fields.get("flags", "").split(",")) - {""}
            operation["params"].append((plain[0], plain[1], flags, fields.get("items")))
        elif keyword == "result":
            current["operations"][-1]["result"] = set(fields.get("flags", "").split(","))
        elif keyword not in ("uses", "register"):
            raise SchemaError("unknown statement " + keyword)
        return current

    def xml_name(self, label):
        """(namespace URI, local name) of a type's label."""
        if label == "xs:decimal":
            return DECIMAL, "decimal"
        if label in SCALARS:
            return XS, SCALARS[label]
        for table in (self.records, self.lists, self.enums):
            if label in table:
                return self.namespace(table[label]["key"]), table[label]["name"]
        raise SchemaError("no contract is labelled " + label)

    def item_name(self, list_label):
        item = self.lists[list_label]["item"]
        return SCALARS[item] if item in SCALARS else self.xml_name(item)[1]

    def is_byte_list(self, label):
        return label in self.lists and self.lists[label]["item"] == "xs:unsignedByte"


class Document:
    """One schema document: its target namespace, the prefixes it declares, its definitions."""

    def __init__(self, uri):
        self.uri = uri
        self.prefixes = {XS: "xs", uri: "tns"}
        self.definitions = {}  # (kind, name) -> text

    def qname(self, pair):
        uri, name = pair
        if uri not in self.prefixes:
            self.prefixes[uri] = f"q{len(self.prefixes)}"
        return f"{self.prefixes[uri]}:{name}"

    def define(self, kind, name, text):
        if self.definitions.setdefault((kind, name), text) != text:
            raise SchemaError(f"two definitions of the {kind} {name} in {self.uri}")

    def text(self, locations):
        declarations = "".join(f" xmlns:{prefix}={quoteattr(uri)}"
                               for uri, prefix in self.prefixes.items())
        imports = "".join(f"  <xs:import namespace={quoteattr(uri)} "
                          f"schemaLocation={quoteattr(locations[uri])}/>\n"
                          for uri in self.prefixes if uri not in (XS, self.uri))
        body = "".join(self.definitions[key] for key in sorted(self.definitions))
        return (f'<?xml version="1.0" encoding="utf-8"?>\n<xs:schema targetNamespace='
                f'{quoteattr(self.uri)} elementFormDefault="qualified"{declarations}>\n'
                f"{imports}{body}</xs:schema>\n")


def element(document, contracts, name, type_label, flags, items, optional, owner):
    """A local element of a sequence: a member, a parameter or a result."""
    if items is not None and items != contracts.item_name(type_label):
        raise SchemaError(f"{owner}.{name} names its items {items}, its list "
                          f"{contracts.item_name(type_label)}")
    attributes = f" name={quoteattr(name)} type={quoteattr(document.qname(contracts.xml_name(type_label)))}"
    if optional:
        attributes += ' minOccurs="0"'
    if "nillable" in flags:
        attributes += ' nillable="true"'
    return f"      <xs:element{attributes}/>\n"


def sequence_type(name, elements, named=True):
    opening = f'  <xs:complexType name={quoteattr(name)}>' if named else "    <xs:complexType>"
    return f"{opening}<xs:sequence>\n{''.join(elements)}    </xs:sequence></xs:complexType>\n"


def write_contracts(contracts, document_for):
    for label, record in contracts.records.items():
        document = document_for(contracts.namespace(record["key"]))
        members = [element(document, contracts, name, type_label, flags, items,
                           "optional" in flags, label)
                   for name, type_label, flags, items in record["members"]]
        document.define("type", record["name"], sequence_type(record["name"], members))
    for label, of in contracts.elements.items():
        uri, name = contracts.xml_name(of)
        document = document_for(uri)
        document.define("element", name, f"  <xs:element name={quoteattr(name)} "
                        f"type={quoteattr(document.qname((uri, name)))} nillable=\"true\"/>\n")
    for label, listed in contracts.lists.items():
        document = document_for(contracts.namespace(listed["key"]))
        if contracts.is_byte_list(label):
            document.define("type", listed["name"],
                            f"  <xs:simpleType name={quoteattr(listed['name'])}><xs:restriction "
                            'base="xs:base64Binary"/></xs:simpleType>\n')
            continue
        item = listed["item"]
        nillable = ' nillable="true"' if item in NILLABLE_ITEMS or item in contracts.records \
            else ""
        items = (f"      <xs:element name={quoteattr(contracts.item_name(label))} "
                 f"type={quoteattr(document.qname(contracts.xml_name(item)))} minOccurs=\"0\" "
                 f"maxOccurs=\"unbounded\"{nillable}/>\n")
        document.define("type", listed["name"], sequence_type(listed["name"], [items]))
    for label, enumeration in contracts.enums.items():
        document = document_for(contracts.namespace(enumeration["key"]))
        values = "".join(f"    <xs:enumeration value={quoteattr(value)}/>\n"
                         for value in enumeration["values"])
        document.define("type", enumeration["name"],
                        f"  <xs:simpleType name={quoteattr(enumeration['name'])}>"
                        f'<xs:restriction base="xs:string">\n{values}  </xs:restriction>'
                        "</xs:simpleType>\n")


def write_operations(contracts, document_for):
    for port in contracts.ports:
        document = document_for(contracts.namespace(port["key"]))
        for operation in port["operations"]:
            params = [element(document, contracts, name, type_label, flags, items, False,
                              operation["name"])
                      for name, type_label, flags, items in operation["params"]]
            document.define("element", operation["name"],
                            f"  <xs:element name={quoteattr(operation['name'])}>\n"
                            f"{sequence_type(None, params, named=False)}  </xs:element>\n")
            results = [] if operation["returns"] is None else [
                element(document, contracts, operation["return"], operation["returns"],
                        operation["result"], None, "optional" in operation["flags"],
                        operation["name"])]
            response = operation["name"] + "Response"
            document.define("element", response,
                            f"  <xs:element name={quoteattr(response)}>\n"
                            f"{sequence_type(None, results, named=False)}  </xs:element>\n")


ENVELOPE_SCHEMA = f"""<?xml version="1.0" encoding="utf-8"?>
<xs:schema targetNamespace="{ENVELOPE}" elementFormDefault="qualified" xmlns:xs="{XS}">
  <xs:element name="Envelope"><xs:complexType><xs:sequence>
    <xs:element name="Header" minOccurs="0"><xs:complexType><xs:sequence>
      <xs:any namespace="##any" processContents="lax" minOccurs="0" maxOccurs="unbounded"/>
    </xs:sequence></xs:complexType></xs:element>
    <xs:element name="Body"><xs:complexType><xs:sequence>
      <xs:any namespace="##other" processContents="strict" minOccurs="0" maxOccurs="unbounded"/>
    </xs:sequence></xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>
"""


DECIMAL_SCHEMA = f"""<?xml version="1.0" encoding="utf-8"?>
<xs:schema targetNamespace="{DECIMAL}" xmlns:xs="{XS}">
  <xs:simpleType name="decimal"><xs:restriction base="xs:string">
    <xs:pattern value="[+\\-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)"/>
  </xs:restriction></xs:simpleType>
</xs:schema>
"""


def write(out_dir, contracts):
    documents = {}

    def document_for(uri):
        return documents.setdefault(uri, Document(uri))

    write_contracts(contracts, document_for)
    write_operations(contracts, document_for)
    keys = {uri: key for key, uri in contracts.namespaces.items()}
    locations = {uri: keys[uri] + ".xsd" for uri in documents}
    locations[DECIMAL] = "decimal.xsd"
    os.makedirs(out_dir, exist_ok=True)
    for uri, document in documents.items():
        with open(os.path.join(out_dir, locations[uri]), "w", encoding="utf-8") as file:
            file.write(document.text(locations))
    for name, text in (("soap-envelope.xsd", ENVELOPE_SCHEMA), ("decimal.xsd", DECIMAL_SCHEMA)):
        with open(os.path.join(out_dir, name), "w", encoding="utf-8") as file:
            file.write(text)
    imports = "".join(f"  <xs:import namespace={quoteattr(uri)} "
                      f"schemaLocation={quoteattr(location)}/>\n"
                      for uri, location in sorted(locations.items()) if uri != DECIMAL)
    with open(os.path.join(out_dir, "all.xsd"), "w", encoding="utf-8") as file:
        file.write(f'<?xml version="1.0" encoding="utf-8"?>\n<xs:schema xmlns:xs="{XS}">\n'
                   f'  <xs:import namespace="{ENVELOPE}" schemaLocation="soap-envelope.xsd"/>\n'
                   f"{imports}</xs:schema>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("catalogues", nargs="+")
    parser.add_argument("--setting", action="append", default=[], metavar="NAME=VALUE")
    arguments = parser.parse_args()
    contracts = Contracts(dict(setting.split("=", 1) for setting in arguments.setting))
    try:
        for path in arguments.catalogues:
            contracts.read(path)
        write(arguments.out_dir, contracts)
    except SchemaError as error:
        sys.exit(f"write_schema: {error}")


if __name__ == "__main__":
    main()
