/*
 * Applies the column manifest pm::kColumns to the dataset that holds the materials parameters. One
 * function hands over the four SQL texts, one marks the derived columns and sets display formats,
 * and one gives a new row its initial values. Two helpers serve callers that check or save: one
 * reads the stored values of a row as text, the other writes a derived column that its controls
 * may not touch. The field functions look columns up by name, so the dataset must already have its
 * fields when they run.
 */
#include "materials/parametro_materiais_registro.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "database/parametro_materiais_columns.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"

namespace materials {

namespace {

namespace pm = database::parametro_materiais;

// The e-mail and web texts, filled after everything else.
constexpr std::string_view kMensagens[] = {
    "FORMATO_ASSUNTO_MAIL", "FORMATO_MENSAGEM_MAIL",     "FORMATO_ASSUNTO_WEB",
    "FORMATO_MENSAGEM_WEB", "ASSUNTO_MAIL_ORDEM_COMPRA", "MENSAGEM_MAIL_ORDEM_COMPRA"};

// The derived columns the editor's controls edit: codes shown and accepted in place of the
// stored sequential numbers, and the texts from which the save computes a stored value. They
// are still written by no statement.
constexpr std::string_view kColunasDeEdicao[] = {
    "CODIGO_ESPECIE",
    "CODIGO_ESPECIE_TITULO_TIT",
    "CONTA_CONTABIL_TIT",
    "CODIGO_ESPECIE_ADTO",
    "CONTA_CONTABIL_ADTO",
    "NUMERO_TABELA_DEV",
    "CODIGO_CONDICAO_PAGTO_DEV",
    "PERC_TOLERANCIA_PRAZO_PAGTO",
    "DIAS_TOLERANCIA_PRAZO_PAGTO",
    "CODIGO_ESPECIE_ADTO_OC",
    "CONTA_ADTO_OC",
    "DESC_HR_EXECUCAO_JOB_RESERVA",
    "DESC_HR_EXECUCAO_CANCELA_REQ",
    "CODIGO_BRC_BLOQ_REC_SETOR",
    "CODIGO_BRC_BLOQ_REC_MOTIVO",
    "CODIGO_CONTA_CONTABIL_DIFAL",
    "CODIGO_ESPECIE_RESSARCIMENTO",
    "CONTA_CONTABIL",
    "NUMERO_CONTA_CORRENTE",
    "CODIGO_SITUACAO",
};

bool EditadaNoEditor(std::string_view coluna) {
    return std::find(std::begin(kColunasDeEdicao), std::end(kColunasDeEdicao), coluna) !=
           std::end(kColunasDeEdicao);
}

// Pairs a column with the display mask that DefineCamposParametros gives its field.
struct Formato {
    const char* campo;
    const char* formato;
};

constexpr Formato kFormatos[] = {
    {"PERCENTUAL_DESCONTO_CUSTO", ",0.00"},
    {"ESTOQUE_SEGURANCA", ",0.00"},
    {"PERC_TOLERANCIA_PRAZO_PAGTO", ",0.0"},
    {"DIAS_TOLERANCIA_PRAZO_PAGTO", "#0"},
    {"PROXIMA_EXEC_JOB_RESERVA", "DD/MM/YYYY HH:NN:SS"},
    {"ULTIMA_EXEC_JOB_RESERVA", "DD/MM/YYYY HH:NN:SS"},
};

// PreencheNovoParametro runs these stages in the order written here: numbers, short texts, then
// messages.
enum class Etapa { Numero, Letra, Mensagem };

// The newRowIsText flag is tested first, so a name listed in kMensagens reaches the Mensagem stage
// only if its initial value is a text.
Etapa EtapaDe(const database::ManifestColumn& coluna) {
    if (!coluna.newRowIsText)
        return Etapa::Numero;
    const bool mensagem = std::find(std::begin(kMensagens), std::end(kMensagens), coluna.name) !=
                          std::end(kMensagens);
    return mensagem ? Etapa::Mensagem : Etapa::Letra;
}

// The manifest writes numbers in the C locale, whatever the module's decimal separator.
double Numero(const database::ManifestColumn& coluna) {
    double valor = 0;
    const std::string_view texto = coluna.newRow;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Both tests are needed: from_chars stops without an error at the first character it can't
    // use. "1.5" gives 1.5, while "1,5" reads 1, stops at the comma and is refused here.
    if (erro != std::errc() || fim != texto.data() + texto.size()) {
        throw rtl::Exception("Valor inicial inválido para " + std::string(coluna.name) + ": " +
                             std::string(texto));
    }
    return valor;
}

}  // namespace

void DefineComandosParametros(data::TQuery& Parametros, data::TUpdateSQL& Atualizacao) {
    Parametros.SQL().SetText(std::string(pm::kSelect));
    Atualizacao.InsertSQL().SetText(std::string(pm::kInsert));
    Atualizacao.ModifySQL().SetText(std::string(pm::kUpdate));
    Atualizacao.DeleteSQL().SetText(std::string(pm::kDelete));
}

void DefineCamposParametros(data::TDataSet& Parametros) {
    for (const database::ManifestColumn& coluna : pm::kColumns) {
        // Stored columns keep their flags, and a derived column that is not carried is skipped
        // before its field is looked up.
        if (coluna.kind != database::ColumnKind::Derived || !coluna.carried)
            continue;
        data::TField& campo = Parametros.FieldByName(std::string(coluna.name));
        campo.SetReadOnly(!EditadaNoEditor(coluna.name));
        // Clearing the flags also covers the derived columns left editable, so being editable
        // never makes one part of an update.
        campo.SetProviderFlags(0);
    }
    for (const Formato& formato : kFormatos)
        Parametros.FieldByName(formato.campo).SetDisplayFormat(formato.formato);
}

// Fills the key first, then goes through the whole manifest once per stage, so the order of the
// columns matters only within a stage.
void PreencheNovoParametro(data::TDataSet& Parametros, double id) {
    Parametros.FieldByName("ID_PARAMETRO_MATERIAIS").SetAsFloat(id);
    for (Etapa etapa : {Etapa::Numero, Etapa::Letra, Etapa::Mensagem}) {
        for (const database::ManifestColumn& coluna : pm::kColumns) {
            // An empty initial text means the manifest has none for this column, and its field is
            // left as it is.
            if (coluna.newRow.empty() || !coluna.carried || EtapaDe(coluna) != etapa)
                continue;
            data::TField& campo = Parametros.FieldByName(std::string(coluna.name));
            if (etapa == Etapa::Numero)
                campo.SetAsFloat(Numero(coluna));
            else
                campo.SetAsString(std::string(coluna.newRow));
        }
    }
}

// Returns the updatable stored columns of one row as texts, in manifest order, so two results can
// be compared position by position. An empty vector means that no row has this id.
std::vector<std::string> ValoresGravados(const data::Variant& id) {
    std::string colunas;
    for (const database::ManifestColumn& coluna : pm::kColumns)
        if (coluna.kind == database::ColumnKind::Stored && coluna.updated)
            colunas += (colunas.empty() ? "" : ", ") + std::string(coluna.name);
    auto linha = shell::NewQuery("SELECT " + colunas +
                                 " FROM ZEVRA_MAT.PARAMETRO_MATERIAIS"
                                 " WHERE ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS");
    linha->ParamByName("ID_PARAMETRO_MATERIAIS").SetValue(id);
    linha->Open();
    std::vector<std::string> valores;
    if (linha->IsEmpty())
        return valores;
    for (int i = 0; i < linha->Fields().Count(); ++i)
        valores.push_back(data::VarToStr(linha->Fields()[i].Value()));
    return valores;
}

// Lifts the read-only flag for a single assignment and puts back the value it had, so a column
// that was editable stays editable.
void DefineColunaDerivada(data::TField& campo, const data::Variant& valor) {
    const bool somenteLeitura = campo.ReadOnly();
    campo.SetReadOnly(false);
    try {
        campo.SetValue(valor);
    } catch (...) {
        // A refused value must not leave the column open to the controls, so the flag is restored
        // before the exception goes on.
        campo.SetReadOnly(somenteLeitura);
        throw;
    }
    campo.SetReadOnly(somenteLeitura);
}

}  // namespace materials
