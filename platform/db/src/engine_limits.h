// The engine's limits on what one statement or one call may hold, each reported by a clean
// ORA error instead of an exhausted stack. One design decision: every limit counts the C++
// recursion it protects, not the size of the text, so a flat list stays cheap while nesting
// is bounded: 50,000 terms joined by OR parse as one shallow node, but 201 nested
// parentheses are refused with ORA-22813.
#pragma once

namespace db::limits {

// Parentheses, sub-queries, CASE, blocks and the like, nested inside one another (ORA-22813).
constexpr int kNesting = 200;
// Terms of one run of AND, OR, + - || or * / (ORA-22813); generated filters stay far below.
constexpr int kChainTerms = 50000;
// A chain goes to SQLite in groups of this many terms, whose nesting SQLite's parser and its
// expression depth of 1000 take easily: 50,000 terms are three levels of groups.
constexpr int kChainGroup = 64;
// Statements running inside statements: EXECUTE IMMEDIATE, stored routines that run SQL
// (ORA-00036, the server's limit of recursive SQL levels).
constexpr int kRecursiveSqlLevels = 50;
// Calls of local subprograms nested in a session, across dynamic blocks (ORA-06500).
constexpr int kCallDepth = 1000;

}  // namespace db::limits
