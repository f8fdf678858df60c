// The purchasing rules' code helpers.
#include "purchasing/common/consulta.h"

#include <cmath>

#include "shell/zevra_query.h"

namespace purchasing {

// Tests a code field by its text, where only exactly "0" counts as zero, and prints codes as whole
// numbers.
bool SemCodigo(const data::TField& campo) {
    return campo.IsNull() || campo.AsString().empty() || campo.AsString() == "0";
}

std::string Codigo(const data::Variant& valor) {
    if (data::VarIsClear(valor))
        return "0";
    // Halves round away from zero: 12.5 gives "13".
    return std::to_string(std::llround(valor.ToDouble()));
}

}  // namespace purchasing
