/*
 * Decides whether a parameters row may be posted, by running an ordered table of checks over it
 * and returning the first refusal. An entry either tests the row or completes some of its fields
 * and lets the run go on, so later entries see what earlier ones wrote, and the order of the table
 * is part of its logic. The table is built once and keeps only column names, texts and functions;
 * the row and the caller's context reach each entry as a Registro made for that call. The context
 * also supplies optional callbacks, tested before use.
 */
#include "materials/parametro_materiais_verificacoes.h"

#include "materials/parametro_materiais_registro.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "materials/parametro_materiais_registro.h"
#include "materials/statements.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace materials {

namespace {

// The row being posted, read as the checks read it: "empty" is no value, "blank" an empty
// text after trimming, and a missing number counts as 0.
class Registro {
  public:
    // Keeps references to the dataset and the context, so a Registro must not outlive the call
    // that supplied them.
    Registro(data::TDataSet& dados, const ContextoVerificacao& contexto)
        : contexto(contexto), dados_(dados) {}

    data::TDataSet& Dados() const { return dados_; }
    data::TField& Campo(const std::string& nome) const { return dados_.FieldByName(nome); }
    bool Vazio(const std::string& nome) const { return Campo(nome).IsNull(); }
    // Differs from Vazio for a text made only of spaces: that is a value, so Vazio is false, but
    // it trims to nothing, so Branco is true.
    bool Branco(const std::string& nome) const { return Texto(nome).empty(); }
    // Because a missing number reads as 0, a test such as "< 1" refuses an empty column too, while
    // a check that accepts 0 has to ask Vazio separately.
    double Numero(const std::string& nome) const { return Vazio(nome) ? 0 : Campo(nome).AsFloat(); }
    // Only exactly 1 counts as on; an empty column, 0 or another number is off.
    bool Ligado(const std::string& nome) const { return Numero(nome) == 1; }
    std::string Texto(const std::string& nome) const { return rtl::Trim(Campo(nome).AsString()); }

    // The derived columns are read-only to the controls; the checks complete them.
    void Define(const std::string& nome, const data::Variant& valor) const {
        DefineColunaDerivada(Campo(nome), valor);
    }
    void Limpa(const std::string& nome) const { Define(nome, data::Variant::Null()); }

    const ContextoVerificacao& contexto;

  private:
    data::TDataSet& dados_;
};

using Condicao = std::function<bool(const Registro&)>;
using Passo = std::function<void(const Registro&)>;
using Mensagem = std::function<std::string(const Registro&)>;

// One entry of the table. The number identifies the check in the Recusa and is not a position:
// several entries may share one, as the 41, 42, 44, 65 and 75 groups do, and the sequence has
// gaps.
struct Verificacao {
    int numero;
    // True when the row is refused; it may complete fields first.
    Condicao recusa;
    TipoAviso tipo = TipoAviso::Informacao;
    // Left empty by Completa. Calling an empty std::function throws, so an entry without a message
    // must never return true from recusa.
    Mensagem mensagem{};
    // Column on which the refusal puts the focus; an empty text names none.
    std::string foco{};
    std::string pagina{};
    bool selecionaTexto = false;
};

// For messages that quote the row: the text is made from the record at the moment of refusal, not
// when the table is built.
Verificacao ChecaComTexto(int numero, TipoAviso tipo, Condicao recusa, Mensagem mensagem,
                          std::string foco = {}) {
    // The values are matched to the members of Verificacao by position, so reordering that struct
    // means changing this line and the one in Completa.
    return {numero, std::move(recusa), tipo, std::move(mensagem), std::move(foco)};
}

// Wraps a fixed text in a function that ignores the record, so fixed and computed messages take
// the same path in VerificaParametro.
Verificacao Checa(int numero, TipoAviso tipo, Condicao recusa, std::string mensagem,
                  std::string foco = {}) {
    return ChecaComTexto(
        numero, tipo, std::move(recusa),
        [mensagem = std::move(mensagem)](const Registro&) { return mensagem; }, std::move(foco));
}

// Turns a step that only changes the record into a table entry. Its condition is false on each
// run, so it never refuses and needs no type, message or focus.
Verificacao Completa(int numero, Passo passo) {
    return {numero, [passo = std::move(passo)](const Registro& r) {
                passo(r);
                return false;
            }};
}

Verificacao NaPagina(Verificacao verificacao, std::string pagina) {
    verificacao.pagina = std::move(pagina);
    return verificacao;
}

// An option that is on and the column it makes required left empty, focused on that column.
Verificacao Exige(int numero, TipoAviso tipo, std::string opcao, std::string coluna,
                  std::string mensagem) {
    // The names are captured by copy because the table keeps this function long after the
    // parameters are gone. An option that is off lets the column stay empty.
    return Checa(
        numero, tipo, [=](const Registro& r) { return r.Ligado(opcao) && r.Vazio(coluna); },
        std::move(mensagem), coluna);
}

// Monitoring on and a number of hours below 1.
Verificacao HorasMonitoramento(int numero, std::string coluna, std::string mensagem) {
    // An empty column reads as 0 and is refused like 0 or 0.5; 1 is the lowest number accepted.
    return Checa(
        numero, TipoAviso::Atencao,
        [=](const Registro& r) {
            return r.Ligado("MONITORAR_PROCESSA_COMPRA") && r.Numero(coluna) < 1;
        },
        std::move(mensagem), coluna);
}

// A code of the returns tab looked up by key: found, its description fills the shown column;
// not found, the shown columns are emptied and the row is refused.
Verificacao DescricaoDevolucao(int numero, std::string codigo, std::string tabela,
                               std::string campo, std::string chave, std::string destino,
                               std::string mensagem) {
    return Checa(
        numero, TipoAviso::Atencao,
        [=](const Registro& r) {
            // An empty code is accepted without a lookup, and the description column is left as it
            // stands.
            if (r.Vazio(codigo))
                return false;
            const data::Variant descricao =
                shell::BuscaValor(tabela, campo, chave, "", r.Campo(codigo).Value());
            // Written before the result is judged, so a failed lookup also removes the description
            // of the code that was there before.
            r.Define(destino, descricao);
            return descricao.IsNull();
        },
        std::move(mensagem), codigo);
}

// Two columns of a row found by key into two columns of the record; none found empties both.
Verificacao CodigoDevolucao(int numero, std::string codigo, std::string tabela, std::string chave,
                            std::string sequencial, std::string origemSequencial,
                            std::string descricao, std::string mensagem) {
    // The code is what the user types, and the sequential number is what the record stores for it.
    // For check 21, NUMERO_TABELA_DEV is looked up and SEQUENCIAL_TABELA_PRECO_DEV receives the
    // row's SEQUENCIAL_TABELA_PRECO.
    return Checa(
        numero, TipoAviso::Atencao,
        [=](const Registro& r) {
            if (r.Vazio(codigo))
                return false;
            const auto achado = shell::BuscaRegistro(tabela, origemSequencial + ", DESCRICAO",
                                                     chave, "", r.Campo(codigo).AsString());
            if (achado == nullptr) {
                // Without this the record would keep the sequential number of an earlier code
                // beside a code that was not found.
                r.Limpa(sequencial);
                r.Limpa(descricao);
                return true;
            }
            r.Campo(sequencial).SetAsString(achado->ParamByName(origemSequencial).AsString());
            // The description goes through Define because the column may be read-only, while the
            // sequential number above is assigned directly.
            r.Define(descricao, achado->ParamByName("DESCRICAO").AsString());
            return false;
        },
        std::move(mensagem), codigo);
}

// The agent or employee whose entity is not active; a code without a row has no active
// entity either.
Verificacao EntidadeInativa(int numero, std::string codigo, std::string tabela, std::string chave,
                            std::string mensagem) {
    return Checa(
        numero, TipoAviso::Erro,
        [=](const Registro& r) {
            // An empty code and 0 both mean that nobody was chosen, so there is nothing to test.
            if (r.Numero(codigo) == 0)
                return false;
            const data::Variant entidade =
                shell::BuscaValor(tabela, "ID_ENTIDADE", chave, "", r.Campo(codigo).Value());
            // The null test comes first, so a code without an entity is refused before its number
            // is converted or its state is asked for.
            return entidade.IsNull() || shell::EntidadeAtiva(entidade.ToDouble()) != 1;
        },
        std::move(mensagem));
}

std::string Aspas(const std::string& texto) {
    return "\"" + texto + "\"";
}

constexpr const char* kTituloPagarDifal = "Gerar Titulo a Pagar para o Diferencial de Alíquota";
constexpr const char* kVencimentoProximoMesDifal = "Vencimento no Próximo Mês";

bool Difal(const Registro& r) {
    return r.Ligado("GERAR_TITULO_PAGAR_DIFAL");
}

// The switch is tested before the condition, so with the option off neither the fields nor the
// account query behind check 63 are consulted. The page lets the refusal name the tab of the
// focused column.
Verificacao ExigeDifal(int numero, Condicao recusa, std::string mensagem, std::string foco) {
    return NaPagina(
        Checa(
            numero, TipoAviso::Atencao,
            [recusa = std::move(recusa)](const Registro& r) { return Difal(r) && recusa(r); },
            std::move(mensagem), std::move(foco)),
        "TbS_DIFAL");
}

// The ending brings its own comma: ", o Fornecedor torna-se obrigatório!" is joined directly to
// the quoted option name.
std::string MensagemDifal(const std::string& fim) {
    return "Atenção! Ao marcar a opção " + Aspas(kTituloPagarDifal) + fim;
}

// Only the text "N" turns this off. An empty column therefore counts as on and brings in the whole
// group of checks from 67 to 75.
bool Ressarcimento(const Registro& r) {
    return r.Texto("RESSARCIMENTO_AUTOMATICO") != "N";
}

// Counterpart of ExigeDifal for the other tab: the condition is evaluated only when Ressarcimento
// holds.
Verificacao ExigeRessarcimento(int numero, Condicao recusa, std::string mensagem,
                               std::string foco) {
    return NaPagina(Checa(
                        numero, TipoAviso::Informacao,
                        [recusa = std::move(recusa)](const Registro& r) {
                            return Ressarcimento(r) && recusa(r);
                        },
                        std::move(mensagem), std::move(foco)),
                    "TabS_Ressarcimento");
}

// Uses Branco rather than Vazio, so a column holding only spaces is refused as well.
Verificacao RessarcimentoEmBranco(int numero, std::string coluna, std::string mensagem) {
    return ExigeRessarcimento(
        numero, [coluna](const Registro& r) { return r.Branco(coluna); }, std::move(mensagem),
        coluna);
}

// Whether the DIFAL account, a visible active leaf of the editor's company or of a company of
// which it is a branch, asks for a cost object; no such account asks for none.
bool ContaDifalPedeObjetoCusto(const Registro& r) {
    // The statement takes the account from the record but the company from the context, so the
    // answer depends on the company the editor works in, not on one read from the row.
    auto conta = shell::NewQuery(statements::CentroCustoContaDifal);
    conta->ParamByName("CONTA").SetValue(r.Campo("CODIGO_CONTA_CONTABIL_DIFAL").Value());
    conta->ParamByName("EMPRESA").SetAsFloat(r.contexto.empresa);
    conta->Open();
    return !conta->IsEmpty() && conta->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() == 1;
}

// Looks at the record first and then at what the control shows, since a cleared control may not
// have reached the record yet. With 15 in the record and only spaces in the control, the object
// counts as missing.
bool ObjetoCustoDifalFalta(const Registro& r) {
    if (r.Numero("CODIGO_OBJETO_CUSTO_DIFAL") == 0)
        return true;
    // With no callback there is no control to ask, and the number in the record decides alone.
    if (!r.contexto.textoDaEdicao)
        return false;
    const auto texto = r.contexto.textoDaEdicao("CODIGO_OBJETO_CUSTO_DIFAL");
    // No text returned means that the control has nothing to say, which is not the same as an
    // empty text; only the latter counts as missing.
    return texto.has_value() && rtl::Trim(*texto).empty();
}

// The referenced-note movement type must be an entry whose species adds to the cost; a code
// without a row passes.
bool TipoNotaReferenciadaRecusado(const Registro& r) {
    if (r.Vazio("TIPO_MOV_NOTA_REFERENCIADA"))
        return false;
    auto tipo = shell::NewQuery(statements::TipoNotaReferenciada);
    tipo->ParamByName("CODIGO").SetValue(r.Campo("TIPO_MOV_NOTA_REFERENCIADA").Value());
    tipo->Open();
    if (tipo->IsEmpty())
        return false;
    const auto valor = [&](const char* campo) {
        // Trimmed so that padding around a one-letter code does not make the comparisons below
        // fail.
        return rtl::Trim(tipo->FieldByName(campo).AsString());
    };
    // All three values must match; one that differs is enough to refuse, and the description is
    // then left unchanged.
    if (valor("INCIDE_VALOR_CUSTO") != "1" || valor("OPERACAO") != "E" ||
        valor("CLASSIFICACAO") != "E")
        return true;
    r.Define("DESC_TIPO_MOVIMENTO_REF", tipo->FieldByName("DESCRICAO").Value());
    return false;
}

// Looks the key up by itself, so a null result means that no active reason of type 'B' has this
// code. A reason that exists but is inactive or of another type is refused too. With the workflow
// off, the lookup is skipped.
bool MotivoBloqueioInvalido(const Registro& r, const std::string& coluna) {
    return r.Ligado("UTILIZA_WORKFLOW_PRODUTOS") &&
           shell::BuscaValor("ZEVRA_MAT.MOTIVO_BLOQUEIO_MATERIAL", "ID_MOTIVO_BLOQUEIO_MATERIAL",
                             "ID_MOTIVO_BLOQUEIO_MATERIAL", "ATIVO = 1 AND TIPO = 'B'",
                             r.Campo(coluna).Value())
               .IsNull();
}

// Adds one entry per required column, all numbered 41, so the message names the first missing
// column in the order of this list.
void AcrescentaTituloReceber(std::vector<Verificacao>& tabela) {
    const std::pair<const char*, const char*> exigidos[] = {
        {"CODIGO_EMPRESA_LOCAL_TIT", "Empresa Local"},
        {"CODIGO_INDICE_TIT", "Moeda"},
        {"CODIGO_CONTA_CONTABIL_TIT", "Conta Contabil"},
        {"ID_ESPECIE_COBRANCA_TIT", "Espécie de Cobrança"},
        {"SEQUENCIAL_ESPECIE_TITULO_TIT", "Espécie Título"},
        {"CODIGO_REPRESENTANTE_TIT", "Agente"}};
    for (const auto& [coluna, rotulo] : exigidos) {
        tabela.push_back(Checa(
            41, TipoAviso::Erro,
            [coluna](const Registro& r) {
                // The captured pointer refers to a string literal, so it stays valid after the
                // local array is gone.
                return r.Ligado("GERAR_TITULO_RECEBER") && r.Vazio(coluna);
            },
            std::string(
                "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo ") +
                rotulo + ". Verifique!"));
    }
}

// Works like the list for number 41, except that the cost object is required only when
// POSSUI_CENTRO_CUSTO_ADTO is also on.
void AcrescentaAdiantamento(std::vector<Verificacao>& tabela) {
    const std::pair<const char*, const char*> exigidos[] = {
        {"CODIGO_EMPRESA_LOCAL_ADTO", "Empresa Local"},
        {"CODIGO_ESPECIE_ADTO", "Espécie Título"},
        {"CODIGO_TIPO_BAIXA_ADTO", "Tipo Baixa"},
        {"CONTA_CONTABIL_ADTO", "Conta Conbábil"},
        {"CODIGO_OBJETO_CUSTO_ADTO", "Objeto Custo"}};
    for (const auto& [coluna, rotulo] : exigidos) {
        // One side must be a std::string: comparing two const char* would compare addresses and
        // not the names.
        const bool objetoCusto = std::string(coluna) == "CODIGO_OBJETO_CUSTO_ADTO";
        tabela.push_back(Checa(
            42, TipoAviso::Erro,
            [coluna, objetoCusto](const Registro& r) {
                return r.Ligado("GERA_ADIANTAMENTO_DEVOLUCAO") && r.Vazio(coluna) &&
                       (!objetoCusto || r.Ligado("POSSUI_CENTRO_CUSTO_ADTO"));
            },
            std::string(
                "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo ") +
                rotulo + ". Verifique!"));
    }
}

// Pairs each notification option with the column of its text template. The entries share number 44
// and one message, so only the focused column tells which template is missing.
void AcrescentaNotificacoes(std::vector<Verificacao>& tabela) {
    const std::pair<const char*, const char*> opcoes[] = {
        {"ENVIA_NOTIF_PRAZO_ENTREGA", "ID_AUTO_TEXTO_PRAZO_ENTREGA"},
        {"NOTIF_SOLICITACAO_APROVADA", "ID_AUTO_TEXTO_SOL_APROVADA"},
        {"NOTIF_PROCESSO_LIBERADO", "ID_AUTO_TEXTO_PROC_LIBERADO"},
        {"NOTIF_COMPRA_APROVADA", "ID_AUTOTEXTO_COMPRAAPROVADA"},
        {"NOTIF_NOTAENTRADA_FECHADA", "ID_AUTO_TEXTO_NOTA_FECHADA"}};
    for (const auto& [opcao, modelo] : opcoes)
        tabela.push_back(
            Exige(44, TipoAviso::Atencao, opcao, modelo,
                  "Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!"));
}

// The order of the push_back calls, not the numbers, is the order of the run. Before moving an
// entry, see which columns the steps ahead of it fill or clear.
std::vector<Verificacao> MontaTabela() {
    using enum TipoAviso;
    std::vector<Verificacao> t;
    t.push_back(ChecaComTexto(
        1, Erro,
        [](const Registro& r) {
            // The empty test comes first, so the layout's state is asked for only when a layout
            // was chosen.
            return !r.Vazio("ID_LAYOUT_ETQ_MATERIAL") &&
                   shell::LayoutExportacaoAtivo(r.Numero("ID_LAYOUT_ETQ_MATERIAL")) == 0;
        },
        [](const Registro& r) {
            return "O Layout (" + r.Campo("ID_LAYOUT_ETQ_MATERIAL").AsString() +
                   ") encontra-se inativo! Por favor, verifique! ";
        },
        "ID_LAYOUT_ETQ_MATERIAL"));
    // Brings the record up to date before the required columns are tested. The texts shown for
    // four movement types are copied into their fields; a column for which the callback returns no
    // text keeps its value.
    t.push_back(Completa(2, [](const Registro& r) {
        r.Define("RAZAO_SOCIAL", r.contexto.razaoSocial);
        if (!r.contexto.textoDaEdicao)
            return;
        for (const char* coluna :
             {"REQUISICAO_SAIDA", "APLICACAO_DIRETA", "ENTRADA_BALANCO", "DEVOLUCAO_ENTRADA"}) {
            if (const auto texto = r.contexto.textoDaEdicao(coluna))
                r.Campo(coluna).SetAsString(*texto);
        }
    }));
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"CODIGO_EMPRESA", "Empresa Deve Ser Informada !"},
        {"PORTA_IMPRESSAO_ETIQUETAS", "Porta Impressão Etiquetas Deve Ser Informado !"},
        {"DIAS_FUTUROS_ESTOQUE", "Dias Futuros Estoque Deve Ser Informado !"},
        {"TIPO_MOV_DEVOLUCAO_ENTRADA", "Devolução Nota Entrada Deve Ser Informado !"},
        {"TIPO_MOV_CANCEL_DEVOL_ENTRADA", "Cancelamento Dev. N. Entrada Deve Ser Informado !"},
        {"TIPO_MOV_CANCEL_DEVOL_SAIDA", "Cancelamento Dev. N. Saída Deve Ser Informado !"}};
    // The six entries take the numbers 3 to 8 in list order, from CODIGO_EMPRESA to
    // TIPO_MOV_CANCEL_DEVOL_SAIDA. The next check has 9 written out, so a seventh entry here would
    // repeat that number.
    int numero = 3;
    for (const auto& [coluna, mensagem] : obrigatorios) {
        t.push_back(Checa(
            numero++, Informacao, [coluna](const Registro& r) { return r.Vazio(coluna); }, mensagem,
            coluna));
    }
    // Also guarantees step 12 an option to derive its default from, since a row that gets past
    // this has at least one of the four on.
    t.push_back(Checa(
        9, Erro,
        [](const Registro& r) {
            return !r.Ligado("GERA_ADIANTAMENTO_DEVOLUCAO") &&
                   !r.Ligado("ABATIMENTO_TITULO_DEVOLUCAO") && !r.Ligado("GERAR_TITULO_RECEBER") &&
                   !r.Ligado("GERAR_OCORRENCIA");
        },
        "Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor "
        "verifique."));
    // Checks 10 and 11 ask for the two defaults only when the return type may be changed;
    // otherwise step 12 fills them in itself.
    t.push_back(Checa(
        10, Erro,
        [](const Registro& r) {
            return r.Ligado("PERMITE_ALTERAR_DEV_FINANCEIRA") &&
                   r.Vazio("DEVOLUCAO_FINANCEIRA_DEFAULT");
        },
        "Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor "
        "verifique."));
    t.push_back(Checa(
        11, Erro,
        [](const Registro& r) {
            return r.Ligado("PERMITE_ALTERAR_DEV_FINANCEIRA") &&
                   r.Vazio("DEVOLUCAO_MT_PRIMA_DEFAULT");
        },
        "Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor "
        "verifique."));
    // The first option that is on, in this order, decides both defaults. With GERAR_TITULO_RECEBER
    // and GERAR_OCORRENCIA on and the other two off, both columns become "TR". When changes are
    // permitted, the values entered are kept.
    t.push_back(Completa(12, [](const Registro& r) {
        if (r.Ligado("PERMITE_ALTERAR_DEV_FINANCEIRA"))
            return;
        data::Variant padrao = data::Variant::Null();
        if (r.Ligado("GERA_ADIANTAMENTO_DEVOLUCAO"))
            padrao = "AD";
        else if (r.Ligado("ABATIMENTO_TITULO_DEVOLUCAO"))
            padrao = "AB";
        else if (r.Ligado("GERAR_TITULO_RECEBER"))
            padrao = "TR";
        else if (r.Ligado("GERAR_OCORRENCIA"))
            padrao = "OC";
        r.Define("DEVOLUCAO_FINANCEIRA_DEFAULT", padrao);
        r.Define("DEVOLUCAO_MT_PRIMA_DEFAULT", padrao);
    }));
    // Removes a description that no longer has a code beside it.
    t.push_back(Completa(13, [](const Registro& r) {
        if (r.Vazio("CODIGO_BAIXA_DEVOLUCAO"))
            r.Limpa("TIPO_BAIXA");
    }));
    // An empty code passes here; check 15 refuses it, but only when ABATIMENTO_TITULO_DEVOLUCAO is
    // on.
    t.push_back(Checa(
        14, Informacao,
        [](const Registro& r) {
            return !r.Vazio("CODIGO_BAIXA_DEVOLUCAO") &&
                   shell::BuscaValor("ZEVRA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA",
                                     "CODIGO_TIPO_BAIXA", "",
                                     r.Campo("CODIGO_BAIXA_DEVOLUCAO").Value())
                       .IsNull();
        },
        "Tipo Baixa Inválido !", "CODIGO_BAIXA_DEVOLUCAO"));
    t.push_back(Exige(15, Informacao, "ABATIMENTO_TITULO_DEVOLUCAO", "CODIGO_BAIXA_DEVOLUCAO",
                      "Tipo Baixa Deve Ser Informado !"));
    t.push_back(Checa(
        16, Informacao,
        [](const Registro& r) {
            // Days left empty read as 0 and are refused along with it.
            return r.Ligado("CANCELAR_REQUISICAO_AUTOMATIC") && r.Numero("DIAS_REQUISICAO") < 1;
        },
        "Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !",
        "DIAS_REQUISICAO"));
    t.push_back(Exige(17, Atencao, "UTILIZA_NOTIFY_FOLLOW_UP", "ID_AUTO_TEXTO_FOLLOW_UP",
                      "Auto Texto para Follow-Up não foi informado!"));
    // The filter is part of the lookup, so a movement type that exists but is not an 'S' operation
    // is refused just like an unknown code. An empty column passes.
    t.push_back(Checa(
        18, CaixaAtencao,
        [](const Registro& r) {
            return !r.Vazio("SAIDA_BALANCO") &&
                   shell::BuscaValor("ZEVRA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO",
                                     "CODIGO_TIPO_MOVIMENTACAO", "OPERACAO = 'S'",
                                     r.Campo("SAIDA_BALANCO").Value())
                       .IsNull();
        },
        "Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!"));
    t.push_back(
        DescricaoDevolucao(19, "SEQUENCIAL_CATEGORIA_DEV", "ZEVRA_VEN.CATEGORIA_PEDIDO",
                           "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA_DEV",
                           "ATENÇÃO! Categoria Saída não localizada. Por favor verifique."));
    // Stands ahead of check 39, which tests the entity of the same agent, so an unknown code is
    // reported as not found rather than as inactive.
    t.push_back(DescricaoDevolucao(20, "CODIGO_REPRESENTANTE_DEV", "ZEVRA_FIN.REPRESENTANTE",
                                   "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_AGENTE",
                                   "ATENÇÃO! Agente não encontrado. Por favor verifique."));
    t.push_back(CodigoDevolucao(21, "NUMERO_TABELA_DEV", "ZEVRA_VEN.TABELA_PRECO", "NUMERO_TABELA",
                                "SEQUENCIAL_TABELA_PRECO_DEV", "SEQUENCIAL_TABELA_PRECO",
                                "DESC_TABELA_DEV",
                                "ATENÇÃO! Tabela Preço não localizada. Por favor verifique."));
    // Same scheme as the price table in check 21: the typed code is replaced in storage by the
    // sequential number of the row found.
    t.push_back(
        CodigoDevolucao(22, "CODIGO_CONDICAO_PAGTO_DEV", "ZEVRA_VEN.CONDICAO_PAGAMENTO",
                        "CODIGO_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGTO_DEV",
                        "SEQUENCIAL_CONDICAO_PAGAMENTO", "DESC_CONDICAO_PAGTO_DEV",
                        "ATENÇÃO! Condição Pagamento não localizado. Por favor verifique."));
    t.push_back(
        DescricaoDevolucao(23, "ID_ESPECIE_COBRANCA_DEV", "ZEVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                           "ID_ESPECIE_COBRANCA", "DESC_ESPECIE_COBRANCA_DEV",
                           "ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique."));
    t.push_back(Checa(24, Erro, TipoNotaReferenciadaRecusado,
                      "É necessário informar um tipo de movimentação que na Espécie incida valor "
                      "no custo e a \"Operação\" seja de \"Entrada\" !"));
    t.push_back(Exige(25, Atencao, "UTILIZA_PROCESSO_WEB", "ID_AUTO_TEXTO_PROCESSO_WEB",
                      "Auto Texto para Processo WEB não foi informado!"));
    // Check 25 has already refused an empty id, so what is caught here is an id that has no
    // description beside it.
    t.push_back(Checa(
        26, Atencao,
        [](const Registro& r) {
            return r.Ligado("UTILIZA_PROCESSO_WEB") && r.Vazio("DESC_AUTO_TEXTO_PROCESSO_WEB");
        },
        "Auto Texto não é valido para o Processo WEB. Por favor verifique!",
        "ID_AUTO_TEXTO_PROCESSO_WEB"));
    t.push_back(Exige(27, Atencao, "UTILIZA_PROCESSO_WEB", "URL_PROCESSO_WEB",
                      "Link para Processo WEB não foi informado!"));
    t.push_back(Exige(28, Atencao, "MONITORAR_PROCESSA_COMPRA", "ID_AUTO_TEXTO_MONITORAR",
                      "O campo Auto Texto não foi informado. Por favor, verifique."));
    // Checks 29 to 32 apply the same limit to four columns, one entry each, so that each has its
    // own number, message and focus.
    t.push_back(HorasMonitoramento(
        29, "QTD_HORAS_SOLICITACAO_URGENTE",
        "O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique."));
    t.push_back(HorasMonitoramento(
        30, "QTD_HORAS_SOLICITACAO_NORMAL",
        "O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique."));
    t.push_back(HorasMonitoramento(
        31, "QTD_HORAS_PROCESSO_COMPRA",
        "O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique."));
    t.push_back(HorasMonitoramento(
        32, "QTD_HORAS_REQUISICAO_MATERIAL",
        "O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique."));
    // Written out because it depends on two options: the resend interval matters only when both
    // monitoring and resending are on.
    t.push_back(Checa(
        33, Atencao,
        [](const Registro& r) {
            return r.Ligado("MONITORAR_PROCESSA_COMPRA") && r.Ligado("REENVIAR_MONITORAR") &&
                   r.Numero("QTD_HORAS_REENVIO_MONITORAR") < 1;
        },
        "O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.",
        "QTD_HORAS_REENVIO_MONITORAR"));
    t.push_back(Checa(
        34, Atencao,
        [](const Registro& r) {
            // Branco also refuses an address made only of spaces, which a test for null would let
            // through.
            return r.Ligado("MONITORAR_PROCESSA_COMPRA") && r.Branco("EMAIL_DESTINATARIO");
        },
        "O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.",
        "EMAIL_DESTINATARIO"));
    // Together the two entries accept sizes above 0 and up to 100: an empty column reads as 0 and
    // fails 35, 100 passes, and 101 fails 36. The lambdas are wrapped in Condicao to give both
    // tuples the same type, which the braced list needs.
    for (auto [numero, recusa, mensagem] :
         {std::tuple{
              35, Condicao([](const Registro& r) { return r.Numero("TAMANHO_MAXIMO_ANEXO") <= 0; }),
              "Tamanho do anexo não pode ser menor ou igual a 0 Mb!"},
          std::tuple{36, Condicao([](const Registro& r) {
                         return r.Numero("TAMANHO_MAXIMO_ANEXO") > 100;
                     }),
                     "Tamanho do anexo não pode ser maior que 100 Mb!"}}) {
        Verificacao tamanho = Checa(numero, Atencao, recusa, mensagem, "TAMANHO_MAXIMO_ANEXO");
        // These two are the only entries that ask for the text of the focused field to be
        // selected.
        tamanho.selecionaTexto = true;
        t.push_back(std::move(tamanho));
    }
    // Computes the one tolerance value the record stores from the two columns the editor shows.
    // Type "P" takes the percentage; any other text, an empty one included, takes the days.
    t.push_back(Completa(37, [](const Registro& r) {
        const bool percentual = r.Texto("TIPO_TOLERANCIA_PRAZO_PAGTO") == "P";
        r.Campo("VALOR_TOLERANCIA_PRAZO_PAGTO")
            .SetValue(
                r.Campo(percentual ? "PERC_TOLERANCIA_PRAZO_PAGTO" : "DIAS_TOLERANCIA_PRAZO_PAGTO")
                    .Value());
    }));
    // Does not depend on GERAR_TITULO_RECEBER: an agent left in the column is tested even with
    // that option off.
    t.push_back(EntidadeInativa(38, "CODIGO_REPRESENTANTE_TIT", "ZEVRA_FIN.REPRESENTANTE",
                                "CODIGO_REPRESENTANTE",
                                "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar "
                                "o Cadastro de Entidades! "));
    t.push_back(EntidadeInativa(39, "CODIGO_REPRESENTANTE_DEV", "ZEVRA_FIN.REPRESENTANTE",
                                "CODIGO_REPRESENTANTE",
                                "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar "
                                "o Cadastro de Entidades! "));
    // Same test for an employee, whose entity is found through ZEVRA_RH.FUNCIONARIO instead of the
    // agents' table.
    t.push_back(EntidadeInativa(40, "USUARIO_SOLICITACAO_AUTOMATICA", "ZEVRA_RH.FUNCIONARIO",
                                "CODIGO_FUNCIONARIO",
                                "Atenção! Esse Funcionário encontra-se inativado no Sistema. "
                                "Verificar o Cadastro de Entidades! "));
    AcrescentaTituloReceber(t);
    AcrescentaAdiantamento(t);
    t.push_back(Checa(
        43, Erro,
        [](const Registro& r) {
            return r.Ligado("GERAR_OCORRENCIA") && r.Vazio("ID_OCORRENCIA_DEVOLUCAO");
        },
        "Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. "
        "Verifique!"));
    AcrescentaNotificacoes(t);
    // An hour never entered refuses as the bare separator does.
    t.push_back(Checa(
        45, Atencao,
        [](const Registro& r) {
            // Trimming reduces an unfilled time such as "  :  " to the bare separator, so one
            // comparison covers it.
            const std::string hora = r.Texto("HR_EXECUCAO_PRAZO_ENTREGA");
            return r.Ligado("ENVIA_NOTIF_PRAZO_ENTREGA") && (hora.empty() || hora == ":");
        },
        "Ao marcar opção de envio de \"Enviar Notificação Prazo Entrega\", o Horário Execução "
        "torna-se obrigatório!",
        "HR_EXECUCAO_PRAZO_ENTREGA"));
    // The stored hour is what is tested, but the focus goes to the derived column, which is the
    // one the user edits.
    t.push_back(Checa(
        46, Atencao,
        [](const Registro& r) {
            return r.Ligado("CANCELAR_REQUISICAO_AUTOMATIC") &&
                   r.Vazio("HR_EXECUCAO_CANCELAMENTO_REQ");
        },
        "Ao marcar opção \"Cancelar Requisições Pendentes\", o Horário Execução torna-se "
        "obrigatório!",
        "DESC_HR_EXECUCAO_CANCELA_REQ"));
    // Placed after checks 16 and 46, so with automatic cancelling on, the callback gets a row that
    // has its days and its hour. It is also called with the option off.
    t.push_back(Completa(47, [](const Registro& r) {
        if (r.contexto.atualizaJobCancelamento)
            r.contexto.atualizaJobCancelamento(r.Dados());
    }));
    t.push_back(Exige(48, Atencao, "GERA_RESERVA_PREVENTIVA", "ALMOXARIFADO_RESERVA",
                      "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o "
                      "Almoxarifado para Reservas torna-se obrigatório!"));
    t.push_back(Checa(
        49, Atencao,
        [](const Registro& r) {
            // Zero days are allowed here, unlike in check 16. The separate null test is needed
            // because an empty column reads as 0, which is not below 0.
            return r.Ligado("GERA_RESERVA_PREVENTIVA") &&
                   (r.Vazio("DIAS_EXECUCAO_RESERVA") || r.Numero("DIAS_EXECUCAO_RESERVA") < 0);
        },
        "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o campo de Dias "
        "para Reservas torna-se obrigatório!",
        "DIAS_EXECUCAO_RESERVA"));
    t.push_back(Checa(
        50, Atencao,
        [](const Registro& r) {
            // Either sign of a missing hour is enough: no stored value, or a shown text holding
            // nothing but the separator.
            return r.Ligado("GERA_RESERVA_PREVENTIVA") &&
                   (r.Vazio("HR_EXECUCAO_RESERVA") ||
                    r.Texto("DESC_HR_EXECUCAO_JOB_RESERVA") == ":");
        },
        "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o Horário "
        "Execução torna-se obrigatório!",
        "DESC_HR_EXECUCAO_JOB_RESERVA"));
    // Comes after the checks on the delivery notice and on reservations, 45 and 48 to 50, so the
    // callback sees values that have passed them.
    t.push_back(Completa(51, [](const Registro& r) {
        if (r.contexto.atualizaJobsPrazoEReserva)
            r.contexto.atualizaJobsPrazoEReserva(r.Dados());
    }));
    // With the workflow off, both reasons are emptied so that none stays stored for a feature not
    // in use. Checks 53 to 56 then have nothing to refuse.
    t.push_back(Completa(52, [](const Registro& r) {
        if (r.Ligado("UTILIZA_WORKFLOW_PRODUTOS"))
            return;
        r.Limpa("ID_MOTIVO_INATIVAR_INCLUSAO");
        r.Limpa("ID_MOTIVO_INATIVAR_ALTERACAO");
    }));
    t.push_back(Exige(53, Atencao, "UTILIZA_WORKFLOW_PRODUTOS", "ID_MOTIVO_INATIVAR_INCLUSAO",
                      "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar "
                      "Inclusão torna-se obrigatório"));
    // Relies on check 53 having refused an empty reason, so the lookup gets a code and its message
    // speaks only of one that was not found.
    t.push_back(Checa(
        54, Atencao,
        [](const Registro& r) { return MotivoBloqueioInvalido(r, "ID_MOTIVO_INATIVAR_INCLUSAO"); },
        "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!",
        "ID_MOTIVO_INATIVAR_INCLUSAO"));
    t.push_back(Exige(55, Atencao, "UTILIZA_WORKFLOW_PRODUTOS", "ID_MOTIVO_INATIVAR_ALTERACAO",
                      "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar "
                      "Alteração torna-se obrigatório"));
    t.push_back(Checa(
        56, Atencao,
        [](const Registro& r) { return MotivoBloqueioInvalido(r, "ID_MOTIVO_INATIVAR_ALTERACAO"); },
        "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!",
        "ID_MOTIVO_INATIVAR_ALTERACAO"));
    // Empties the sector and the reason, each with its code and description, when quality control
    // is off. Going through Limpa lets one loop handle the columns whatever their read-only flag.
    t.push_back(Completa(57, [](const Registro& r) {
        if (r.Ligado("BRC_CONTROLE_QUALIDADE"))
            return;
        for (const char* coluna : {"BRC_BLOQUEIO_RECEPCAO_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR",
                                   "CODIGO_BRC_BLOQ_REC_SETOR", "BRC_BLOQUEIO_RECEPCAO_MOTIVO",
                                   "DESCRICAO_BRC_BLOQ_REC_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO"})
            r.Limpa(coluna);
    }));
    // Checks 58 and 59 name no focus column and no page, so the message itself tells the user
    // which tab to open.
    t.push_back(Checa(
        58, Atencao,
        [](const Registro& r) {
            return r.Ligado("BRC_CONTROLE_QUALIDADE") && r.Vazio("BRC_BLOQUEIO_RECEPCAO_SETOR");
        },
        "Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -> Recepção de "
        "Materiais Rastreados. Por favor verifique!"));
    t.push_back(Checa(
        59, Atencao,
        [](const Registro& r) {
            return r.Ligado("BRC_CONTROLE_QUALIDADE") && r.Vazio("BRC_BLOQUEIO_RECEPCAO_MOTIVO");
        },
        "Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -> Recepção de "
        "Materiais Rastreados. Por favor verifique!"));
    t.push_back(ExigeDifal(
        61, [](const Registro& r) { return r.Branco("CODIGO_FORNECEDOR_DIFAL"); },
        MensagemDifal(", o Fornecedor torna-se obrigatório!"), "CODIGO_FORNECEDOR_DIFAL"));
    t.push_back(ExigeDifal(
        62, [](const Registro& r) { return r.Branco("CODIGO_CONTA_CONTABIL_DIFAL"); },
        MensagemDifal(", a Conta Contábil torna-se obrigatória!"), "CODIGO_CONTA_CONTABIL_DIFAL"));
    t.push_back(ExigeDifal(
        63,
        [](const Registro& r) {
            // The conditions run from cheap to costly: the account is queried only if the type is
            // not "P" and the cost object is missing. By then check 62 has made sure that the
            // account is filled.
            return r.Texto("BUSCA_TIPO_IMPOSTO_DIFAL") != "P" && ObjetoCustoDifalFalta(r) &&
                   ContaDifalPedeObjetoCusto(r);
        },
        "Atenção! É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\"!",
        "CODIGO_OBJETO_CUSTO_DIFAL"));
    // With type "P" check 63 does not ask for a cost object, so one left from before is removed
    // together with its description. A blank object is skipped, which avoids touching fields that
    // need no change.
    t.push_back(Completa(64, [](const Registro& r) {
        if (Difal(r) && r.Texto("BUSCA_TIPO_IMPOSTO_DIFAL") == "P" &&
            !r.Branco("CODIGO_OBJETO_CUSTO_DIFAL")) {
            r.Limpa("CODIGO_OBJETO_CUSTO_DIFAL");
            r.Limpa("DESCRICAO_OBJETO_CUSTO_DIFAL");
        }
    }));
    t.push_back(ExigeDifal(
        65, [](const Registro& r) { return r.Branco("PREFIXO_DOCUMENTO_DIFAL"); },
        MensagemDifal(", o Prefixo Documento torna-se obrigatória!"), "PREFIXO_DOCUMENTO_DIFAL"));
    // Shares number 65 with the prefix check above, so the message and the focus tell them apart.
    // An empty column and 0 are both refused.
    t.push_back(ExigeDifal(
        65, [](const Registro& r) { return r.Numero("VENCIMENTO_PROXIMO_MES_DIFAL") == 0; },
        "Atenção! Ao marcar a opção " + Aspas(kTituloPagarDifal) + ", o " +
            kVencimentoProximoMesDifal + " torna-se obrigatório!",
        "VENCIMENTO_PROXIMO_MES_DIFAL"));
    t.push_back(RessarcimentoEmBranco(67, "CODIGO_EMPRESA_LOCAL",
                                      "É necessário informar a Empresa Local do Ressarcimento!"));
    t.push_back(RessarcimentoEmBranco(68, "CODIGO_ESPECIE_RESSARCIMENTO",
                                      "É necessário informar a Espécie do Ressarcimento!"));
    t.push_back(RessarcimentoEmBranco(69, "CONTA_CONTABIL",
                                      "É necessário informar a Conta Contábil do Ressarcimento!"));
    t.push_back(ExigeRessarcimento(
        70,
        [](const Registro& r) {
            // Whether an agent is needed is for the callback to say, and it is asked only when the
            // agent is blank. Without a callback a blank agent passes.
            return r.Branco("CODIGO_REPRESENTANTE_RE") && r.contexto.necessitaAgente &&
                   r.contexto.necessitaAgente(r.Dados());
        },
        "É necessário informar o Agente do Ressarcimento!", "CODIGO_REPRESENTANTE_RE"));
    t.push_back(RessarcimentoEmBranco(
        71, "ID_ESPECIE_COBRANCA", "É necessário informar a Espécie Cobrança do Ressarcimento!"));
    // Bank and current account are required only when the collection type is "CO"; for other types
    // both may stay empty.
    for (auto [numero, coluna, mensagem] :
         {std::tuple{72, "CODIGO_BANCO", "É necessário informar o Banco do Ressarcimento!"},
          std::tuple{73, "NUMERO_CONTA_CORRENTE",
                     "É necessário informar a Conta Corrente do Ressarcimento!"}}) {
        t.push_back(ExigeRessarcimento(
            numero,
            [coluna](const Registro& r) {
                return r.Texto("TIPO_ESPECIE_COBRANCA") == "CO" &&
                       (r.Branco(coluna) || r.Numero(coluna) == 0);
            },
            mensagem, coluna));
    }
    t.push_back(RessarcimentoEmBranco(74, "CODIGO_INDICE",
                                      "É necessário informar a Moeda do Ressarcimento!"));
    // A blank prefix gets a default here instead of a refusal, unlike the DIFAL prefix in check
    // 65. A prefix already entered is kept.
    t.push_back(Completa(75, [](const Registro& r) {
        if (Ressarcimento(r) && r.Branco("PREFIXO_DOCUMENTO"))
            r.Campo("PREFIXO_DOCUMENTO").SetAsString("RESSARCIMENTO /");
    }));
    // This entry and the next share number 75 with the step before them; a Recusa numbered 75
    // comes from one of these two, since the step never refuses.
    t.push_back(ExigeRessarcimento(
        75, [](const Registro& r) { return r.Numero("DIAS_VENCIMENTO") == 0; },
        "É necessário informar o Dia Vencimento do Ressarcimento!", "DIAS_VENCIMENTO"));
    t.push_back(RessarcimentoEmBranco(
        75, "CODIGO_SITUACAO", "É necessário informar a Situação do Cliente para Ressarcimento!"));
    return t;
}

}  // namespace

// An empty result means that no check refused the row, not that the row is unchanged, since the
// completing steps write to it. An exception from a lookup or a callback reaches the caller.
std::optional<Recusa> VerificaParametro(data::TDataSet& registro,
                                        const ContextoVerificacao& contexto) {
    // Built on the first call and reused for each later one, so an entry must not capture a record
    // or a context; those arrive only through its argument.
    static const std::vector<Verificacao> kTabela = MontaTabela();
    const Registro r(registro, contexto);
    for (const Verificacao& v : kTabela) {
        if (v.recusa(r)) {
            // The message is made here, while the record still holds the values that caused the
            // refusal. Entries further down do not run, and fields completed by earlier steps keep
            // their new values.
            return Recusa{v.numero, v.tipo, v.mensagem(r), v.foco, v.pagina, v.selecionaTexto};
        }
    }
    return std::nullopt;
}

}  // namespace materials
