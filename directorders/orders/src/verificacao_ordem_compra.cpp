/*
 * Decides whether an order may be written and fills in what depends on its final values. An
 * unchanged order passes straight through; a new one first gets a number that is not taken. The
 * table of checks then runs in order, and the first refusal shows its message and ends in an
 * abort. An order with a nonzero WORKFLOW skips both the checks and the delivery term.
 */
#include "directorders/orders/verificacao_ordem_compra.h"

#include <cmath>
#include <functional>
#include <memory>

#include "directorders/orders/nova_ordem_compra.h"
#include "directorders/orders/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

// Half a millisecond, so that a span read back from day numbers counts its last whole day.
constexpr double kMeioMilissegundo = 0.5 / 86400000.0;

// recusa answers true when the order fails the check; aoRecusar is optional and runs between the
// message and the abort.
struct Verificacao {
    const char* mensagem;
    std::function<bool(const data::TDataSet&)> recusa;
    std::function<void(data::TDataSet&)> aoRecusar = {};
};

// A date before day 0 counts as missing, just like null, while day 0 itself counts as filled in.
bool Vazio(const data::TField& campo) {
    return campo.IsNull() || campo.AsDateTime() < 0;
}

const data::TField& Campo(const data::TDataSet& ordem, const char* nome) {
    return ordem.FieldByName(nome);
}

// A null, zero or negative code passes without a lookup, so only a positive code that has no
// record is refused.
bool LocalInexistente(const data::TDataSet& ordem) {
    const data::TField& local = Campo(ordem, "SEQUENCIAL_LOCAL_ENTREGA");
    return !local.IsNull() && local.AsFloat() > 0 &&
           shell::BuscaRegistro("ZEVRA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                "SEQUENCIAL_LOCAL_ENTREGA", "", local.Value()) == nullptr;
}

// clang-format off
const Verificacao kVerificacoes[] = {
    {"ATENÇÃO! É obrigatório informar a Categoria da Compra Direta. Por favor verifique.",
     [](const data::TDataSet& o) { return Campo(o, "ID_CATEGORIA_COMPRA_DIRETA").IsNull(); }},
    {"ATENÇÃO! Data de Emissão precisa estar preenchida. Por favor verifique.",
     [](const data::TDataSet& o) { return Vazio(Campo(o, "DATA_EMISSAO")); }},
    {"ATENÇÃO! Data de Previsão de Entrega precisa ser maior ou igual a Data de Emissão. Por favor verifique.",
     [](const data::TDataSet& o) {
         // A missing forecast is accepted, and so are equal dates; only an issue date later than
         // the forecast is refused.
         return !Vazio(Campo(o, "PREVISAO_ENTREGA")) &&
                Campo(o, "DATA_EMISSAO").AsDateTime() > Campo(o, "PREVISAO_ENTREGA").AsDateTime();
     }},
    {"ATENÇÃO! Local de Entrega não localizado. Por favor verifique.",
     LocalInexistente,
     [](data::TDataSet& o) { o.FieldByName("LOCAL_ENTREGA").Clear(); }},
};
// clang-format on

bool NumeroTomado(const data::TDataSet& ordem) {
    auto consulta = shell::NewQuery(orders::statements::OrdemComNumero);
    for (const char* chave : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
        consulta->ParamByName(chave).SetValue(Campo(ordem, chave).Value());
    consulta->Open();
    return !consulta->IsEmpty();
}

void DefinePrazoDeEntrega(data::TDataSet& ordem) {
    const data::TField& previsao = Campo(ordem, "PREVISAO_ENTREGA");
    if (Vazio(previsao))
        return;
    // The distance counts the same in both directions: a forecast 3 days past and one 3 days ahead
    // both give 3. The cast truncates, so 2.75 gives 2, while a span held as 4.999999999 is lifted
    // over 5 by the half millisecond and gives 5.
    const double dias = std::abs(shell::DataServidor() - previsao.AsDateTime());
    ordem.FieldByName("PRAZO_ENTREGA").SetAsInteger(static_cast<int>(dias + kMeioMilissegundo));
}

}  // namespace

bool AlteraAOrdem(const data::TDataSet& ordem) {
    if (ordem.State() == data::TDataSetState::dsInsert)
        return true;
    const data::TFields& campos = ordem.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        const data::TField& campo = campos[i];
        // Fields without pfInUpdate are passed over, so changing only such a field does not make
        // the order count as altered.
        if ((campo.ProviderFlags() & data::pfInUpdate) != 0 &&
            data::VarToStr(campo.NewValue()) != data::VarToStr(campo.OldValue()))
            return true;
    }
    return false;
}

void VerificaAntesDeGravar(data::TDataSet& ordem) {
    if (!AlteraAOrdem(ordem))
        return;
    if (ordem.State() == data::TDataSetState::dsInsert) {
        // The loop ends only when the query finds no order with this year and number, so
        // NumeraOrdem has to give a different number on each pass.
        while (NumeroTomado(ordem))
            NumeraOrdem(ordem);
    }
    if (Campo(ordem, "WORKFLOW").AsInteger() != 0)
        return;
    for (const Verificacao& verificacao : kVerificacoes) {
        if (verificacao.recusa(ordem)) {
            ui::MessageDlg(verificacao.mensagem, ui::TMsgDlgType::mtError, ui::mbOK);
            if (verificacao.aoRecusar)
                verificacao.aoRecusar(ordem);
            rtl::Abort();
        }
    }
    DefinePrazoDeEntrega(ordem);
}

}  // namespace directorders
