// The status fixture's orders with what the detail tabs show, March 2020 searched as "Todas"
// for company 1:
//   2020/9101  receipts 556 of supplier 9002 (material 9001 in two lines of 10.00 summed, 9004;
//              a price divergence awaiting approval) and 557 of customer 1; workflow steps 'C',
//              'CA', unanswered, 'A' and one created before the order's issue
//   2020/9106  its own key 99106 (not its number); two approvals outside the workflow;
//              requisition 9304 (approved) for its second item; the quotation of process
//              2020/9001 with bids of suppliers 9001 (the winner, 1 day) and 9002 (5 days)
//   2020/9107  two items of value 0 with freight 4.00 and discount 1.00
#pragma once

#include <string>
#include <vector>

#include "status_fixture.h"

namespace status_test {

class DetalhesTest : public StatusWindowTest {
  protected:
    void SetUp() override;
    void InsereDetalhes();
    // The list moved to the order by its number.
    void Seleciona(int numero);
    // A column of every row, as text.
    static std::vector<std::string> Coluna(data::TDataSet& lista, const char* campo);

  private:
    void Nota(int sequencial, int numero, const char* remetente, int codigo);
    void ItemNota(int id, int nota, int material, double quantidade, double unitario, double total);
    void Lance(int participante, int material, double unitario, const char* tipoImposto,
               int vencedor);
    void PassoWorkflow(int id, int chave, const char* resposta, rtl::TDateTime criacao);
};

}  // namespace status_test
