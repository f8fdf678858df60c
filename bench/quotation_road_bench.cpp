// Buyers at work at once on one database, on the embedded file and on a PostgreSQL server (a
// throwaway cluster of the program's own, support::PostgresServer): eight programs, each on a
// process of its own (10 participants x 100 materials each), walk for two minutes, again and
// again, a new purchase (a process numbered with its quotation and a request), the quotation
// road (the item pivot read, five typed prices posted, each its own
// write, the winners determined and the purchase closed into orders in one transaction, the
// closing undone in another) and a direct order (made, saved with its items and sent:
// road_direct_order.h). Anchor: one program walking the same roads alone for the same time on
// the same store, so that what the eight wait for shows beside what each operation costs.
// Notes: the walks done (and a second; the eight's against one alone's), the operations' times
// (median, 99th percentile, longest), the operations that took over a second, and the failures
// (any error, ORA-00054 after the lock timeout among them; each failure's message goes to the
// error stream). The measure is waiting, so no instructions are counted.
//
// Checks, which fail the run: no operation failed or took over a second; every closing's
// orders equal its winners (each order's items, quantities, prices and totals, read by the
// walker after the closing's commit); every direct order approved and sent with its items,
// whose totals make the order's; no number given twice (orders, processes, quotations,
// requests).
//
// Each walker is this program run again on one process (Walk), with the modules' code linked
// in, not an erp-host.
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
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_module.h"
#include "data/client_dataset.h"
#include "paired.h"
#include "purchasing/quotation/cotacao_compra_pivot.h"
#include "purchasing/quotation/cotacao_compra_pivot_precos.h"
#include "purchasing/quotation/processo_compra.h"
#include "quotation_process.h"
#include "raw_libpq.h"
#include "road_direct_order.h"
#include "shell/zevra_lookups.h"
#include "support/postgres_server.h"

extern char** environ;

namespace {

constexpr int kWalkers = 8;
constexpr int kParticipants = 10;
constexpr int kMaterials = 100;
constexpr int kSeconds = 120;
constexpr int kPricesPerWalk = 5;
constexpr int kCondition = 4;   // the demo's "30/60/90 dias"
constexpr double kSlow = 1000;  // ms
constexpr const char* kBuyer = "ANA";
// The buyer's password, handed to the walkers in their environment.
constexpr const char* kBuyerPassword = "ZV_ROAD_PASSWORD";

int FirstMaterial(std::ptrdiff_t walker) {
    return 70001 + static_cast<int>(walker) * kMaterials;
}

// The passwords of both stores' databases, and the module's settings file that holds the
// role's, as the host's modules read it.
struct Passwords {
    std::string demo = randomBenchPassword();
    std::string role = randomBenchPassword();
    Passwords() {
        const std::filesystem::path folder =
            std::filesystem::path(getenv("XDG_CONFIG_HOME")) / "zevra";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Quintoral_3.ini") << "role_password=" << role << '\n';
        setenv(kBuyerPassword, demo.c_str(), 1);
    }
};

const Passwords& SharedPasswords() {
    static const Passwords passwords;
    return passwords;
}

// The demo on the store, with one process per walker, its participants closed with their
// payment terms, the quotation rows made and priced so that every participant wins some items.
struct RoadDatabase {
    std::unique_ptr<support::PostgresServer> server;
    std::string where;
    std::vector<QuotationProcess> processes;

    explicit RoadDatabase(bool onServer) {
        const database::CreateOptions options{.demoData = true,
                                              .rolePassword = SharedPasswords().role,
                                              .demoPassword = SharedPasswords().demo};
        if (onServer) {
            server = std::make_unique<support::PostgresServer>();
            where = server->createDatabase("road");
            // A company's server vacuums the dead rows the undone closings leave; a throwaway
            // cluster does not unless told.
            RawServerConnection admin(server->uri());
            admin.exec("ALTER SYSTEM SET autovacuum = on");
            admin.exec("SELECT pg_reload_conf()");
        } else {
            where = bench::PrivateFile("quotation-road.db");
        }
        database::createDatabase(where, options);
        for (int w = 0; w < kWalkers; ++w) {
            processes.push_back(addQuotationProcess(
                where, kParticipants, kMaterials, FirstMaterial(w), 70001 + w * kParticipants,
                [](db::Session& s, const QuotationProcess& p, int k, int supplier) {
                    s.execute(
                        "INSERT INTO ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR "
                        "(ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, "
                        "ORDEM, ENCERRADA, ID_CONDICAO_PAGAMENTO_COMPRA, PRAZO_ENTREGA) VALUES "
                        "(ZEVRA_MAT.SQ_COTACAO_COMPRA_FORNECEDOR.NEXTVAL, :1, :2, :3, 1, :4, 5)",
                        {p.quotation, supplier, k, kCondition});
                }));
        }
        auto s = db::Session::openAsOwner(where);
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

// Made at the first pass on its store, kept for the other.
RoadDatabase& SharedRoad(bool onServer) {
    static std::map<bool, std::unique_ptr<RoadDatabase>> roads;
    std::unique_ptr<RoadDatabase>& road = roads[onServer];
    if (!road)
        road = std::make_unique<RoadDatabase>(onServer);
    return *road;
}

// The rows by which a closing's orders differ from its winners: a winner's supplier,
// material, bought quantity (each winner's share when an item has several) and price
// without its item, an item without its winner, an item whose total is not its quantity
// times its price, an order without items or whose total is not its items'. :1 the
// quotation, :2 and :3 the process.
constexpr const char* kOrdersAgainstWinners =
    "SELECT (SELECT COUNT(*) FROM ("
    "  (SELECT CF.CODIGO_FORNECEDOR, CM.CODIGO_MATERIAL, CASE WHEN (SELECT COUNT(*) FROM "
    "     ZEVRA_MAT.COTACAO_COMPRA_MATERIAL W JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR WF ON "
    "     WF.ID_COTACAO_COMPRA_FORNECEDOR = W.ID_COTACAO_COMPRA_FORNECEDOR WHERE "
    "     WF.ID_COTACAO_COMPRA = :1 AND W.CODIGO_MATERIAL = CM.CODIGO_MATERIAL AND W.VENCEDOR = "
    "     1) > 1 THEN CM.QUANTIDADE ELSE CM.QUANTIDADE_COMPRA END, CM.VALOR_UNITARIO "
    "     FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF "
    "       ON CF.ID_COTACAO_COMPRA_FORNECEDOR = CM.ID_COTACAO_COMPRA_FORNECEDOR "
    "    WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.VENCEDOR = 1 "
    "   MINUS SELECT O.CODIGO_FORNECEDOR, I.CODIGO_MATERIAL, I.QUANTIDADE, I.VALOR_UNITARIO "
    "     FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = "
    "       O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA "
    "    WHERE O.ANO_PROCESSO = :2 AND O.NUMERO_PROCESSO = :3)) X) "
    "+ (SELECT COUNT(*) FROM ZEVRA_MAT.COTACAO_COMPRA_MATERIAL CM JOIN "
    "     ZEVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA_FORNECEDOR = "
    "     CM.ID_COTACAO_COMPRA_FORNECEDOR WHERE CF.ID_COTACAO_COMPRA = :1 AND CM.VENCEDOR = 1) "
    "- (SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O JOIN ZEVRA_MAT.ITEM_COMPRA I ON "
    "     I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
    "     O.NUMERO_ORDEM_COMPRA WHERE O.ANO_PROCESSO = :2 AND O.NUMERO_PROCESSO = :3 AND "
    "     I.VALOR_TOTAL = ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)) "
    "+ (SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE O.ANO_PROCESSO = :2 AND "
    "     O.NUMERO_PROCESSO = :3 AND NOT O.VALOR_TOTAL = (SELECT SUM(I.VALOR_TOTAL) FROM "
    "     ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND "
    "     I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA)) FROM DUAL";

// ---- a walker ----

class Walker {
  public:
    Walker(const std::string& where, const QuotationProcess& process)
        : buyer_(where, kBuyer, getenv(kBuyerPassword)),
          module_(db::Session::openAsOwner(where)),
          process_(process) {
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

    // Undoes the closing that an earlier pass's last walk left.
    void Start() {
        shell::SetModuleContext(&module_.context);
        if ((*module_.session)
                .queryValue("SELECT COUNT(*) FROM ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = "
                            ":1 AND NUMERO_PROCESSO = :2",
                            {process_.year, process_.number})
                .asInteger() > 0)
            Undo();
    }

    // One walk, each operation timed into out as "op NAME MILLISECONDS ok|failed", each number
    // given as "number KIND KEY" (KIND order, direct, process, quotation or request), a closing
    // whose orders are not its winners as "mismatch ...". The last walk leaves its closing in
    // place.
    void Walk(std::ostream& out, bool last) {
        shell::SetModuleContext(&module_.context);
        std::vector<std::string> numbers;
        if (Timed(out, "purchase", [&] { numbers = NewPurchase(); }))
            for (const std::string& number : numbers)
                out << "number " << number << '\n';
        Timed(out, "pivot", [this] { ReadPivot(); });
        for (int i = 0; i < kPricesPerWalk; ++i)
            Timed(out, "price", [this] { PostPrice(); });
        const bool closed = Timed(out, "close", [this] {
            Transaction([this] {
                Call(
                    "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.APURAR_VENCEDOR(:1, TRUNC(SYSDATE), "
                    "'N'); ZEVRA_MAT.PKG_COTACAO_COMPRA.GERAR_ORDEM_COMPRA(:2, :3); END;");
            });
        });
        if (closed)
            CheckOrders(out);
        if (!last)
            Timed(out, "undo", [this] { Undo(); });
        buyer_.Enter();
        std::string order;
        if (!Timed(out, "direct", [&] { order = buyer_.Make(++directOrders_); }))
            return;
        out << "number direct " << order << '\n';
        Timed(out, "send", [this] { buyer_.Send(); });
    }

    // The purchasing module's objects go under its own context, the direct orders' after.
    ~Walker() { shell::SetModuleContext(&module_.context); }

  private:
    DirectOrderBuyer buyer_;
    BenchModule module_;
    QuotationProcess process_;
    data::TClientDataSet pivot_;
    int cell_ = 0;
    int directOrders_ = 0;

    template <class Operation>
    static bool Timed(std::ostream& out, const char* name, Operation operation) {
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
        out << "op " << name << ' ' << took.count() << ' ' << (ok ? "ok" : "failed") << '\n';
        return ok;
    }

    // A new purchase as the quotation list and the request window number theirs: the process
    // with its quotation (the list's own statement), and a request bound to it; their numbers.
    std::vector<std::string> NewPurchase() {
        std::vector<std::string> numbers;
        Transaction([&] {
            db::Session& s = *module_.session;
            const purchasing::ChaveProcesso processo{
                static_cast<double>(process_.year),
                shell::ProximoSequencial("ZEVRA_MAT.SQ_NUMERO_PROCESSO_COMPRA")};
            s.execute(
                "INSERT INTO ZEVRA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO, "
                "DATA_ABERTURA, SITUACAO, CODIGO_EMPRESA, SEQUENCIAL_LOCAL_ENTREGA) VALUES (:1, "
                ":2, TRUNC(SYSDATE), 'D', 1, :3)",
                {processo.ano, processo.numero,
                 purchasing::LocalEntregaPadrao(1).sequencial.ToDouble()});
            purchasing::GaranteCotacao(processo);
            const double request = shell::ProximoSequencial("ZEVRA_MAT.SQ_SOLICITACAO_COMPRA");
            s.execute(
                "INSERT INTO ZEVRA_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, DATA, CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, "
                "APROVADO, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (:1, :2, 1, TRUNC(SYSDATE), :3, "
                "10, 'KG', 'S', :1, :4)",
                {processo.ano, request, FirstMaterial(0), processo.numero});
            numbers = {"process " + processo.Texto(),
                       "quotation " + std::to_string(static_cast<std::int64_t>(
                                          purchasing::IdCotacao(processo).ToDouble())),
                       "request " + purchasing::ChaveProcesso{processo.ano, request}.Texto()};
        });
        return numbers;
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

    void Undo() {
        Transaction([this] {
            Call(
                "BEGIN ZEVRA_MAT.PKG_COTACAO_COMPRA.EXCLUIR_ORDEM_COMPRA(:2, :3); "
                "ZEVRA_MAT.PKG_COTACAO_COMPRA.CANCELAR_APURACAO_VENCEDOR(:1); END;");
        });
    }

    // :1 the quotation, :2 and :3 the process's year and number.
    std::shared_ptr<db::Statement> Prepared(const char* sql) {
        auto st = (*module_.session).prepare(sql);
        st->bind("1", process_.quotation);
        st->bind("2", process_.year);
        st->bind("3", process_.number);
        return st;
    }
    void Call(const char* block) { Prepared(block)->execute(); }

    void CheckOrders(std::ostream& out) {
        try {
            auto differences = Prepared(kOrdersAgainstWinners);
            differences->execute();
            differences->next();
            if (differences->value(0).asInteger() != 0)
                out << "mismatch process " << process_.number << ": "
                    << differences->value(0).asInteger() << " rows differ\n";
            auto numbers = (*module_.session)
                               .prepare(
                                   "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM "
                                   "ZEVRA_MAT.ORDEM_COMPRA WHERE ANO_PROCESSO = :1 AND "
                                   "NUMERO_PROCESSO = :2");
            numbers->bind("1", process_.year);
            numbers->bind("2", process_.number);
            numbers->execute();
            while (numbers->next())
                out << "number order " << numbers->value(0).asInteger() << '/'
                    << numbers->value(1).asInteger() << '\n';
        } catch (const std::exception& e) {
            out << "mismatch process " << process_.number << ": " << e.what() << '\n';
        }
    }
};

// quotation_road_bench --walk WHERE SECONDS OUT QUOTATION YEAR NUMBER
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
    walker.Start();
    int walks = 0;
    for (bool last = false; !last; ++walks) {
        last = std::chrono::steady_clock::now() >= deadline;
        walker.Walk(out, last);
        out.flush();
    }
    out << "walks " << walks << '\n';
    return 0;
}

// ---- the pass: that many walkers at once ----

struct Tally {
    double walks = 0, failed = 0;
    std::int64_t direct = 0;         // direct orders saved
    std::vector<double> operations;  // ms
    std::map<std::string, std::vector<double>> byName;
    std::vector<std::string> mismatches;
    std::map<std::string, int> numbers;  // each order number given, with how often

    static double Quantile(std::vector<double> sorted, double q) {
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(q * (sorted.size() - 1));
        std::nth_element(sorted.begin(), at, sorted.end());
        return *at;
    }
    double Quantile(double q) const { return Quantile(operations, q); }
    double Slow() const {
        return static_cast<double>(std::count_if(operations.begin(), operations.end(),
                                                 [](double ms) { return ms > kSlow; }));
    }
};

void Read(const std::filesystem::path& file, Tally& tally) {
    std::ifstream in(file);
    std::string kind;
    while (in >> kind) {
        if (kind == "op") {
            std::string name, status;
            double ms = 0;
            in >> name >> ms >> status;
            tally.operations.push_back(ms);
            tally.byName[name].push_back(ms);
            tally.failed += status != "ok";
        } else if (kind == "walks") {
            double walks = 0;
            in >> walks;
            tally.walks += walks;
        } else if (kind == "number") {
            std::string numbered, number;
            in >> numbered >> number;
            ++tally.numbers[numbered + " " + number];
            tally.direct += numbered == "direct";
        } else {
            std::string rest;
            std::getline(in, rest);
            tally.mismatches.push_back(kind + rest);
        }
    }
}

// The direct orders of the bench that are not approved and sent, or whose items are missing or
// do not make its total; and how many there are.
struct DirectOrdersFound {
    std::int64_t orders = 0, wrong = 0;
};

DirectOrdersFound ReadDirectOrders(const std::string& where) {
    auto s = db::Session::openAsOwner(where);
    const auto row = s->query(
        "SELECT COUNT(*), NVL(SUM(CASE WHEN NVL(O.APROVADO, '-') = 'S' AND O.ENVIADA = 1 AND "
        "(SELECT COUNT(*) FROM ZEVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
        "O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) = :ITENS AND "
        "O.VALOR_TOTAL = (SELECT SUM(I.VALOR_TOTAL) FROM ZEVRA_MAT.ITEM_COMPRA I WHERE "
        "I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
        "O.NUMERO_ORDEM_COMPRA) THEN 0 ELSE 1 END), 0) FROM ZEVRA_MAT.ORDEM_COMPRA O WHERE "
        "O.OBSERVACAO = :NOTA",
        {kRoadOrderItems, std::string(kRoadOrderNote)});
    return {row.at(0).at(0).asInteger(), row.at(0).at(1).asInteger()};
}

// The walks of the pass of one walker alone on each store, for the eight's throughput.
std::map<bool, double> walksAlone;

void NoteTally(bool onServer, int walkers, const Tally& tally) {
    if (tally.operations.empty())
        throw std::runtime_error("the walkers timed no operation");
    bench::Note("walks", tally.walks);
    bench::Note("walks a second", tally.walks / kSeconds);
    bench::Note("operation ms, median", tally.Quantile(0.5));
    bench::Note("operation ms, 99th percentile", tally.Quantile(0.99));
    bench::Note("longest operation ms", tally.Quantile(1));
    bench::Note("operations over 1 s", tally.Slow());
    bench::Note("operations failed", tally.failed);
    for (const auto& [name, times] : tally.byName) {
        bench::Note(name + " ms, median", Tally::Quantile(times, 0.5));
        bench::Note(name + " ms, longest", Tally::Quantile(times, 1));
    }
    if (walkers == 1)
        walksAlone[onServer] = tally.walks;
    else if (walksAlone[onServer] > 0)
        bench::Note("walks against one walker alone", tally.walks / walksAlone[onServer]);
}

// Fails the pass when a check does not hold.
void Check(const RoadDatabase& road, const Tally& tally, std::int64_t directBefore) {
    std::vector<std::string> faults = tally.mismatches;
    if (tally.failed > 0)
        faults.push_back(std::to_string(static_cast<int>(tally.failed)) + " operations failed");
    if (tally.Slow() > 0)
        faults.push_back(std::to_string(static_cast<int>(tally.Slow())) +
                         " operations took over 1 s");
    for (const auto& [number, times] : tally.numbers)
        if (times > 1)
            faults.push_back(number + " given " + std::to_string(times) + " times");
    const DirectOrdersFound direct = ReadDirectOrders(road.where);
    bench::Note("direct orders made", static_cast<double>(direct.orders - directBefore));
    bench::Note("numbers given", static_cast<double>(tally.numbers.size()));
    if (direct.orders - directBefore != tally.direct)
        faults.push_back(std::to_string(tally.direct) + " direct orders saved, " +
                         std::to_string(direct.orders - directBefore) + " stored");
    if (direct.wrong > 0)
        faults.push_back(std::to_string(direct.wrong) +
                         " direct orders not sent whole (items, totals, approval)");
    if (faults.empty())
        return;
    std::string all;
    for (const std::string& fault : faults)
        all += "\n  " + fault;
    throw std::runtime_error("the road's checks failed:" + all);
}

bench::Side Walkers(bool onServer, int walkers) {
    return {[onServer, walkers] {
        const RoadDatabase& road = SharedRoad(onServer);
        return bench::Work{[onServer, walkers, &road] {
            const std::int64_t directBefore = ReadDirectOrders(road.where).orders;
            const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            std::vector<pid_t> children;
            std::vector<std::filesystem::path> outputs;
            for (int w = 0; w < walkers; ++w) {
                outputs.push_back(bench::PrivateFile("walker-" + std::to_string(w) + ".txt"));
                const QuotationProcess& p = road.processes[static_cast<std::size_t>(w)];
                std::vector<std::string> words = {self,
                                                  "--walk",
                                                  road.where,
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
                if (WIFSIGNALED(status))
                    throw std::runtime_error("a walker died of signal " +
                                             std::to_string(WTERMSIG(status)));
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    throw std::runtime_error("a walker failed with status " +
                                             std::to_string(WEXITSTATUS(status)));
            }
            Tally tally;
            for (const auto& output : outputs)
                Read(output, tally);
            NoteTally(onServer, walkers, tally);
            Check(road, tally, directBefore);
        }};
    }};
}

bench::Pair Road(bool onServer) {
    bench::Pair road{std::string("8 buyers walking a new purchase, the quotation road and "
                                 "direct orders for 2 minutes, on one ") +
                         (onServer ? "server" : "file"),
                     Walkers(onServer, 1), Walkers(onServer, kWalkers)};
    road.countsInstructions = false;
    road.warmUp = false;
    return road;
}

}  // namespace

int main(int argc, char** argv) {
    const bool walker = argc > 1 && std::string(argv[1]) == "--walk";
    if (!walker)
        setenv("XDG_CONFIG_HOME", bench::PrivateFile("config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (walker)
        return Walk(argc, argv);
    database::registerRoutines();
    SharedPasswords();
    return bench::Run(argc, argv, {Road(false), Road(true)}, 1);
}
