// The order's situation as the database has it now: another session may have closed, approved,
// sent or reopened the order while an editor kept it open, and the editor's writes would then
// change an order that is no longer what its buyer sees. The check runs inside the write's
// transaction, whose write lock keeps any other session from moving the order until it ends,
// and raises (no dialog while the lock is held): the message reaches the buyer once the
// transaction is undone.
#pragma once

#include <optional>
#include <string>

#include "data/variant.h"

namespace directorders {

// ZEVRA_MAT.V_SITUACAO_ORDEM_COMPRA's text; none when the order is not stored.
std::optional<std::string> SituacaoGravada(const data::Variant& ano, const data::Variant& numero);

// Raises rtl::Exception with MensagemOrdemAlterada when the stored situation is not `esperada`
// (an order no longer stored counts as "excluída").
void ConfereSituacaoGravada(const data::Variant& ano, const data::Variant& numero,
                            const std::string& esperada);

std::string MensagemOrdemAlterada(const std::string& situacao);

}  // namespace directorders
