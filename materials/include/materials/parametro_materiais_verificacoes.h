// The checks a parameter row passes before it is stored, in their order, as one table: a check
// may complete fields of the row first, and a refusal names its message, the kind of box, the
// column whose edit takes the focus and the editor page to show. No widget here: the editor
// shows the refusal, so the table is tested on the list window's query alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/dataset.h"

namespace materials {

enum class TipoAviso { Informacao, Atencao, Erro, CaixaAtencao };

struct Recusa {
    int verificacao = 0;
    TipoAviso tipo = TipoAviso::Informacao;
    std::string mensagem;
    // The column whose edit takes the focus; empty for none.
    std::string foco;
    // The editor page shown after the message; empty for none.
    std::string pagina;
    bool selecionaTexto = false;
};

// What the checks ask of the editor and of the list window.
struct ContextoVerificacao {
    // The company chosen in the editor and its name.
    double empresa = 0;
    std::string razaoSocial;
    // The text shown in the edit of a column, when the editor has one.
    std::function<std::optional<std::string>(const std::string& coluna)> textoDaEdicao;
    std::function<bool(const data::TDataSet& registro)> necessitaAgente;
    // The job steps between the checks: the requisition cancellation (after check 46), then
    // the delivery deadline and the shared reservation (after check 50); each may refuse by
    // raising the silent abort.
    std::function<void(data::TDataSet& registro)> atualizaJobCancelamento;
    std::function<void(data::TDataSet& registro)> atualizaJobsPrazoEReserva;
};

// Runs the checks in order on the row being posted; the first refusal, or none when the row
// may be stored. Fields completed before a refusal stay completed.
std::optional<Recusa> VerificaParametro(data::TDataSet& registro,
                                        const ContextoVerificacao& contexto);

}  // namespace materials
