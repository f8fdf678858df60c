// The quotation editor offscreen, opened from the quotation list as a buyer opens it, with
// typing into a participant's grid by field name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "processos_fixture.h"
#include "purchasing/quotation/cotacao_compra.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "support/gallery.h"
#include "support/module_test.h"
#include "support/while_open.h"
#include "ui/application.h"
#include "ui/check_box.h"
#include "ui/cx_date_edit.h"
#include "ui/cx_grid.h"

namespace purchasing_test {

class EditorCotacaoTest : public support::ModuleTest {
  protected:
    void TearDown() override {
        if (lista != nullptr)
            lista->Free();
        ModuleTest::TearDown();
    }

    // The list over the last two months in every situation, on the process described so.
    void AbreLista(const std::string& descricao) {
        lista = ui::CreateForm<purchasing::TF_CotacaoCompra>(nullptr);
        lista->Show();
        lista->cxDateEdit1->SetDate(lista->cxDateEdit2->Date() - 60);
        for (auto* box : {lista->ckbPendente, lista->ckbLiberadoAprovacao, lista->ckbAprovado,
                          lista->ckbReprovado, lista->ckbAguardandoRecebimento, lista->ckbRecebidas,
                          lista->ckbBaixadas})
            box->SetChecked(true);
        lista->B_Localiza->Click();
        ASSERT_TRUE(lista->Q_Maintable->Locate("DESCRICAO", descricao)) << descricao;
    }
    // Opens the editor on the list's row and runs the steps while it is open; the last step
    // closes it.
    void NoEditor(const std::string& descricao, std::vector<std::function<void()>> passos) {
        AbreLista(descricao);
        editor = purchasing::F_CotacaoCompraDetalhe;
        support::WhileOpen(
            *editor, [&] { editor->AlteraRegistro(*lista->Q_Maintable); }, std::move(passos),
            [this] {
                // Making the loading overlay turns the event loop before the
                // pivot opens.
                return editor->FLoading != nullptr || !editor->Q_Material->Active();
            });
    }
    void Sai() { editor->B_Sair->Click(); }
    // The editor on the process in the three languages, for the picture gallery: pictures
    // named `prefixo` + "pt", "es" and "en". Each language opens the list and the editor anew,
    // as a session of that language does, so the captions set as the editor shows are in it.
    void GaleriaNosIdiomas(const std::string& descricao, const std::string& prefixo) {
        const char* const idiomas[] = {"pt", "es", "en"};
        for (int idioma = 1; idioma <= 3; ++idioma) {
            SetLanguage(idioma);
            NoEditor(descricao, {[&] {
                                     ui::Application().ProcessMessages();
                                     support::Gallery(*editor, prefixo + idiomas[idioma - 1]);
                                 },
                                 [this] { Sai(); }});
            lista->Free();
            lista = nullptr;
        }
        SetLanguage(1);
    }
    // Process 1999/<numero> with `total` participants (suppliers 1001 on), those listed in
    // `encerrados` closed; answers its description.
    std::string ProcessoComParticipantes(int numero, int total,
                                         std::initializer_list<int> encerrados = {}) {
        const std::string descricao = "Processo de teste " + std::to_string(numero);
        Processos(Session()).Processo(numero, "D", 1, 1, descricao);
        for (int ordem = 1; ordem <= total; ++ordem) {
            const bool encerrada =
                std::find(encerrados.begin(), encerrados.end(), ordem) != encerrados.end();
            Session().execute(
                "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
                "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ORDEM, ENCERRADA) VALUES (:1, :2, :3, :4, "
                ":5)",
                {IdParticipante(numero, ordem), IdCotacao(numero), 1000 + ordem, ordem,
                 encerrada ? 1 : 0});
        }
        return descricao;
    }

    template <class T>
    T& De(int n, const std::string& nome) {
        auto* c = dynamic_cast<T*>(editor->FindComponent(nome + "_" + std::to_string(n)));
        EXPECT_NE(c, nullptr) << nome << n;
        return *c;
    }
    // The column of participant n's grid that shows the field.
    int Coluna(int n, const std::string& campo) {
        auto& view = De<ui::TcxGridDBTableView>(n, "cxGridFor");
        for (int c = 0; c < view.VisibleColumnCount(); ++c)
            if (view.VisibleColumn(c).FieldName == campo + "_" + std::to_string(n))
                return c;
        ADD_FAILURE() << campo;
        return -1;
    }
    bool Digita(int n, int linha, const std::string& campo, const std::string& texto) {
        return De<ui::TcxGridDBTableView>(n, "cxGridFor")
            .CellEdited(linha, Coluna(n, campo), texto);
    }

    purchasing::TF_CotacaoCompra* lista = nullptr;
    purchasing::TF_CotacaoCompraDetalhe* editor = nullptr;
};

}  // namespace purchasing_test
