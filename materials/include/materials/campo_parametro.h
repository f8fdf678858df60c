// A code field of the parameter editor whose check fills columns of the row: the reading
// statement binds the typed code as :CODIGO and names its columns after the row's columns it
// fills. Built on the framework's code field; the columns are written even where the row keeps
// them read-only to the controls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "framework/campo_codigo.h"

namespace materials {

// Whether the row is in editing or insertion.
bool EmEdicao(const data::TDataSet& registro);

struct CampoParametro {
    ui::TDBEdit* edit = nullptr;
    ui::TSpeedButton* botao = nullptr;
    std::function<std::string()> pesquisa{};  // the lookup's statement at each opening
    int resultado = 1;
    int colunaBusca = 2;
    int operador = 3;  // "Contendo"
    // The first column read is the description: a row without it is still found.
    std::function<std::string()> leitura{};
    // The row's columns the check manages: a found code fills each from the column of the
    // same name that leitura reads; an empty or unknown code clears them all.
    std::vector<std::string> colunas{};
    // Further columns cleared only when the code is left empty.
    std::vector<std::string> esvazia{};
    std::string mensagem{};
    ui::TMsgDlgType tipo = ui::TMsgDlgType::mtWarning;
    bool recusaSaida = true;
    // False: leaving the edit checks nothing unless the row is in editing.
    bool emQualquerEstado = false;
    // A rule on the row read, before its columns are filled: shows its message and raises
    // rtl::EAbort to refuse the code.
    std::function<void(data::TDataSet& lido)> confere{};
    // Binds further parameters of leitura.
    std::function<void(data::TQuery&)> prepara{};
    // After a found code has filled its columns.
    std::function<void()> aoPreencher{};
    // Runs once the columns were cleared, when the code was empty or not found.
    std::function<void()> aoLimpar{};
};

std::unique_ptr<framework::CampoCodigo> DeclaraCampo(CampoParametro campo);

// The row's column while it is in editing; nothing otherwise.
void DefineSeEmEdicao(data::TDataSet& registro, const std::string& coluna,
                      const data::Variant& valor);

}  // namespace materials
