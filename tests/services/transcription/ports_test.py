#!/usr/bin/env python3
"""The transcription script writes one run as several catalogues, each with the uses lines it
needs: the result envelopes and pages from their family's templates, and each port with its
registrations and the contracts its operations reach. It refuses what it cannot transcribe
mechanically, and a port whose figures differ from the table of ports."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "services", "soap", "tools"))

import catalogue_files  # noqa: E402
import transcribe_catalogue  # noqa: E402

SECTIONS = ["3.1", "3.2", "3.3", "3.4"]
CONTRACTS = {"model": "3.1", "envelopes": "3.2", "consultas_contratos": "3.4"}
PORTS = {"fretes": "3.3", "consultas": "3.4"}


def description():
    with open(os.path.join(HERE, "ports.md"), encoding="utf-8") as file:
        return file.read()


def write(text, folder, sections=SECTIONS, contracts=CONTRACTS, ports=PORTS):
    def arguments(files):
        return [f"{os.path.join(folder, name)}.catalogue={section}"
                for name, section in files.items()]

    catalogue = transcribe_catalogue.read(text, sections)
    catalogue_files.write(catalogue, arguments(contracts), arguments(ports))


class PortTranscription(unittest.TestCase):
    def test_every_file_is_the_catalogue_written_by_hand(self):
        with tempfile.TemporaryDirectory() as folder:
            write(description(), folder)
            for name in list(CONTRACTS) + list(PORTS):
                with self.subTest(name):
                    with open(os.path.join(folder, name + ".catalogue"), encoding="utf-8") as f:
                        written = f.read()
                    with open(os.path.join(HERE, "ports", name + ".catalogue"),
                              encoding="utf-8") as f:
                        self.assertEqual(written, f.read())

    def test_what_cannot_be_transcribed_mechanically_is_refused(self):
        text = description()
        int_rule = "| xs:int | not registered: no namespace, no flags | | | 1 |\n"
        cases = {
            "a parameter that no rule registers":
                (text.replace(int_rule, ""), {}, "0 rules register the parameter inicio of Listar"),
            "a rule's count that differs from the operations":
                (text.replace("| `Frete` | `Frete` | | nillable | 1 |",
                              "| `Frete` | `Frete` | | nillable | 2 |"), {}, "the table says 2"),
            "parameters registered one by one that differ from their count":
                (text.replace("The two parameters", "The three parameters"), {},
                 "2 parameters are registered one by one, the text says three"),
            "an item name that differs from its rule's":
                (text.replace("(items `int`)", "(items `inteiro`)"), {},
                 "protocolos of Listar: items inteiro, its rule says int"),
            "a port that declares other figures than the table of ports":
                (text.replace("| 2 | 11 | 11 | 3.3 |", "| 2 | 12 | 11 | 3.3 |"), {},
                 "IFretes: 2 operations declaring 11 contracts, 11 first; the table of ports "
                 "says 2, 12, 11"),
            "an envelope before its family's templates":
                (text, {"sections": ["3.1", "3.4", "3.2", "3.3"]},
                 "RetornoOfModalX stands before the family's templates"),
            "contracts that go to no file":
                (text, {"contracts": {"model": "3.1", "envelopes": "3.2"}},
                 "the contracts of section 3.4 go to no file"),
        }
        for name, (changed, arguments, error) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with self.assertRaises(transcribe_catalogue.TranscriptionError) as caught:
                    write(changed, folder, **arguments)
                self.assertIn(error, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
