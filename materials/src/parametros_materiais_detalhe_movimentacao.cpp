// The parameter editor's tab "Tipo Movimentação Estoque": a code field of the stock movement
// types for each kind of movement, in one table. A field either only describes its code, or
// verifies the type's classification, operation and species flags, or restricts the types in
// its statement itself; each with its lookup restricted alike.
#include <vector>

#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

// Describes any type, describes only the types of its restriction, verifies the values the
// type must have, or finds only the types of its restriction.
enum class Forma { Descreve, DescreveRestrito, Verifica, Restringe };

// The values a verified type must have; an empty one is not asked.
struct Exigencia {
    const char* classificacao = "";
    const char* operacao = "";
    const char* incideValorCusto = "";
    const char* atribuirValorZero = "";
};

struct TipoMovimentacao {
    ui::TDBEdit* edit;
    ui::TSpeedButton* botao;
    const char* descricao;
    // Of the lookup, of a restricting statement and of a describing one; the alias T is the
    // type, E its species.
    const char* restricao;
    Forma forma;
    Exigencia exigencia{};
    const char* semTipo = "";
    const char* tipoErrado = "";
};

constexpr const char* kNenhumTipo = "É necessário informar um tipo de movimentação!";
constexpr const char* kDevolucaoSaida =
    "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
    "\"Operação\" de \"Saída\" !";
constexpr const char* kDevolucaoEntrada =
    "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
    "\"Operação\" de \"Entrada\" !";

// The type's description, classification, operation and species flags.
constexpr const char* kTipo =
    "SELECT /*PRG #4773*/ T.DESCRICAO, T.CLASSIFICACAO, T.OPERACAO,\n"
    "       TO_CHAR(E.INCIDE_VALOR_CUSTO) INCIDE_VALOR_CUSTO,\n"
    "       TO_CHAR(E.ATRIBUIR_VALOR_ZERO) ATRIBUIR_VALOR_ZERO\n"
    "  FROM ZEVRA_MAT.TIPO_MOVIMENTACAO T\n"
    "  LEFT JOIN ZEVRA_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE\n"
    " WHERE T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO";

std::string ComRestricao(const std::string& sql, const char* restricao) {
    return *restricao == 0 ? sql : sql + " AND " + restricao;
}

bool Atende(const data::TQuery& tipo, const char* coluna, const char* exigido) {
    return *exigido == 0 || tipo.FieldByName(coluna).AsString() == exigido;
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposMovimentacao() {
    const std::vector<TipoMovimentacao> tipos = {
        {DBEdit2, b_Requisicao, "DESCRICAO_REQUISICAO", "", Forma::Descreve},
        {DBEdit3, b_Aplicacao, "DESCRICAO_APLICACAO", "", Forma::Descreve},
        {DBEdit4, b_Entrada, "DESCRICAO_ENTRADA", "T.OPERACAO = 'E'", Forma::Descreve},
        {DBEdit9, b_Devolucao, "DESCRICAO_DEVOLUCAO", "", Forma::Descreve},
        {DBEdit10,
         b_dev_entrada,
         "DESCRICAO_DEVOL_ENTRADA",
         "T.CLASSIFICACAO = 'D' AND T.OPERACAO = 'S'",
         Forma::Verifica,
         {"D", "S"},
         kNenhumTipo,
         kDevolucaoSaida},
        {DBEdit11,
         b_CancDevEnt,
         "DESCRICAO_CANCEL_DEVOL_ENT",
         "T.CLASSIFICACAO = 'D' AND T.OPERACAO = 'E'",
         Forma::Verifica,
         {"D", "E"},
         kNenhumTipo,
         kDevolucaoEntrada},
        {DBEdit12,
         b_CancDevSai,
         "DESCRICAO_CANCEL_DEVOL_SAI",
         "T.CLASSIFICACAO = 'D' AND T.OPERACAO = 'S'",
         Forma::Verifica,
         {"D", "S"},
         kNenhumTipo,
         kDevolucaoSaida},
        {DBEdit13, SpeedButton1, "DESCRICAO_SAIDA_FATURAMENTO",
         "T.CLASSIFICACAO = 'V' AND T.OPERACAO = 'S'", Forma::Descreve},
        {DBEdit21, b_Saida, "DESCRICAO_SAIDA", "T.OPERACAO = 'S'", Forma::DescreveRestrito},
        {edtAjusteEntrada,
         btnAjusteEntrada,
         "DESCRICAO_AJUSTE_ENTRADA",
         "E.INCIDE_VALOR_CUSTO = 1 AND E.ATRIBUIR_VALOR_ZERO = 1 AND T.OPERACAO = 'E' AND "
         "T.CLASSIFICACAO = 'E'",
         Forma::Verifica,
         {"E", "E", "1", "1"},
         kNenhumTipo,
         "É necessário informar um tipo de movimentação que na Espécie incida valor no custo, "
         "atribua valor zero e a \"Operação\" seja de \"Entrada\" !"},
        {edtAjusteSaida,
         btnAjsuteSaida,
         "DESCRICAO_AJUSTE_SAIDA",
         "E.INCIDE_VALOR_CUSTO = 0 AND T.OPERACAO = 'S' AND T.CLASSIFICACAO = 'S'",
         Forma::Verifica,
         {"S", "S", "0"},
         kNenhumTipo,
         "É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e "
         "a \"Operação\" seja de \"Saída\" !"},
        {edtNotasReferenciadas,
         btnNotasReferenciadas,
         "DESC_TIPO_MOVIMENTO_REF",
         "E.INCIDE_VALOR_CUSTO = 1 AND T.OPERACAO = 'E' AND T.CLASSIFICACAO = 'E'",
         Forma::Verifica,
         {"E", "E", "1"},
         "É necessário informar um tipo de movimentação para Notas Referenciadas!",
         "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a "
         "\"Operação\" seja de \"Entrada\" !"},
        {DBEditRetMatREq,
         b_ret_mat,
         "DESC_TIPO_RETMAT",
         "T.OPERACAO = 'E'",
         Forma::Restringe,
         {},
         "Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por "
         "favor verifique se o Tipo de Movimentação Informado é de Entrada!"},
        {DBEdtEntReqAlm,
         b_ent_req,
         "DESC_TIPO_ENT",
         "T.OPERACAO = 'E'",
         Forma::Restringe,
         {},
         "Tipo de movimentação informado para a entrada dos materiais da requisição no "
         "almoxarifado de destino inválido! Por favor verifique se o Tipo de Movimentação "
         "Informado é de Entrada!"},
        {edTipoManutencao,
         btnTipoManutencao,
         "DESCRICAO_MV_MANUTENCAO",
         "T.OPERACAO = 'S' AND T.ORDEM_SERVICO = 'I' AND T.INFORMAR_ORDEM_SERVICO = 1",
         Forma::Restringe,
         {},
         "É Necessário Informar um Tipo de Movimentação que esteja marcado: \"Saída\", "
         "\"Manutenção Industrial\" e \"Informar Ordem de Serviço\"!"},
    };
    for (const TipoMovimentacao& tipo : tipos) {
        framework::CampoCodigo::Config config{
            .edit = tipo.edit,
            .botao = tipo.botao,
            .pesquisa = framework::NaPesquisaGlobal5([restricao = std::string(tipo.restricao)] {
                return ComRestricao(
                    "SELECT /*PRG #4773*/ T.CODIGO_TIPO_MOVIMENTACAO \"Código\", "
                    "T.DESCRICAO \"Descrição\", T.ESPECIE_RELACIONADA \"Espécie\"\n"
                    "  FROM ZEVRA_MAT.TIPO_MOVIMENTACAO T\n"
                    "  LEFT JOIN ZEVRA_MAT.ESPECIE E ON E.CODIGO_ESPECIE = T.CODIGO_ESPECIE\n"
                    " WHERE 1 = 1",
                    restricao.c_str());
            }),
            .mensagemNaoEncontrado = tipo.semTipo,
            .aoVerificar = NaColuna(tipo.descricao)};
        const bool restrito =
            tipo.forma == Forma::DescreveRestrito || tipo.forma == Forma::Restringe;
        const std::string sql = restrito ? ComRestricao(kTipo, tipo.restricao) : std::string(kTipo);
        config.descricao = [this, tipo, sql](const data::Variant& codigo) -> data::Variant {
            auto consulta = shell::NewQuery(sql);
            consulta->ParamByName("CODIGO").SetAsInteger(static_cast<int>(codigo.ToDouble()));
            consulta->Open();
            if (consulta->IsEmpty())
                return tipo.forma == Forma::Descreve || tipo.forma == Forma::DescreveRestrito
                           ? data::Variant(std::string())
                           : data::Variant::Null();
            const Exigencia& e = tipo.exigencia;
            if (tipo.forma == Forma::Verifica &&
                !(Atende(*consulta, "CLASSIFICACAO", e.classificacao) &&
                  Atende(*consulta, "OPERACAO", e.operacao) &&
                  Atende(*consulta, "INCIDE_VALOR_CUSTO", e.incideValorCusto) &&
                  Atende(*consulta, "ATRIBUIR_VALOR_ZERO", e.atribuirValorZero))) {
                ui::MessageDlg(tipo.tipoErrado, ui::TMsgDlgType::mtError, ui::mbOK);
                if (tipo.edit->CanFocus())
                    tipo.edit->SetFocus();
                rtl::Abort();
            }
            return consulta->FieldByName("DESCRICAO").Value();
        };
        Declara(std::move(config));
    }
}

}  // namespace materials
