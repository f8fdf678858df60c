// The header's five code fields: each opens Quintoral_3's lookup (the button, or F3 in the
// box) and, when left, reads what the code names into the header's display columns; an unknown
// code keeps the focus after its message, an empty or zero one clears them. The codes of the
// supplier, the delivery place and the carrier are foreign keys, so a zero one is kept empty.
#include <memory>
#include <string>

#include "data/fields.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

using framework::CampoCodigo;

// The columns a code names, read by BuscaRegistro; none when there is no such code.
class Registro {
  public:
    Registro(std::string tabela, std::string campos, std::string chave)
        : tabela_(std::move(tabela)), campos_(std::move(campos)), chave_(std::move(chave)) {}

    // Reads the code's row; the first column, or Null.
    data::Variant Le(const data::Variant& codigo) {
        lido_ = shell::BuscaRegistro(tabela_, campos_, chave_, "", codigo);
        return lido_ ? data::Variant(Valor(0)) : data::Variant::Null();
    }
    bool Lido() const { return lido_ != nullptr; }
    std::string Valor(int coluna) const { return lido_->Items(coluna).AsString(); }

  private:
    std::string tabela_, campos_, chave_;
    std::unique_ptr<data::TParams> lido_;
};

}  // namespace

void TF_OrdemCompraDiretaDetalhe::Preenche(const char* coluna, const data::Variant& valor) {
    if (!EditandoCabecalho())
        return;
    data::TField& campo = Cabecalho().FieldByName(coluna);
    if (data::VarIsNull(valor))
        campo.Clear();
    else
        campo.SetAsString(data::VarToStr(valor));
}

void TF_OrdemCompraDiretaDetalhe::DeclaraCampos() {
    const auto esvaziaCodigo = [this](const char* coluna) {
        return [this, coluna] {
            data::TField& campo = Cabecalho().FieldByName(coluna);
            if (!campo.IsNull() && campo.AsFloat() == 0 && EditandoCabecalho())
                campo.Clear();
        };
    };

    campoFornecedor_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtFornecedor,
        .botao = btnFornecedor,
        .pesquisa = framework::NaPesquisaGlobalXE([] {
            return "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", "
                   "CGC \"CNPJ\", CIDADE \"Cidade\" FROM ZEVRA_MAT.FORNECEDOR ORDER BY "
                   "RAZAO_SOCIAL";
        }),
        .descricao =
            framework::DescricaoEm("ZEVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR"),
        .mensagemNaoEncontrado = "ATENÇÃO! Fornecedor não localizado. Por favor verifique.",
        .aoVerificar =
            [this](const data::Variant& razaoSocial) {
                Preenche("RAZAO_SOCIAL_FORNECEDOR", razaoSocial);
                if (!data::VarIsNull(razaoSocial))
                    AbreCondicoesPagamento();
            },
        .aoEsvaziar = esvaziaCodigo("CODIGO_FORNECEDOR"),
    });

    auto categoria = std::make_shared<Registro>(
        "ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA",
        "ID_CATEGORIA_COMPRA_DIRETA, DESCRICAO, SOLICITA_JUSTIFICATIVA, APLICACAO", "CODIGO");
    const auto preencheCategoria = [this, categoria](bool lida) {
        Preenche("ID_CATEGORIA_COMPRA_DIRETA",
                 lida ? data::Variant(categoria->Valor(0)) : data::Variant::Null());
        Preenche("DESCRICAO_CATEGORIA",
                 lida ? data::Variant(categoria->Valor(1)) : data::Variant::Null());
        Preenche("SOLICITA_JUSTIFICATIVA",
                 lida ? data::Variant(categoria->Valor(2)) : data::Variant::Null());
        Preenche("APLICACAO", lida ? data::Variant(categoria->Valor(3)) : data::Variant::Null());
    };
    campoCategoria_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtCategoria,
        .botao = btnCategoria,
        .pesquisa = framework::NaPesquisaGlobalXE([] {
            return "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" "
                   "FROM ZEVRA_MAT.CATEGORIA_COMPRA_DIRETA "
                   "WHERE ID_CATEGORIA_COMPRA_DIRETA > 1 ORDER BY CODIGO";
        }),
        .descricao = [categoria](const data::Variant& codigo) { return categoria->Le(codigo); },
        .mensagemNaoEncontrado = "ATENÇÃO! Categoria não localizada. Por favor verifique.",
        // Category 1 is the one the system makes its own orders in: never offered, refused
        // when typed.
        .verificacao =
            [this, categoria, preencheCategoria](const data::Variant& codigo) {
                if (categoria->Valor(0) != "1")
                    return;
                const std::string descricao = categoria->Valor(1);
                preencheCategoria(false);
                ui::MessageDlg("ATENÇÃO! Categoria (" + data::VarToStr(codigo) + " - " + descricao +
                                   ") não permitida. Por favor verifique.",
                               ui::TMsgDlgType::mtError, ui::mbOK);
                if (edtCategoria->CanFocus())
                    edtCategoria->SetFocus();
                rtl::Abort();
            },
        .aoVerificar =
            [categoria, preencheCategoria](const data::Variant& descricao) {
                preencheCategoria(!data::VarIsNull(descricao) && categoria->Lido());
            },
    });

    auto moeda =
        std::make_shared<Registro>("ZEVRA_FIN.INDICE", "CIFRA, DESCRICAO", "CODIGO_INDICE");
    campoMoeda_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtMoeda,
        .botao = btnMoeda,
        .pesquisa = framework::NaPesquisaGlobalXE([] {
            return "SELECT CODIGO_INDICE \"Código\", CIFRA \"Cifra\", DESCRICAO \"Descrição\" "
                   "FROM ZEVRA_FIN.INDICE ORDER BY CODIGO_INDICE";
        }),
        .descricao = [moeda](const data::Variant& codigo) { return moeda->Le(codigo); },
        .mensagemNaoEncontrado = "ATENÇÃO! Moeda não localizada. Por favor verifique.",
        .aoVerificar =
            [this, moeda](const data::Variant& cifra) {
                Preenche("DESCRICAO_MOEDA_CIFRA",
                         data::VarIsNull(cifra)
                             ? data::Variant::Null()
                             : data::Variant("(" + moeda->Valor(0) + ") " + moeda->Valor(1)));
            },
    });

    campoLocalEntrega_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtLocalEntrega,
        .botao = btnLocalEntrega,
        .pesquisa = framework::NaPesquisaGlobalXE([] {
            return "SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" "
                   "FROM ZEVRA_MAT.LOCAL_ENTREGA ORDER BY DESCRICAO_LOCAL";
        }),
        .descricao = framework::DescricaoEm("ZEVRA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                            "SEQUENCIAL_LOCAL_ENTREGA"),
        .mensagemNaoEncontrado = "ATENÇÃO! Local de Entrega não localizado. Por favor verifique.",
        .aoVerificar = [this](const data::Variant& local) { Preenche("LOCAL_ENTREGA", local); },
        .aoEsvaziar = esvaziaCodigo("SEQUENCIAL_LOCAL_ENTREGA"),
    });

    campoTransportadora_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edtTransportadora,
        .botao = btnTransportadora,
        .pesquisa = framework::NaPesquisaGlobalXE([] {
            return "SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" "
                   "FROM ZEVRA_VEN.TRANSPORTADORA ORDER BY RAZAO_SOCIAL";
        }),
        .descricao = framework::DescricaoEm("ZEVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                            "SEQUENCIAL_TRANSPORTADORA"),
        .mensagemNaoEncontrado = "ATENÇÃO! Transportadora não localizada. Por favor verifique.",
        .aoVerificar =
            [this](const data::Variant& razaoSocial) {
                Preenche("RAZAO_SOCIAL_TRANSPORTADORA", razaoSocial);
            },
        .aoEsvaziar = esvaziaCodigo("SEQUENCIAL_TRANSPORTADORA"),
    });
}

void TF_OrdemCompraDiretaDetalhe::VerificaMoeda() {
    campoMoeda_->Verificar();
}

void TF_OrdemCompraDiretaDetalhe::AbreCondicoesPagamento() {
    data::TDataSet& cabecalho = Cabecalho();
    Q_ListaCondicaoPagamento->Close();
    Q_ListaCondicaoPagamento->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(cabecalho.FieldByName("CODIGO_FORNECEDOR").Value());
    Q_ListaCondicaoPagamento->Open();
    AbreParcelas();
}

void TF_OrdemCompraDiretaDetalhe::AbreParcelas() {
    data::TDataSet& cabecalho = Cabecalho();
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->ParamByName("ANO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->Open();
}

}  // namespace directorders
