#!/usr/bin/env python3
"""The schema writer refuses what it cannot check or write: an item name that is not its list's,
a namespace setting without a value, constructs these bindings do not use."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "services", "soap", "tools"))

import write_schema  # noqa: E402

CATALOGUE = """namespace f {root}Frete
list ArrayOfint ns=f item=xs:int
record Frete ns=f
member Protocolos ArrayOfint flags=optional items={items}
element Frete@element of=Frete name=Frete
"""


def write(text, settings):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "test.catalogue")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        contracts = write_schema.Contracts(settings)
        contracts.read(path)
        write_schema.write(os.path.join(folder, "schema"), contracts)
        with open(os.path.join(folder, "schema", "f.xsd"), encoding="utf-8") as file:
            return file.read()


class WriteSchema(unittest.TestCase):
    def test_a_record_is_a_sequence_in_member_order_with_its_element(self):
        schema = write(CATALOGUE.format(root="{datacontract_namespace_root}", items="int"),
                       {"datacontract_namespace_root": "urn:c:"})
        self.assertIn('targetNamespace="urn:c:Frete"', schema)
        self.assertIn('<xs:element name="Protocolos" type="tns:ArrayOfint" minOccurs="0"/>',
                      schema)
        self.assertIn('<xs:element name="Frete" type="tns:Frete" nillable="true"/>', schema)
        self.assertIn('<xs:element name="int" type="xs:int" minOccurs="0" '
                      'maxOccurs="unbounded"/>', schema)

    def test_what_it_cannot_check_or_write_is_refused(self):
        settings = {"datacontract_namespace_root": "urn:c:"}
        cases = {
            "an item name that is not its list's":
                (CATALOGUE.format(root="{datacontract_namespace_root}", items="inteiro"),
                 settings, "Frete.Protocolos names its items inteiro, its list int"),
            "a setting without a value":
                (CATALOGUE.format(root="{message_namespace}", items="int"), settings,
                 "no --setting gives message_namespace"),
            "an unbounded member":
                (CATALOGUE.format(root="", items="int").replace("flags=optional",
                                                                "flags=optional,unbounded"),
                 settings, "flags optional,unbounded are not written by this schema"),
            "an rpc port":
                ("namespace s urn:s\nport IX guid={1} ns=s\n", settings, "IX is no document port"),
        }
        for name, (text, given, error) in cases.items():
            with self.subTest(name):
                with self.assertRaises(write_schema.SchemaError) as caught:
                    write(text, given)
                self.assertIn(error, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
