"""Writes one transcription run as several catalogue files: each file takes the contracts of the
sections given to it, or a section's port, and `uses` every other file that declares a label or
a namespace key it names. One run knows every name the files share, so a name of two
namespaces is qualified in all of them.

    --contracts services/loads/pool.catalogue=8.105,8.106 --port-file services/loads/port.catalogue=8.102

Whatever a section holds must go to some file: a section's contracts without a file, or its
port without one, is refused."""

import os

import transcribe_catalogue as base

HEADER = ("# Made by services/soap/tools/transcribe_catalogue.py from the services' contract "
          "tables; run it again rather than edit.")
DECLARING = {"record", "element", "list", "enum", "alias"}


class Tagged(list):
    """Entries that remember the section being read when each was added."""

    def __init__(self, catalogue):
        super().__init__()
        self.catalogue = catalogue
        self.sections = []

    def append(self, entry):
        super().append(entry)
        self.sections.append(self.catalogue.section)

    def extend(self, entries):
        for entry in entries:
            self.append(entry)


def assignments(text, kind):
    """{section: path} of arguments path=section,section."""
    assigned = {}
    for argument in text:
        path, _, numbers = argument.partition("=")
        if not numbers or not path.endswith(".catalogue"):
            raise base.TranscriptionError(f"--{kind} takes FILE.catalogue=SECTION[,SECTION]: "
                                          + argument)
        for number in numbers.split(","):
            assigned[number] = path
    return assigned


def references(line):
    """(labels, namespace keys) that a catalogue line names."""
    words = line.split()
    fields = dict(word.split("=", 1) for word in words[1:] if "=" in word)
    labels = [fields[key] for key in ("base", "of", "item", "returns") if key in fields]
    if words[0] in ("member", "param"):
        labels.append(words[2])
    elif words[0] == "register":
        labels.append(words[1])
    labels = [label for label in labels if not label.startswith("xs:") and label != "xml"]
    return labels, [fields["ns"]] if "ns" in fields else []


def declarations(lines):
    """(labels, namespace keys) that catalogue lines declare."""
    labels, keys = set(), set()
    for line in lines:
        words = line.split()
        if words[0] in DECLARING:
            labels.add(words[1])
        elif words[0] == "namespace":
            keys.add(words[1])
    return labels, keys


def file_lines(catalogue, contracts, ports):
    """{path: lines} in the order of the arguments, each file's own lines."""
    files = {path: [] for path in list(contracts.values()) + list(ports.values())}
    for (key, template), section in zip(catalogue.namespaces, catalogue.namespaces.sections):
        if section not in contracts:
            raise base.TranscriptionError(f"the namespaces of section {section} go to no file")
        files[contracts[section]].append(f"namespace {key} {template}")
    for item, section in zip(catalogue.items, catalogue.items.sections):
        is_port = getattr(item, "port", False)
        assigned = ports if is_port else contracts
        if section not in assigned:
            what = "port" if is_port else "contracts"
            raise base.TranscriptionError(f"the {what} of section {section} go to no file")
        files[assigned[section]].extend(item(catalogue))
    return files


def with_uses(files):
    """Each file's text: the header, its uses lines, its own lines."""
    declared = {path: declarations(lines) for path, lines in files.items()}
    texts = {}
    for path, lines in files.items():
        used = []
        for line in lines:
            labels, keys = references(line)
            for other, (other_labels, other_keys) in declared.items():
                if other == path or other in used:
                    continue
                if set(labels) & (other_labels - declared[path][0]) or \
                        set(keys) & (other_keys - declared[path][1]):
                    used.append(other)
        order = [other for other in files if other in used]
        uses = ["uses " + os.path.basename(other)[:-len(".catalogue")] for other in order]
        texts[path] = "\n".join([HEADER] + uses + lines) + "\n"
    return texts


def write(catalogue, contract_arguments, port_arguments):
    catalogue.lines()  # every check the whole transcription makes
    contracts = assignments(contract_arguments, "contracts")
    ports = assignments(port_arguments, "port")
    for path, text in with_uses(file_lines(catalogue, contracts, ports)).items():
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
