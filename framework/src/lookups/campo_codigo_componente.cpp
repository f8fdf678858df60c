/*
 * Offers the code field as a component whose properties and events are turned into a CampoCodigo
 * configuration. Loaded builds that object, and Pesquisar, Verificar and SetSuspenso throw until
 * it has run. Configuracao wraps the events in callbacks that test for a handler at each call.
 * Descriptions come from Descreve, which asks the OnDescribe event or else runs a query that it
 * keeps in lido_.
 */
#include "framework/campo_codigo_componente.h"

#include <utility>

#include "data/fields.h"
#include "framework/pesquisa_global.h"
#include "rtl/exceptions.h"
#include "shell/module_context.h"
#include "shell/zevra_query.h"

namespace framework {

TCampoCodigo::TCampoCodigo(ui::TComponent* owner) : ui::TComponent(owner) {}

TCampoCodigo::~TCampoCodigo() = default;

void TCampoCodigo::Loaded() {
    // With an empty DescriptionSQL, OnDescribe must already be assigned when this runs.
    if (edit_ == nullptr || (descriptionSql_.empty() && !OnDescribe))
        throw rtl::Exception("O campo de código " + Name() +
                             " precisa de Edit e de DescriptionSQL ou OnDescribe");
    campo_ = std::make_unique<CampoCodigo>(Configuracao());
}

CampoCodigo& TCampoCodigo::Campo() const {
    if (!campo_)
        throw rtl::Exception("O campo de código " + Name() + " ainda não foi carregado");
    return *campo_;
}

void TCampoCodigo::Pesquisar() {
    Campo().Pesquisar();
}

void TCampoCodigo::Verificar() {
    Campo().Verificar();
}

void TCampoCodigo::SetSuspenso(bool suspenso) {
    Campo().SetSuspenso(suspenso);
}

std::string TCampoCodigo::DescriptionText() {
    // The handler changes a copy, so its edits do not pile up in the property from one lookup to
    // the next.
    std::string texto = descriptionSql_;
    if (OnDescriptionSQL)
        OnDescriptionSQL(this, texto);
    return texto;
}

CampoCodigo::Config TCampoCodigo::Configuracao() {
    const auto sql = [this] {
        std::string texto = lookupSql_;
        if (OnLookupSQL)
            OnLookupSQL(this, texto);
        return texto;
    };
    const auto liga = [this](data::TQuery& query) {
        if (OnLookupParams)
            OnLookupParams(this, query);
    };
    CampoCodigo::Pesquisa pesquisa;
    // The result field and the defaults are copied into the callback here, so later changes to
    // them do not reach it; the statement is asked for at each search.
    switch (window_) {
        case TJanelaPesquisa::pjGlobal2:
            pesquisa = NaPesquisaGlobal2(sql, resultField_, defaultField_.value_or(1),
                                         defaultOperator_.value_or(1));
            break;
        case TJanelaPesquisa::pjPalavras:
            // This choice creates a window of its own for each search, whereas pjGlobal uses the
            // module's shared one.
            pesquisa = [sql, liga, resultado = resultField_] {
                return PesquisaPorPalavras(sql(), resultado, liga);
            };
            break;
        case TJanelaPesquisa::pjGlobal:
            pesquisa = [sql, liga, resultado = resultField_] {
                // NaPesquisaGlobal takes finished text, so its callback is built and called on the
                // spot to have sql() evaluated at each search.
                return NaPesquisaGlobal(sql(), resultado, liga)();
            };
            break;
        case TJanelaPesquisa::pjGlobalXE:
            pesquisa = NaPesquisaGlobalXE(sql, resultField_, defaultField_.value_or(2),
                                          defaultOperator_.value_or(1));
            break;
        default:
            // Every window value without a case lands here. Unset defaults become field 2 and
            // operator 3, against field 1 and operator 1 for pjGlobal2.
            pesquisa = NaPesquisaGlobal5(sql, resultField_, defaultField_.value_or(2),
                                         defaultOperator_.value_or(3));
            break;
    }
    const auto codigo = [this](auto& evento) {
        // The event is held by reference, so a handler assigned after Loaded is still reached.
        return [this, &evento](const data::Variant& valor) {
            if (evento)
                evento(this, valor);
        };
    };
    const auto aviso = [this](auto& evento) {
        return [this, &evento] {
            if (evento)
                evento(this);
        };
    };
    return CampoCodigo::Config{
        .edit = edit_,
        .botao = button_,
        .rotulo = label_,
        .pesquisa = std::move(pesquisa),
        .descricao = [this](const data::Variant& valor) { return Descreve(valor); },
        .mensagemNaoEncontrado = CampoCodigo::Mensagem(std::function<std::string()>([this] {
            std::string texto = message_;
            if (OnMessage)
                OnMessage(this, texto);
            return texto;
        })),
        .tipoMensagem = messageType_,
        .zeroEhVazio = zeroIsEmpty_,
        .recusaSaida = refuseExit_,
        .devolveFoco = returnFocus_,
        .verificacao = codigo(OnCheck),
        .aoVerificar = codigo(OnDescribed),
        .antesDeBuscar = codigo(BeforeDescribe),
        .aoNaoEncontrar = aviso(OnNotFound),
        .aoEsvaziar = aviso(OnEmpty)};
}

// As shell::BuscaValor reads a key: the module's binding and its answer as text or value.
data::Variant TCampoCodigo::Descreve(const data::Variant& code) {
    if (OnDescribe) {
        // No query answers in this branch, so the row of an earlier description is dropped instead
        // of staying readable in lido_.
        lido_.reset();
        data::Variant descricao = data::Variant::Null();
        OnDescribe(this, code, descricao);
        return descricao;
    }
    lido_ = shell::NewQuery(DescriptionText());
    // CODIGO is bound before the event, which can then add further parameters or replace this
    // value.
    shell::BindValue(lido_->ParamByName("CODIGO"), code);
    if (OnDescriptionParams)
        OnDescriptionParams(this, *lido_);
    lido_->Open();
    if (lido_->IsEmpty()) {
        lido_.reset();
        // With unknownIsEmpty_ an unknown code gives an empty string, which CampoCodigo takes as
        // found, so no message appears.
        return unknownIsEmpty_ ? data::Variant(std::string()) : data::Variant::Null();
    }
    if (OnRead)
        OnRead(this, *lido_);
    const data::TField& descricao = lido_->Fields()[0];
    // Reading a NULL column as text gives an empty description, and the code counts as found.
    // Otherwise the NULL is returned as it is and the code is reported as not found.
    if (shell::Module().lookupAnswersText || (emptyFound_ && descricao.IsNull()))
        return data::Variant(descricao.AsString());
    return descricao.Value();
}

}  // namespace framework
