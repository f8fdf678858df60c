/*
 * Fetches the session company's logo as a bitmap. No row, a first field that is null or not a
 * blob, unusable bytes and a standard exception all give null, so callers need one test.
 */
#include "shell/zevra_logo.h"

#include "data/fields.h"
#include "shell/statements.h"
#include "shell/zevra_query.h"

namespace shell {

std::unique_ptr<Bitmap> LogotipoEmpresa() {
    try {
        auto query = NewQuery(statements::LogotipoDaEmpresaDaSessao);
        query->Open();
        auto* logo =
            query->IsEmpty() ? nullptr : dynamic_cast<data::TBlobField*>(&query->Fields()[0]);
        if (!logo || logo->IsNull())
            return nullptr;
        db::Bytes bytes = logo->AsBytes();
        return Bitmap::FromBytes(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace shell
