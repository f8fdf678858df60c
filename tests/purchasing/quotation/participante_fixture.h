// The credit fixture's windows and owner's session on the demo quotation of the palm-fat
// process: participant 1 is the oil plant's open bid, participant 2 the packaging supplier's
// closed one. The desktop's opener is replaced: it keeps the path and bytes it was given.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "credito_fixture.h"
#include "data/update_sql.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/quotation/cotacao_compra_ultimas_compras.h"
#include "shell/zevra_query.h"
#include "ui/shell_open.h"

namespace participante_test {

constexpr double kParticipanteAberto = 1;
constexpr double kParticipanteEncerrado = 2;

class ParticipanteTest : public credito_test::CreditoTest {
  protected:
    void SetUp() override {
        CreditoTest::SetUp();
        anterior_ = ui::SetDocumentOpener([this](const std::string& path) {
            aberto = path;
            std::ifstream file(path, std::ios::binary);
            conteudoAberto.assign(std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>());
            return true;
        });
    }
    void TearDown() override {
        ui::SetDocumentOpener(anterior_);
        CreditoTest::TearDown();
    }

    // A file of the test's folder with the content.
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const std::string path = dir_.file(nome);
        std::ofstream(path, std::ios::binary) << conteudo;
        return path;
    }

    // The value of a column as another session sees it, as text ("" for NULL).
    std::string Gravado(const std::string& select, db::Value chave) {
        const db::Value value = owner_->queryValue(select, {chave});
        if (value.isNull())
            return "";
        if (value.kind() == db::ValueKind::Blob)
            return std::string(value.bytes().begin(), value.bytes().end());
        return value.kind() == db::ValueKind::Text ? value.text()
                                                   : std::to_string(value.asInteger());
    }

    std::string aberto;
    std::string conteudoAberto;

    // The last-purchases window of the demo quotation's palm fat, its lists open.
    purchasing::JanelaDeUso<purchasing::TF_CotacaoCompraUltimasCompras> UltimasComprasDaGordura() {
        auto janela =
            purchasing::CriaJanelaDeUso<purchasing::TF_CotacaoCompraUltimasCompras>(janelas_.get());
        janela->MostraItem(
            {.codigoMaterial = 122,
             .nomeMaterial = "Gordura vegetal de palma",
             .quantidadeSolicitacao = 1200,
             .codigoUnidadeMedida = "KG",
             .anoProcesso =
                 owner_->queryValue("SELECT ANO_PROCESSO FROM ZEVRA_MAT.COTACAO_COMPRA").asReal(),
             .numeroProcesso =
                 owner_->queryValue("SELECT NUMERO_PROCESSO FROM ZEVRA_MAT.COTACAO_COMPRA")
                     .asReal()});
        return janela;
    }

  private:
    ui::DocumentOpener anterior_;
};

// The participant as a panel holds it: its row with cached updates that write the name.
struct PainelParticipante {
    explicit PainelParticipante(double id) {
        query->SetCachedUpdates(true);
        update.ModifySQL().SetText(
            "UPDATE ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR SET NOME_ANEXO = :NOME_ANEXO "
            "WHERE ID_COTACAO_COMPRA_FORNECEDOR = :OLD_ID_COTACAO_COMPRA_FORNECEDOR");
        query->SetUpdateObject(&update);
        query->ParamByName("ID").SetAsFloat(id);
        query->Open();
    }
    std::string Nome() const { return query->FieldByName("NOME_ANEXO").AsString(); }

    data::TUpdateSQL update;
    std::unique_ptr<data::TQuery> query = shell::NewQuery(
        "SELECT ID_COTACAO_COMPRA_FORNECEDOR, CODIGO_FORNECEDOR, NOME_ANEXO "
        "FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WHERE ID_COTACAO_COMPRA_FORNECEDOR = :ID");
};

}  // namespace participante_test
