// A code field: a data edit holds the code, a button beside it (or F3 in the edit) opens a
// shared lookup and writes the chosen code, and a label shows the description. Leaving the
// edit looks the typed code up: a known code fills the description, an unknown one shows the
// field's message and keeps the focus, an empty (or zero) code clears the description. A
// cancelled lookup (Null) changes nothing.
//
// Each window declares its fields and their own rules once, for example:
//     campoFornecedor_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
//         .edit = edtFornecedor, .botao = btnFornecedor, .rotulo = lblFornecedor,
//         .pesquisa = NaPesquisaGlobal5([] { return "SELECT ID_ENTIDADE, NOME FROM ..."; }),
//         .descricao = DescricaoEm("ZEVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE"),
//         .mensagemNaoEncontrado = "Fornecedor não cadastrado!"});
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/query.h"
#include "data/variant.h"
#include "ui/db_edit.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/speed_button.h"

namespace framework {

class CampoCodigo {
  public:
    // Opens the lookup; the chosen code, or Null when the user cancels.
    using Pesquisa = std::function<data::Variant()>;
    // The description of a code, or Null when there is no such code.
    using Descricao = std::function<data::Variant(const data::Variant& codigo)>;
    // A further rule on a known code: shows its own message and raises rtl::EAbort to keep
    // the focus in the edit.
    using Verificacao = std::function<void(const data::Variant& codigo)>;
    // Told the description after every check (Null when cleared or not found), for windows
    // that copy more than the label.
    using AoVerificar = std::function<void(const data::Variant& descricao)>;

    // The not-found message: a fixed text, or one worked out when it is shown (it may follow
    // the configuration).
    class Mensagem {
      public:
        Mensagem() = default;
        Mensagem(const char* texto) : texto_(texto) {}
        Mensagem(std::string texto) : texto_(std::move(texto)) {}
        Mensagem(std::function<std::string()> texto) : calculada_(std::move(texto)) {}
        std::string Texto() const { return calculada_ ? calculada_() : texto_; }

      private:
        std::string texto_;
        std::function<std::string()> calculada_;
    };

    struct Config {
        ui::TDBEdit* edit = nullptr;
        ui::TSpeedButton* botao = nullptr;  // optional
        ui::TLabel* rotulo = nullptr;       // optional
        Pesquisa pesquisa{};
        Descricao descricao{};
        Mensagem mensagemNaoEncontrado{};
        ui::TMsgDlgType tipoMensagem = ui::TMsgDlgType::mtError;
        // A zero code counts as empty.
        bool zeroEhVazio = true;
        // False: after the message the focus goes back, but leaving is not refused.
        bool recusaSaida = true;
        // False (where leaving is not refused): after the message the focus moves on.
        bool devolveFoco = true;
        Verificacao verificacao{};
        AoVerificar aoVerificar{};
        // A rule on a typed code before it is looked up, in the manner of verificacao.
        Verificacao antesDeBuscar{};
        // Runs after the not-found message (a field that drops the unknown code).
        std::function<void()> aoNaoEncontrar{};
        // Runs when the edit is left with an empty code.
        std::function<void()> aoEsvaziar{};
    };

    // Takes over the edit's OnExit and OnKeyDown and the button's OnClick.
    explicit CampoCodigo(Config config);

    // The button: nothing while it is disabled; else the focus goes to the edit, the lookup
    // opens, and a chosen code is written to the field and checked.
    void Pesquisar();
    // The exit check; raises rtl::EAbort after a refused code.
    void Verificar();
    // A suspended field, on a window that only shows its record, checks nothing when it is
    // left and opens no lookup.
    void SetSuspenso(bool suspenso) { suspenso_ = suspenso; }

  private:
    void MostraDescricao(const data::Variant& descricao);

    Config config_;
    bool suspenso_ = false;
};

// The shared lookups as a field's Pesquisa, in word-search style on the statement that the
// function gives at each opening (it may depend on the current company or record); the
// defaults are the module's usual code-and-description calls.
CampoCodigo::Pesquisa NaPesquisaGlobal5(std::function<std::string()> sql, int resultField = 1,
                                        int defaultField = 2, int defaultOperator = 3);
CampoCodigo::Pesquisa NaPesquisaGlobal2(std::function<std::string()> sql, int resultField = 1,
                                        int defaultField = 1, int defaultOperator = 1);
// Quintoral_3's lookup, with its code fields' defaults ("Iniciado" on the second column).
CampoCodigo::Pesquisa NaPesquisaGlobalXE(std::function<std::string()> sql, int resultField = 1,
                                         int defaultField = 2, int defaultOperator = 1);
// The lookup whose statement the caller writes (TF_PesquisaGlobal) in word search: the
// statement holds :WordSearch, and prepara binds the caller's own parameters, if any.
CampoCodigo::Pesquisa NaPesquisaGlobal(std::string sql, int resultField,
                                       std::function<void(data::TQuery&)> prepara = {});

// A description read by key with shell::BuscaValor: column campo of tabela where campoChave
// is the code (bound), under the optional condition of the calling code.
CampoCodigo::Descricao DescricaoEm(std::string tabela, std::string campo, std::string campoChave,
                                   std::string condicao = "");

}  // namespace framework
