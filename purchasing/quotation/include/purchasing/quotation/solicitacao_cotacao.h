// Binding pending purchase requests to the process of a quotation: the process's state that the
// traceability rules read, the rules' messages, the binding with the quotation rows it makes, and
// the contract suppliers that join on their own. Headless, so the picker and its tests share it.
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"

namespace purchasing {

// The process a quotation belongs to, with the process's company.
struct ProcessoCotacao {
    double idCotacao = 0;
    double ano = 0;
    double numero = 0;
    double empresa = 0;
};

// Raises when the quotation does not exist.
ProcessoCotacao ProcessoDaCotacao(double idCotacaoCompra);

// What a pending row brings to the rules.
struct SolicitacaoEscolhida {
    double ano = 0;
    double numero = 0;
    double material = 0;
    double tipoBrc = 0;  // 0 when the material is not traced
    std::string descricaoTipoBrc;
    double lote = 0;  // 0 outside batches
};
SolicitacaoEscolhida SolicitacaoDaLinha(const data::TDataSet& linha);

// The traced items of the process: -1 while it holds no request, else how many of its requests
// are of a traced material. Read again after every bound row.
int ItensRastreados(const ProcessoCotacao& processo);

// Whether the process's company traces items under the BRC standard.
bool UtilizaNormativaBrc(const ProcessoCotacao& processo);

// The message that refuses binding the row under the traceability rules, empty when allowed.
std::string RegraRastreabilidade(const ProcessoCotacao& processo, int itensRastreados,
                                 const SolicitacaoEscolhida& linha);

// Makes the quotation rows still missing: type "M" those of material `chave` for every
// participant, "F" those of participant `chave` for every material.
void GeraCotacao(const ProcessoCotacao& processo, const char* tipo, double chave);

// Binds one request to the process and makes its material's quotation rows.
void VinculaSolicitacao(const ProcessoCotacao& processo, const SolicitacaoEscolhida& linha);

// Binds every pending request of the batch to the process and makes the rows of its materials.
void VinculaLote(const ProcessoCotacao& processo, double idLote);

// The suppliers with a contract of the material in force that are not yet participants, and
// the participant places they may still take.
struct FornecedoresContrato {
    std::vector<double> disponiveis;
    int vagas = 5;
};
FornecedoresContrato FornecedoresComContrato(const ProcessoCotacao& processo, double material,
                                             double empresaSelecionada);

inline constexpr int kMaximoParticipantes = 5;

}  // namespace purchasing
