// The request situations' statement block and row colours.
#include "purchasing/requests/solicitacao_compra_situacao.h"

namespace purchasing {

namespace {

// A null process number and a stored 0 both count as no process, the same reading as
// NVL(S.NUMERO_PROCESSO, 0) = 0 in the statement block.
bool SemProcesso(const data::TDataSet& linha) {
    const data::TField& processo = linha.FieldByName("NUMERO_PROCESSO");
    return processo.IsNull() || processo.AsFloat() == 0;
}

const char* Flag(bool marcada) {
    return marcada ? "S" : "N";
}

}  // namespace

// The text begins with AND, so it has to follow an existing condition in the statement it is added
// to. Each situation is an OR branch switched on by its own 'S' parameter; with every flag at 'N'
// no row passes. LigaSituacoes must be called with the same utilizaBaixa, because the two variants
// don't have the same parameters.
std::string CondicaoSituacoes(bool utilizaBaixa) {
    if (!utilizaBaixa)
        return "AND ((:AGUARDANDO = 'S' AND S.APROVADO = 'P' AND S.DATA_APROVACAO IS NULL)\n"
               "  OR (:APROVADA = 'S' AND S.APROVADO = 'S' AND NVL(S.NUMERO_PROCESSO, 0) = 0 "
               "AND S.DATA_APROVACAO IS NOT NULL)\n"
               "  OR (:NAO_APROVADA = 'S' AND S.APROVADO = 'N' AND S.DATA_BAIXA IS NULL)\n"
               "  OR (:EM_COMPRA = 'S' AND NVL(S.NUMERO_PROCESSO, 0) <> 0 AND S.ORDEM_COMPRA = 0)\n"
               "  OR (:COMPRADA = 'S' AND S.ORDEM_COMPRA > 0))\n";
    // Here the first five branches all require an empty DATA_BAIXA, so a row that has the date can
    // appear only under BAIXADA, whatever its approval or order says.
    return "AND ((:AGUARDANDO = 'S' AND S.APROVADO = 'P' AND S.DATA_BAIXA IS NULL)\n"
           "  OR (:APROVADA = 'S' AND S.APROVADO = 'S' AND NVL(S.NUMERO_PROCESSO, 0) = 0 AND "
           "S.DATA_BAIXA IS NULL)\n"
           "  OR (:NAO_APROVADA = 'S' AND S.APROVADO = 'N' AND S.DATA_BAIXA IS NULL)\n"
           "  OR (:EM_COMPRA = 'S' AND NVL(S.NUMERO_PROCESSO, 0) <> 0 AND S.ORDEM_COMPRA = 0 AND "
           "S.DATA_BAIXA IS NULL)\n"
           "  OR (:COMPRADA = 'S' AND S.ORDEM_COMPRA > 0 AND S.DATA_BAIXA IS NULL)\n"
           "  OR (:BAIXADA = 'S' AND S.DATA_BAIXA IS NOT NULL))\n";
}

void LigaSituacoes(data::TQuery& query, const SituacoesSolicitacao& situacoes, bool utilizaBaixa) {
    query.ParamByName("AGUARDANDO").SetAsString(Flag(situacoes.aguardando));
    query.ParamByName("APROVADA").SetAsString(Flag(situacoes.aprovada));
    query.ParamByName("NAO_APROVADA").SetAsString(Flag(situacoes.naoAprovada));
    query.ParamByName("EM_COMPRA").SetAsString(Flag(situacoes.emCompra));
    query.ParamByName("COMPRADA").SetAsString(Flag(situacoes.comprada));
    // :BAIXADA exists only in the text built with utilizaBaixa.
    if (utilizaBaixa)
        query.ParamByName("BAIXADA").SetAsString(Flag(situacoes.baixada));
}

// The first matching test decides, so the order is the priority: selection, DATA_BAIXA, refusal,
// approval, waiting, process. DATA_BAIXA is read only with utilizaBaixa.
ui::TColor CorDaSolicitacao(const data::TDataSet& linha, bool utilizaBaixa, bool selecionada) {
    if (selecionada)
        return ui::clWhite;
    if (utilizaBaixa && !linha.FieldByName("DATA_BAIXA").IsNull())
        return ui::clGray;
    const std::string aprovado = linha.FieldByName("APROVADO").AsString();
    const bool comDataAprovacao = !linha.FieldByName("DATA_APROVACAO").IsNull();
    if (aprovado == "N")
        return ui::clRed;
    // An approval date is enough here: APROVADO 'P' with a date and no process is coloured as
    // approved, not as waiting.
    if ((aprovado == "S" || comDataAprovacao) && SemProcesso(linha))
        return kCorAprovada;
    if (aprovado == "P" && !comDataAprovacao)
        return kCorAguardando;
    if (SemProcesso(linha))
        return ui::clWindowText;
    // Only rows with a process get this far: ORDEM_COMPRA 15 gives black, 0 gives blue.
    return linha.FieldByName("ORDEM_COMPRA").AsFloat() > 0 ? ui::clBlack : ui::clBlue;
}

}  // namespace purchasing
