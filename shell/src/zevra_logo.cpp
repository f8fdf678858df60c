#include "shell/zevra_logo.h"

#include "data/fields.h"
#include "shell/zevra_query.h"

namespace shell {

std::unique_ptr<Bitmap> LogotipoEmpresa() {
    try {
        auto query = NewQuery(
            "SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA\n"
            " WHERE CODIGO_EMPRESA = ZEVRA.PKG_ZEVRA.GET_EMPRESA");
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
