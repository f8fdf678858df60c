// The status window of the status benchmarks: ANA's session on the module's connection, and the
// window with every filter empty ("<Todas>", "Todas") over the year 2026 of the direct orders
// of direct_order_data.h. Made once the QApplication exists and freed before it goes.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench_module.h"
#include "callgrind_passes.h"
#include "direct_order_data.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "ui/application.h"

struct StatusWindow {
    static constexpr const char* kUser = "ANA";

    explicit StatusWindow(bool reuseDatabase)
        : module(direct_orders::benchDatabase(reuseDatabase), kUser, direct_orders::kDemoPassword,
                 direct_orders::kRolePassword, 1) {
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
    std::int64_t Search() {
        window->b_executa->Click();
        return window->Q_OrdemCompra->RecordCount();
    }

    BenchModule module;
    orderstatus::TF_Consulta_Ordem_Compra_Situacao* window = nullptr;
};

// A benchmark case of each round: its name and what it measures.
using StatusCase = std::pair<std::string, void (*)(benchmark::State&)>;

// The main of a status benchmark: the module's settings in a folder of the benchmark's own,
// offscreen. `--count=SIDE --passes=N` runs N passes of one side for callgrind on the database
// an earlier run left; otherwise the cases run in three alternating rounds. `release` frees
// what the cases kept while the QApplication still exists.
inline int RunStatusBenchmark(int argc, char** argv, bool& reuseDatabase,
                              const std::vector<StatusCase>& cases,
                              const std::function<int(const std::string& side, int passes)>& count,
                              const std::function<void()>& release) {
    const auto config = std::filesystem::temp_directory_path() / "zv-bench-config";
    std::filesystem::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    database::registerRoutines();
    int result = 0;
    if (const char* side = OptionValue(argc, argv, "--count=")) {
        const char* passes = OptionValue(argc, argv, "--passes=");
        reuseDatabase = true;
        result = count(side, passes ? std::atoi(passes) : 1);
    } else {
        for (int round = 1; round <= 3; ++round) {
            for (const auto& [name, measure] : cases)
                benchmark::RegisterBenchmark((name + "/round:" + std::to_string(round)).c_str(),
                                             measure)
                    ->Unit(benchmark::kMillisecond);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    release();
    return result;
}
