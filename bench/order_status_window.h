// The status window of the status benchmarks: ANA's session on the module's connection, and the
// window with every filter empty ("<Todas>", "Todas") over the year 2026 of the direct orders
// of direct_order_data.h. Made once the QApplication exists and freed before it goes.
#pragma once

#include "bench_module.h"
#include "direct_order_data.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "ui/application.h"

struct StatusWindow {
    static constexpr const char* kUser = "ANA";

    StatusWindow() {
        ui::Application().CreateForm(window);
        window->Show();
        window->DBLookupComboBox1->SetKeyValue(0);
        window->DBLookupComboBox1->OnClick(window->DBLookupComboBox1);
        window->rbTodas->SetChecked(true);
        window->DateEdit1->SetDate(direct_orders::kFirstDay);
        window->DateEdit2->SetDate(direct_orders::kLastDay);
    }
    ~StatusWindow() { window->Free(); }
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

    // "&Localiza"; the rows listed.
    double Search() {
        window->b_executa->Click();
        return window->Q_OrdemCompra->RecordCount();
    }

    BenchModule module{direct_orders::benchDatabase(), kUser, direct_orders::kDemoPassword,
                       direct_orders::kRolePassword, 1};
    orderstatus::TF_Consulta_Ordem_Compra_Situacao* window = nullptr;
};
