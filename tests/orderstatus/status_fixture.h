// The status window on the demo database with orders of its own in March 2020, a month the
// demo has none in, so that each filter's rows and every total are known to the cent.
// clang-format off
//
//   order      company kind       situation supplier creator issued approved items (id material: value)
//   2020/9101  1       direct     approved  9001     ANA     02/03  04/03    9101 9001: 100.00 (IPI 3.00, ST 1.25),
//                                                                            9102 9004: 36.67
//   2020/9102  1       quotation  pending   9002     -       03/03  -        9103 9001: 50.00 (requisition 9301)
//   2020/9103  1       direct     rejected  9001     BRUNO   05/03  06/03    9104 9004: 99.99
//   2020/9104  2       direct     approved  9001     ANA     02/03  07/03    9105 9001: 50.00, delivered by receipt 555
//   2020/9105  1       direct     approved  9002     ANA     20/02  02/03    9106 9001: 10.00
//   2020/9106  1       quotation  approved  9001     ANA     10/03  11/03    9107 9001: 300.00 (requisition 9302),
//                                                                            9108 9004: 100.00 (requisition 9303,
//                                                                                 not approved; the item left out)
//
// clang-format on
// Order 2020/9101 has freight 10.00, discounts 5.00, surcharges 2.50 and IPI 3.00 (total
// 148.42), 2020/9106 freight 20.00 (total 420.00); the others are their items. The items of an
// approved order were approved by ANA with it (APROVADO 1; 9108 left out, 0), those of the
// rejected one refused (0), those of the pending one wait (empty).
#pragma once

#include <string>
#include <vector>

#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "support/module_test.h"
#include "test_rows.h"
#include "ui/application.h"

namespace status_test {

inline constexpr int kAno = 2020;
inline constexpr int kOutroMaterial = 9004;
inline constexpr int kNotaEntrada = 555;

inline rtl::TDateTime Dia(int dia, int mes = 3) {
    return rtl::EncodeDate(kAno, mes, dia);
}

class StatusWindowTest : public support::ModuleTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // The window made and shown, as the export shows it modeless.
    void AbreJanela();
    // The fixture's orders (the table above).
    void InsereOrdens();
    // The search of March 2020 with the filters as the test left them.
    void LocalizaMarco();
    void EscolheEmpresa(double empresa);
    // The orders listed, as "2020/9101".
    std::vector<std::string> Ordens();
    // A column of the current row.
    data::TField& Campo(const char* nome) { return janela->Q_OrdemCompra->FieldByName(nome); }

    orderstatus::TF_Consulta_Ordem_Compra_Situacao* janela = nullptr;

  protected:
    void Ordem(int numero, int empresa, const char* aprovado, int fornecedor, const char* criador,
               rtl::TDateTime emissao, const data::Variant& aprovacao, int processo = 0);
    void Item(int id, int ordem, int material, double quantidade, double unitario, double total);
    void Solicitacao(int numero, int item, const char* aprovado);
};

}  // namespace status_test
