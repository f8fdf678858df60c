// One entry of a family's drawer, whichever family: each drawer's header has a registry type
// of its own, copied into these.
#pragma once

#include <string>
#include <vector>

namespace statements_test {

struct DrawerEntry {
    std::string family;  // the drawer's namespace, "orderstatus::statements"
    std::string name;
    bool part = false;
    std::string binds;
    std::string text;
    std::string where;  // "orderstatus/statements/consulta.sql:4"
};

template <class Registry>
void Add(std::vector<DrawerEntry>& all, const char* family, const Registry& registry) {
    for (const auto& s : registry)
        all.push_back({family, s.name, s.part, s.binds, s.text, s.where});
}

}  // namespace statements_test
