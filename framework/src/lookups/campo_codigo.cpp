/*
 * Ties a code edit to a lookup window and to the description of the code typed or chosen. Leaving
 * the edit runs Verificar, while F3 or the button runs Pesquisar, which writes the chosen code to
 * the edit's field and then goes through Verificar too. What is searched, described and reported
 * comes from the callbacks in the configuration. The free functions at the end build such
 * callbacks on the current module's lookup windows or on a table.
 */
#include "framework/campo_codigo.h"

#include <utility>

#include "data/dataset.h"
#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global_xe.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "ui/types.h"

namespace framework {

namespace {

// The comparison is made on the trimmed text, so with zeroEhVazio " 0 " is empty but "00" is a
// code.
bool CodigoVazio(const data::Variant& codigo, bool zeroEhVazio) {
    if (data::VarIsClear(codigo))
        return true;
    const std::string texto = rtl::Trim(data::VarToStr(codigo));
    return texto.empty() || (zeroEhVazio && texto == "0");
}

// The module's lookup window, which a window that outlives the module finds gone.
template <class Janela>
Janela& Existente(Janela* janela) {
    if (janela == nullptr)
        throw rtl::Exception("A janela de pesquisa não existe: o módulo já foi finalizado");
    return *janela;
}

// A field's Pesquisa on a lookup of the current module with the operators of
// TF_PesquisaGlobal5, in word-search style.
CampoCodigo::Pesquisa NaPesquisa(TF_PesquisaGlobal5& (*janela)(), std::function<std::string()> sql,
                                 int resultField, int defaultField, int defaultOperator) {
    // The window is fetched and sql() evaluated at each search, not when the callback is built, so
    // the statement can depend on what the form holds at that moment.
    return [=] {
        return janela().Open(sql(), resultField, defaultField, defaultOperator, pgWordSearch, "");
    };
}

}  // namespace

CampoCodigo::CampoCodigo(Config config) : config_(std::move(config)) {
    if (!config_.edit || !config_.pesquisa || !config_.descricao) {
        throw rtl::Exception("CampoCodigo: edit, pesquisa e descricao são obrigatórios");
    }
    // The handlers capture this, so the object has to stay at the same address for as long as the
    // edit and the button can fire them.
    config_.edit->OnExit = [this](ui::TObject*) { Verificar(); };
    config_.edit->OnKeyDown = [this](ui::TObject*, ui::Word& key, ui::TShiftState) {
        if (key != ui::VK_F3)
            return;
        // A zeroed key counts as handled, which keeps the edit from processing F3 any further.
        key = 0;
        if (config_.botao) {
            config_.botao->Click();
        } else {
            Pesquisar();
        }
    };
    if (config_.botao)
        config_.botao->OnClick = [this](ui::TObject*) { Pesquisar(); };
}

void CampoCodigo::Pesquisar() {
    if (suspenso_ || (config_.botao && !config_.botao->Enabled()))
        return;
    ui::TDBEdit& edit = *config_.edit;
    if (edit.CanFocus())
        edit.SetFocus();
    const data::Variant codigo = config_.pesquisa();
    // A null code means nothing was chosen; the field, the data set's state and the description
    // stay untouched.
    if (data::VarIsNull(codigo))
        return;
    data::TField* field = edit.Field();
    if (!field)
        throw rtl::Exception("CampoCodigo: o campo de " + edit.Name() + " não existe");
    data::TDataSet& dataSet = *field->DataSet();
    const data::TDataSetState state = dataSet.State();
    // A record being inserted stays an insert, since Edit is called only from the other states.
    if (state != data::TDataSetState::dsEdit && state != data::TDataSetState::dsInsert) {
        dataSet.Edit();
    }
    field->SetValue(codigo);
    // Writing the field does not fire the edit's exit handler, so the description is refreshed
    // here.
    Verificar();
}

void CampoCodigo::Verificar() {
    if (suspenso_)
        return;
    data::TField* field = config_.edit->Field();
    // An edit without a field is treated like one with an empty code.
    const data::Variant codigo = field ? field->Value() : data::Variant::Null();
    if (CodigoVazio(codigo, config_.zeroEhVazio)) {
        MostraDescricao(data::Variant::Null());
        if (config_.aoEsvaziar)
            config_.aoEsvaziar();
        return;
    }
    if (config_.antesDeBuscar)
        config_.antesDeBuscar(codigo);
    const data::Variant descricao = config_.descricao(codigo);
    // Only null means an unknown code. An empty string counts as found and shows a blank
    // description without any message.
    if (data::VarIsNull(descricao)) {
        // The former description is cleared before the message, so it is not left beside a code it
        // does not belong to.
        MostraDescricao(descricao);
        ui::MessageDlg(config_.mensagemNaoEncontrado.Texto(), config_.tipoMensagem, ui::mbOK);
        if (config_.aoNaoEncontrar)
            config_.aoNaoEncontrar();
        // The focus has to return before Abort, which raises a silent exception and ends the
        // method there.
        if (config_.devolveFoco && config_.edit->CanFocus())
            config_.edit->SetFocus();
        if (config_.recusaSaida)
            rtl::Abort();
        return;
    }
    // The check runs before the description is shown: if it throws, the label keeps its earlier
    // text and aoVerificar is not called.
    if (config_.verificacao)
        config_.verificacao(codigo);
    MostraDescricao(descricao);
}

void CampoCodigo::MostraDescricao(const data::Variant& descricao) {
    if (config_.rotulo)
        config_.rotulo->SetCaption(data::VarToStr(descricao));
    // The callback hears of all three outcomes: null for an empty or unknown code, the description
    // for a found one.
    if (config_.aoVerificar)
        config_.aoVerificar(descricao);
}

CampoCodigo::Pesquisa NaPesquisaGlobal5(std::function<std::string()> sql, int resultField,
                                        int defaultField, int defaultOperator) {
    return NaPesquisa([]() -> TF_PesquisaGlobal5& { return Existente(Module().F_PesquisaGlobal5); },
                      std::move(sql), resultField, defaultField, defaultOperator);
}

CampoCodigo::Pesquisa NaPesquisaGlobalXE(std::function<std::string()> sql, int resultField,
                                         int defaultField, int defaultOperator) {
    return NaPesquisa(
        []() -> TF_PesquisaGlobal5& { return Existente(Module().F_PesquisaGlobalXE); },
        std::move(sql), resultField, defaultField, defaultOperator);
}

CampoCodigo::Pesquisa NaPesquisaGlobal2(std::function<std::string()> sql, int resultField,
                                        int defaultField, int defaultOperator) {
    return [=] {
        return Existente(Module().F_PesquisaGlobal2)
            .Open(sql(), resultField, defaultField, defaultOperator, pgWordSearch);
    };
}

CampoCodigo::Pesquisa NaPesquisaGlobal(std::string sql, int resultField,
                                       std::function<void(data::TQuery&)> prepara) {
    // The statement is fixed here as text, unlike in the builders above, which ask a function for
    // it at each search.
    return [sql = std::move(sql), resultField, prepara = std::move(prepara)] {
        TF_PesquisaGlobal& pesquisa = Existente(Module().F_PesquisaGlobal);
        pesquisa.Query->Close();
        pesquisa.Query->SQL().SetText(sql);
        // The preparation follows SetText because the parameters it fills in belong to the new
        // statement.
        if (prepara)
            prepara(*pesquisa.Query);
        pesquisa.WordSearch = true;
        pesquisa.ResultField = resultField;
        return pesquisa.Open();
    };
}

CampoCodigo::Descricao DescricaoEm(std::string tabela, std::string campo, std::string campoChave,
                                   std::string condicao) {
    return
        [tabela = std::move(tabela), campo = std::move(campo), campoChave = std::move(campoChave),
         condicao = std::move(condicao)](const data::Variant& codigo) {
            return shell::BuscaValor(tabela, campo, campoChave, condicao, codigo);
        };
}

}  // namespace framework
