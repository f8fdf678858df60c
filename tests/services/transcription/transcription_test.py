#!/usr/bin/env python3
"""The transcription script makes the hand-written catalogue of the description in every table
shape it reads, and refuses what it cannot transcribe mechanically."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "services", "soap", "tools"))

import transcribe_catalogue  # noqa: E402

RECORD = """# Contracts 2.1: Records

**`Pedido`** (`Loja`), {count} members.

| # | Member | Type | Flags |
|---|---|---|---|
| 1 | `Codigo` | {type} | {flags} |
"""


def transcribed(text, *sections, port=None):
    return transcribe_catalogue.transcribe(text, list(sections), port)


# The catalogues in partners/ and the runs that make them of partners.md.
PARTNER_RUNS = {
    "frota": (["4.1"], None),
    "rastreio": (["4.2"], None),
    "cep": (["4.3"], "ICep"),
    "notas": (["4.3"], "INotas"),
    "transacional": (["4.3"], "WSTransacional"),
    "consulta": (["4.3"], "IConsulta"),
}


def read(*parts):
    with open(os.path.join(HERE, *parts), encoding="utf-8") as file:
        return file.read()


class Transcription(unittest.TestCase):
    def test_every_shape_gives_the_catalogue_written_by_hand(self):
        with open(os.path.join(HERE, "description.md"), encoding="utf-8") as file:
            description = file.read()
        with open(os.path.join(HERE, "expected.catalogue"), encoding="utf-8") as file:
            expected = file.read().splitlines()
        self.assertEqual(transcribed(description, "1.1", "1.2", "1.3"), expected)

    def test_what_cannot_be_transcribed_mechanically_is_refused(self):
        cases = {
            "a count that differs from the rows":
                (RECORD.format(count=2, type="xs:int", flags="optional"), "has 1 members"),
            "unknown flags":
                (RECORD.format(count=1, type="xs:int", flags="optional, repeated"),
                 "unknown flags"),
            "an unreadable type": (RECORD.format(count=1, type="int", flags="optional"),
                                   "unreadable type int"),
            "a name of two namespaces without one":
                (RECORD.format(count=1, type="`Pedido`", flags="optional") +
                 RECORD.format(count=1, type="`Pedido` (Loja)", flags="optional")
                 .replace("# Contracts 2.1: Records", "").replace("(`Loja`)", "(`Outra`)"),
                 "defined in several namespaces"),
            "enumeration values that differ from their count":
                ("# Contracts 2.1: E\n\n**Loja**\n\n| Enumeration | Values, in order | Used by |\n"
                 "|---|---|---|\n| `Situacao` | `A`, `B` (3) | |\n", "has 2 values"),
        }
        for name, (text, error) in cases.items():
            with self.subTest(name):
                with self.assertRaises(transcribe_catalogue.TranscriptionError) as caught:
                    transcribed(text, "2.1")
                self.assertIn(error, str(caught.exception))
        with self.assertRaises(transcribe_catalogue.TranscriptionError):
            transcribed("# Contracts 2.1: E\n", "2.2")

    def test_the_ports_and_compact_lists_give_the_catalogues_written_by_hand(self):
        description = read("partners.md")
        for name, (sections, port) in PARTNER_RUNS.items():
            with self.subTest(name):
                self.assertEqual(transcribed(description, *sections, port=port),
                                 read("partners", name + ".catalogue").splitlines())

    def test_ports_and_registrations_that_disagree_with_their_text_are_refused(self):
        description = read("partners.md")
        cases = {
            "a member count that differs": ("4.2", None, ("`Lote`, 2 members", "`Lote`, 3 members"),
                                            "has 2 members, its line says 3"),
            "registrations out of their order": ("4.2", None, ("5. `Lote`", "6. `Lote`"),
                                                 "registration 6 stands at place 5"),
            "counts that differ from the registrations":
                ("4.2", None, ("3 contract classes", "4 contract classes"),
                 "3 classes and 2 lists are registered, the text says (4, 2)"),
            "an unknown namespace phrase":
                ("4.3", "ICep", ('| "urn:Cep-ICep" |', "| the peer's namespace |"),
                 "ICep: unknown namespace the peer's namespace"),
            "operations out of their order": ("4.3", "ICep", ("| 2 | `PorCep`", "| 3 | `PorCep`"),
                                              "ICep: operation 3 stands at place 2"),
            "information that differs from its count":
                ("4.1", None, ("| method information | 2,", "| method information | 3,"),
                 "IFrota has 2 method and 3 parameter informations, its table says (3, 3)"),
            "a contract no list describes": ("4.3", "ICep", ("- `Endereco` (", "- `Morada` ("),
                                            "ICep registers Endereco, which no list describes"),
            "a contract in another namespace than its port's":
                ("4.3", "ICep", ('`Endereco` ("urn:Enderecos")', '`Endereco` ("urn:Outros")'),
                 "Endereco is in urn:Outros, its port registers it in urn:Enderecos"),
            "a port that is not there": ("4.3", "IOutro", ("", ""), "no port is named IOutro"),
        }
        for name, (section, port, (old, new), error) in cases.items():
            with self.subTest(name):
                self.assertIn(old, description)
                with self.assertRaises(transcribe_catalogue.TranscriptionError) as caught:
                    transcribed(description.replace(old, new, 1), section, port=port)
                self.assertIn(error, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
