// Groups a catalogue's lines: member lines under their record, value lines under their
// enumeration, operation lines under their port and parameter and result lines under their
// operation. Only the shape is checked here; labels are resolved in catalogue.cpp.
#include "catalogue_internal.h"

namespace soap::catalogue_internal {
namespace {

bool IsTypeKeyword(const std::string& keyword) {
    return keyword == "record" || keyword == "element" || keyword == "list" || keyword == "enum" ||
           keyword == "alias";
}

}  // namespace

// Walks the lines once, keeping a pointer to the type or port that can still take children. At
// most one of the two is set, and a child line that finds the wrong one, or none, raises with its
// own line number.
PendingCatalogue ReadCatalogue(std::string_view name, std::string_view text) {
    PendingCatalogue catalogue;
    catalogue.name = std::string(name);
    // The statement that the next child line belongs to.
    PendingType* openType = nullptr;
    PendingPort* openPort = nullptr;
    for (Line& line : SplitLines(name, text)) {
        // This refers into line, so it must not be read once line has been moved; each branch
        // below compares it first and moves last.
        const std::string& keyword = line.keyword;
        if (keyword == "member" || keyword == "value") {
            const bool member = keyword == "member";
            // The kind of the open type must match too: a value line under a record fails, and an
            // element, list or alias takes no children at all.
            if (openType == nullptr || openType->line.keyword != (member ? "record" : "enum"))
                line.Fail(keyword + (member ? " outside a record" : " outside an enum"));
            openType->children.push_back(std::move(line));
            continue;
        }
        if (keyword == "operation" || keyword == "param" || keyword == "result") {
            if (openPort == nullptr)
                line.Fail(keyword + " outside a port");
            if (keyword == "operation") {
                openPort->operations.push_back({std::move(line), {}, std::nullopt});
                continue;
            }
            if (openPort->operations.empty())
                line.Fail(keyword + " outside an operation");
            PendingOperation& operation = openPort->operations.back();
            // A result closes its operation: a param after it fails, and so does a second result.
            if (operation.result)
                line.Fail(keyword + " after the operation's result line");
            if (keyword == "param")
                operation.params.push_back(std::move(line));
            else
                operation.result = std::move(line);
            continue;
        }
        // Any statement that reaches this point ends the open type or port, even a uses or
        // namespace line, so a member line after one of those is outside a record. The reset also
        // has to come before the push_back calls below: items may reallocate as it grows, which
        // would leave either pointer dangling.
        openType = nullptr;
        openPort = nullptr;
        if (keyword == "uses") {
            catalogue.uses.push_back(std::move(line));
        } else if (keyword == "namespace") {
            catalogue.namespaces.push_back(std::move(line));
        } else if (keyword == "register") {
            catalogue.items.push_back({std::nullopt, std::nullopt, std::move(line)});
        } else if (keyword == "port") {
            catalogue.items.push_back(
                {std::nullopt, PendingPort{std::move(line), {}}, std::nullopt});
            // Taken from the stored item, not from the temporary, so that later operation lines
            // land in the catalogue being returned.
            openPort = &*catalogue.items.back().port;
        } else if (IsTypeKeyword(keyword)) {
            catalogue.items.push_back(
                {PendingType{std::move(line), {}}, std::nullopt, std::nullopt});
            openType = &*catalogue.items.back().type;
        } else {
            line.Fail("unknown statement " + keyword);
        }
    }
    return catalogue;
}

}  // namespace soap::catalogue_internal
