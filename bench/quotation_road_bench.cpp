// Buyers walking the quotation road at once, each an erp-host of its own on one database file:
// eight programs, each on a process of its own (10 participants x 100 materials), walk it
// again and again for two minutes: the item pivot read, five typed prices posted (each its
// own write), the winners determined and the purchase closed into orders in one transaction,
// and the closing undone in another. Anchor: one program walking the same road alone for the
// same time, so that what the eight wait for the file's one writer shows beside what each
// operation costs. Notes: the walks done (and a second; the eight's against one alone's), the
// operations' times (median, 99th percentile, longest), the operations that took over a
// second, and the failures (any error, ORA-00054 after the lock timeout among them; each
// failure's message goes to the error stream). The measure is waiting, so no instructions
// are counted.
//
// Each walker is this program run again on one process (Walk).
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_module.h"
#include "data/client_dataset.h"
#include "paired.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "quotation_process.h"

extern char** environ;

namespace {

constexpr int kWalkers = 8;
constexpr int kParticipants = 10;
constexpr int kMaterials = 100;
constexpr int kSeconds = 120;
constexpr int kPricesPerWalk = 5;
constexpr int kCondition = 4;   // the demo's "30/60/90 dias"
constexpr double kSlow = 1000;  // ms

int FirstMaterial(std::ptrdiff_t walker) {
    return 70001 + static_cast<int>(walker) * kMaterials;
}

// The database with one process per walker, its participants closed with their payment
// terms, the quotation rows made and priced so that every participant wins some items.
struct RoadDatabase {
    std::string path = makeBenchDatabase("quotation-road.db");
    std::vector<QuotationProcess> processes;
    RoadDatabase() {
        for (int w = 0; w < kWalkers; ++w) {
            processes.push_back(addQuotationProcess(
                path, kParticipants, kMaterials, FirstMaterial(w), 70001 + w * kParticipants,
                [](db::Session& s, const QuotationProcess& p, int k, int supplier) {
                    s.execute(
                        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                        "(ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, "
                        "ORDEM, ENCERRADA, ID_CONDICAO_PAGAMENTO_COMPRA, PRAZO_ENTREGA) VALUES "
                        "(ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR.NEXTVAL, :1, :2, :3, 1, :4, 5)",
                        {p.quotation, supplier, k, kCondition});
                }));
        }
        auto s = db::Session::openAsOwner(path);
        s->startTransaction();
        for (const QuotationProcess& p : processes) {
            for (int m = 0; m < kMaterials; ++m) {
                s->execute(
                    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA_MATERIAL.GERA_COTACAO_MATERIAL(:1, 'M', "
                    ":2); END;",
                    {p.quotation, FirstMaterial(&p - processes.data()) + m});
            }
            s->execute(
                "UPDATE ZEVRA_MAT.COTACAO_COMPRA_MATERIAL SET VALOR_UNITARIO = 10 + "
                "MOD(CODIGO_MATERIAL * 31 + ID_COTACAO_COMPRA_FORNECEDOR * 17, 100) / 10, "
                "VALOR_TOTAL = QUANTIDADE_COMPRA * (10 + MOD(CODIGO_MATERIAL * 31 + "
                "ID_COTACAO_COMPRA_FORNECEDOR * 17, 100) / 10) WHERE ID_COTACAO_COMPRA_FORNECEDOR "
                "IN (SELECT ID_COTACAO_COMPRA_FORNECEDOR FROM ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                "WHERE ID_COTACAO_COMPRA = :1)",
                {p.quotation});
        }
        s->commit();
    }
};

RoadDatabase& SharedRoad() {
    static RoadDatabase road;
    return road;
}

// ---- a walker ----

class Walker {
  public:
    Walker(const std::string& path, const QuotationProcess& process)
        : module_(db::Session::openAsOwner(path)), process_(process) {
        pivot_.BeforePost = [](data::TDataSet& row) {
            purchasing::IndicesMoeda indices("N", data::Variant::Null());
            purchasing::RecalculaTotalItem(row, kParticipants, indices);
        };
        pivot_.AfterPost = [this](data::TDataSet& row) {
            purchasing::GravaItemParticipantes(
                row, purchasing::LeParticipantesCotacao(static_cast<double>(process_.quotation)));
            pivot_.CommitUpdates();
        };
    }

    // One walk, each operation timed into out as "name milliseconds ok|failed".
    void Walk(std::ostream& out) {
        Timed(out, "pivot", [this] { ReadPivot(); });
        for (int i = 0; i < kPricesPerWalk; ++i)
            Timed(out, "price", [this] { PostPrice(); });
        Timed(out, "close", [this] {
            Transaction([this] {
                Call(
                    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), "
                    "'N'); ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(:2, :3); END;");
            });
        });
        Timed(out, "undo", [this] {
            Transaction([this] {
                Call(
                    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.EXCLUIR_ORDEM_COMPRA(:2, :3); "
                    "ZEVRA_MAT.PKG_COTACAO_COMPRA.CANCELAR_APURACAO_VENCEDOR(:1); END;");
            });
        });
    }

  private:
    BenchModule module_;
    QuotationProcess process_;
    data::TClientDataSet pivot_;
    int cell_ = 0;

    template <class Operation>
    static void Timed(std::ostream& out, const char* name, Operation operation) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = true;
        try {
            operation();
        } catch (const std::exception& e) {
            ok = false;
            std::cerr << name << ": " << e.what() << '\n';
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        out << name << ' ' << took.count() << ' ' << (ok ? "ok" : "failed") << '\n';
    }

    void ReadPivot() {
        purchasing::ParametrosPivot parametros;
        parametros.anoProcesso = static_cast<double>(process_.year);
        parametros.numeroProcesso = static_cast<double>(process_.number);
        parametros.dataBase = data::Variant::FromDate((*module_.session).sysdate());
        purchasing::CarregaPivot(pivot_,
                                 purchasing::CalculaPivotMaterial(parametros, kParticipants));
    }

    void PostPrice() {
        pivot_.Next();
        if (pivot_.Eof())
            pivot_.First();
        pivot_.Edit();
        pivot_.FieldByName("VALOR_UNITARIO_" + std::to_string(cell_ % kParticipants + 1))
            .SetAsFloat(3.0 + 0.01 * (cell_ % 1000));
        ++cell_;
        try {
            pivot_.Post();
        } catch (...) {
            pivot_.Cancel();
            throw;
        }
    }

    template <class Body>
    void Transaction(Body body) {
        db::Session& s = (*module_.session);
        s.startTransaction();
        try {
            body();
            s.commit();
        } catch (...) {
            if (s.inTransaction())
                s.rollback();
            throw;
        }
    }

    // :1 the quotation, :2 and :3 the process's year and number.
    void Call(const char* block) {
        auto st = (*module_.session).prepare(block);
        st->bind("1", process_.quotation);
        st->bind("2", process_.year);
        st->bind("3", process_.number);
        st->execute();
    }
};

// quotation_road_bench --walk DB SECONDS OUT QUOTATION YEAR NUMBER
int Walk(int argc, char** argv) {
    if (argc != 8)
        return 2;
    QuotationProcess p;
    p.path = argv[2];
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[3]));
    std::ofstream out(argv[4]);
    p.quotation = std::stoll(argv[5]);
    p.year = std::stoll(argv[6]);
    p.number = std::stoll(argv[7]);
    database::registerRoutines();
    Walker walker(p.path, p);
    int walks = 0;
    for (; std::chrono::steady_clock::now() < deadline; ++walks) {
        walker.Walk(out);
        out.flush();
    }
    out << "walks " << walks << " ok\n";
    return 0;
}

// ---- the pass: that many walkers at once ----

struct Tally {
    double walks = 0, failed = 0;
    std::vector<double> operations;  // ms

    double Quantile(double q) const {
        std::vector<double> sorted = operations;
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(q * (sorted.size() - 1));
        std::nth_element(sorted.begin(), at, sorted.end());
        return *at;
    }
};

void Read(const std::filesystem::path& file, Tally& tally) {
    std::ifstream in(file);
    std::string name, status;
    double value = 0;
    while (in >> name >> value >> status) {
        if (name == "walks") {
            tally.walks += value;
            continue;
        }
        tally.operations.push_back(value);
        tally.failed += status != "ok";
    }
}

// The walks of the pass of one walker alone, for the eight's throughput beside it.
double walksAlone = 0;

void NoteTally(int walkers, const Tally& tally) {
    if (tally.operations.empty())
        throw std::runtime_error("the walkers timed no operation");
    bench::Note("walks", tally.walks);
    bench::Note("walks a second", tally.walks / kSeconds);
    bench::Note("operation ms, median", tally.Quantile(0.5));
    bench::Note("operation ms, 99th percentile", tally.Quantile(0.99));
    bench::Note("longest operation ms", tally.Quantile(1));
    bench::Note("operations over 1 s",
                static_cast<double>(std::count_if(tally.operations.begin(), tally.operations.end(),
                                                  [](double ms) { return ms > kSlow; })));
    bench::Note("operations failed", tally.failed);
    if (walkers == 1)
        walksAlone = tally.walks;
    else if (walksAlone > 0)
        bench::Note("walks against one walker alone", tally.walks / walksAlone);
}

bench::Side Walkers(int walkers) {
    return {[walkers] {
        const RoadDatabase& road = SharedRoad();
        return bench::Work{[walkers, &road] {
            const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            std::vector<pid_t> children;
            std::vector<std::filesystem::path> outputs;
            for (int w = 0; w < walkers; ++w) {
                outputs.push_back(bench::PrivateFile("walker-" + std::to_string(w) + ".txt"));
                const QuotationProcess& p = road.processes[static_cast<std::size_t>(w)];
                std::vector<std::string> words = {self,
                                                  "--walk",
                                                  road.path,
                                                  std::to_string(kSeconds),
                                                  outputs.back().string(),
                                                  std::to_string(p.quotation),
                                                  std::to_string(p.year),
                                                  std::to_string(p.number)};
                std::vector<char*> argv;
                for (std::string& word : words)
                    argv.push_back(word.data());
                argv.push_back(nullptr);
                pid_t child = 0;
                if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
                    throw std::runtime_error("cannot start a walker");
                children.push_back(child);
            }
            for (pid_t child : children) {
                int status = 0;
                waitpid(child, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    throw std::runtime_error("a walker failed");
            }
            Tally tally;
            for (const auto& output : outputs)
                Read(output, tally);
            NoteTally(walkers, tally);
        }};
    }};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("XDG_CONFIG_HOME", bench::PrivateFile("config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--walk")
        return Walk(argc, argv);
    database::registerRoutines();
    bench::Pair road{"8 buyers walking the quotation road for 2 minutes", Walkers(1),
                     Walkers(kWalkers)};
    road.countsInstructions = false;
    road.warmUp = false;
    return bench::Run(argc, argv, {road}, 1);
}
