/*
 * Code edits of a parameter row that write what a lookup reads back into other columns of the same
 * row. Both classes override the base edit's Configuracao to add steps to its callbacks, and
 * Descreve to use the record read for a code. TCampoParametro copies named columns and raises
 * events, writing only while the row is in edit or insert. TCampoDescrito keeps an id and a
 * description column, and applies that state test to the description only when soEmEdicao_ is set.
 */
#include "materials/campo_parametro.h"

#include "data/fields.h"
#include "data/query.h"
#include "materials/parametro_materiais_registro.h"
#include "shell/zevra_query.h"

namespace materials {

bool EmEdicao(const data::TDataSet& registro) {
    return registro.State() == data::TDataSetState::dsEdit ||
           registro.State() == data::TDataSetState::dsInsert;
}

// A row that is only being browsed is left untouched, so callers may pass derived values without
// testing its state.
void DefineSeEmEdicao(data::TDataSet& registro, const std::string& coluna,
                      const data::Variant& valor) {
    if (EmEdicao(registro))
        DefineColunaDerivada(registro.FieldByName(coluna), valor);
}

TCampoParametro::TCampoParametro(ui::TComponent* owner) : framework::TCampoCodigo(owner) {
    SetMessageType(ui::TMsgDlgType::mtWarning);
}

data::TDataSet& TCampoParametro::Registro() const {
    return *Edit()->Field()->DataSet();
}

// The copied columns are emptied before OnCleared runs, so the handler finds the row already
// without the old values.
void TCampoParametro::Limpa() {
    for (const std::string& coluna : colunas_)
        DefineSeEmEdicao(Registro(), coluna, data::Variant::Null());
    if (OnCleared)
        OnCleared(this);
}

framework::CampoCodigo::Config TCampoParametro::Configuracao() {
    framework::CampoCodigo::Config config = framework::TCampoCodigo::Configuracao();
    // An unknown code and an emptied edit both end in Limpa, but only emptying also nulls the
    // esvazia_ columns.
    config.aoNaoEncontrar = [this] { Limpa(); };
    config.aoEsvaziar = [this] {
        for (const std::string& coluna : esvazia_)
            DefineSeEmEdicao(Registro(), coluna, data::Variant::Null());
        Limpa();
    };
    return config;
}

void TCampoParametro::Loaded() {
    framework::TCampoCodigo::Loaded();
    if (qualquerEstado_)
        return;
    // Set after the base Loaded, so this handler is the one that stays: leaving the edit checks
    // the code only while the row is being edited.
    Edit()->OnExit = [this](ui::TObject*) {
        if (EmEdicao(Registro()))
            Verificar();
    };
}

data::Variant TCampoParametro::Descreve(const data::Variant& codigo) {
    auto lido = shell::NewQuery(DescriptionText());
    lido->ParamByName("CODIGO").SetValue(codigo);
    if (OnDescriptionParams)
        OnDescriptionParams(this, *lido);
    lido->Open();
    // Null means that the code was not found; a record found with a null description gives an
    // empty string at the end instead.
    if (lido->IsEmpty())
        return data::Variant::Null();
    if (OnRead)
        OnRead(this, *lido);
    for (const std::string& coluna : colunas_) {
        // A column that the query does not return is skipped and keeps its value.
        if (const data::TField* valor = lido->FindField(coluna))
            DefineSeEmEdicao(Registro(), coluna, valor->Value());
    }
    if (OnFilled)
        OnFilled(this);
    const data::Variant descricao = lido->Fields()[0].Value();
    return descricao.IsNull() ? data::Variant(std::string()) : descricao;
}

TCampoDescrito::TCampoDescrito(ui::TComponent* owner) : framework::TCampoCodigo(owner) {}

data::TDataSet& TCampoDescrito::Registro() const {
    return *Edit()->Field()->DataSet();
}

void TCampoDescrito::LimpaId() {
    if (!colunaId_.empty())
        Registro().FieldByName(colunaId_).Clear();
}

void TCampoDescrito::EscreveDescricao(const data::Variant& descricao) {
    data::TField* codigo = Edit()->Field();
    if (soEmEdicao_) {
        if (codigo == nullptr || !EmEdicao(*codigo->DataSet()))
            return;
        data::TField& coluna = codigo->DataSet()->FieldByName(colunaDescricao_);
        if (data::VarToStr(coluna.Value()) != data::VarToStr(descricao))
            DefineColunaDerivada(coluna, descricao);
        return;
    }
    // Without soEmEdicao_, an empty description is stored as null.
    const bool vazia = data::VarIsNull(descricao) || data::VarToStr(descricao).empty();
    DefineColunaDerivada(Registro().FieldByName(colunaDescricao_),
                         vazia ? data::Variant::Null() : descricao);
}

framework::CampoCodigo::Config TCampoDescrito::Configuracao() {
    framework::CampoCodigo::Config config = framework::TCampoCodigo::Configuracao();
    const framework::CampoCodigo::AoVerificar descrito = config.aoVerificar;
    config.aoVerificar = [this, descrito](const data::Variant& descricao) {
        if (!colunaDescricao_.empty())
            EscreveDescricao(descricao);
        descrito(descricao);
    };
    // Each lambda captures a copy of the callback before the assignment replaces it, so the id is
    // cleared first and the base's own step still runs.
    for (std::function<void()>* evento : {&config.aoNaoEncontrar, &config.aoEsvaziar}) {
        *evento = [this, outro = *evento] {
            LimpaId();
            outro();
        };
    }
    return config;
}

data::Variant TCampoDescrito::Descreve(const data::Variant& codigo) {
    const data::Variant descricao = framework::TCampoCodigo::Descreve(codigo);
    // The id is taken by position: with colunaId_ set, the description query has to return it as
    // its second column.
    if (!colunaId_.empty() && Lido() != nullptr)
        Registro().FieldByName(colunaId_).SetAsString(Lido()->Fields()[1].AsString());
    return descricao;
}

}  // namespace materials
