// The statements a server connection keeps prepared, each under a name of its own: the
// server parses and plans a text once for the connection, not at every run. A prepared
// statement fixes its parameters' types, and a value's kind sets its parameter's type, so a
// text keeps one name for each set of types it ran with. The names live as long as the
// server session, whatever its transactions do, and are never used twice:
//   PreparedStatements kept;
//   PreparedText& text = kept.text("SELECT $2");   text.named -> {false, true}
//   text.find(types)                               -> null, the first time
//   text.keep(types, kept.newName())               -> "zv_1" found for the next run
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "server_values.h"

namespace db::server {

class PreparedText {
  public:
    explicit PreparedText(const std::string& sql);

    // Which parameters the text names (server_parameter_marks.h).
    const std::vector<bool>& named() const { return named_; }
    // The name of the text prepared with these types, null if it is not.
    const std::string* find(std::span<const TypeOid> types) const;
    void keep(std::span<const TypeOid> types, std::string name);
    // After the server answered that a plan may not change its result's type.
    void forget(const std::string& name);
    void forgetAll() { variants_.clear(); }

  private:
    struct Variant {
        std::vector<TypeOid> types;
        std::string name;
    };
    std::vector<bool> named_;
    std::vector<Variant> variants_;
};

class PreparedStatements {
  public:
    // How many texts a connection keeps before it lets them all go: each prepared one holds
    // its plan in the server session.
    static constexpr std::size_t kMost = 500;

    // The commands around the statements of a transaction, kept as the statements are: each
    // statement's savepoint, the first of a run of them named apart so that one RELEASE ends
    // the run.
    static inline const std::string kFirstSavepoint = "SAVEPOINT zv_statements";
    static inline const std::string kSavepoint = "SAVEPOINT zv_statement";
    static inline const std::string kReleaseAll = "RELEASE zv_statements";

    PreparedText& text(const std::string& sql);
    PreparedText& firstSavepoint() { return firstSavepoint_; }
    PreparedText& savepoint() { return savepoint_; }
    PreparedText& releaseAll() { return releaseAll_; }
    std::string newName() { return "zv_" + std::to_string(++lastName_); }
    bool full() const { return texts_.size() + 3 >= kMost; }
    // With DEALLOCATE ALL.
    void clear();

  private:
    std::unordered_map<std::string, PreparedText> texts_;
    PreparedText firstSavepoint_{kFirstSavepoint};
    PreparedText savepoint_{kSavepoint};
    PreparedText releaseAll_{kReleaseAll};
    std::uint64_t lastName_ = 0;
};

}  // namespace db::server
