// Values to and from the server store's text forms. The engine's kinds meet the server's
// types of the planned mapping: a NUMBER is `numeric`, a DATE `timestamp(0)`, a VARCHAR2
// `varchar`, a BLOB `bytea`; a date travels as ISO text, a blob in the binary format:
//   Value::date(46374.5)  <->  timestamp '2026-12-18 12:00:00'
//   numeric '12.50' -> Real 12.5,  numeric '7' -> Integer 7,  varchar '' -> NULL
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/value.h"

namespace db::server {

using TypeOid = unsigned int;

// The parameters of one statement in the arrays the client library takes, pointing into the
// values, which must outlive them. A parameter that the text does not name (one only a client
// call's arguments read) has no type the server could infer: given `named`, such a one goes
// as a NULL text, which nothing reads. Assigned again, the arrays keep their room, so that a
// connection's statements allocate none after the first.
class ServerParameters {
  public:
    ServerParameters() = default;
    explicit ServerParameters(const std::vector<Value>& values,
                              const std::vector<bool>* named = nullptr) {
        assign(values, named);
    }
    void assign(const std::vector<Value>& values, const std::vector<bool>* named = nullptr);

    int count() const { return static_cast<int>(types_.size()); }
    const TypeOid* types() const { return types_.data(); }
    std::span<const TypeOid> typeList() const { return types_; }
    const char* const* values() const { return pointers_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }

  private:
    std::vector<std::string> texts_;  // never shrinks: the pointers point into it
    std::vector<TypeOid> types_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

// A column's text as the engine's value of the column's type; NULL is for the caller to tell.
Value valueOfServerText(TypeOid type, std::string_view text);

}  // namespace db::server
