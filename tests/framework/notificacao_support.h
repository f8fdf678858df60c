// What the notification tests share: a demo database with "Data_Base" attached, a dialog
// script, files to attach, and the queue rows read back as texts.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/notificacoes.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"
#include "ui/dialog_script.h"

namespace notify_test {

class NotificacaoTest : public support::ModuleTest {
  protected:
    // A file of the folder with that content; answers its path.
    std::string Arquivo(const std::string& nome, const std::string& conteudo) {
        const std::string caminho = dir_.file(nome);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }

    static std::shared_ptr<framework::TAnexo> Anexo(const std::string& nome,
                                                    const std::string& caminho,
                                                    double idEntidade = 0) {
        auto anexo = std::make_shared<framework::TAnexo>();
        anexo->nomeArquivo = nome;
        anexo->caminhoArquivo = caminho;
        anexo->idEntidade = idEntidade;
        return anexo;
    }

    // Every row of the statement, each column as text (a blob as its bytes).
    static std::vector<std::vector<std::string>> Linhas(const std::string& sql) {
        auto query = shell::NewQuery(sql);
        query->Open();
        std::vector<std::vector<std::string>> linhas;
        for (query->First(); !query->Eof(); query->Next()) {
            std::vector<std::string> linha;
            for (int i = 0; i < query->FieldCount(); ++i)
                linha.push_back(query->Fields()[i].AsString());
            linhas.push_back(std::move(linha));
        }
        return linhas;
    }

    static long Quantos(const std::string& tabela) {
        return std::stol(Linhas("SELECT COUNT(*) FROM " + tabela).at(0).at(0));
    }
};

}  // namespace notify_test
