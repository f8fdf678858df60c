/*
 * Shows the participants of one material, stores a typed quantity as soon as its row is posted
 * and, on OK, hands the result to the justification window. OK walks the rows once: winners and
 * the others go into separate IN lists, and the winners' converted quantities form the total that
 * is compared with the request. The justification window reads the flags and winner texts from
 * this one through a reference and lowers the flags after saving. Item must be filled before the
 * window is shown.
 */
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores.h"

#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_detalhe_vencedores_justificativa.h"
#include "purchasing/quotation/cotacao_compra_precos.h"
#include "purchasing/quotation/statements.h"
#include "shell/clausula_in.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace sql = quotation::statements;

// Positions are kept, so an empty entry still gets its separator: 10, an empty text and 25 give
// "10, , 25". An empty list gives an empty text.
std::string TextoVencedoresAnteriores(const std::vector<std::string>& vencedoresPorPosicao) {
    std::string texto;
    for (std::size_t n = 0; n < vencedoresPorPosicao.size(); ++n)
        texto += (n == 0 ? "" : ", ") + vencedoresPorPosicao[n];
    return texto;
}

TF_CotacaoCompraDetalheVencedores::TF_CotacaoCompraDetalheVencedores(ui::TComponent* owner)
    : framework::TFilter(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
}

void TF_CotacaoCompraDetalheVencedores::FormShow(ui::TObject*) {
    // Closed first so that Open runs the query again with the present Item's keys.
    Q_Vencedores->Close();
    Q_Vencedores->ParamByName("ANO_PROCESSO").SetAsFloat(Item.anoProcesso);
    Q_Vencedores->ParamByName("NUMERO_PROCESSO").SetAsFloat(Item.numeroProcesso);
    Q_Vencedores->ParamByName("CODIGO_MATERIAL").SetAsFloat(Item.codigoMaterial);
    Q_Vencedores->Open();
    // A typed quantity is stored at once: one its column cannot hold, or below 0, is refused
    // at the cell.
    LimitaValor(Q_Vencedores->FieldByName("QUANTIDADE"), 15, 4);
}

// A typed quantity is the participant's at once, whether or not the winners are confirmed.
void TF_CotacaoCompraDetalheVencedores::Q_VencedoresAfterPost(data::TDataSet& DataSet) {
    auto grava = shell::NewQuery(sql::GravaQuantidadeDoVencedor);
    // The statement's parameters carry the same names as the dataset's fields; renaming one side
    // alone breaks this copy.
    for (const char* campo : {"QUANTIDADE", "ID_COTACAO_COMPRA_FORNECEDOR", "CODIGO_MATERIAL"})
        grava->ParamByName(campo).SetValue(DataSet.FieldByName(campo).Value());
    grava->ExecSQL();
}

void TF_CotacaoCompraDetalheVencedores::cxGrid1DBTableView1GetContentStyle(ui::TObject*, int,
                                                                           ui::TcxGridColumn*,
                                                                           ui::TcxStyle*& Style) {
    if (Q_Vencedores->FieldByName("VENCEDOR").AsInteger() == 1)
        Style = stlVencedor;
}

// Works on the current row of Q_Vencedores, so it must be called while standing on the row to
// convert. Q_Conversao is closed each time so that it runs again with that row's values.
double TF_CotacaoCompraDetalheVencedores::QuantidadeConvertida() {
    Q_Conversao->Close();
    Q_Conversao->ParamByName("CODIGO_MATERIAL").SetAsFloat(Item.codigoMaterial);
    Q_Conversao->ParamByName("UNIDADE").SetValue(
        Q_Vencedores->FieldByName("UNIDADE_COMPRA").Value());
    Q_Conversao->ParamByName("QUANTIDADE")
        .SetValue(Q_Vencedores->FieldByName("QUANTIDADE").Value());
    Q_Conversao->Open();
    return Q_Conversao->FieldByName("QUANTIDADE_CONVERTIDA").AsFloat();
}

void TF_CotacaoCompraDetalheVencedores::B_OKClick(ui::TObject* Sender) {
    // A row still being edited is posted first, which runs Q_VencedoresAfterPost and stores its
    // quantity before the walk below reads it.
    if (Q_Vencedores->State() == data::TDataSetState::dsEdit)
        Q_Vencedores->Post();
    framework::TFilter::B_OKClick(Sender);
    vencedores_anteriores = TextoVencedoresAnteriores(Item.vencedoresPorPosicao);
    // The lists are kept in the shell under fixed keys, so entries from an earlier confirmation
    // must go before new ones are added.
    for (int chave : {kChaveVencedores, kChaveMaterial, kChaveNaoVencedores})
        shell::LimpaClausulaIn(chave);
    double total = 0;
    for (Q_Vencedores->First(); !Q_Vencedores->Eof(); Q_Vencedores->Next()) {
        const data::Variant participante =
            Q_Vencedores->FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value().ToDouble();
        const bool ganha = Q_Vencedores->FieldByName("VENCEDOR").AsInteger() == 1;
        shell::InsereClausulaIn(ganha ? kChaveVencedores : kChaveNaoVencedores, participante);
        shell::InsereClausulaIn(kChaveMaterial, Item.codigoMaterial);
        if (ganha) {
            vencedores_atuais +=
                Codigo(Q_Vencedores->FieldByName("CODIGO_FORNECEDOR").Value()) + ", ";
            total = TrocaParcela(total, 0, QuantidadeConvertida());
        }
    }
    // Strictly above: for 100 requested, a total of 100 leaves the flag alone and 120 raises it.
    if (Item.quantidadeSolicitacao < total)
        quantidade = true;
    JanelaDeUso<TF_CotacaoCompraDetalheVencedoresJustificativa> justificativa =
        CriaJanelaDeUso<TF_CotacaoCompraDetalheVencedoresJustificativa>(this, *this);
    // Modal, so this window, which the other one holds by reference, stays alive while it is in
    // use.
    justificativa->ShowModal();
}

}  // namespace purchasing
