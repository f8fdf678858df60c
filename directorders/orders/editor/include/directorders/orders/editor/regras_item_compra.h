// What refuses a direct order's item as it is posted, checked in this order, the first refusal
// only. Traceability, where the company follows the BRC rules: an order keeps its items all
// traced or all untraced, and a traced item needs the supplier's homologation in force (the
// one ending last) to cover its kind of material. Approval tiers, where the company switches
// them on, for stock items: the item's family and group need a tier of the company, the same
// as the tier of the order's first stock item already stored.
#pragma once

#include <optional>
#include <string>

#include "data/query.h"
#include "data/variant.h"
#include "ui/dialogs.h"

namespace directorders {

struct ItemEmGravacao {
    // The order's key, company and supplier.
    data::Variant ano, numero;
    int empresa = 0;
    data::Variant fornecedor;
    // -1 while the traceability rule is off or the order had no items, else its traced items.
    int itensRastreados = -1;
    bool utilizaNormativaBrc = false;
    data::Variant codigoMaterial;
    std::string tipoAplicacao;
    // 0 for an untraced material.
    int idTipoMaterialBrc = 0;
    std::string descricaoTipoMaterialBrc;
};

struct RecusaItem {
    ui::TMsgDlgType tipo;
    std::string mensagem;
    // The approval tiers' refusals let the item's window close without the distribution's
    // check: the refused row is not saved either way.
    bool dispensaDistribuicao = false;
};

class RegrasItemCompra {
  public:
    RegrasItemCompra();

    std::optional<RecusaItem> Recusa(const ItemEmGravacao& item);

  private:
    std::optional<RecusaItem> RecusaRastreabilidade(const ItemEmGravacao& item);
    std::optional<RecusaItem> RecusaAlcada(const ItemEmGravacao& item);
    bool AlcadasAtivas(int empresa);

    // The supplier's homologations, the one ending last first.
    data::TQuery Q_FornecedorHomologBRC{"Q_FornecedorHomologBRC"};
    // The kinds of material a homologation covers.
    data::TQuery Q_TipoMaterialHomologBRC{"Q_TipoMaterialHomologBRC"};
    // The family and group of the order's first stock item stored.
    data::TQuery Q_DadosPrimeiroItemIncluido{"Q_DadosPrimeiroItemIncluido"};
    data::TQuery Q_AtivaAlcadas{"Q_AtivaAlcadas"};
    // The material's family and group with their names.
    data::TQuery Q_GrupoMaterial{"Q_GrupoMaterial"};
    // The company's tiers of one family and group, and their distinct values with another's.
    data::TQuery Q_AlcadasGrupo{"Q_AlcadasGrupo"};
    data::TQuery Q_RegrasDistintas{"Q_RegrasDistintas"};
};

}  // namespace directorders
