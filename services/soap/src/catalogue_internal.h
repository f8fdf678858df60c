// What reading a catalogue file gives before its labels are resolved: each statement with its
// line and its fields as written. catalogue_lines.cpp splits the lines, catalogue_reader.cpp
// groups them into these declarations, catalogue.cpp resolves the labels across the set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soap::catalogue_internal {

// "member AnoSMP xs:short flags=optional" -> keyword "member", words {"AnoSMP", "xs:short"},
// fields {flags: optional}.
struct Line {
    std::string catalogue;
    int number = 0;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> fields;

    // "catalogue ismp, line 12: " + what, as an exception.
    [[noreturn]] void Fail(const std::string& what) const;
    // The positional word at that place; raises naming it when the line has too few.
    const std::string& Word(std::size_t index, std::string_view what) const;
    std::optional<std::string> Field(std::string_view key) const;
    const std::string& RequireField(std::string_view key) const;
    // Raises for a positional word beyond count or a field not among known.
    void Expect(std::size_t count, std::initializer_list<std::string_view> known) const;
};

// The file's statements, one per line that is neither blank nor a comment.
std::vector<Line> SplitLines(std::string_view catalogue, std::string_view text);

struct PendingType {
    Line line;                   // record, element, list, enum, alias
    std::vector<Line> children;  // member lines of a record, value lines of an enumeration
};

struct PendingOperation {
    Line line;
    std::vector<Line> params;
    std::optional<Line> result;
};

struct PendingPort {
    Line line;
    std::vector<PendingOperation> operations;
};

// One top-level statement, in the file's order: a type, a port or a register line.
struct PendingItem {
    std::optional<PendingType> type;
    std::optional<PendingPort> port;
    std::optional<Line> reference;
};

struct PendingCatalogue {
    std::string name;
    std::vector<Line> uses;
    std::vector<Line> namespaces;
    std::vector<PendingItem> items;
};

PendingCatalogue ReadCatalogue(std::string_view name, std::string_view text);

}  // namespace soap::catalogue_internal
