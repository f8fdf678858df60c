// The parameter editor's numeric code ranges: the configuration row, read again at each
// showing, checked before its post and stored at once, outside the parameter row's save.
#include "data/fields.h"
#include "materials/faixas_numericas.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/datetime.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"

namespace materials {

namespace {

constexpr const char* kCadastroAntigo =
    "Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a "
    "utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços.";

}  // namespace

// Closing before opening makes the query read the row again. The box's rule is then run by hand,
// so that the fields are locked or open according to the value just read.
void TF_Parametros_Materiais_Detalhe::ReabreFaixasNumericas() {
    Q_CONFIG_ZEVRA->Close();
    Q_CONFIG_ZEVRA->Open();
    cbControleFaixaNumAtivaClick(cbControleFaixaNumAtiva);
}

void TF_Parametros_Materiais_Detalhe::cbControleFaixaNumAtivaClick(ui::TObject*) {
    const bool ativo = cbControleFaixaNumAtiva->Checked();
    // The limits are locked by being read-only, so they can still be seen while the control is
    // off.
    for (ui::TDBEdit* edit : {edtSupIni, edtSupFim, edtProdIni, edtProdFim, edtServIni, edtServFim})
        edit->SetReadOnly(!ativo);
}

// Checks the row and stamps it with the user and time of the activation. With the control off, the
// stamp is cleared and the ranges are not checked, so limits left in the fields do not hinder
// turning it off.
void TF_Parametros_Materiais_Detalhe::Q_CONFIG_ZEVRABeforePost(data::TDataSet& DataSet) {
    data::TField& usuario = DataSet.FieldByName("FAIXA_NUMERICA_USUARIO");
    data::TField& ativacao = DataSet.FieldByName("FAIXA_NUMERICA_DATA_ATIVACAO");
    if (DataSet.FieldByName("FAIXA_NUMERICA_ATIVAR").AsFloat() != 1) {
        usuario.Clear();
        ativacao.Clear();
        return;
    }
    const data::Variant cadastro = shell::ValorConfiguracao("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    // Only a setting that is present and 0 is refused; a null setting passes.
    if (!cadastro.IsNull() && cadastro.ToDouble() == 0)
        shell::Recusa(kCadastroAntigo, *edtSupIni);
    const auto texto = [&](const char* coluna) { return DataSet.FieldByName(coluna).AsString(); };
    // The six limits go as text and in a fixed order, start before end for supplies, products and
    // services, because they are matched by position.
    const std::optional<RecusaFaixaNumerica> conflito = VerificaFaixasNumericas(
        {texto("FAIXA_NUMERICA_SUPRIMENTO_INI"), texto("FAIXA_NUMERICA_SUPRIMENTO_FIM"),
         texto("FAIXA_NUMERICA_PRODUTO_INI"), texto("FAIXA_NUMERICA_PRODUTO_FIM"),
         texto("FAIXA_NUMERICA_SERVICO_INI"), texto("FAIXA_NUMERICA_SERVICO_FIM")});
    if (conflito) {
        // The field whose column is named by the conflict gets the focus; the first one stands in
        // when none matches.
        ui::TDBEdit* foco = edtSupIni;
        for (ui::TDBEdit* edit :
             {edtSupIni, edtSupFim, edtProdIni, edtProdFim, edtServIni, edtServFim}) {
            if (edit->DataField() == conflito->foco)
                foco = edit;
        }
        shell::Recusa(conflito->mensagem, *foco);
    }
    usuario.SetAsString(shell::UsuarioAtual());
    ativacao.SetAsDateTime(rtl::Now());
}

void TF_Parametros_Materiais_Detalhe::Q_CONFIG_ZEVRAAfterPost(data::TDataSet&) {
    // The row is stored before the query is closed and read again, so the screen then shows what
    // was stored.
    GravaLista(*Q_CONFIG_ZEVRA);
    Q_CONFIG_ZEVRA->Close();
    Q_CONFIG_ZEVRA->Open();
}

}  // namespace materials
