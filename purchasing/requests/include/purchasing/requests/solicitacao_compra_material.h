// The rules of a purchase request's material, run when the material edit is left: blocked,
// requestable by the user, standard warehouse, the default account, the type, the release for
// purchase, the stock figures and the delivery date from the lead time. They are the parts of
// the editor's material code field; a refusal shows its message and raises rtl::EAbort.
#pragma once

#include <functional>
#include <string>

#include "data/dataset.h"
#include "data/variant.h"

namespace purchasing {

struct ContextoMaterial {
    // The list query's row.
    data::TDataSet& registro;
    // The editor's other fields, run as the rules reach them.
    std::function<void()> verificaConta;
    std::function<void()> verificaObjetoCusto;
    std::function<void()> atualizaEstoque;
    // The delivery-date edit follows the lead time.
    std::function<void(bool habilitada)> habilitaPrevisao;
};

class RegrasMaterial {
  public:
    explicit RegrasMaterial(ContextoMaterial contexto) : contexto_(std::move(contexto)) {}

    // A blocked material is refused.
    void Bloqueio(const data::Variant& codigo) const;
    // An emptied material on a new request takes its delivery date away.
    void AoEsvaziar() const;
    // The material's name when the user may request it (in the row's warehouse when there is
    // one), else Null.
    data::Variant Descricao(const data::Variant& codigo) const;
    // The refusal of a material Descricao did not find, as the configuration words it.
    static std::string MensagemNaoEncontrado();
    // The rules on a requestable material, from the group permission to the lead time.
    void Verifica(const data::Variant& codigo);
    // A new request starts with no material checked.
    void Reinicia() { ultimoMaterial_ = data::Variant::Null(); }

  private:
    bool RequisicaoEstoque() const;
    void DefineConta(const data::Variant& familia, const data::Variant& grupo) const;
    void DataPrevista(const data::Variant& codigo) const;

    ContextoMaterial contexto_;
    // The lead time moves the delivery date only when the material changes, so that the check
    // a save runs again does not take away a date the user typed.
    data::Variant ultimoMaterial_ = data::Variant::Null();
};

}  // namespace purchasing
