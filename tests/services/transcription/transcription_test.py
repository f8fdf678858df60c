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


def transcribed(text, *sections):
    return transcribe_catalogue.transcribe(text, list(sections))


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


if __name__ == "__main__":
    unittest.main()
