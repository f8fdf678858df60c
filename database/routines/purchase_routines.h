// The bodies of the purchasing flow's stored routines, registered by their packages' tables.
#pragma once

#include <vector>

#include "db/session.h"

namespace database::purchase {

// The shared signature lets a package's table name any of these as a routine's body, with the
// call's arguments in args by position.
db::Value geraCotacaoMaterial(db::Session& session, std::vector<db::Value>& args);
db::Value reorganizaOrdem(db::Session& session, std::vector<db::Value>& args);

// Refuses a quotation that already has a winner, so a second run needs cancelarApuracaoVencedor
// first.
db::Value apurarVencedor(db::Session& session, std::vector<db::Value>& args);
db::Value cancelarApuracaoVencedor(db::Session& session, std::vector<db::Value>& args);
// args holds quotation, participant, material, justification; adicionarVencedor takes the material
// second.
db::Value mudarVencedor(db::Session& session, std::vector<db::Value>& args);
db::Value adicionarVencedor(db::Session& session, std::vector<db::Value>& args);

db::Value gerarOrdemCompra(db::Session& session, std::vector<db::Value>& args);
db::Value alterarOrdemCompra(db::Session& session, std::vector<db::Value>& args);
db::Value liberarOrdemCompra(db::Session& session, std::vector<db::Value>& args);
db::Value excluirOrdemCompra(db::Session& session, std::vector<db::Value>& args);

}  // namespace database::purchase
