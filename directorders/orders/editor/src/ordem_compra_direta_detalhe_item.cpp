// The item editor's construction, its opening, its material and its amounts; the distribution
// group is in _item_grupo_distribuicao.cpp.
#include "directorders/orders/editor/ordem_compra_direta_detalhe_item.h"

#include <optional>

#include "data/dataset.h"
#include "data/fields.h"
#include "directorders/orders/editor/habilitacao_campos.h"
#include "directorders/orders/editor/material_item.h"
#include "directorders/orders/editor/valores_item.h"
#include "rtl/exceptions.h"
#include "shell/zevra_query.h"

namespace directorders {

TF_OrdemCompraDiretaDetalheItem::TF_OrdemCompraDiretaDetalheItem(ui::TComponent* owner)
    : framework::TCF_DetailGridXE(owner) {
    // The components are built first because DeclaraDistribuicao dereferences the two distribution
    // queries and hangs handlers on the menu items and on the table field.
    BuildComponents();
    shell::ConnectToModule(*this);
    DeclaraDistribuicao();
}

TF_OrdemCompraDiretaDetalheItem::~TF_OrdemCompraDiretaDetalheItem() {
    // AjustaDistribuicao creates the distribution editor with a null owner, so this window has to
    // free it itself, before the item and distribution it points to go away.
    LiberaEditorDistribuicao();
}

// Only the address is kept, so the order must outlive this window. The call has to come before the
// window is shown, since FormShow already reads the header through Ordem().
void TF_OrdemCompraDiretaDetalheItem::SetOrdem(OrdemDoItem& ordem) {
    ordem_ = &ordem;
}

OrdemDoItem& TF_OrdemCompraDiretaDetalheItem::Ordem() const {
    if (ordem_ == nullptr)
        throw rtl::Exception("A janela " + Name() +
                             " não tem a ordem dos itens: SetOrdem primeiro");
    return *ordem_;
}

data::TDataSet& TF_OrdemCompraDiretaDetalheItem::Item() const {
    if (MainTable == nullptr)
        throw rtl::Exception("A janela " + Name() + " não tem o item: abra-a primeiro");
    return *MainTable;
}

bool TF_OrdemCompraDiretaDetalheItem::EditandoItem() const {
    const data::TDataSetState estado = Item().State();
    return estado == data::TDataSetState::dsEdit || estado == data::TDataSetState::dsInsert;
}

// Reads the item's field, while AjustaDistribuicao and ValidaDistribuicao look at the radio group.
// The two agree because rgAplicacaoClick pushes the choice into the field before anything else
// uses it.
bool TF_OrdemCompraDiretaDetalheItem::AplicacaoDireta() const {
    return Item().FieldByName("TIPO_APLICACAO").AsString() == "A";
}

void TF_OrdemCompraDiretaDetalheItem::FormCreate(ui::TObject* Sender) {
    TCF_DetailGridXE::FormCreate(Sender);
    // Both heights are taken once, and AjustaDistribuicao computes from them instead of from the
    // current height. With a window of 600 and a group of 200, leaving direct application twice
    // still gives 400, not 200.
    tamanhoOriginalTela = Height();
    tamanhoOriginalGrupoDistribuicao = gbDistribuicao->Height();
}

void TF_OrdemCompraDiretaDetalheItem::FormShow(ui::TObject* Sender) {
    DS_Item->SetDataSet(&Item());
    FirstTabField = edtMaterial;
    TCF_DetailGridXE::FormShow(Sender);
    // A waiver left over from an earlier item would let FormCloseQuery close this one without
    // checking its distribution.
    vNaoValidarDistribuicao = false;
    Q_TipoAcrescimoDesconto->Close();
    Q_TipoAcrescimoDesconto->Open();
    // "A" lets each item choose; "E" makes it stock, any other category direct application.
    const std::string aplicacao = Ordem().CabecalhoDaOrdem().FieldByName("APLICACAO").AsString();
    HabilitaCampo(*rgAplicacao, aplicacao == "A");
    // A browsed item keeps its stored application, as a field can be written only in edit or
    // insert. The write precedes AjustaDistribuicao, which shows or hides the group by the
    // application.
    if (aplicacao != "A" && EditandoItem())
        Item().FieldByName("TIPO_APLICACAO").SetAsString(aplicacao == "E" ? "E" : "A");
    AjustaDistribuicao();
    HabilitaCampos();
}

void TF_OrdemCompraDiretaDetalheItem::HabilitaCampos() {
    const bool altera = Ordem().PermiteAlteracao();
    for (ui::TControl* campo : std::initializer_list<ui::TControl*>{
             edtMaterial, edtQuantidade, edtValorUnitario, edtIPI, edtST, cmbTipo, edtAcrescimo,
             edtDesconto, edtTabelaDistribuicao, btnMaterial, btnTabelaDistribuicao,
             btnGerarDistribuicao, B_Adiciona, B_Altera, B_Exclui, B_Novo, B_Grava})
        HabilitaCampo(*campo, altera);
    // Only switches off: when changes are allowed, the radio group keeps the state FormShow gave
    // it from the header's category. This is why HabilitaCampos runs after that choice.
    if (!altera)
        HabilitaCampo(*rgAplicacao, false);
    campoMaterial->SetSuspenso(!altera);
}

void TF_OrdemCompraDiretaDetalheItem::MaterialPesquisa(ui::TObject*, std::string& sql) {
    sql = PesquisaMateriais(AplicacaoDireta());
}

void TF_OrdemCompraDiretaDetalheItem::MaterialDescreve(ui::TObject*, const data::Variant& codigo,
                                                       data::Variant& nome) {
    // The whole material is kept, not just its name, so that MaterialDescrito can fill the unit
    // and the BRC type without a second read. A code that is not found gives a null name.
    materialLido_ = LeMaterial(codigo, AplicacaoDireta());
    nome = materialLido_ ? data::Variant(materialLido_->nome) : data::Variant::Null();
}

void TF_OrdemCompraDiretaDetalheItem::MaterialDescrito(ui::TObject*, const data::Variant& nome) {
    if (!EditandoItem())
        return;
    const bool achado = !data::VarIsNull(nome) && materialLido_.has_value();
    data::TDataSet& item = Item();
    // Cleared before the outcome is looked at, so an unknown code cannot leave the previous
    // material's unit or BRC type on the item, where the rules run at posting would read them.
    for (const char* coluna : {"DESCRICAO_MATERIAL", "CODIGO_UNIDADE_MEDIDA",
                               "ID_TIPO_MATERIAL_BRC", "DESCRICAO_TIPO_MATERIAL_BRC"})
        item.FieldByName(coluna).Clear();
    if (!achado)
        return;
    const MaterialDoItem& material = *materialLido_;
    item.FieldByName("DESCRICAO_MATERIAL").SetAsString(material.nome);
    item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString(material.unidade);
    item.FieldByName("ID_TIPO_MATERIAL_BRC").SetAsInteger(material.idTipoMaterialBrc);
    item.FieldByName("DESCRICAO_TIPO_MATERIAL_BRC").SetAsString(material.descricaoTipoMaterialBrc);
}

void TF_OrdemCompraDiretaDetalheItem::ValorExit(ui::TObject*) {
    CalculaValores();
}

void TF_OrdemCompraDiretaDetalheItem::CalculaValores() {
    // A locked order or a browsed item keeps its stored amounts; recalculating would write to a
    // dataset that is not in edit.
    if (!Ordem().PermiteAlteracao() || !EditandoItem())
        return;
    data::TDataSet& item = Item();
    // The IPI entered is passed with its TIPO_IPI, and comes back as both a percentage and an
    // amount. The resulting VALOR_TOTAL is the figure ValidaDistribuicao passes on for checking
    // the item's rows.
    const ValoresItem valores = CalculaValoresItem({
        .quantidade = item.FieldByName("QUANTIDADE").AsFloat(),
        .valorUnitario = item.FieldByName("VALOR_UNITARIO").AsFloat(),
        .ipi = item.FieldByName("IPI").AsFloat(),
        .tipoIpi = item.FieldByName("TIPO_IPI").AsString(),
        .acrescimo = item.FieldByName("ACRESCIMO_VALOR").AsFloat(),
        .desconto = item.FieldByName("DESCONTO_VALOR").AsFloat(),
    });
    item.FieldByName("PERCENTUAL_IPI").SetAsFloat(valores.percentualIpi);
    item.FieldByName("VALOR_IPI").SetAsFloat(valores.valorIpi);
    item.FieldByName("VALOR_TOTAL").SetAsFloat(valores.valorTotal);
}

}  // namespace directorders
